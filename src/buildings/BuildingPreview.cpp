/*
 * Holds the state of one pending placement: the area it would cover, its flip and, for a move, the
 * building being moved. A move or flip changes that state first and then fires its event, so
 * listeners read the new values. Whether the spot is allowed is asked of the island again on each
 * call, with the moved building passed along as the one to ignore.
 */
#include "buildings/BuildingPreview.h"

#include <stdexcept>

#include "buildings/Building.h"
#include "island/BuildingProperties.h"
#include "buildings/LandmarkBuilding.h"
#include "buildings/LandmarkBuildingProperties.h"
#include "island/ExpansionManager.h"
#include "island/Island.h"
#include "island/IsometricGrid.h"

namespace Korv {

// A null originalBuilding means that nothing is being moved. The island is held by reference and
// must outlive the preview, and buildingProperties must not be null, since SurfaceType and BaseKey
// use it unchecked.
BuildingPreview::BuildingPreview(std::shared_ptr<const Korv::BuildingProperties> buildingProperties, GridArea area,
                                 bool isFlipped, Island& island, Korv::BuildingSource buildingSource, Currency cost,
                                 bool buildInstant, bool isNewBuilding, bool isCashBuilding,
                                 std::shared_ptr<Building> originalBuilding)
    : _island(island),
      _isFlipped(isFlipped),
      _buildingProperties(std::move(buildingProperties)),
      _originalBuilding(std::move(originalBuilding)),
      _area(area),
      _buildingSource(buildingSource),
      _cost(std::move(cost)),
      _buildInstant(buildInstant),
      _isNewBuilding(isNewBuilding),
      _isCashBuilding(isCashBuilding) {}

int BuildingPreview::BoostTiles() const {
    if (const auto* landmark = dynamic_cast<const LandmarkBuilding*>(_originalBuilding.get()))
        return landmark->BoostTiles();
    // For a new building the cast above yields null, so its kind decides. An empty per-level list
    // has to be caught here, because front() needs at least one entry.
    if (const auto* kind = dynamic_cast<const LandmarkBuildingProperties*>(_buildingProperties.get()))
        return kind->BoostTilesPerLevel().empty() ? 0 : kind->BoostTilesPerLevel().front();
    return 0;
}

void BuildingPreview::SetIsFlipped(bool flipped) {
    // Setting the same value fires nothing, so listeners react to real flips only.
    if (flipped == _isFlipped) return;
    _isFlipped = flipped;
    _flippedEvent.Fire(this);
}

Korv::SurfaceType BuildingPreview::SurfaceType() const { return _buildingProperties->SurfaceType(); }

const std::string& BuildingPreview::UniqueIdentifier() const {
    static const std::string identifier = "Preview";
    return identifier;
}

const std::string& BuildingPreview::BaseKey() const { return _buildingProperties->BaseKey(); }

std::string BuildingPreview::ToString() const { return "Preview of " + BaseKey(); }

StorageDictionary BuildingPreview::Serialize() const {
    throw std::logic_error("A BuildingPreview should not be serialized!");
}

void BuildingPreview::MoveTo(GridIndex index) {
    if (index == _area.Index) return;
    // Bounds are not tested here; BuildingPreviewView::MoveTo tests the index before it calls.
    _area = GridArea(index, _area.Size);
    _movedEvent.Fire(this);
}

bool BuildingPreview::CanPlace() const {
    return _island.IsOpenArea(_area, SurfaceType(), _originalBuilding.get());
}

BuildingPreview::Problem BuildingPreview::PlacementProblem() const {
    if (CanPlace()) return Problem::None;
    const IsometricGrid& grid = _island.IsometricGrid();
    // Tested before the cell loop, so the lookups below only see cells inside the grid.
    if (!grid.IsWithinBounds(_area)) return Problem::OutOfBounds;
    if (!_island.ExpansionManager().IsAreaUnlocked(_area)) return Problem::LockedLand;
    for (const GridIndex cell : _area.Indices()) {
        const IGridObject* occupant = grid.FindGridObject(cell.u, cell.v);
        // For a new building the right-hand side is null, so whatever occupies a cell blocks it.
        if (occupant && occupant != static_cast<const IGridObject*>(_originalBuilding.get())) return Problem::Blocked;
    }
    return Problem::WrongGround;
}

}  // namespace Korv
