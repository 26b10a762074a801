/*
 * Runs the life of one placed building: construction, upgrades, demolition and its road
 * connection. A timed phase is a routine that yields a process and goes on when the process ends;
 * the process is saved with the building, so after a load the routine picks it up again instead of
 * making a new one. SetState fires the change events, while an upgrade runs inside the Normal
 * state and is known by its process. Payments go through GameState, whose callbacks start or
 * perform the upgrade. Before a building leaves its grid, its routines are stopped first and its
 * processes cancelled second.
 */
#include "buildings/Building.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "analytics/Analytics.h"
#include "analytics/GameEventSequenceManager.h"
#include "buildings/BuildConfirmMovePopupRequest.h"
#include "buildings/BuildingPopupRequest.h"
#include "buildings/CraneManager.h"
#include "content/assets/UISpriteAssetCollection.h"
#include "core/GlobalState.h"
#include "core/Log.h"
#include "core/services/RoutineRunner.h"
#include "core/services/Timing.h"
#include "core/storage/StoredFields.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "economy/Multipliers.h"
#include "economy/SpeedupPopupRequest.h"
#include "island/IsometricGrid.h"
#include "island/Road.h"
#include "liveops/KeyToSuccessCurrencyModificationEffector.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

Event<> Building::AnyUpgradeStartedEvent;

namespace {
// The event is static and shared by the buildings, so its subscribers are cleared through
// GlobalState rather than by a destructor. The constant exists only to make the registration run
// at static initialization.
const bool registeredReset =
    GlobalState::Register("Building", [] { Building::AnyUpgradeStartedEvent.Clear(); });
}  // namespace

namespace {

SpritePtr UISpriteOf(UISpriteType type) {
    UISpriteAssetCollection* sprites = UISpriteAssetCollection::Instance();
    return sprites ? sprites->GetAsset(type) : nullptr;
}

}  // namespace

// The same table serves Read in the constructor and Write in Serialize, so a row added here is
// both loaded and saved.
const StoredFields<Building>& Building::Fields() {
    // "WasBuiltWithCash" defaults from the constructor, which a row cannot
    // see; the processes are written by hand.
    static const StoredFields<Building> fields{
        Stored(StateKey, &Building::_state, BuildingState::Preview),
        // A kind that needs no road counts as connected until a save says otherwise.
        Stored(HasRoadKey, &Building::_hasRoad,
               [](const Building& building) { return !building._buildingProperties->CheckForRoad(); }),
        Stored(BoostedPercentageKey, &Building::_totalBoostedPercentage, 0),
        Stored(WasBuiltWithCashKey, &Building::_wasBuiltWithCash, true),
        Stored(LevelKey, &Building::_currentLevel, 0),
    };
    return fields;
}

