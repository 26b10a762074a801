#include "worldmap/WorldMapIslandView.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "island/IslandProperties.h"
#include "island/IslandsManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/popups/PopupManager.h"
#include "worldmap/IslandPopup.h"
#include "worldmap/WorldMap.h"
#include "worldmap/WorldMapCameraControl.h"
#include "worldmap/WorldMapCameraOperatorView.h"
#include "worldmap/WorldMapView.h"

namespace Korv {

void WorldMapObjectView::SetVisible(bool isVisible) {
    _isVisible = isVisible;
    FireIsVisibleChangedEvent(isVisible);
}

void WorldMapIslandView::Setup(IslandId island, const Parts& parts) {
    _island = island;
    _parts = parts;
}

void WorldMapIslandView::Initialize(WorldMap* worldMap, PopupManager* popupManager, IslandsManager* islandsManager,
                                    WorldMapView* worldMapView,
                                    std::shared_ptr<const IslandProperties> islandProperties) {
    _worldMap = worldMap;
    _popupManager = popupManager;
    _islandsManager = islandsManager;
    _worldMapView = worldMapView;
    _islandProperties = std::move(islandProperties);
    if (_islandsManager) {
        _unlocked = _islandsManager->IslandUnlockedEvent.Subscribe([this](IslandId id) {
            if (id == _island) UpdateVisuals();
        });
        _visitingStarted = _islandsManager->VisitingStartedEvent.Subscribe([this] { UpdateVisuals(); });
        _visitingStopped = _islandsManager->VisitingStoppedEvent.Subscribe([this] { UpdateVisuals(); });
    }
    UpdateVisuals();
    SetVisible(_worldMap && _worldMap->IsIslandVisible(_island));
}

bool WorldMapIslandView::IsUnlocked() const { return _islandsManager && _islandsManager->IsUnlocked(_island); }

// The lock shows on a locked island once the map shows it. A sale's root
// and badge come with the live-ops island sale, which the
// game's stand-in never runs.
void WorldMapIslandView::UpdateVisuals() {
    if (_parts.lockIcon) _parts.lockIcon->GetGameObject()->SetActive(!IsUnlocked() && _isVisible);
}

void WorldMapIslandView::SetVisible(bool isVisible) {
    if (isVisible) {
        if (GameObject* marker = _marker.Get()) GameObject::Destroy(marker);
        _marker = nullptr;
    } else if (!_marker.Get() && _parts.markerParent && _parts.markerSprite) {
        // Behind the island as the map looks at it: against its forward
        // direction (up the map, turned by its rotation).
        GameObject* self = GetGameObject();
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

void WorldMapIslandView::SelectIsland() {
    if (_worldMapView && _worldMapView->GetCameraOperatorView())
        _worldMapView->GetCameraOperatorView()->ScrollAndZoom(GetGameObject()->LocalPosition().XY(),
                                                              WorldMapCameraControl::SoftCenterZoom, std::nullopt,
                                                              0.6f);
    // The island sale is a live-ops event the stand-in never runs: none.
    if (_popupManager && _islandProperties)
        _popupManager->RequestSinglePopup(std::make_shared<IslandPopupRequest>(_islandProperties, nullptr));
}

void WorldMapIslandView::OnDestroy() {
    _unlocked.Reset();
    _visitingStarted.Reset();
    _visitingStopped.Reset();
}

}  // namespace Korv
