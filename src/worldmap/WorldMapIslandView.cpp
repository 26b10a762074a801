/*
 * Shows one island on the world map and keeps its lock, sale mark and marker in step with the game
 * state. Setup stores the scene parts and must run before Initialize, which subscribes to the
 * managers' events and takes the first visibility from WorldMap. Unlocking, visiting and sale
 * changes then end in UpdateVisuals, which works out the icons afresh from the current state. A
 * tap has to pass the checks in OnIslandClicked before SelectIsland moves the camera and asks for
 * the popup.
 */
#include "worldmap/WorldMapIslandView.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "island/IslandProperties.h"
#include "economy/trader/CurrenciesTraderViews.h"
#include "island/IslandsManager.h"
#include "liveops/LiveOpsEventImage.h"
#include "liveops/LiveOpsEventQuery.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "liveops/SaleEvents.h"
#include "ui/audio/AudioManager.h"
#include "ui/popups/PopupManager.h"
#include "worldmap/IslandPopup.h"
#include "worldmap/WorldMap.h"
#include "worldmap/WorldMapCameraControl.h"
#include "worldmap/WorldMapCameraOperatorView.h"
#include "worldmap/WorldMapView.h"

namespace Korv {

// The field changes before the event fires, so a handler that asks IsVisible() gets the new value.
// The event fires even when the value stays the same.
void WorldMapObjectView::SetVisible(bool isVisible) {
    _isVisible = isVisible;
    FireIsVisibleChangedEvent(isVisible);
}

void WorldMapIslandView::Setup(IslandId island, const Parts& parts) {
    _island = island;
    _parts = parts;
}

void WorldMapIslandView::Initialize(WorldMap* worldMap, PopupManager* popupManager, IslandsManager* islandsManager,
                                    LiveOpsEventQueryManager* liveOpsEventQueryManager,
                                    CurrenciesTrader* currenciesTrader, WorldMapView* worldMapView,
                                    std::shared_ptr<const IslandProperties> islandProperties) {
    _worldMap = worldMap;
    _popupManager = popupManager;
    _islandsManager = islandsManager;
    _worldMapView = worldMapView;
    _islandProperties = std::move(islandProperties);
    // Without a query manager the pointer stays null, and each later use treats that as no sale
    // running.
    _islandSaleQuery = liveOpsEventQueryManager ? &liveOpsEventQueryManager->GetQuery(LiveOpsEventType::Island) : nullptr;
    if (_islandsManager) {
        _unlocked = _islandsManager->IslandUnlockedEvent.Subscribe([this](IslandId id) {
            if (id == _island) UpdateVisuals();
        });
        _visitingStarted = _islandsManager->VisitingStartedEvent.Subscribe([this] { UpdateVisuals(); });
        _visitingStopped = _islandsManager->VisitingStoppedEvent.Subscribe([this] { UpdateVisuals(); });
    }
    if (_parts.currenciesTraderWorldMapView && _islandsManager)
        _parts.currenciesTraderWorldMapView->Initialize(currenciesTrader, *_islandsManager, _parts.overlayManager);
    UpdateVisuals();
    SetVisible(_worldMap && _worldMap->IsIslandVisible(_island));
    if (_islandSaleQuery)
        _saleChanged = _islandSaleQuery->ActiveEventChangedEvent.Subscribe([this](const LiveOpsEventPtr&) {
            OnActiveEventChanged();
        });
    if (_parts.saleEventBadge)
        _badgeShowing = _parts.saleEventBadge->IsShowingChangedEvent.Subscribe([this] { UpdateVisuals(); });
    // A sale already running when the map is built shows at once.
    OnActiveEventChanged();
}

void WorldMapIslandView::OnActiveEventChanged() {
    // The conditional yields a temporary pointer, since one branch is nullptr; binding it to a
    // const reference keeps it alive until the function returns.
    const LiveOpsEventPtr& sale = _islandSaleQuery ? _islandSaleQuery->ActiveEvent() : nullptr;
    if (_parts.saleEventBadge) {
        if (sale)
            _parts.saleEventBadge->Initialize(sale->StartRequestableAsset(), "Badge");
        else
            _parts.saleEventBadge->Deinitialize();
    }
    UpdateVisuals();
}

bool WorldMapIslandView::SaleShown() const { return _parts.saleEventRoot && _parts.saleEventRoot->ActiveSelf(); }

bool WorldMapIslandView::IsUnlocked() const { return _islandsManager && _islandsManager->IsUnlocked(_island); }

// The lock shows on a locked island once the map shows it; the sale's mark
// on such an island while an island sale runs, not while visiting (never
// over the clouds of a hidden one).
void WorldMapIslandView::UpdateVisuals() {
    // An island counts as locked when there is no IslandsManager, because IsUnlocked then returns
    // false.
    const bool locked = !IsUnlocked();
    if (_parts.lockIcon) _parts.lockIcon->GetGameObject()->SetActive(locked && _isVisible);
    if (_parts.saleEventRoot) {
        const bool visiting = _islandsManager && _islandsManager->IsVisiting();
        _parts.saleEventRoot->SetActive(_islandSaleQuery && _islandSaleQuery->ActiveEvent() && !visiting && locked &&
                                        _isVisible);
    }
}

// Can be called again with the same value: a hidden island that has its marker gets no second one,
// and revealing destroys the marker if there is one.
void WorldMapIslandView::SetVisible(bool isVisible) {
    if (isVisible) {
        if (GameObject* marker = _marker.Get()) GameObject::Destroy(marker);
        _marker = nullptr;
    } else if (!_marker.Get() && _parts.markerParent && _parts.markerSprite) {
        // Behind the island as the map looks at it: against its forward
        // direction (up the map, turned by its rotation).
        GameObject* self = GetGameObject();
        // Degrees to radians. At rotation 0 forward is (0, 1), so the marker lies 175 units below
        // the island; at 90 degrees forward is (-1, 0), and the marker lies 175 units to its
        // right.
        const float angle = self->LocalRotation() * 0.01745329252f;
        const Vector3 forward{-std::sin(angle), std::cos(angle), 0.0f};
        GameObject* marker = GameObject::Create("Marker", _parts.markerParent);
        marker->SetLocalPosition(self->LocalPosition() - forward * MarkerDistance);
        marker->SetLocalRotation(self->LocalRotation());
        auto* renderer = marker->AddComponent<SpriteRenderer>();
        renderer->SetSprite(_parts.markerSprite);
        renderer->SetSortingOrder(WorldMapView::MarkerSortingOrder);
        _marker = marker;
    }
    if (_parts.picture) _parts.picture->GetGameObject()->SetActive(isVisible);
    // The base call stores _isVisible, which UpdateVisuals reads; the other way round the lock and
    // sale mark would follow the old visibility.
    WorldMapObjectView::SetVisible(isVisible);
    UpdateVisuals();
}

void WorldMapIslandView::OnIslandClicked() {
    if (_worldMapView && _worldMapView->GetCameraOperatorView() &&
        _worldMapView->GetCameraOperatorView()->Interacting())
        return;
    if (!Interactable()) return;
    if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(Clip::ButtonClick, false, 1.0f, 0.0f);
    SelectIsland();
}

// Does not test Interactable(), so WorldMapView::OnIslandSelected can focus an island and open its
// popup while taps are switched off.
void WorldMapIslandView::SelectIsland() {
    if (_worldMapView && _worldMapView->GetCameraOperatorView())
        _worldMapView->GetCameraOperatorView()->ScrollAndZoom(GetGameObject()->LocalPosition().XY(),
                                                              WorldMapCameraControl::SoftCenterZoom, std::nullopt,
                                                              0.6f);
    // An active event of any other type casts to null, and the popup request is then made without
    // a sale.
    auto sale = _islandSaleQuery ? std::dynamic_pointer_cast<IslandSaleEvent>(_islandSaleQuery->ActiveEvent()) : nullptr;
    if (_popupManager && _islandProperties)
        _popupManager->RequestSinglePopup(std::make_shared<IslandPopupRequest>(_islandProperties, std::move(sale)));
}

// The handlers capture this, so their subscriptions must end before the view goes.
void WorldMapIslandView::OnDestroy() {
    _unlocked.Reset();
    _visitingStarted.Reset();
    _visitingStopped.Reset();
    _saleChanged.Reset();
    _badgeShowing.Reset();
}

}  // namespace Korv