Building::Building(StorageDictionary storage, std::shared_ptr<const Korv::BuildingProperties> properties,
                   IsometricGrid& isometricGrid, GridIndex index, RoutineRunner* routineRunner, Timing* timing,
                   Multipliers* multipliers, GameState* gameState, GameStats* gameStats, PopupManager* popupManager,
                   CraneManager* craneManager, IslandsManager* islandsManager,
                   GameEventSequenceManager* gameEventSequenceManager,
                   LiveOpsEventQueryManager* liveOpsEventQueryManager, IslandId islandId,
                   std::optional<bool> wasBuiltWithCash)
    : GridTile(storage, properties, isometricGrid, index),
      _routineRunner(routineRunner),
      _timing(timing),
      _multipliers(multipliers),
      _gameState(gameState),
      _gameStats(gameStats),
      _popupManager(popupManager),
      _craneManager(craneManager),
      _islandsManager(islandsManager),
      _gameEventSequenceManager(gameEventSequenceManager),
      _liveOpsEventQueryManager(liveOpsEventQueryManager),
      _buildingProperties(std::move(properties)),
      _islandId(islandId) {
    Fields().Read(*this, storage);
    // Applied after the read, so a flag passed by the caller wins over the stored value; without
    // one, the stored value or the table's default of true stands.
    if (wasBuiltWithCash) _wasBuiltWithCash = *wasBuiltWithCash;
    const bool demolish = _state == BuildingState::Demolishing;
    const bool construct = _state == BuildingState::Constructing;
    // The state just read decides which of these two processes is loaded. An upgrade has no state
    // of its own, so its process is looked up regardless, and finding one is what tells that an
    // upgrade was under way.
    if (demolish) _demolishUpspeedableProcess = ReadProcess(storage, DemolishUpspeedableProcessKey);
    if (construct) _constructionUpspeedableProcess = ReadProcess(storage, ConstructionUpspeedableProcessKey);
    _upgradeUpspeedableProcess = ReadProcess(storage, UpgradeUpspeedableProcessKey);
    SetUpgradeGoldReward();
    // Resuming now would run a process that ended offline inside this
    // constructor, before the kind exists and before the tile is on its grid.
    if (RoutineRunner* runner = _routineRunner.Live(); runner && (demolish || construct || _upgradeUpspeedableProcess)) {
        _resumeRoutine = ResumeAfterLoad(demolish, construct, _upgradeUpspeedableProcess != nullptr);
        runner->StartRoutine(_resumeRoutine);
    }
}

Building::~Building() {
    // The routine bodies use this building's members, so none may be left for the runner to
    // continue after the object is gone.
    StopRoutine(_resumeRoutine);
    StopRoutine(_constructionRoutine);
    StopRoutine(_demolishBehaviourRoutine);
    StopRoutine(_upgradeBehaviourRoutine);
}

void Building::StartRoutine(const Routine& routine) {
    if (RoutineRunner* runner = _routineRunner.Live()) runner->StartRoutine(routine);
}

void Building::StopRoutine(Routine& routine) {
    if (!routine) return;
    // The member is emptied before the runner is called, so a nested call finds nothing to stop,
    // and the local copy keeps the routine alive meanwhile. If the runner is gone, only the handle
    // is dropped.
    Routine stopping = routine;
    routine = Routine();
    if (RoutineRunner* runner = _routineRunner.Live()) runner->StopRoutine(stopping);
}

// MakeProcess and ReadProcess dereference the clock, the multipliers and the game state without
// checks, so whatever leads to them has to pass this test first.
bool Building::CanRunProcesses() const { return _routineRunner.Given() && _timing && _multipliers && _gameState; }

Building::ProcessPtr Building::MakeProcess(double duration, CurrenciesSpentReason reason) const {
    return std::make_shared<VIPUpspeedableProcess>(*_timing, *_multipliers, *_gameState, duration, reason);
}

Building::ProcessPtr Building::ReadProcess(const StorageDictionary& storage, std::string_view key) const {
    if (!CanRunProcesses()) return nullptr;
    std::optional<StorageDictionary> process = storage.GetIfPresent<StorageDictionary>(key);
    // When a save has the Constructing or Demolishing state but no process entry, the null
    // returned here makes the resumed routine create a new process with the full duration.
    if (!process) return nullptr;
    return std::make_shared<VIPUpspeedableProcess>(std::move(*process), *_timing, *_multipliers, *_gameState);
}

// ---- Properties ----

bool Building::HasRoad() const { return !_buildingProperties->CheckForRoad() || _hasRoad; }

// The sum itself is stored unclamped, so that taking a boost away undoes it exactly: 80 plus 50 is
// kept as 130 and read as 100, and removing the 50 gives 80 again.
int Building::ClampedBoostPercentage() const { return std::clamp(_totalBoostedPercentage, 0, 100); }

void Building::SetCurrentLevel(int level) {
    _currentLevel = level;
    SetUpgradeGoldReward();
}

bool Building::IsMaxLevel() const {
    const int maximum = _buildingProperties->MaximumLevel();
    // A kind with fewer than two levels never counts as being at its maximum: with a maximum of 1,
    // level 1 gives false here, although CanUpgrade refuses it too.
    return maximum >= 2 && _currentLevel >= maximum;
}

