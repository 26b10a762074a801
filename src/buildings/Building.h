#pragma once
// A building standing on an island grid, the common base of the five kinds.
// So far it holds what the island reads and does: its state, level, road
// connection and cash flag, the neighbour update, the start of construction
// and moving. The construction, upgrade and demolition processes come with
// the buildings' own lifecycle.
#include <memory>
#include <optional>
#include <string_view>

#include "buildings/BuildingProperties.h"
#include "buildings/BuildingState.h"
#include "core/Event.h"
#include "economy/Currency.h"
#include "island/GridTile.h"
#include "island/IslandId.h"

namespace Korv {

class CraneManager;
class GameEventSequenceManager;
class GameState;
class GameStats;
class IslandsManager;
class LiveOpsEventQueryManager;
class Multipliers;
class PopupManager;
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

    // The services are the game's; the building never owns them.
    Building(StorageDictionary storage, std::shared_ptr<const Korv::BuildingProperties> properties,
             IsometricGrid& isometricGrid, GridIndex index, RoutineRunner* routineRunner, Timing* timing,
             Multipliers* multipliers, GameState* gameState, GameStats* gameStats, PopupManager* popupManager,
             CraneManager* craneManager, IslandsManager* islandsManager,
             GameEventSequenceManager* gameEventSequenceManager, LiveOpsEventQueryManager* liveOpsEventQueryManager,
             IslandId islandId, std::optional<bool> wasBuiltWithCash);

    BuildingState State() const { return _state; }
    const std::shared_ptr<const Korv::BuildingProperties>& BuildingProperties() const { return _buildingProperties; }
    IslandId GetIslandId() const { return _islandId; }
    bool HasRoad() const { return _hasRoad; }
    int ClampedBoostPercentage() const;
    int TotalBoostedPercentage() const { return _totalBoostedPercentage; }
    bool WasBuiltWithCash() const { return _wasBuiltWithCash; }
    int CurrentLevel() const { return _currentLevel; }
    void SetCurrentLevel(int level) { _currentLevel = level; }
    bool IsUpgrading() const { return false; }
    bool IsMaxLevel() const;

    virtual bool CanDemolish() const;
    virtual bool CanMoveToWarehouse() const;
    virtual bool CanUpgrade() const;
    virtual Currency UpgradeCost() const;
    virtual Currency UpgradeInstantCost() const;

    // The lifecycle steps the kinds follow; the timed processes come with
    // the building lifecycle.
    void FinishConstruction(bool isNewBuilding);
    void UpgradeImmediately(const Currency& cost);
    void StartDemolishing();
    void CancelDemolish();
    bool DemolishImmediately(bool moveToWarehouse);
    void AddBoostPercentage(int amount);

    // Recomputes HasRoad: a kind that needs no road always has one; the
    // others need a road of any kind right next to their area.
    virtual void UpdateWithNeighbours();
    // With instant the building stands complete at once; then the neighbour update runs.
    void StartConstructing(bool instant);
    bool MoveTo(GridIndex gridIndex) override;
    StorageDictionary Serialize() const override;

    Event<BuildingState> StateChangedEvent;
    Event<bool> HasRoadChangedEvent;
    void FireStateChangedEvent(BuildingState newState) { StateChangedEvent.Fire(newState); }
    void FireHasRoadChangedEvent(bool hasRoad) { HasRoadChangedEvent.Fire(hasRoad); }

protected:
    virtual void OnConstructionCompleted(bool instant) { (void)instant; }
    virtual void OnConstructionFinished(bool isNewBuilding);
    virtual void OnDemolishStarted() {}
    virtual void OnDemolishCompleted();
    virtual void OnDemolishCancelled();
    virtual void OnUpgradeStarted() {}
    virtual void OnUpgradeCompleted(double completionTime, bool instant) { (void)completionTime, (void)instant; }
    virtual void OnBoostedPercentageChanged() {}
    virtual void OnHasRoadChanged(bool hasRoad) { (void)hasRoad; }

    void SetState(BuildingState state);

    RoutineRunner* _routineRunner;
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
    std::shared_ptr<const Korv::BuildingProperties> _buildingProperties;
    IslandId _islandId;
    static const StoredFields<Building>& Fields();

    BuildingState _state = BuildingState::Preview;
    bool _hasRoad = false;
    int _totalBoostedPercentage = 0;
    bool _wasBuiltWithCash = true;
    int _currentLevel = 0;
};

using BuildingPtr = std::shared_ptr<Building>;

}  // namespace Korv
