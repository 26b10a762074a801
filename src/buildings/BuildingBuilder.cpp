/*
 * Runs one placement at a time, from a start call to an outcome. Both start methods leave idle
 * mode, create the preview and announce it, while cancelling or a successful finish returns to
 * idle and announces the stop. Confirming branches on whether the preview carries an original
 * building: with one the island moves it, without one the island buys. The search for a starting
 * spot is separate from that state: it reads only the grid and the unlocked areas, and tries ever
 * looser rules until an area fits.
 */
#include "buildings/BuildingBuilder.h"

#include "analytics/GameEventSequenceManager.h"
#include "buildings/Building.h"
#include "island/BuildingProperties.h"
#include "island/ExpansionManager.h"
#include "island/IslandEnumExtensions.h"
#include "island/IsometricGrid.h"

namespace Korv {

void BuildingBuilder::StartBuilding(std::shared_ptr<const BuildingProperties> buildingProperties, GridIndex hintIndex,
                                    BuildingSource buildingSource, Currency cost, bool instant, bool isNewBuilding,
                                    bool isCashBuilding, bool buildFromWarehouse, bool moveCameraToTarget) {
    if (_mode != BuilderMode::Idle || !buildingProperties) return;
    // From here on the parameter is moved from, so the code below reads the properties through the
    // member.
    _buildingProperties = std::move(buildingProperties);
    // The mode changes before the event fires, so a handler that tries to start another placement
    // is turned away by the idle check.
    _mode = BuilderMode::Building;
    const GridIndex index =
        FindOpenIndex(hintIndex, _buildingProperties->Size(), _buildingProperties->SurfaceType());
    // The null original building at the end is what later sends FinishProcess down the buying
    // path.
    _buildingPreview = std::make_shared<BuildingPreview>(_buildingProperties,
                                                         GridArea(index, _buildingProperties->Size()), false, _island,
                                                         buildingSource, std::move(cost), instant, isNewBuilding,
                                                         isCashBuilding, nullptr);
    _buildFromWarehouse = buildFromWarehouse;
    FireStartBuildingEvent(_buildingPreview.get(), moveCameraToTarget);
}

// The preview starts on the building's own area with its present flip and carries the building as
// its original, which is how FinishProcess tells a move from a purchase. The invalid cost is not
// read on that path.
void BuildingBuilder::StartMoving(const std::shared_ptr<Korv::Building>& building, bool moveCameraToTarget) {
    if (_mode != BuilderMode::Idle || !building) return;
    _mode = BuilderMode::Moving;
    _originalBuilding = building;
    _buildingProperties = building->BuildingProperties();
    _buildingPreview = std::make_shared<BuildingPreview>(_buildingProperties, building->Area(), building->IsFlipped(),
                                                         _island, BuildingSource::Moving, Currency::Invalid, false,
                                                         true, building->WasBuiltWithCash(), building);
    _buildFromWarehouse = false;
    FireStartBuildingEvent(_buildingPreview.get(), moveCameraToTarget);
}

void BuildingBuilder::FlipPreviewBuilding() {
    if (_buildingPreview) _buildingPreview->Flip();
}

void BuildingBuilder::CancelProcess() {
    if (_mode == BuilderMode::Idle) return;
    // All state is cleared before the stop event, so a handler already sees an idle builder and
    // may start a new placement without having it wiped afterwards.
    _mode = BuilderMode::Idle;
    _originalBuilding = nullptr;
    _buildingProperties = nullptr;
    // The local pointer keeps the preview alive while handlers use the raw pointer they are given.
    BuildingPreviewPtr preview = std::move(_buildingPreview);
    _buildingPreview = nullptr;
    FireStopBuildingEvent(preview.get());
}

// Shared end of both paths. A null building changes neither mode nor preview and only reaches the
// callback; on success the callback runs last, when the builder is idle again.
void BuildingBuilder::EndWith(const std::shared_ptr<Korv::Building>& building, const FinishCallback& callback) {
    if (building) {
        // This must come before the cancel: the view hands its preview to the placed building
        // here, so the stop event that follows finds no preview left to cancel.
        FireFinishBuildingEvent(building);
        CancelProcess();
    }
    if (callback) callback(building);
}

void BuildingBuilder::FinishProcess(FinishCallback callback) {
    if (_mode == BuilderMode::Idle || !_buildingPreview || !_buildingPreview->CanPlace()) {
        if (callback) callback(nullptr);
        return;
    }
    // A second owner, because a successful EndWith drops the builder's own reference to the
    // preview.
    BuildingPreviewPtr preview = _buildingPreview;
    const GridIndex index = preview->Area().Index;
    if (const auto& original = preview->OriginalBuilding()) {
        // Holds the building itself through EndWith, which clears _originalBuilding before the
        // callback receives it.
        std::shared_ptr<Korv::Building> keep = original;
        Korv::Building* moved = _island.MoveBuilding(*keep, index, preview->IsFlipped());
        if (moved && _gameEventSequenceManager) {
            _gameEventSequenceManager->LogMoveBuilding(index.u, index.v, _island.GetIslandId());
        }
        EndWith(moved ? keep : nullptr, callback);
        return;
    }
    // Warehouse placements are not purchases: the island logs none for them.
    const bool fromWarehouse = _buildFromWarehouse;
    // The warehouse flag and the index are captured by value, so the result is logged for this
    // placement whatever the members hold when the callback runs. The callback also captures this,
    // so the builder must still exist at that moment.
    _island.BuyBuilding(preview->BuildingProperties(), index, preview->Cost(), preview->BuildInstant(),
                        preview->IsCashBuilding(), preview->IsNewBuilding(), preview->IsFlipped(), fromWarehouse,
                        [this, fromWarehouse, index, callback](const std::shared_ptr<Korv::Building>& building) {
                            if (building && fromWarehouse && _gameEventSequenceManager) {
                                _gameEventSequenceManager->LogMoveBuildingFromWarehouse(index.u, index.v,
                                                                                        _island.GetIslandId());
                            }
                            EndWith(building, callback);
                        });
}

GridIndex BuildingBuilder::FindOpenIndex(GridIndex hintIndex, GridSize size, SurfaceType surfaceType) const {
    // An invalid hint means the middle of the grid: a 20 by 15 grid gives (10, 7).
    if (hintIndex.IsInvalid()) {
        const GridSize gridSize = _island.IsometricGrid().Size();
        hintIndex = GridIndex(gridSize.u / 2, gridSize.v / 2);
    }
    // Each pass drops one more rule, first the locked land and then the occupied cells. Grid
    // bounds and surface type are checked in all three, so even the last pass can fail and leave
    // the hint as the answer.
    const std::pair<bool, bool> passes[] = {{false, false}, {true, false}, {true, true}};
    for (auto [ignoreLocked, ignoreOccupied] : passes) {
        GridIndex found;
        if (TryFindSpaceOnGrid(hintIndex, size, surfaceType, ignoreLocked, ignoreOccupied, found)) return found;
    }
    return hintIndex;
}

// Tries the hint, then square rings around it, and stops after the first ring with a fit. Within
// that ring the smallest squared distance wins, and on a tie the cell tested first. The out
// parameter is written only on success.
bool BuildingBuilder::TryFindSpaceOnGrid(GridIndex indexHint, GridSize size, SurfaceType surfaceType,
                                         bool ignoreLocked, bool ignoreOccupied, GridIndex& index) const {
    if (CanBuildTile(indexHint, size, surfaceType, ignoreLocked, ignoreOccupied)) {
        index = indexHint;
        return true;
    }
    const GridSize gridSize = _island.IsometricGrid().Size();
    const int rings = gridSize.u + gridSize.v;
    // An upper bound for an in-grid hint: on a 10 by 10 grid it is 400, while two cells are at
    // most 81 + 81 = 162 apart.
    float best = static_cast<float>(rings) * static_cast<float>(rings);
    bool found = false;
    auto test = [&](int u, int v) {
        const int du = u - indexHint.u, dv = v - indexHint.v;
        const float d = static_cast<float>(du * du + dv * dv);
        // The distance is compared first because it is cheap, which spares the area check for
        // cells that could not win.
        if (best > d && CanBuildTile(GridIndex(u, v), size, surfaceType, ignoreLocked, ignoreOccupied)) {
            best = d;
            index = GridIndex(u, v);
            found = true;
        }
    };
    // With the hint at (5, 5) on a 10 by 10 grid, ring 5 still touches row and column 0, and the
    // loop breaks at ring 6.
    for (int i = 1; i < rings && !found; ++i) {
        // Once the ring encloses the whole grid, it and every later ring lie
        // outside it, where no area fits.
        if (indexHint.u - i < 0 && indexHint.v - i < 0 && indexHint.u + i >= gridSize.u &&
            indexHint.v + i >= gridSize.v) {
            break;
        }
        for (int j = -i; j <= i; ++j) {
            test(indexHint.u + j, indexHint.v - i);
            test(indexHint.u + j, indexHint.v + i);
        }
        // The two remaining sides leave out the corners, which the loop above has already tested.
        for (int j = 1 - i; j <= i - 1; ++j) {
            test(indexHint.u - i, indexHint.v + j);
            test(indexHint.u + i, indexHint.v + j);
        }
    }
    return found;
}

bool BuildingBuilder::CanBuildTile(GridIndex index, GridSize size, SurfaceType surfaceType, bool ignoreLocked,
                                   bool ignoreOccupied) const {
    const IsometricGrid& grid = _island.IsometricGrid();
    const GridArea area(index, size);
    if (!grid.IsWithinBounds(area)) return false;
    // Asked once per area, and only when some cell gets that far.
    int unlocked = -1;
    // The index is the corner with the highest u and v, so the area extends downwards: index (5,
    // 4) with size 2 by 3 covers u 5 to 4 and v 4 to 2.
    for (int v = index.v; v > index.v - size.v; --v) {
        for (int u = index.u; u > index.u - size.u; --u) {
            if (!ignoreOccupied && grid.FindGridObject(u, v) != nullptr) return false;
            // Minus one means not asked yet. When locked land is ignored the expansion manager is
            // not consulted at all.
            if (unlocked < 0) unlocked = ignoreLocked || _island.ExpansionManager().IsAreaUnlocked(area) ? 1 : 0;
            if (!CanBuildTileOnElement(u, v, surfaceType, unlocked == 1, ignoreLocked)) return false;
        }
    }
    return true;
}

bool BuildingBuilder::CanBuildTileOnElement(int u, int v, SurfaceType surfaceType, bool indexUnlocked,
                                            bool ignoreLocked) const {
    if (!indexUnlocked && !ignoreLocked) return false;
    return IsElementTypeCompatible(_island.IsometricGrid().GetSurfaceType(u, v), surfaceType);
}

// The wildcard works one way: a building for AnyTypeOfLand accepts each land tile, but a building
// for one land type needs exactly that type.
bool BuildingBuilder::IsElementTypeCompatible(SurfaceType type, SurfaceType required) {
    return type == required || (required == SurfaceType::AnyTypeOfLand && EnumExtensions::IsLand(type));
}

}  // namespace Korv