bool Building::CanDemolish() const { return _buildingProperties->Destructible(); }

bool Building::CanMoveToWarehouse() const { return _buildingProperties->Movable(); }

bool Building::CanUpgrade() const {
    // With a maximum of 3, levels 0 to 2 can be upgraded. The running upgrade has to be tested
    // apart from the state, which stays Normal throughout.
    return _state == BuildingState::Normal && !IsUpgrading() && _currentLevel < _buildingProperties->MaximumLevel();
}

// Costs, rewards and durations are looked up at the level being left: at level 0 this is the price
// of reaching level 1.
Currency Building::UpgradeCost() const { return _buildingProperties->UpgradeCashCostAt(_currentLevel); }

Currency Building::UpgradeInstantCost() const { return _buildingProperties->UpgradeGoldCostAt(_currentLevel); }

Currency Building::UpgradeCashReward() const {
    const Currency reward = _buildingProperties->UpgradeCashRewardAt(_currentLevel);
    if (!reward.IsValid() || !_multipliers) return reward;
    return MultiplyPrice(reward, _multipliers->GetMultiplier(MultiplierType::UpgradeSilverKeyReward));
}

int Building::UpgradeDuration() const { return _buildingProperties->UpgradeDurationSecondsAt(_currentLevel); }

double Building::ConstructionTimeLeft() const {
    // Without a process this is the kind's full duration, both before construction starts and
    // after it has ended, so only the state tells the two apart.
    return _constructionUpspeedableProcess ? _constructionUpspeedableProcess->TimeLeft()
                                           : _buildingProperties->ConstructionDurationSeconds();
}

void Building::SetUpgradeGoldReward() {
    if (_buildingProperties->UpgradeGoldRewards().empty()) {
        // An object is created even when there is no reward, because UpgradeImmediately
        // dereferences it unchecked and tests the currency inside.
        _upgradeGoldReward = std::make_unique<ModifiableCurrency>(Currency::Invalid, ModifiableCurrency::Effectors{});
        return;
    }
    Currency reward = _buildingProperties->UpgradeGoldRewardAt(_currentLevel);
    // The multiplier is worked in when the reward is built, and the reward depends on the level,
    // so the constructor, SetCurrentLevel and OnUpgradeCompleted each build it anew.
    if (_multipliers) reward = MultiplyPrice(reward, _multipliers->GetMultiplier(MultiplierType::UpgradeGoldKeyReward));
    ModifiableCurrency::Effectors effectors;
    if (_liveOpsEventQueryManager)
        effectors.push_back(std::make_shared<KeyToSuccessCurrencyModificationEffector>(*_liveOpsEventQueryManager));
    _upgradeGoldReward = std::make_unique<ModifiableCurrency>(reward, std::move(effectors));
}

// ---- State ----

void Building::SetState(BuildingState state) {
    // Setting the present state again is silent. A building loaded as Constructing or Demolishing
    // therefore fires no state change when its routine resumes.
    if (state == _state) return;
    _state = state;
    FireStateChangedEvent(state);
}

void Building::SetHasRoad(bool hasRoad) {
    if (hasRoad == _hasRoad) return;
    _hasRoad = hasRoad;
    // The building's own hook runs before outside listeners, and both see the new value already
    // stored.
    OnHasRoadChanged(hasRoad);
    FireHasRoadChangedEvent(hasRoad);
}

void Building::UpdateWithNeighbours() {
    // A kind that needs no road is marked connected without a look at the grid. Starting and
    // finishing construction and moving all come through here.
    if (!_buildingProperties->CheckForRoad()) {
        SetHasRoad(true);
        return;
    }
    SetHasRoad(Grid().ContainsDirectNeighbour(
        Area(), [](IGridObject* neighbour) { return neighbour->AsRoad() != nullptr; }));
}

