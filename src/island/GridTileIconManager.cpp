/*
 * Adding or removing an icon runs DecideCurrentIcon, which hides the losers, remembers the winner
 * and passes it to ShowIcon. The two event handlers then show or hide that remembered winner
 * without choosing again. Icons are held by weak reference, so each lookup has to allow for one
 * that is already gone. Initialize comes before the first icon request, because icons are made
 * through the overlay manager it stores.
 */
#include "island/GridTileIconManager.h"

#include "core/Log.h"
#include "island/FeatureOverlayTemplates.h"
#include "island/GridTileIconAssetCollection.h"
#include "island/IsometricGridView.h"
#include "island/OverlayManager.h"

namespace Korv {

void GridTileIconManager::Initialize(OverlayManager* overlayManager) {
    _overlayManager = overlayManager;
    if (overlayManager) {
        _interactionSubscription = overlayManager->InteractionEnabledChangedEvent.Subscribe(
            [this](bool enabled) { OnInteractionEnabledChanged(enabled); });
    }
    _tilesHiddenSubscription =
        IsometricGridView::TilesHiddenChangedEvent().Subscribe([this](bool hidden) { OnTilesHiddenChanged(hidden); });
}

GridTileIcon* GridTileIconManager::GetOrCreateIcon(GridTileIconType iconType) {
    if (const auto* held = _icons.Find(iconType)) {
        if (GridTileIcon* icon = held->Get()) return icon;
        _icons.Remove(iconType);  // destroyed with its container meanwhile
    }
    OverlayManager* overlayManager = _overlayManager.Get();
    GridTileIconAssetCollection* collection = GridTileIconAssetCollection::Instance();
    OverlayTemplate iconTemplate = collection ? collection->GetAsset(iconType) : OverlayTemplate{};
    if (!iconTemplate) iconTemplate = FeatureOverlayTemplates::IconFor(iconType);
    if (!overlayManager || !iconTemplate) {
        Log::Error("No icon template for " + EnumNames<GridTileIconType>::Name(iconType) + " on '" +
                   GetGameObject()->Name() + "'.");
        return nullptr;
    }
    GridTileIcon* icon = overlayManager->CreateOverlay<GridTileIcon>(GetGameObject(), iconTemplate);
    if (!icon) return nullptr;
    // A new icon counts as showing, so without this Show would return early when the icon wins the
    // choice below.
    icon->HideInstant();
    _icons.Set(iconType, WeakRef<GridTileIcon>(icon));
    DecideCurrentIcon();
    return icon;
}

void GridTileIconManager::RemoveIcon(GridTileIconType iconType) {
    const auto* held = _icons.Find(iconType);
    if (!held) return;
    GridTileIcon* icon = held->Get();
    // Taken out of the map before the choice below, so the removed icon cannot win it again.
    _icons.Remove(iconType);
    if (icon) icon->Remove();
    DecideCurrentIcon();
}

bool GridTileIconManager::IsShowingIcon(GridTileIconType iconType) const {
    const auto* held = _icons.Find(iconType);
    return held && held->Get();
}

bool GridTileIconManager::CanShowIcon(const GridTileIcon* icon) const {
    const OverlayManager* overlayManager = _overlayManager.Get();
    return icon && !(overlayManager && overlayManager->InteractionDisabled()) &&
           (icon->ShowWhileTilesHidden() || !IsometricGridView::TilesHidden());
}

// Plays the hide animation only where an icon may be visible at present; with interaction off or
// tiles hidden the loser goes at once.
void GridTileIconManager::HideLoser(GridTileIcon& icon) {
    if (CanShowIcon(&icon)) {
        icon.Hide();
    } else {
        icon.HideInstant();
    }
}

void GridTileIconManager::DecideCurrentIcon() {
    GridTileIcon* best = nullptr;
    for (auto& [type, held] : _icons) {
        GridTileIcon* icon = held.Get();
        if (!icon) continue;
        // With priorities 5, 8, 8 in map order, the first 8 replaces the 5 and the second 8 loses,
        // because an equal priority does not displace the best so far.
        if (best && icon->Priority() <= best->Priority()) {
            HideLoser(*icon);
            continue;
        }
        if (best) HideLoser(*best);
        best = icon;
    }
    _currentIcon = best;
    ShowIcon();
}

void GridTileIconManager::ShowIcon() {
    GridTileIcon* icon = _currentIcon.Get();
    // CanShowIcon also rejects null, so an empty holder shows nothing.
    if (CanShowIcon(icon)) icon->Show();
}

void GridTileIconManager::HideIcon() {
    if (GridTileIcon* icon = _currentIcon.Get()) icon->Hide();
}

void GridTileIconManager::OnInteractionEnabledChanged(bool enabled) {
    if (enabled) {
        ShowIcon();
    } else {
        HideIcon();
    }
}

void GridTileIconManager::OnTilesHiddenChanged(bool hidden) {
    GridTileIcon* icon = _currentIcon.Get();
    // A staying icon takes the show path even when tiles hide; ShowIcon still refuses it while
    // interaction is off.
    if (!hidden || !icon || icon->ShowWhileTilesHidden()) {
        ShowIcon();
    } else {
        HideIcon();
    }
}

void GridTileIconManager::OnDestroy() {
    _interactionSubscription.Reset();
    _tilesHiddenSubscription.Reset();
}

}  // namespace Korv
