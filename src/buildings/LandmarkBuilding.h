#pragma once
// A landmark: while it stands (state Normal) with a road, every other
// non-landmark building touching its boost area (its own area grown by its
// reach on every side) gets its boost percentage. It keeps the set of
// buildings it boosts and follows the grid's added, removed and moved
// events; an upgrade changes the percentage and the reach.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "buildings/Building.h"
#include "buildings/LandmarkBuildingProperties.h"

namespace Korv {

class LandmarkBuilding : public Building {
public:
    static constexpr std::string_view CurrentBoostPercentageKey = "CurrentBoostPercentage";
    static constexpr std::string_view CurrentBoostTilesKey = "CurrentBoostTiles";
    static constexpr std::string_view BoostedBuildingsIDsKey = "BoostedBuildingsIDs";

    // Changes no building: the boosted ones stored their own totals, and
    // the stored set keeps them from being boosted twice.
    LandmarkBuilding(
        StorageDictionary storage, std::shared_ptr<const LandmarkBuildingProperties> properties, IsometricGrid& isometricGrid,
        GridIndex index, RoutineRunner* routineRunner, Timing* timing, Multipliers* multipliers, GameState* gameState,
        GameStats* gameStats, PopupManager* popupManager, CraneManager* craneManager, IslandsManager* islandsManager,
        GameEventSequenceManager* gameEventSequenceManager, LiveOpsEventQueryManager* liveOpsEventQueryManager,
        IslandId islandId, std::optional<bool> wasBuiltWithCash);
    ~LandmarkBuilding() override;

    int BoostPercentage() const { return _boostPercentage; }
    int BoostTiles() const { return _boostTiles; }
    // Identifiers of the buildings boosted now, in the order they were boosted.
    const std::vector<std::string>& BoostedBuildingsIDs() const { return _boostedBuildingsIDs; }
    int ExtraBoostPercentageNextLevel() const;
    int ExtraBoostTilesNextLevel() const;

    // The area grown by boostTiles on every side.
    static GridArea GetBoostArea(const GridArea& area, int boostTiles) {
        return GridArea(area.Index.u + boostTiles, area.Index.v + boostTiles, area.Size.u + 2 * boostTiles,
                        area.Size.v + 2 * boostTiles);
    }
    GridArea BoostArea() const { return GetBoostArea(Area(), _boostTiles); }
    bool IsInBoostArea(const GridArea& area) const { return BoostArea().IsOverlapping(area); }

    void UpdateWithNeighbours() override;
    StorageDictionary Serialize() const override;

protected:
    void OnConstructionFinished(bool isNewBuilding) override;
    void OnDemolishStarted() override;
    void OnDemolishCancelled() override;
    void OnUpgradeCompleted(double completionTime, bool instant) override;

private:
    static const StoredFields<LandmarkBuilding>& Fields();

    // The list's entry for the level; the first for a negative level, the
    // last past the end, 0 for an empty list.
    int GetBoostPercentageForLevel(int level) const;
    int GetBoostTilesForLevel(int level) const;
    bool IsBoosting(const std::string& uniqueIdentifier) const;
    Building* FindBuilding(const std::string& uniqueIdentifier) const;

    void SetBuildingBoosted(Building* building);
    void SetBuildingUnboosted(Building* building);
    void SetBuildingsBoosted();
    void SetBuildingsUnboosted();

    // The grid's events, for the buildings among the objects (the only
    // ones a landmark acts on).
    void OnGridObjectAdded(Building& building);
    void OnGridObjectRemoved(Building& building);
    void OnGridObjectMoved(Building& building);
    void LeaveGridEvents();

    std::shared_ptr<const LandmarkBuildingProperties> _landmarkProperties;
    int _boostPercentage = 0;
    int _boostTiles = 0;
    std::vector<std::string> _boostedBuildingsIDs;
    // Where this table's keys were at the last save (Serialize).
    mutable StoredFieldsMemo _storedFieldsMemo;
    // The grid's events reach the landmarks of one grid through listeners
    // they share; null once this landmark has left them.
    class GridListeners;
    std::shared_ptr<GridListeners> _gridListeners;
};

}  // namespace Korv