void Building::AddBoostPercentage(int amount) {
    // The sum is updated in every state, so a boost gained during construction is not lost; only
    // the notification is held back in the states below.
    _totalBoostedPercentage += amount;
    if (amount == 0 || _state == BuildingState::Constructing || _state == BuildingState::Demolishing ||
        _state == BuildingState::Destroyed) {
        return;
    }
    OnBoostedPercentageChanged();
}

// ---- Construction ----

void Building::StartConstructing(bool instant) {
    // Even an instant build stops at WaitingForConstructionFinish. The player's tap in OnPressed
    // then calls FinishConstruction, which gives the reward and turns the state to Normal.
    if (instant) {
        OnConstructionCompleted(true);
        SetState(BuildingState::WaitingForConstructionFinish);
    } else {
        SetConstructingState();
    }
    UpdateWithNeighbours();
}

void Building::SetConstructingState() {
    // A kind without a construction time needs no process and no crane, and so also works without
    // the clock and the runner.
    if (_buildingProperties->ConstructionDurationSeconds() <= 0) {
        SetState(BuildingState::WaitingForConstructionFinish);
        return;
    }
    // Without the game's clock and runner (tools) nothing can run.
    if (!CanRunProcesses()) return;
    StopRoutine(_constructionRoutine);
    _constructionRoutine = ConstructionRoutine();
    StartRoutine(_constructionRoutine);
}

Routine Building::ConstructionRoutine() {
    const int duration = _buildingProperties->ConstructionDurationSeconds();
    if (duration > 0) {
        // A process loaded from the save is kept with its own end time; only a new one is
        // announced to the crane manager here.
        if (!_constructionUpspeedableProcess) {
            _constructionUpspeedableProcess = MakeProcess(duration, CurrenciesSpentReason::SpeedupBuild);
            if (_craneManager) {
                _craneManager->StartTracking(UniqueIdentifier(), _constructionUpspeedableProcess->EndTime,
                                             _buildingProperties->ConstructionCranes());
            }
        }
        SetState(BuildingState::Constructing);
        ProcessPtr process = _constructionUpspeedableProcess;
        co_yield process;
    }
    _constructionUpspeedableProcess = nullptr;
    // The routine gives up its own handle before it notifies anyone. A listener that ends the
    // building through EndLifecycle then finds an empty handle and does not stop the routine it is
    // being called from.
    _constructionRoutine = Routine();
    OnConstructionCompleted(false);
    SetState(BuildingState::WaitingForConstructionFinish);
}

void Building::OnConstructionCompleted(bool instant) {
    if (_craneManager) _craneManager->FinishTracking(UniqueIdentifier());
    if (_gameEventSequenceManager) {
        _gameEventSequenceManager->LogBuildingBuilt(Area().Index.u, Area().Index.v, BaseKey(), _islandId, instant);
    }
    FireConstructionFinishedEvent();
}

void Building::FinishConstruction(bool isNewBuilding) {
    // False for a building that comes back from the warehouse: it counts as built already, so the
    // unlock entry, the statistics and the construction reward are left out.
    if (isNewBuilding) {
        if (_gameEventSequenceManager) {
            _gameEventSequenceManager->LogBuildingUnlock(Area().Index.u, Area().Index.v, _islandId);
        }
        if (_gameStats) _gameStats->BuildingFinished(BaseKey());
    }
    SetState(BuildingState::Normal);
    OnConstructionFinished(isNewBuilding);
}

