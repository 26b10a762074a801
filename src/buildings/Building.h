#pragma once
// A building standing on an island grid, the common base of the five kinds.
// It owns the building's lifecycle: construction on a timed process, the
// wait for the player's tap, upgrades level by level, demolition, moving and
// storing; its level, its road connection and the landmark boost it gets.
// Kinds override the hooks below; a notification override (On...) calls
// the base, a cost override replaces it.
#include <memory>
#include <optional>
#include <string_view>

#include "island/BuildingProperties.h"
#include "buildings/types/BuildingState.h"
#include "content/assets/UISpriteType.h"
#include "core/Event.h"
#include "core/services/RoutineRunnerRef.h"
#include "core/storage/OptionalEntries.h"
#include "economy/money/Currency.h"
#include "economy/ModifiableCurrency.h"
#include "economy/UpspeedableProcessBase.h"
#include "engine/Routine.h"
#include "island/GridTile.h"
#include "island/types/IslandId.h"

namespace Korv {

class CraneManager;
class GameEventSequenceManager;
class GameState;
class GameStats;
class IslandsManager;
class LiveOpsEventQueryManager;
class Multipliers;
class PopupManager;
class PopupSequence;
class RoutineRunner;
template <typename Model>
class StoredFields;
class Timing;

class Building : public GridTile {
public:
    static constexpr std::string_view StateKey = "State";
    static constexpr std::string_view HasRoadKey = "HasRoad";
    static constexpr std::string_view BoostedPercentageKey = "BoostedPercentage";
    static constexpr std::string_view WasBuiltWithCashKey = "WasBuiltWithCash";
    static constexpr std::string_view LevelKey = "level";
    static constexpr std::string_view ConstructionUpspeedableProcessKey = "ConstructionUpspeedableProcess";
    static constexpr std::string_view DemolishUpspeedableProcessKey = "DemolishUpspeedableProcess";
    static constexpr std::string_view UpgradeUpspeedableProcessKey = "UpgradeUpspeedableProcess";

    using ProcessPtr = std::shared_ptr<UpspeedableProcessBase>;

    // The services are the game's; the building never owns them. A stored
    // process resumes on the first frame after loading, once the tile stands
    // on its grid and the kind is fully built.
    Building(StorageDictionary storage, std::shared_ptr<const Korv::BuildingProperties> properties,
             IsometricGrid& isometricGrid, GridIndex index, RoutineRunner* routineRunner, Timing* timing,
             Multipliers* multipliers, GameState* gameState, GameStats* gameStats, PopupManager* popupManager,
             CraneManager* craneManager, IslandsManager* islandsManager,
             GameEventSequenceManager* gameEventSequenceManager, LiveOpsEventQueryManager* liveOpsEventQueryManager,
             IslandId islandId, std::optional<bool> wasBuiltWithCash);
    // Stops whatever routine still runs: none may outlive the building.
    ~Building() override;

    Building* AsBuilding() final { return this; }
    const Building* AsBuilding() const final { return this; }

    BuildingState State() const { return _state; }
    const std::shared_ptr<const Korv::BuildingProperties>& BuildingProperties() const { return _buildingProperties; }
    IslandId GetIslandId() const { return _islandId; }
    bool HasRoad() const;
    int ClampedBoostPercentage() const;
    int TotalBoostedPercentage() const { return _totalBoostedPercentage; }
    bool WasBuiltWithCash() const { return _wasBuiltWithCash; }
    int CurrentLevel() const { return _currentLevel; }
    // Every level change prices the immediate upgrade's gold keys anew.
    void SetCurrentLevel(int level);
    bool IsMaxLevel() const;
    bool IsUpgrading() const { return _upgradeUpspeedableProcess != nullptr; }

    virtual bool CanDemolish() const;
    virtual bool CanMoveToWarehouse() const;
    virtual bool CanUpgrade() const;
    virtual Currency UpgradeCost() const;
    virtual Currency UpgradeInstantCost() const;
    Currency UpgradeCashReward() const;
    const ModifiableCurrency& UpgradeGoldReward() const { return *_upgradeGoldReward; }
    int UpgradeDuration() const;
    double ConstructionTimeLeft() const;
    const ProcessPtr& ConstructionUpspeedableProcess() const { return _constructionUpspeedableProcess; }
    const ProcessPtr& UpgradeUpspeedableProcess() const { return _upgradeUpspeedableProcess; }
    const ProcessPtr& DemolishUpspeedableProcess() const { return _demolishUpspeedableProcess; }

    // With instant the building waits for the finishing tap at once.
    void StartConstructing(bool instant);
    void FinishConstruction(bool isNewBuilding);
    // Placing a building out of the warehouse: its stored level, and a
    // stored (not new) building stands finished at once.
    void BuildFromWarehouse(bool isNewBuilding, int level);
    void StartUpgrade(const Currency& cost, const std::shared_ptr<PopupSequence>& parentSequence);
    void UpgradeImmediately(const Currency& cost);
    void StartDemolishing();
    void CancelDemolish();
    // False (with an error) when the kind cannot be demolished and the
    // building is not going to the warehouse.
    bool DemolishImmediately(bool moveToWarehouse);
    void AddBoostPercentage(int amount);
    void OverrideConstructionDuration(double duration);

