/*
 * Shows a visited island and lets the player collect from its buildings. VisitingIslandView sets
 * up the grid view, which makes a view for a tile in CreateBuildingView. A building view listens
 * to its model: a tap only calls CollectReward, and the icon, the bounce, the plings and the sound
 * follow from the events that call raises. The landmark view adds particles whose bursts start the
 * colour pulses. Subscriptions are dropped before the model pointers are cleared when a view is
 * destroyed.
 */
#include "social/VisitingIslandView.h"

#include "buildings/BuildingParticles.h"
#include "buildings/BuildingViewTemplates.h"
#include "buildings/UpgradeSign.h"
#include "content/assets/BuildingsAssetCollection.h"
#include "core/Log.h"
#include "core/TypeName.h"
#include "economy/IPlingManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/tweening/Tweener.h"
#include "ui/tweening/TransformTweenerTracks.h"
#include "engine/GameObject.h"
#include "island/GridTileIcon.h"
#include "island/GridTileIconManager.h"
#include "island/IslandViewTemplates.h"
#include "island/OverlayManager.h"
#include "island/GridTileProperties.h"
#include "social/VisitingBuilding.h"
#include "social/VisitingIsland.h"

namespace Korv {

// A visited building.

void VisitingBuildingView::Initialize(GridTile* tile, Timing* timing, IsometricGridView* gridView,
                                      OverlayManager* overlayManager) {
    // Null when the tile is of another class; the methods below check for it before they use the
    // building.
    _building = dynamic_cast<VisitingBuilding*>(tile);
    auto* icons = GetGameObject()->GetComponent<GridTileIconManager>();
    if (!icons) icons = GetGameObject()->AddComponent<GridTileIconManager>();
    icons->Initialize(overlayManager);
    _icons = icons;
    // Made once, and only for a building with levels, so initializing the view again does not
    // stack a second sign. Without properties the sign is sized for a single cell.
    if (_building && _building->MaximumLevel() > 0 && !_sign.Get()) {
        UpgradeSign* sign = BuildingViewTemplates::AddUpgradeSign(
            GetGameObject(), _building->Properties() ? _building->Properties()->Size() : GridSize(1, 1),
            IslandViewTemplates::TileSprite(IslandViewTemplates::SharedArt(), tile->BaseKey(), "building"),
            IslandViewTemplates::SharedArt());
        // A visited island's sign shows level 0 as well.
        if (sign) sign->Initialize(_building->Properties() ? _building->Properties()->Size() : GridSize(1, 1), true);
        _sign = sign;
    }
    // The collect bounce: up by a tenth and back in a quarter second.
    if (!_bounce.Get()) {
        // The tweener and its scale track are kept apart: OnCollected rewrites the end points on
        // the track and then plays the tweener.
        Tweening::TransformScaleTweenerTrack* track = nullptr;
        _bounce = BuildingViewTemplates::AddCollectBounce(GetGameObject(), BounceFrom, BounceTo, &track);
        _bounceTrack = track;
    }
    // Plings rise from the picture, with the HUD's managers and no sound of their own.
    if (!_plings) _plings = IPlingManager::MakeFor(GetGameObject());
    if (_plings) _plings->Initialize(timing);
    GridTileView::Initialize(tile, timing, gridView, overlayManager);
    // The handlers capture this, so the subscriptions are members and OnDestroy resets them.
    if (_building) {
        _changed = _building->RewardChangedEvent.Subscribe([this] { UpdateIcon(); });
        _collected = _building->RewardCollectedEvent.Subscribe(
            [this](VisitingBuilding&, const Currency& reward, float multiplier) { OnCollected(reward, multiplier); });
    }
    // A piece set before the subscription above raised its event unheard, so the icon is brought
    // up to date once by hand.
    UpdateIcon();
    UpdateSign();
}

void VisitingBuildingView::OnPressed() {
    // Nothing else can be done with a visited building.
    if (_building && _building->HasReward()) _building->CollectReward(this);
}

void VisitingBuildingView::OnHiddenChanged(bool hidden) {
    GridTileView::OnHiddenChanged(hidden);
    UpdateSign();
}

// The flag drops first and rises again only once an icon is really in place, so ShowsCollectIcon
// is false on the early returns too.
void VisitingBuildingView::UpdateIcon() {
    GridTileIconManager* icons = _icons.Get();
    _iconShown = false;
    if (!icons || !_building) return;
    if (!_building->HasReward()) {
        icons->RemoveIcon(GridTileIconType::IslandVisitingCollect);
        return;
    }
    if (auto* icon = icons->SetIcon<ButtonGridTileIcon>(GridTileIconType::IslandVisitingCollect)) {
        // The callback looks at _building when it is pressed, not now, because OnDestroy may have
        // cleared it by then. If the piece is already gone, CollectReward does nothing.
        icon->Initialize([this] {
            if (_building) _building->CollectReward(this);
        });
        icon->GetGameObject()->SetActive(true);
        _iconShown = true;
    }
}

void VisitingBuildingView::UpdateSign() {
    UpgradeSign* sign = _sign.Get();
    if (!sign || !_building) return;
    // Asks the grid view's shared hidden state, not the tile's own, so the same test serves both
    // the first setup and later changes in OnHiddenChanged.
    const bool shown = !IsometricGridView::TilesHidden() && _building->MaximumLevel() > 0;
    sign->GetGameObject()->SetActive(shown);
    if (shown) sign->UpdateSign(_building->IsFlipped(), _building->Level(), _building->MaximumLevel());
}

// Called after the building has dropped its piece, so AvailableReward is already empty and the
// amount has to come from the event. The icon was removed a step earlier by the changed event.
void VisitingBuildingView::OnCollected(const Currency& reward, float multiplier) {
    ++_bounces;
    if (_plings)
        _plings->ShowCurrencyPlings(PlingParent() ? PlingParent() : GetGameObject(),
                                    Currencies(std::vector<Currency>{reward}), Decimal::FromFloat(multiplier),
                                    Decimal::FromFloat(multiplier),
                                    std::nullopt);
    // For a flipped building the track runs from (-1, 1, 1) to (-1.1, 1.1, 1); with the plain end
    // points the picture would turn round while it bounces.
    if (auto* track = _bounceTrack.Get()) {
        // The picture's x scale carries the mirroring.
        const float side = _building && _building->IsFlipped() ? -1.0f : 1.0f;
        track->SetFromAndToScale({side * BounceFrom.x, BounceFrom.y, BounceFrom.z},
                                 {side * BounceTo.x, BounceTo.y, BounceTo.z});
    }
    // Reset before playing, so a collect that comes during a running bounce starts it over from
    // the beginning.
    if (auto* bounce = _bounce.Get()) {
        bounce->StopAndReset(false);
        bounce->Play();
    }
    if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(Clip::CollectCoinsCash, false, 1.0f, 0.0f);
}

void VisitingBuildingView::OnDestroy() {
    // The subscriptions go first, so no event can reach a view that is half taken down; the base
    // class finishes last.
    _changed.Reset();
    _collected.Reset();
    _building = nullptr;
    GridTileView::OnDestroy();
}

// A visited landmark.

void VisitingLandmarkBuildingView::Initialize(GridTile* tile, Timing* timing, IsometricGridView* gridView,
                                              OverlayManager* overlayManager) {
    // The landmark is kept with its own type beside the base view's _building; both point to the
    // same tile.
    _landmark = dynamic_cast<VisitingLandmarkBuilding*>(tile);
    if (_landmark && !_particles.Get()) {
        BuildingParticles* particles = BuildingViewTemplates::AddLandmarkParticles(
            GetGameObject(), IslandViewTemplates::TileSprite(IslandViewTemplates::SharedArt(), tile->BaseKey(), "building"),
            IslandViewTemplates::SharedArt());
        particles->Initialize(_landmark->Properties() ? _landmark->Properties()->Size() : GridSize(1, 1));
        _particles = particles;
    }
    VisitingBuildingView::Initialize(tile, timing, gridView, overlayManager);
    if (BuildingParticles* particles = _particles.Get()) {
        // Subscribed before Play, so that the first burst is not missed.
        _played = particles->PlayedEvent.Subscribe([this] { OnParticlesPlayed(); });
        particles->Play(MinParticlesWait, MaxParticlesWait);
    }
}

void VisitingLandmarkBuildingView::OnParticlesPlayed() {
    // The class name is needed: this class has a constant called PulseColor, which hides the
    // inherited method of that name. The boosted views below are reached through a GridTileView
    // pointer, where the method is found directly.
    GridTileView::PulseColor(PulseColor, PulseDuration);
    // The routine starts only while the object is active in the scene; otherwise the landmark's
    // pulse is asked for but the boosted buildings are left out.
    if (GetGameObject()->ActiveInHierarchy()) StartRoutine(PulseBoostedBuildings());
}

Routine VisitingLandmarkBuildingView::PulseBoostedBuildings() {
    co_yield WaitForSeconds{BoostedPulseDelay};
    // Looked up after the wait, not before, since the landmark may have been cleared during that
    // half second.
    IsometricGridView* grid = GridView();
    if (!_landmark || !grid) co_return;
    // Only those still on the grid.
    for (const std::string& id : _landmark->BoostedBuildingsIDs())
        if (auto* view = dynamic_cast<GridTileView*>(grid->GetGridObjectView(_landmark->Grid().FindGridObject(std::string_view(id)))))
            view->PulseColor(PulseColor, PulseDuration);
}

void VisitingLandmarkBuildingView::OnDestroy() {
    _played.Reset();
    _landmark = nullptr;
    VisitingBuildingView::OnDestroy();
}

// The grid.

void VisitingIslandIsometricGridView::Initialize(VisitingIsland* island, Timing* timing,
                                                 OverlayManager* overlayManager, VisitingIslandView* islandView,
                                                 IslandInput* islandInput) {
    // Stored before the base Initialize, because CreateBuildingView hands the timing and the
    // overlay manager to the tile views it makes.
    _timing = timing;
    _overlayManager = overlayManager;
    _islandView = islandView;
    IsometricGridView::Initialize(island, islandInput);
}

// A visited building gets its view here, with the landmark class tested inside the general one
// because a landmark is a VisitingBuilding too. Other tiles go through the shared templates by
// base key, and null comes back when there is no usable builder.
GridObjectView* VisitingIslandIsometricGridView::CreateBuildingView(GridTile* gridTile) {
    if (dynamic_cast<VisitingBuilding*>(gridTile)) {
        // Its own read-only view with the kind's picture.
        const SpritePtr sprite = IslandViewTemplates::TileSprite(IslandViewTemplates::SharedArt(), gridTile->BaseKey(),
                                                                 "building");
        VisitingBuildingView* view =
            dynamic_cast<VisitingLandmarkBuilding*>(gridTile)
                ? IslandViewTemplates::MakeTileView<VisitingLandmarkBuildingView>(gridTile->BaseKey(), GetGameObject(), sprite,
                                                                                 IslandViewTemplates::ObjectLayer)
                : IslandViewTemplates::MakeTileView<VisitingBuildingView>(gridTile->BaseKey(), GetGameObject(), sprite,
                                                                         IslandViewTemplates::ObjectLayer);
        view->Initialize(gridTile, _timing, this, _overlayManager);
        return view;
    }
    // Scenery and the airship platform: the views an own island shows.
    BuildingsAssetCollection* templates = BuildingsAssetCollection::Instance();
    const GridTileViewBuilder* build = templates ? templates->FindAsset(gridTile->BaseKey()) : nullptr;
    // Two cases end here: no entry for the base key, and an entry whose builder is empty and could
    // not be called.
    if (build == nullptr || !*build) {
        Log::Error("Unknown GridTile type: " + PlainTypeName(typeid(*gridTile)));
        return nullptr;
    }
    GridTileView* view = (*build)(GetGameObject());
    if (view) view->Initialize(gridTile, _timing, this, _overlayManager);
    return view;
}

// The island.

void VisitingIslandView::Initialize(VisitingIsland* island, Timing* timing) {
    BaseIslandView::Initialize(island);
    if (island == nullptr) return;
    // Fitted to the layout (and the tile templates found) before the grid
    // view places its first tile, as on an own island.
    if (_layoutFit) {
        // Cleared after its one run, so initializing the view again does not fit the layout a
        // second time.
        _layoutFit(*this, island->GetIslandSetup());
        _layoutFit = nullptr;
    }
    // The grid view is held weakly and may be gone; its own setup is then left out, and the base
    // receives null for it.
    VisitingIslandIsometricGridView* grid = _gridView.Get();
    if (grid) grid->Initialize(island, timing, GetOverlayManager(), this, GetIslandInput());
    BaseIslandView::Initialize(timing, grid, nullptr);
}

}  // namespace Korv