void Building::OnConstructionFinished(bool isNewBuilding) {
    const Currency& reward = _buildingProperties->ConstructionReward();
    if (isNewBuilding && _gameState && reward.IsMatchingName("XP") && !_gameState->ReachedMaxLevel()) {
        const Decimal multiplier =
            _liveOpsEventQueryManager ? _liveOpsEventQueryManager->GetXPMultiplier() : Decimal::One;
        // With a reward of 10 XP and a multiplier of 2, the player earns 20, shown with 2 icons.
        // The event below carries the plain 10 and the 2 separately, so a listener that wants the
        // total has to multiply.
        const Currency earned = MultiplyPrice(reward, multiplier);
        const int icons = static_cast<int>(Decimal::Round(multiplier).ToInt64());
        _gameState->EarnCurrencies(earned, CurrenciesEarnedReason::BuildingConstruction,
                                   FlyingCurrenciesData(this, icons, multiplier.ToFloat()));
        FireConstructionRewardEarnedEvent(reward, multiplier);
    }
    UpdateWithNeighbours();
}

void Building::BuildFromWarehouse(bool isNewBuilding, int level) {
    // The level is restored first, so that the state change to Normal already finds the right
    // level and gold reward. A building that is still new is not finished here.
    SetCurrentLevel(level);
    if (!isNewBuilding) FinishConstruction(false);
}

void Building::OverrideConstructionDuration(double duration) {
    // Has an effect only while construction has a process; the kind's own duration stays as it is.
    if (_constructionUpspeedableProcess) _constructionUpspeedableProcess->OverrideDuration(duration);
}

// ---- Upgrades ----

void Building::StartUpgrade(const Currency& cost, const std::shared_ptr<PopupSequence>& parentSequence) {
    if (!CanUpgrade() || !_craneManager || !_gameState) return;
    // Both callbacks may run after the building has gone, so each locks this pointer first and
    // uses the building only while the lock holds it.
    std::weak_ptr<GridTile> weak = weak_from_this();
    _craneManager->CheckCraneAvailable(
        [this, weak, cost](Currency hireCost) {
            // The building may have gone while the crane offer was open.
            std::shared_ptr<GridTile> self = weak.lock();
            if (!self) return;
            // The cost must be a valid currency, since its name is dereferenced. Upgrade and crane
            // are put in one list and paid in one call: a cost of 500 with a hire price of 20
            // gives two entries, a hire price of 0 or an invalid one just the first.
            GameState::SpendList spending{
                {CurrenciesSpentReason::BuildingUpgrade, std::make_shared<Currencies>(*cost.Name, cost.Value)}};
            if (hireCost.IsValid() && hireCost.Value > 0) {
                spending.emplace_back(CurrenciesSpentReason::CraneHire,
                                      std::make_shared<Currencies>(*hireCost.Name, hireCost.Value));
            }
            _gameState->SpendCurrencies(
                spending, _buildingProperties->GoldCostAtMax(), true,
                [this, weak](bool success, CurrenciesPtr spent, StorePurchasePtr) {
                    std::shared_ptr<GridTile> self = weak.lock();
                    if (!success || !self) return;
                    // The cash reward is paid when the upgrade starts, not when it ends. The gold
                    // reward belongs to UpgradeImmediately alone.
                    const Currency reward = UpgradeCashReward();
                    if (reward.IsValid()) {
                        _gameState->EarnCurrencies(reward, CurrenciesEarnedReason::BuildingUpgrade,
                                                   FlyingCurrenciesData(this, static_cast<int>(reward.Value), 1.0f));
                    }
                    StartUpgradeRoutine();
                    FireAnyUpgradeStartedEvent();
                    // The level rises only in PerformUpgrade, so a building at level 2 reports 3
                    // here, the level it is being upgraded to.
                    Analytics::BuildingUpgradeStarted(BaseKey(), _currentLevel + 1, spent);
                },
                nullptr);
        },
        nullptr, _buildingProperties->UpgradeCranes(), parentSequence);
}

void Building::StartUpgradeRoutine() {
    if (!CanRunProcesses()) return;
    StopRoutine(_upgradeBehaviourRoutine);
    _upgradeBehaviourRoutine = UpgradeBehaviour();
    StartRoutine(_upgradeBehaviourRoutine);
}

