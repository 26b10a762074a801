/*
 * Wires the parts of an own island's view to the model in a fixed order. SetOwnParts has to come
 * before Initialize, which looks up each part through its weak reference and skips the step of a
 * part that is absent. The grid view is looked up once and handed to most later steps.
 */
#include "island/IslandView.h"

#include "island/ExpansionManagerView.h"
#include "island/GridColorManager.h"
#include "island/Island.h"
#include "island/IslandBuildingHooks.h"
#include "island/IslandCameraOperatorView.h"
#include "island/IslandIsometricGridView.h"
#include "island/RoadBuilderView.h"
#include "minigames/FishingLocationManagerView.h"

namespace Korv {

// Keeps weak references only, so the view does not own these parts.
void IslandView::SetOwnParts(const OwnParts& parts) {
    _islandIsometricGridView = parts.islandIsometricGridView;
    _buildingBuilderView = parts.buildingBuilderView;
    _gridColorManager = parts.gridColorManager;
    _roadBuilderView = parts.roadBuilderView;
    _fishingLocationManagerView = parts.fishingLocationManagerView;
    _expansionManagerView = parts.expansionManagerView;
}

void IslandView::Initialize(Korv::Island* island, Timing* timing, RoutineRunner* routineRunner, GameState* gameState,
                            AirshipState* airshipState, VIPGameManager* vipGameManager, FishingEvent* fishingEvent,
                            PopupManager* popupManager, CurrenciesTrader* currenciesTrader) {
    // 1. The island.
    BaseIslandView::Initialize(island);
    // The base has been given the null island by now; all steps below dereference it.
    if (island == nullptr) return;
    IslandIsometricGridView* gridView = _islandIsometricGridView.Get();
    // The layout decides where the grid and the input surface lie, so they
    // are fitted before the grid view places its first tile.
    if (_layoutFit) {
        _layoutFit(*this, island->GetIslandSetup());
        // Cleared after use, so a second Initialize does not fit the layout again unless a new
        // function is set.
        _layoutFit = nullptr;
    }
    // 2. The views of all tiles and roads.
    if (gridView)
        gridView->Initialize(island, timing, routineRunner, gameState, airshipState, vipGameManager, currenciesTrader,
                             _overlayManager.Get(), this, _islandInput.Get());
    // 3. The base wiring.
    BaseIslandView::Initialize(timing, gridView, &island->ExpansionManager());
    // 4. Placing and moving buildings.
    if (BuildingBuilderView* builder = _buildingBuilderView.Get())
        IslandBuildingHooks::Get().initializeBuilderView(*builder, island->BuildingBuilder(), gridView,
                                                        _islandCameraOperatorView.Get(), _islandInput.Get());
    // 5. The grid colours.
    if (GridColorManager* colours = _gridColorManager.Get())
        colours->Initialize(gridView, &island->BuildingPlacement(), &island->ExpansionManager(), _gridOverlay.Get());
    // 6. Road building.
    if (RoadBuilderView* roads = _roadBuilderView.Get())
        roads->Initialize(&island->RoadBuilder(), gridView, _overlayManager.Get(), _islandInput.Get());
    // 7. The fishing spots.
    if (FishingLocationManagerView* fishing = _fishingLocationManagerView.Get())
        fishing->Initialize(island->GetIslandSetup(), fishingEvent, popupManager, _overlayManager.Get(), this);
    // 8. Taps on buyable land.
    if (ExpansionManagerView* expansions = _expansionManagerView.Get())
        expansions->Initialize(&island->ExpansionManager(), gridView, _islandInput.Get());
}

// Null when no island is set or when the base holds another kind of island, so callers must check
// the result.
Korv::Island* IslandView::OwnIsland() const { return dynamic_cast<Korv::Island*>(_island); }

}  // namespace Korv
