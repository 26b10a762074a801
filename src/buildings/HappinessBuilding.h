#pragma once
// Base of the community and decoration buildings: a fixed happiness per
// level, raised by landmark boosts, given to the island (and so to the city)
// while the building has the road its kind asks for. It changes only on
// lifecycle, boost and road events; no routine runs.
#include <memory>
#include <optional>
#include <string_view>

#include "buildings/Building.h"
#include "buildings/HappinessBuildingProperties.h"

namespace Korv {

class IslandState;

class HappinessBuilding : public Building {
public:
    static constexpr std::string_view CurrentHappinessKey = "happiness";

    // The island whose happiness this building changes.
    IslandState* GetIslandState() const { return _islandState; }

    // The boosted happiness of the level, road or not; 0 at a negative level
    // or one the list has no entry for.
    int Happiness() const;
    int CurrentHappiness() const { return _currentHappiness; }
    int UnboostedHappiness() const;
    int ExtraHappinessNextLevel() const;

    StorageDictionary Serialize() const override;

protected:
    HappinessBuilding(
        StorageDictionary storage, std::shared_ptr<const HappinessBuildingProperties> properties, IsometricGrid& isometricGrid,
        GridIndex index, RoutineRunner* routineRunner, Timing* timing, Multipliers* multipliers, GameState* gameState,
        GameStats* gameStats, PopupManager* popupManager, CraneManager* craneManager, IslandsManager* islandsManager,
        GameEventSequenceManager* gameEventSequenceManager, LiveOpsEventQueryManager* liveOpsEventQueryManager,
        IslandId islandId, IslandState* islandState, std::optional<bool> wasBuiltWithCash);

    void OnConstructionFinished(bool isNewBuilding) override;
    void OnDemolishStarted() override;
    void OnDemolishCancelled() override;
    void OnUpgradeCompleted(double completionTime, bool instant) override;
    void OnBoostedPercentageChanged() override;
    void OnHasRoadChanged(bool hasRoad) override;

private:
    static const StoredFields<HappinessBuilding>& Fields();

    void SetHappiness();
    void SetCurrentHappiness(int value);

    IslandState* _islandState;
    std::shared_ptr<const HappinessBuildingProperties> _happinessBuildingProperties;
    int _currentHappiness = 0;
    // Where this table's keys were at the last save (Serialize).
    mutable StoredFieldsMemo _storedFieldsMemo;
};

}  // namespace Korv