Routine Building::UpgradeBehaviour() {
    if (!_upgradeUpspeedableProcess) {
        _upgradeUpspeedableProcess = MakeProcess(UpgradeDuration(), CurrenciesSpentReason::SpeedupUpgrade);
        if (_craneManager) {
            _craneManager->StartTracking(UniqueIdentifier(), _upgradeUpspeedableProcess->EndTime,
                                         _buildingProperties->UpgradeCranes());
        }
    }
    // Also reached when a saved upgrade resumes, so the building's own started event fires again
    // after a load. AnyUpgradeStartedEvent does not, as it is fired only after a payment.
    OnUpgradeStarted();
    // The local pointer outlives the member, which may be cleared while the routine waits; the
    // result is read from it afterwards.
    ProcessPtr process = _upgradeUpspeedableProcess;
    co_yield process;
    _upgradeBehaviourRoutine = Routine();
    if (process->Cancelled) {
        // A cancelled upgrade frees its cranes and leaves the level as it was; nothing is paid
        // back here.
        _upgradeUpspeedableProcess = nullptr;
        if (_craneManager) _craneManager->FinishTracking(UniqueIdentifier());
    } else {
        // The process's end time is passed on rather than the present time, so an upgrade that
        // ended while the game was closed is dated to its real end.
        PerformUpgrade(process->EndTime, false);
    }
}

void Building::OnUpgradeStarted() { FireUpgradeStartedEvent(); }

void Building::UpgradeImmediately(const Currency& cost) {
    if (!CanUpgrade() || !_gameState) return;
    _gameState->SpendCurrencies(cost, CurrenciesSpentReason::BuildingUpgrade, [this](bool success, CurrenciesPtr,
                                                                                      StorePurchasePtr) {
        if (!success) return;
        // Has to be read before PerformUpgrade, which rebuilds the reward for the next level:
        // going from level 1 to 2 pays the entry of level 1.
        const Currency reward = _upgradeGoldReward->CurrentCurrency();
        if (reward.IsValid()) {
            _gameState->EarnCurrencies(reward, CurrenciesEarnedReason::BuildingUpgrade,
                                       FlyingCurrenciesData(this, static_cast<int>(reward.Value), 1.0f));
        }
        FireAnyUpgradeStartedEvent();
        PerformUpgrade(_timing ? _timing->VIPGameTime() : 0.0, true);
    });
}

void Building::PerformUpgrade(double completionTime, bool instant) {
    // The process and the level change first, so that the hooks and listeners called below see the
    // finished upgrade. OnUpgradeCompleted also comes before the event, which lets listeners read
    // the next gold reward.
    _upgradeUpspeedableProcess = nullptr;
    _currentLevel += 1;
    if (_craneManager) _craneManager->FinishTracking(UniqueIdentifier());
    if (_gameEventSequenceManager) {
        _gameEventSequenceManager->LogBuildingUpgrade(Area().Index.u, Area().Index.v, _islandId, instant);
    }
    if (_gameStats) _gameStats->BuildingUpgraded(_currentLevel);
    OnUpgradeCompleted(completionTime, instant);
    FireUpgradeFinishedEvent(instant);
}

void Building::OnUpgradeCompleted(double completionTime, bool instant) {
    (void)completionTime, (void)instant;
    SetUpgradeGoldReward();
}

// ---- Demolition ----

void Building::StartDemolishing() {
    if (!CanDemolish()) {
        Log::Error("This building cannot be demolished right now: (" + BaseKey() + ")!");
        return;
    }
    SetDemolishingState();
}

void Building::SetDemolishingState() {
    if (!CanRunProcesses()) return;
    StopRoutine(_demolishBehaviourRoutine);
    _demolishBehaviourRoutine = DemolishBehaviour();
    StartRoutine(_demolishBehaviourRoutine);
}

