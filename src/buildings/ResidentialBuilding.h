#pragma once
// Homes. People move in one at a time while the island's population is below
// the city's happiness and out while it is above, up to the housing of the
// level (boosts included). Housing and population count into the island's
// state, and so into the game state's totals.
#include <memory>
#include <optional>
#include <string_view>

#include "buildings/Building.h"
#include "buildings/ResidentialBuildingProperties.h"
#include "core/Event.h"
#include "engine/Routine.h"

namespace Korv {

class IslandState;

class ResidentialBuilding : public Building {
public:
    static constexpr std::string_view PeopleKey = "people";
    static constexpr std::string_view MaxPeopleKey = "maxPeople";

    ResidentialBuilding(
        StorageDictionary storage, std::shared_ptr<const ResidentialBuildingProperties> properties, IsometricGrid& isometricGrid,
        GridIndex index, RoutineRunner* routineRunner, Timing* timing, Multipliers* multipliers, GameState* gameState,
        GameStats* gameStats, PopupManager* popupManager, CraneManager* craneManager, IslandsManager* islandsManager,
        GameEventSequenceManager* gameEventSequenceManager, LiveOpsEventQueryManager* liveOpsEventQueryManager,
        IslandId islandId, IslandState* islandState, std::optional<bool> wasBuiltWithCash);
    ~ResidentialBuilding() override;

    IslandState* GetIslandState() const { return _islandState; }

    int MaxPeople() const { return _currentMaxPeople; }
    int People() const { return _currentPeople; }
    int UnboostedMaxPeople() const;
    int ExtraPeopleNextLevel() const;

    void StartResidentialBehavior();
    void StopResidentialBehavior();
    // Housing for the level and boost; surplus residents move out at once.
    void SetMaxPeople();
    // One residents step; answers whether the count changed.
    bool UpdatePeople();

    Currency UpgradeCost() const override;
    Currency UpgradeInstantCost() const override;
    StorageDictionary Serialize() const override;

    // New count, change.
    Event<int, int> CitizenCountChangedEvent;
    void FireCitizenCountChangedEvent(int count, int diff) { CitizenCountChangedEvent.Fire(count, diff); }

protected:
    void OnConstructionFinished(bool isNewBuilding) override;
    void OnUpgradeCompleted(double completionTime, bool instant) override;
    void OnBoostedPercentageChanged() override;
    void OnDemolishStarted() override;
    void OnDemolishCancelled() override;

private:
    static const StoredFields<ResidentialBuilding>& Fields();

    void SetMaxPeopleValue(int value);
    void SetPeople(int value);
    Routine ResidentialBehaviour();

    IslandState* _islandState;
    std::shared_ptr<const ResidentialBuildingProperties> _residentialProperties;
    int _currentMaxPeople = 0;
    int _currentPeople = 0;
    Routine _residentialBehaviourRoutine;
    // Where this table's keys were at the last save (Serialize).
    mutable StoredFieldsMemo _storedFieldsMemo;
};

}  // namespace Korv