    // Recomputes HasRoad: a kind that needs no road always has one; the
    // others need a road of any kind right next to their area.
    virtual void UpdateWithNeighbours();
    bool MoveTo(GridIndex gridIndex) override;
    void OnPressed() override;
    void OnLongPressed() override;
    StorageDictionary Serialize() const override;

    Event<BuildingState> StateChangedEvent;
    Event<bool> HasRoadChangedEvent;
    Event<Currency, Decimal> ConstructionRewardEarnedEvent;
    Event<> ConstructionFinishedEvent;
    Event<> UpgradeStartedEvent;
    Event<bool> UpgradeFinishedEvent;
    // Shared by all buildings: a timed upgrade was paid for or an immediate one bought.
    static Event<> AnyUpgradeStartedEvent;

    void FireStateChangedEvent(BuildingState newState) { StateChangedEvent.Fire(newState); }
    void FireHasRoadChangedEvent(bool hasRoad) { HasRoadChangedEvent.Fire(hasRoad); }
    void FireConstructionRewardEarnedEvent(const Currency& reward, const Decimal& xpMultiplier) {
        ConstructionRewardEarnedEvent.Fire(reward, xpMultiplier);
    }
    void FireConstructionFinishedEvent() { ConstructionFinishedEvent.Fire(); }
    void FireUpgradeStartedEvent() { UpgradeStartedEvent.Fire(); }
    void FireUpgradeFinishedEvent(bool instant) { UpgradeFinishedEvent.Fire(instant); }
    static void FireAnyUpgradeStartedEvent() { AnyUpgradeStartedEvent.Fire(); }

protected:
    // Lifecycle hooks of the kinds.
    // instant: built at once rather than at the end of its process.
    virtual void OnConstructionCompleted(bool instant);
    virtual void OnConstructionFinished(bool isNewBuilding);
    virtual void OnDemolishStarted() {}
    virtual void OnDemolishCompleted();
    virtual void OnDemolishCancelled();
    virtual void OnUpgradeStarted();
    virtual void OnUpgradeCompleted(double completionTime, bool instant);
    virtual void OnBoostedPercentageChanged() {}
    virtual void OnHasRoadChanged(bool hasRoad) { (void)hasRoad; }

    void SetState(BuildingState state);
    void SetHasRoad(bool hasRoad);

    // Starts routine on the session's runner while that lives; a building may
    // be held (by a popup's request) past the runner of its session.
    void StartRoutine(const Routine& routine);

    // Handed out, for starting and stopping alike, only while its host lives.
    RoutineRunnerRef _routineRunner;
    Timing* _timing;
    Multipliers* _multipliers;
    GameState* _gameState;
    GameStats* _gameStats;
    PopupManager* _popupManager;
    CraneManager* _craneManager;
    IslandsManager* _islandsManager;
    GameEventSequenceManager* _gameEventSequenceManager;
    LiveOpsEventQueryManager* _liveOpsEventQueryManager;

private:
    static const StoredFields<Building>& Fields();

    bool CanRunProcesses() const;
    ProcessPtr MakeProcess(double duration, CurrenciesSpentReason reason) const;
    ProcessPtr ReadProcess(const StorageDictionary& storage, std::string_view key) const;
    void SetUpgradeGoldReward();
    void SetConstructingState();
    void SetDemolishingState();
    void StartUpgradeRoutine();
    void PerformUpgrade(double completionTime, bool instant);
    // Ends whatever construction or upgrade is still going: routines
    // stopped, processes cancelled, cranes freed. Every removal runs it.
    void EndLifecycle();
    void StopRoutine(Routine& routine);
    void RequestSpeedupPopup(const ProcessPtr& process, const char* screen, const char* subtitle,
                             const char* cancelText, bool cancelStops, UISpriteType cancelIcon,
                             UISpriteType smallIcon);

    Routine ResumeAfterLoad(bool demolish, bool construct, bool upgrade);
    Routine ConstructionRoutine();
    Routine DemolishBehaviour();
    Routine UpgradeBehaviour();

    std::shared_ptr<const Korv::BuildingProperties> _buildingProperties;
    IslandId _islandId;

    BuildingState _state = BuildingState::Preview;
    bool _hasRoad = false;
    int _totalBoostedPercentage = 0;
    bool _wasBuiltWithCash = true;
    int _currentLevel = 0;
    std::unique_ptr<ModifiableCurrency> _upgradeGoldReward;

    ProcessPtr _constructionUpspeedableProcess;
    ProcessPtr _demolishUpspeedableProcess;
    ProcessPtr _upgradeUpspeedableProcess;
    // The three process entries of the dictionary (Serialize).
    mutable OptionalEntries _processEntries;
    // Where this table's keys were at the last save (Serialize).
    mutable StoredFieldsMemo _storedFieldsMemo;
    Routine _resumeRoutine;
    Routine _constructionRoutine;
    Routine _demolishBehaviourRoutine;
    Routine _upgradeBehaviourRoutine;
};

using BuildingPtr = std::shared_ptr<Building>;

}  // namespace Korv