Routine Building::DemolishBehaviour() {
    // As with construction, a process from the save is continued; only a demolition begun now gets
    // the full duration.
    if (!_demolishUpspeedableProcess) {
        _demolishUpspeedableProcess =
            MakeProcess(_buildingProperties->DemolishDurationSeconds(), CurrenciesSpentReason::SpeedupBuild);
    }
    SetState(BuildingState::Demolishing);
    OnDemolishStarted();
    // The member is cleared before the outcome is read, so the process has to be held here.
    ProcessPtr process = _demolishUpspeedableProcess;
    co_yield process;
    _demolishBehaviourRoutine = Routine();
    _demolishUpspeedableProcess = nullptr;
    if (process->Cancelled) {
        OnDemolishCancelled();
    } else {
        // Leaving the grid may drop the island's hold on this building;
        // this routine still has a few lines to run.
        std::shared_ptr<GridTile> self = weak_from_this().lock();
        Analytics::BuildingDemolished(BaseKey());
        if (_gameEventSequenceManager) {
            _gameEventSequenceManager->LogDemolishBuilding(Area().Index.u, Area().Index.v, _islandId);
        }
        OnDemolishCompleted();
    }
}

void Building::CancelDemolish() {
    // Only the process is cancelled here. DemolishBehaviour then wakes, sees the flag and returns
    // the building to Normal through OnDemolishCancelled.
    if (_demolishUpspeedableProcess) _demolishUpspeedableProcess->Cancel();
}

void Building::OnDemolishCancelled() { SetState(BuildingState::Normal); }

bool Building::DemolishImmediately(bool moveToWarehouse) {
    // The destructible test applies to real demolition only. A move to the warehouse writes its
    // own log entry and then goes through the same teardown.
    if (moveToWarehouse) {
        if (_gameEventSequenceManager) {
            _gameEventSequenceManager->LogMoveBuildingToWarehouse(Area().Index.u, Area().Index.v, _islandId);
        }
    } else if (!CanDemolish()) {
        Log::Error("This building cannot be demolished right now: (" + BaseKey() + ")!");
        return false;
    }
    // Held until the return, because Destroy may release the last other owner while this method is
    // still running.
    std::shared_ptr<GridTile> self = weak_from_this().lock();
    OnDemolishStarted();
    OnDemolishCompleted();
    return true;
}

void Building::OnDemolishCompleted() {
    // Timers and cranes are released first, then listeners hear of the Destroyed state, and
    // leaving the grid comes last because it may end the building's life.
    EndLifecycle();
    SetState(BuildingState::Destroyed);
    Destroy();
}

void Building::EndLifecycle() {
    // Routines have to stop before the processes are cancelled: a demolition routine still waiting
    // would otherwise take the cancel as the player's and set the state back to Normal. When
    // DemolishBehaviour itself leads here, its handle is already empty, so it is not stopped
    // midway.
    StopRoutine(_resumeRoutine);
    StopRoutine(_constructionRoutine);
    StopRoutine(_upgradeBehaviourRoutine);
    StopRoutine(_demolishBehaviourRoutine);
    for (ProcessPtr* process : {&_constructionUpspeedableProcess, &_upgradeUpspeedableProcess,
                                &_demolishUpspeedableProcess}) {
        if (*process && (*process)->IsRunning()) (*process)->Cancel();
        *process = nullptr;
    }
    if (_craneManager) _craneManager->FinishTracking(UniqueIdentifier());
}

// ---- Loading ----

Routine Building::ResumeAfterLoad(bool demolish, bool construct, bool upgrade) {
    // The bare yield hands control back to the runner before anything resumes, which gives the
    // delay the constructor counts on.
    co_yield nullptr;
    _resumeRoutine = Routine();
    if (demolish) SetDemolishingState();
    // The saved state and process make this a continuation: no state event fires and the process
    // keeps its end time. An upgrade is resumed on its own flag.
    if (construct) SetConstructingState();
    if (upgrade) StartUpgradeRoutine();
}

