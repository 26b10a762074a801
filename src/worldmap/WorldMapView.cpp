#include "worldmap/WorldMapView.h"

#include "island/IslandsManager.h"
#include "island/IslandsManagerView.h"
#include "worldmap/WorldMap.h"

namespace Korv {

void WorldMapView::Initialize(Timing*, PopupManager*, VIPGameManager*, IslandsManagerView* islandsManagerView,
                              WorldMap* worldMap, const std::vector<std::shared_ptr<IslandProperties>>&,
                              LiveOpsEventQueryManager*, CurrenciesTrader*) {
    _worldMap = worldMap;
    _islandsManagerView = islandsManagerView;
    _isVisible = !islandsManagerView || islandsManagerView->CurrentIslandView() == nullptr;
    if (_worldMap) _worldMap->ToggleWorldMap(_isVisible);
    if (islandsManagerView)
        _islandChanged = islandsManagerView->IslandChangedEvent.Subscribe(
            [this](BaseIslandView* view) {
                _isVisible = view == nullptr;
                if (_worldMap) _worldMap->ToggleWorldMap(_isVisible);
                if (view) _openedLastIsland = false;
            });
}

void WorldMapView::OpenWorldMap() {
    IslandsManager* islands = _islandsManagerView ? _islandsManagerView->GetIslandsManager() : nullptr;
    if (islands) islands->CloseCurrentIsland();
}

// Once for each time the player is left on no island: an island that cannot
// be opened is not asked for again every frame. Visiting closes the own
// island on purpose; the visited one follows.
void WorldMapView::Update() {
    IslandsManager* islands = _islandsManagerView ? _islandsManagerView->GetIslandsManager() : nullptr;
    if (!islands || _openedLastIsland || islands->CurrentIsland() || islands->IsVisiting() ||
        _islandsManagerView->IsLoading())
        return;
    _openedLastIsland = true;
    islands->OpenIsland(islands->LastOpenedIsland());
}

void WorldMapView::OnDestroy() {
    _islandChanged.Reset();
    _islandsManagerView = nullptr;
}

}  // namespace Korv