StorageDictionary Building::Serialize() const {
    const StorageDictionary& storage = Storage();
    Fields().Write(*this, storage, _storedFieldsMemo);
    const std::pair<std::string_view, const ProcessPtr*> processes[] = {
        {ConstructionUpspeedableProcessKey, &_constructionUpspeedableProcess},
        {DemolishUpspeedableProcessKey, &_demolishUpspeedableProcess},
        {UpgradeUpspeedableProcessKey, &_upgradeUpspeedableProcess},
    };
    // A row's position is also its number in _processEntries. A process that has ended gets its
    // entry removed, as the next load would otherwise find it and resume, for example, an upgrade
    // already performed.
    for (unsigned i = 0; i < std::size(processes); ++i) {
        const auto& [key, process] = processes[i];
        if (*process) {
            storage.Set(key, **process);
            _processEntries.Written(i);
        } else {
            _processEntries.Remove(storage, i, key);
        }
    }
    return GridTile::Serialize();
}

// ---- Moving and taps ----

bool Building::MoveTo(GridIndex gridIndex) {
    // A refused move leaves the road connection untouched; an accepted one has new neighbours to
    // check.
    if (!GridTile::MoveTo(gridIndex)) return false;
    UpdateWithNeighbours();
    return true;
}

void Building::RequestSpeedupPopup(const ProcessPtr& process, const char* screen, const char* subtitle,
                                   const char* cancelText, bool cancelStops, UISpriteType cancelIcon,
                                   UISpriteType smallIcon) {
    if (!_popupManager || !process) return;
    auto request = std::make_shared<SpeedupPopupRequest>(process, screen);
    std::function<void()> cancelAction;
    // Only the demolition popup gets an action for its cancel button. For construction and
    // upgrades the button means waiting, so the function stays empty and the process runs on.
    if (cancelStops) cancelAction = [this] { CancelDemolish(); };
    request->SetTexts(_buildingProperties->StringReference(), subtitle)
        .SetCancelButton(cancelText, "", cancelAction, UISpriteOf(cancelIcon))
        .SetIcon(_buildingProperties, UISpriteOf(smallIcon), true, true);
    _popupManager->RequestSinglePopup(request);
}

void Building::OnPressed() {
    switch (_state) {
        case BuildingState::Constructing:
            RequestSpeedupPopup(_constructionUpspeedableProcess, "building_construction", "constructing_verb", "wait",
                                false, UISpriteType::WaitIcon, UISpriteType::Crane);
            break;
        case BuildingState::WaitingForConstructionFinish:
            // This tap is what completes a new building; until then it stays in the waiting state,
            // without its construction reward.
            FinishConstruction(true);
            break;
        case BuildingState::Normal:
            // The upgrade has to be asked about inside Normal, and it takes the place of the
            // ordinary building popup while it runs.
            if (IsUpgrading()) {
                RequestSpeedupPopup(_upgradeUpspeedableProcess, "building_upgrade", "upgrading_verb", "wait", false,
                                    UISpriteType::WaitIcon,
                                    UISpriteType::UpgradeIcon);
            } else if (_popupManager) {
                _popupManager->RequestSinglePopup(std::make_shared<BuildingPopupRequest>(
                    std::static_pointer_cast<Building>(shared_from_this()), false));
            }
            break;
        case BuildingState::Demolishing:
            RequestSpeedupPopup(_demolishUpspeedableProcess, "building_demolish", "demolishing", "stop", true,
                                UISpriteType::DemolishIcon,
                                UISpriteType::DemolishIcon);
            break;
        case BuildingState::Preview:
        case BuildingState::Destroyed:
            break;
    }
}

void Building::OnLongPressed() {
    // Moving is offered only to a movable building at rest, so no running process is carried to
    // another spot. The false passed below leaves the camera where it is.
    if (_state != BuildingState::Normal || IsUpgrading() || !_buildingProperties->Movable() || !_popupManager) return;
    _popupManager->RequestSinglePopup(std::make_shared<BuildConfirmMovePopupRequest>(
        _islandsManager, std::static_pointer_cast<Building>(shared_from_this()), false));
}

}  // namespace Korv
