/*
 * Runs a building that offers jobs and earns profit in cycles, and that can exchange currencies
 * instead. Two routines drive it: one moves the number of employees step by step, the other waits
 * for a conversion, a collection or a profit cycle, whichever the fields call for. The process
 * fields and the collect behaviour are the real state, so a routine can be stopped and started
 * again, or rebuilt from storage, and carry on. A finished wait leaves a collect behaviour, which
 * taps and holds empty through TryCollectProfit. Jobs and employees reach the island state as
 * differences, so changes to them must go through SetMaxEmployees and SetEmployees.
 */
#include "buildings/CommercialBuilding.h"

#include <algorithm>
#include <utility>

#include "analytics/Analytics.h"
#include "analytics/GameEventSequenceManager.h"
#include "buildings/BuildingLevelLists.h"
#include "buildings/FullProfitCollectBehaviour.h"
#include "buildings/MultiTapProfitCollectBehaviour.h"
#include "core/Random.h"
#include "core/services/RoutineRunner.h"
#include "core/services/Timing.h"
#include "core/services/WaitForGameTimeSeconds.h"
#include "core/storage/StoredFields.h"
#include "economy/CurrencyConversionProperties.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "economy/Multipliers.h"
#include "economy/UpspeedableProcessBase.h"
#include "island/IslandState.h"
#include "liveops/LiveOpsEventQueryManager.h"

namespace Korv {

namespace {

// Profit sets carry XP next to the other currencies. It is singled out by this name because it has
// multipliers of its own and is paid out separately.
constexpr const char* XP = "XP";
// A conversion's yield is collected in this many taps (or hold steps).
constexpr int ConversionCollectSteps = 10;

// Lets the value methods below answer with an empty set, so their callers need no test for null.
CurrenciesPtr Empty() { return std::make_shared<Currencies>(); }

}  // namespace

const StoredFields<CommercialBuilding>& CommercialBuilding::Fields() {
    // The processes and the behaviour need the game's services to be read,
    // and the behaviour's class comes from a second key: they are read and
    // written by hand below.
    static const StoredFields<CommercialBuilding> fields{
        Stored(MaxEmployeesKey, &CommercialBuilding::_currentMaxEmployees, 0),
        Stored(EmployeesKey, &CommercialBuilding::_currentEmployees, 0),
        Stored(ProfitKey, &CommercialBuilding::_currentProfit),
    };
    return fields;
}

CommercialBuilding::CommercialBuilding(
    StorageDictionary storage, std::shared_ptr<const CommercialBuildingProperties> properties, IsometricGrid& isometricGrid,
    GridIndex index, RoutineRunner* routineRunner, Timing* timing, Multipliers* multipliers, GameState* gameState,
    GameStats* gameStats, PopupManager* popupManager, CraneManager* craneManager, IslandsManager* islandsManager,
    GameEventSequenceManager* gameEventSequenceManager, LiveOpsEventQueryManager* liveOpsEventQueryManager,
    IslandId islandId, IslandState* islandState, PresentsEventManager* presentsEventManager,
    std::optional<bool> wasBuiltWithCash)
    : Building(storage, properties, isometricGrid, index, routineRunner, timing, multipliers, gameState, gameStats,
               popupManager, craneManager, islandsManager, gameEventSequenceManager, liveOpsEventQueryManager,
               islandId, wasBuiltWithCash),
      _commercialProperties(std::move(properties)),
      _islandState(islandState),
      _presentsEventManager(presentsEventManager) {
    // The stored counts must be in place before SetMaxEmployeesAndProfit runs, since its setters
    // pass on only the change. With 10 stored jobs and 12 in the balancing, the island gets 2
    // more.
    Fields().Read(*this, storage);
    // The processes are built on references to the services, so they are read only when all of
    // these are present.
    if (CanRun()) {
        if (storage.Contains(ProfitProcessKey)) {
            _profitProcess = std::make_shared<VIPUpspeedableProcess>(storage.GetStorageDict(ProfitProcessKey), *_timing,
                                                                     *_multipliers, *_gameState);
        }
        if (storage.Contains(CurrencyConversionKey)) {
            _currencyConversionProcess = std::make_shared<Korv::CurrencyConversionProcess>(
                storage.GetStorageDict(CurrencyConversionKey), *_timing, *_multipliers, *_gameState);
        }
    }
    if (storage.Contains(ProfitCollectBehaviourKey)) {
        const StorageDictionary behaviour = storage.GetStorageDict(ProfitCollectBehaviourKey);
        // The number under the second key tells which class to build. A missing or unknown number
        // leaves no behaviour, and the building goes on without waiting profit.
        switch (storage.Get<int>(ProfitCollectBehaviourTypeKey, -1)) {
            case static_cast<int>(ProfitCollectBehaviour::BehaviourType::MultiTap):
                _profitCollectBehaviour = std::make_shared<MultiTapProfitCollectBehaviour>(behaviour);
                break;
            case static_cast<int>(ProfitCollectBehaviour::BehaviourType::Full):
                _profitCollectBehaviour = std::make_shared<FullProfitCollectBehaviour>(behaviour);
                break;
            default:
                break;
        }
    }
    // Only a standing building offers jobs and runs. During an upgrade employees still come and
    // go, but the profit loop stays off until OnUpgradeCompleted starts it.
    if (State() == BuildingState::Normal) {
        SetMaxEmployeesAndProfit();
        StartEmployeesRoutine();
        if (!IsUpgrading()) StartProfitRoutine();
    }
    if (_presentsEventManager) {
        _presentsSubscription = _presentsEventManager->StateChangedEvent.Subscribe(
            [this](PresentsEvent::State previous, PresentsEvent::State next) { OnPresentsEventStateChanged(previous, next); });
        // The handler is called once by hand, because the event may have ended before this
        // building was loaded and no change would then be reported. It has to come after the
        // conversion and behaviour are restored, as those are what it clears of tickets.
        const PresentsEvent::State current = _presentsEventManager->CurrentState();
        OnPresentsEventStateChanged(current, current);
    }
}

// The routines are members that work on this object, so they must not be resumed once it is gone.
CommercialBuilding::~CommercialBuilding() {
    StopOwnRoutine(_profitLoopRoutine);
    StopOwnRoutine(_employeesBehaviourRoutine);
    StopOwnRoutine(_collectRoutine);
}

// Guards the code that turns the service pointers into references: the routines, the processes and
// the start of a conversion.
bool CommercialBuilding::CanRun() const {
    return _routineRunner.Given() && _timing != nullptr && _multipliers != nullptr && _gameState != nullptr;
}

// ---- Values ----

CurrenciesPtr CommercialBuilding::GetMultipliedProfit(const CurrenciesPtr& profit) const {
    // The profit multiplier applies to the whole set and the XP multiplier to XP on top. With 2
    // and 1.5, 100 cash becomes 200 and 10 XP becomes 30. Without multipliers the caller gets a
    // copy, not the building's own set.
    if (!profit) return Empty();
    if (!_multipliers) return std::make_shared<Currencies>(*profit);
    CurrenciesPtr multiplied = profit * _multipliers->GetMultiplier(MultiplierType::CommercialBuildingProfit);
    return multiplied->Multiply(XP, _multipliers->GetMultiplier(MultiplierType::XP));
}

CurrenciesPtr CommercialBuilding::CurrentProfit() const { return GetMultipliedProfit(_currentProfit); }

// Leaves out only the building's boost; the multipliers still apply, so the difference to
// CurrentProfit is what the boost brings.
CurrenciesPtr CommercialBuilding::UnboostedCurrentProfit() const {
    return GetMultipliedProfit(_commercialProperties->ProfitAtLevel(CurrentLevel()));
}

CurrenciesPtr CommercialBuilding::Profit() const {
    // Protects the division below. Otherwise profit follows the staffing: 3 of 4 employees and a
    // current profit of 200 give 150.
    if (_currentMaxEmployees == 0) return Empty();
    return CurrentProfit() * (Decimal(_currentEmployees) / Decimal(_currentMaxEmployees));
}

CurrenciesPtr CommercialBuilding::ExtraProfitNextLevel() const {
    const auto& perLevel = _commercialProperties->ProfitPerLevel();
    const int level = CurrentLevel();
    // The last level has no next one. For a list of 100, 150 and 225, level 1 gives 75 and level 2
    // gives an empty set. These are plain table values, without boost or multipliers.
    if (level < 0 || level + 1 >= static_cast<int>(perLevel.size())) return Empty();
    return perLevel[static_cast<std::size_t>(level) + 1] - perLevel[static_cast<std::size_t>(level)];
}

int CommercialBuilding::UnboostedMaxEmployees() const { return _commercialProperties->EmployeesAtLevel(CurrentLevel()); }

int CommercialBuilding::ExtraEmployeesNextLevel() const {
    return BuildingLevelLists::ExtraNextLevel(_commercialProperties->EmployeesPerLevel(), CurrentLevel());
}

// A conversion takes precedence over a profit cycle, as it does in the profit loop.
double CommercialBuilding::ProfitTimeLeft() const {
    if (_currencyConversionProcess) return _currencyConversionProcess->TimeLeft();
    if (_profitProcess) return _profitProcess->TimeLeft();
    return 0.0;
}

// Tests the fields in the same order as ProfitLoopBehaviour; a change to one order has to be made
// in both.
CommercialBuilding::ProfitRoutineStateType CommercialBuilding::ProfitRoutineState() const {
    if (_currencyConversionProcess) return ProfitRoutineStateType::WaitForConversion;
    if (_profitCollectBehaviour) return ProfitRoutineStateType::WaitForCollect;
    return ProfitRoutineStateType::WaitForProfit;
}

// ---- Jobs and profit ----

void CommercialBuilding::SetMaxEmployeesAndProfit() {
    // The boost is a percentage on top of the level's value: at 25, a profit of 100 is stored as
    // 125. Multipliers are left out here and applied when the profit is read.
    const int boost = ClampedBoostPercentage();
    _currentProfit = _commercialProperties->ProfitAtLevel(CurrentLevel()) * (Decimal::One + Decimal(boost) / Decimal(100));
    SetMaxEmployees(BuildingLevelLists::Boosted(_commercialProperties->EmployeesAtLevel(CurrentLevel()), boost));
    // Comes after the new maximum, which it is cut to: 9 employees stay only 8 when the jobs drop
    // from 10 to 8.
    SetEmployees(std::min(_currentEmployees, _currentMaxEmployees));
}

// The island keeps a sum over its buildings, so it is told the difference: going from 10 jobs to
// 12 adds 2, and going to 0 takes all of them back.
void CommercialBuilding::SetMaxEmployees(int value) {
    if (value == _currentMaxEmployees) return;
    const int diff = value - _currentMaxEmployees;
    _currentMaxEmployees = value;
    if (_islandState) _islandState->AddJobs(diff);
}

// Works like SetMaxEmployees and also tells the listeners. An unchanged value returns early and
// fires nothing.
void CommercialBuilding::SetEmployees(int value) {
    if (value == _currentEmployees) return;
    const int diff = value - _currentEmployees;
    _currentEmployees = value;
    if (_islandState) _islandState->AddEmployees(diff);
    FireEmployeeCountChangedEvent(value, diff);
}

// Moves the staff by at most one and reports whether it moved, which sets the pace of
// EmployeesBehaviour.
bool CommercialBuilding::UpdateEmployees() {
    if (!IsActive()) return false;
    const int population = _islandState ? _islandState->AvailablePopulation() : 0;
    const int employees = _gameState ? _gameState->GlobalEmployees().Value() : 0;
    int step = 0;
    // A needed road that is missing drives employees away even when there are people enough. Equal
    // population and employees leave the step at 0.
    if ((_commercialProperties->CheckForRoad() && !HasRoad()) || population < employees) {
        step = -1;
    } else if (population > employees) {
        step = 1;
    }
    // The limits turn a step into no change at either end: a full building that could gain one, or
    // an empty one that should lose one, returns false.
    const int count = std::max(0, std::min(_currentEmployees + step, _currentMaxEmployees));
    if (count == _currentEmployees) return false;
    SetEmployees(count);
    return true;
}

// ---- Routines ----

void CommercialBuilding::StopOwnRoutine(Routine& routine) {
    // The runner may already be gone, and then only the handle is cleared. Clearing it matters in
    // every case, because an invalid handle is how the building knows that the routine is not
    // running.
    RoutineRunner* runner = _routineRunner.Live();
    if (routine.IsValid() && runner && runner->IsRunning(routine)) runner->StopRoutine(routine);
    routine = Routine();
}

// Stops a running loop first, so there are never two. No progress is lost, since the new loop
// picks up the process or behaviour still in the fields.
void CommercialBuilding::StartProfitRoutine() {
    if (!CanRun()) return;
    StopOwnRoutine(_profitLoopRoutine);
    _profitLoopRoutine = ProfitLoopBehaviour();
    StartRoutine(_profitLoopRoutine);
}

void CommercialBuilding::StopProfitRoutine() {
    if (!_profitLoopRoutine.IsValid()) return;
    StopOwnRoutine(_profitLoopRoutine);
    // Tells listeners that nothing can be collected for now. The behaviour itself stays, and a
    // restarted loop announces it again.
    FireAvailableProfitChangedEvent(nullptr);
}

void CommercialBuilding::StartEmployeesRoutine() {
    if (!CanRun()) return;
    StopOwnRoutine(_employeesBehaviourRoutine);
    _employeesBehaviourRoutine = EmployeesBehaviour();
    StartRoutine(_employeesBehaviourRoutine);
}

void CommercialBuilding::StopEmployeesRoutine() { StopOwnRoutine(_employeesBehaviourRoutine); }

void CommercialBuilding::StopCollectRoutine() { StopOwnRoutine(_collectRoutine); }

// Needs CanRun to be true, as it dereferences the services without testing them.
std::shared_ptr<VIPUpspeedableProcess> CommercialBuilding::MakeProfitProcess(double duration) const {
    return std::make_shared<VIPUpspeedableProcess>(*_timing, *_multipliers, *_gameState, duration,
                                                   CurrenciesSpentReason::Unknown);
}

Routine CommercialBuilding::EmployeesBehaviour() {
    bool changed = true;
    while (true) {
        // After a change the next look comes within 1 to 3 seconds, otherwise within 2 to 30. A
        // building that is filling up thus moves quickly and a settled one seldom checks. The
        // first wait is a short one.
        const float wait = changed ? Random::Range(1.0f, 3.0f) : Random::Range(2.0f, 30.0f);
        co_yield WaitForGameTimeSeconds(*_timing, wait);
        changed = UpdateEmployees();
    }
}

// Each round looks at the fields afresh and takes one of three waits; the end of one wait sets up
// the next by changing the fields.
Routine CommercialBuilding::ProfitLoopBehaviour() {
    while (true) {
        if (_currencyConversionProcess) {
            // Conversion wait.
            auto conversion = _currencyConversionProcess;
            // The local pointer keeps the process alive across the wait, even if the field changes
            // meanwhile.
            co_yield std::static_pointer_cast<YieldInstruction>(conversion);
            // A cancelled conversion yields nothing, but the field is still cleared and the end
            // still announced, so the next round returns to the ordinary profit.
            if (!conversion->Cancelled) {
                _profitCollectBehaviour = std::make_shared<MultiTapProfitCollectBehaviour>(
                    conversion->ToCurrencies(), CurrenciesEarnedReason::CurrencyConversion, ConversionCollectSteps);
            }
            _currencyConversionProcess = nullptr;
            FireCurrencyConversionStateChangedEvent(false);
        } else if (_profitCollectBehaviour) {
            // Collect wait.
            FireAvailableProfitChangedEvent(_profitCollectBehaviour.get());
            while (_profitCollectBehaviour && _profitCollectBehaviour->CanCollect()) co_yield nullptr;
            // Usually null by now: TryCollectProfit drops an emptied behaviour, and the end of the
            // presents event can drop one that holds tickets. Either ends the wait above.
            _profitCollectBehaviour = nullptr;
            FireAvailableProfitChangedEvent(nullptr);
        } else {
            // Profit wait: the staffing at the end of the cycle counts.
            if (!_profitProcess) _profitProcess = MakeProfitProcess(_commercialProperties->ProfitDurationSeconds());
            auto process = _profitProcess;
            co_yield std::static_pointer_cast<YieldInstruction>(process);
            if (!process->Cancelled) {
                CurrenciesPtr profit = Profit();
                if (!profit->IsEmpty()) {
                    bool maxed = true;
                    // Maxed means that no currency fell below the level's boosted profit, taken
                    // before multipliers. At 100 per cycle and without multipliers, 3 of 4
                    // employees give 75, which is not maxed.
                    for (const std::string& name : _currentProfit->Keys()) {
                        if (profit->GetValue(name) < _currentProfit->GetValue(name)) maxed = false;
                    }
                    _profitCollectBehaviour = std::make_shared<FullProfitCollectBehaviour>(
                        profit, CurrenciesEarnedReason::BuildingCollect, maxed);
                }
            }
            // Clears only the process that was waited for; one put into the field in the meantime
            // is kept.
            if (_profitProcess == process) _profitProcess = nullptr;
            // A cycle without staff gave nothing and the next starts at once;
            // one of no length waits a frame, or the frame would never end.
            if (!_profitCollectBehaviour && _commercialProperties->ProfitDurationSeconds() <= 0) co_yield nullptr;
        }
    }
}

Routine CommercialBuilding::CollectRoutine() {
    while (true) {
        if (!_profitCollectBehaviour || !_profitCollectBehaviour->CanCollect()) {
            // The routine forgets its own handle before it ends, because OnPressDown starts no new
            // one while the handle is valid.
            _collectRoutine = Routine();
            co_return;
        }
        Collect();
        // Counts real time, unlike the waits for employees, which follow game time.
        co_yield WaitForSecondsRealtime{HoldCollectDelay};
    }
}

// ---- Collecting ----

bool CommercialBuilding::TryCollectProfit(CurrenciesPtr& profit, Decimal& xpMultiplier, int& profitMultiplier,
                                          CurrenciesEarnedReason& currenciesEarnedReason) {
    // On failure every output gets a neutral value, so a caller may read them without looking at
    // the result first.
    if (!_profitCollectBehaviour || !_profitCollectBehaviour->CanCollect()) {
        xpMultiplier = Decimal::One;
        profitMultiplier = 1;
        profit = nullptr;
        currenciesEarnedReason = CurrenciesEarnedReason::Unknown;
        return false;
    }
    xpMultiplier = _liveOpsEventQueryManager ? _liveOpsEventQueryManager->GetXPMultiplier() : Decimal::One;
    // Read before collecting, as the behaviour may be dropped further down. Only a full profit has
    // a multiplier; taps on a conversion's yield count as 1.
    auto* full = dynamic_cast<FullProfitCollectBehaviour*>(_profitCollectBehaviour.get());
    profitMultiplier = full ? full->ProfitMultiplier() : 1;
    // The live event's XP multiplier is applied at collection, on top of what the profit already
    // contains.
    profit = _profitCollectBehaviour->Collect()->Multiply(XP, xpMultiplier);
    currenciesEarnedReason = _profitCollectBehaviour->CurrenciesEarnedReason();
    // The last portion drops the behaviour, which also lets the profit loop go on. The statistic
    // counts emptied behaviours and not taps, so a yield taken in ten steps counts once.
    if (!_profitCollectBehaviour->CanCollect()) {
        if (_gameStats) _gameStats->ProfitCollected();
        _profitCollectBehaviour = nullptr;
    }
    return true;
}

bool CommercialBuilding::Collect() {
    CurrenciesPtr profit;
    Decimal xpMultiplier;
    int profitMultiplier = 1;
    CurrenciesEarnedReason reason = CurrenciesEarnedReason::Unknown;
    if (!TryCollectProfit(profit, xpMultiplier, profitMultiplier, reason)) return false;
    // The building passes itself as the source of the flying currencies. The listeners are told
    // last, when the money is already booked.
    if (_gameState) EarnProfit(profit, *_gameState, reason, xpMultiplier, profitMultiplier, this);
    if (_gameEventSequenceManager) {
        _gameEventSequenceManager->LogProfitCollected(Area().Index.u, Area().Index.v, GetIslandId());
    }
    FireProfitCollectedEvent(profit, xpMultiplier, profitMultiplier);
    return true;
}

CurrenciesPtr CommercialBuilding::CollectProfitForProfitMultiplier(Decimal& xpMultiplier, int& profitMultiplier) {
    // The kind of behaviour and its cash are tested before anything is taken, so a building that
    // does not qualify keeps its profit. The yield of a conversion, being collected by taps, never
    // qualifies.
    auto* full = dynamic_cast<FullProfitCollectBehaviour*>(_profitCollectBehaviour.get());
    CurrenciesPtr profit;
    CurrenciesEarnedReason reason = CurrenciesEarnedReason::Unknown;
    if (full && full->Profit()->Contains(GameState::CashCurrency) &&
        TryCollectProfit(profit, xpMultiplier, profitMultiplier, reason)) {
        return profit;
    }
    xpMultiplier = Decimal::One;
    profitMultiplier = 1;
    return nullptr;
}

void CommercialBuilding::EarnProfit(const CurrenciesPtr& profit, GameState& gameState,
                                    CurrenciesEarnedReason currenciesEarnedReason, const Decimal& xpMultiplier,
                                    int profitMultiplier, const void* earnSource) {
    if (!profit) return;
    // Filter leaves out the currencies named, so this is everything except XP. The two parts are
    // earned apart because each has its own multiplier for the flying icons.
    CurrenciesPtr currencies = profit->Filter({XP});
    if (!currencies->IsEmpty()) {
        gameState.EarnCurrencies(currencies, currenciesEarnedReason,
                                 FlyingCurrenciesData(earnSource, profitMultiplier, static_cast<float>(profitMultiplier)));
    }
    const std::int64_t xp = profit->GetValue(XP);
    if (xp > 0) {
        // The number of icons has to be whole, and halves go to the even neighbour: 1.5 and 2.5
        // both give 2 icons, 3.5 gives 4. The exact multiplier is passed along beside it.
        const int icons = Decimal::Round(xpMultiplier, MidpointRounding::ToEven).ToInt32();
        gameState.EarnCurrencies(Currency(XP, xp), currenciesEarnedReason,
                                 FlyingCurrenciesData(earnSource, icons, xpMultiplier.ToFloat()));
    }
}

// ---- Input ----

void CommercialBuilding::OnPressDown(Vector2 pointerPosition) {
    // Stored before the early returns, so OnDrag measures from the latest press even when no
    // routine starts.
    _pressedDownPosition = pointerPosition;
    if (_collectRoutine.IsValid() || !CanRun()) return;
    // Holding works only for a yield taken in steps; a full profit is collected at once by
    // OnPressed.
    if (!dynamic_cast<MultiTapProfitCollectBehaviour*>(_profitCollectBehaviour.get())) return;
    _collectRoutine = CollectRoutine();
    StartRoutine(_collectRoutine);
}

void CommercialBuilding::OnPressUp() { StopCollectRoutine(); }

void CommercialBuilding::OnDrag(Vector2 pointerPosition) {
    // A finger that moves this far is taken to be dragging, and collecting by holding ends.
    if (Vector2::Distance(pointerPosition, _pressedDownPosition) >= HoldCollectDragThreshold) StopCollectRoutine();
}

void CommercialBuilding::OnPressed() {
    // A tap that collects something ends here. The base class gets the tap only when nothing was
    // there to collect or the building is not in its normal state.
    if (State() == BuildingState::Normal && Collect()) return;
    Building::OnPressed();
}

// ---- Conversions ----

Currency CommercialBuilding::ApplyMultiplierToCurrencyConversion(const Currency& toCurrency) const {
    return toCurrency * _commercialProperties->CurrencyConversionMultiplier();
}

void CommercialBuilding::StartCurrencyConversion(const CurrencyConversionProperties& currencyConversionProperties) {
    if (!CanRun()) return;
    // The conversion entry outlives the callback: the catalogue is the game's.
    const CurrencyConversionProperties* conversion = &currencyConversionProperties;
    // Nothing changes before the payment succeeds; if it fails, the running profit cycle simply
    // goes on.
    _gameState->SpendCurrencies(currencyConversionProperties.FromCurrency(), CurrenciesSpentReason::CurrencyConversion,
                                [this, conversion](bool success, const CurrenciesPtr&, const StorePurchasePtr&) {
                                    if (success) ConversionPaid(*conversion);
                                });
}

void CommercialBuilding::ConversionPaid(const CurrencyConversionProperties& conversion) {
    // The conversion replaces the current cycle, whose progress is given up.
    if (_profitProcess) {
        _profitProcess->Cancel();
        _profitProcess = nullptr;
    }
    const Currency from = conversion.FromCurrency();
    // Only the yield is multiplied, not the price: with a multiplier of 1.5, a conversion to 10
    // gives 15.
    const Currency yield = ApplyMultiplierToCurrencyConversion(conversion.ToCurrency());
    // Both currencies must have a name, as the names are dereferenced to build the sets.
    _currencyConversionProcess = std::make_shared<Korv::CurrencyConversionProcess>(
        *_timing, *_multipliers, *_gameState, std::make_shared<Currencies>(*from.Name, from.Value),
        std::make_shared<Currencies>(*yield.Name, yield.Value), conversion.Duration());
    Analytics::CurrencyConversionStarted(from.Name.value_or(""), from.Value, yield.Name.value_or(""), yield.Value);
    if (_gameEventSequenceManager) {
        _gameEventSequenceManager->LogCurrencyConversionStarted(Area().Index.u, Area().Index.v, GetIslandId(),
                                                                from.ToCurrencyType(), yield.ToCurrencyType());
    }
    // Must follow the new process: the restarted loop finds it in the field and takes the
    // conversion wait first.
    StartProfitRoutine();
    FireCurrencyConversionStateChangedEvent(true);
}

void CommercialBuilding::SpeedupCurrencyConversion() {
    if (_currencyConversionProcess) _currencyConversionProcess->FreeSpeedup();
    if (_gameEventSequenceManager) {
        _gameEventSequenceManager->LogCurrencyConversionSpeedup(Area().Index.u, Area().Index.v, GetIslandId());
    }
}

void CommercialBuilding::OnPresentsEventStateChanged(PresentsEvent::State previousState, PresentsEvent::State newState) {
    (void)previousState;
    // Any state other than Enabled counts as the end of the event, so tickets are cleared in all
    // of them.
    if (newState == PresentsEvent::State::Enabled) return;
    if (_currencyConversionProcess && _currencyConversionProcess->ToCurrencies()->Contains(PresentsEvent::TicketCurrency)) {
        // The tickets are gone with the event, but what the player paid in
        // lasting currencies comes back; the event's own tokens do not.
        CurrenciesPtr refund = _currencyConversionProcess->FromCurrencies()->Filter(
            {GameState::PresentCurrency, PresentsEvent::TicketCurrency});
        // The field is left alone. The profit loop sees the cancelled process, gives no yield,
        // clears the field and announces the end.
        _currencyConversionProcess->Cancel();
        if (_gameState && !refund->IsEmpty()) {
            _gameState->EarnCurrencies(refund, CurrenciesEarnedReason::CurrencyConversion, FlyingCurrenciesData(this));
        }
        return;
    }
    // Tickets waiting to be collected are dropped without a refund. The loop's collect wait
    // notices the missing behaviour and tells the listeners.
    if (_profitCollectBehaviour && _profitCollectBehaviour->Profit()->Contains(PresentsEvent::TicketCurrency)) {
        _profitCollectBehaviour = nullptr;
    }
}

// ---- Lifecycle ----

bool CommercialBuilding::CanDemolish() const { return !IsConverting() && Building::CanDemolish(); }
bool CommercialBuilding::CanMoveToWarehouse() const { return !IsConverting() && Building::CanMoveToWarehouse(); }
// An upgrade stops the profit loop, and that same loop waits for the conversion, so the two must
// not overlap.
bool CommercialBuilding::CanUpgrade() const { return !IsConverting() && Building::CanUpgrade(); }

// The price in cash and the price for an instant upgrade have separate multipliers, so one can be
// lowered without the other.
Currency CommercialBuilding::UpgradeCost() const {
    const Currency cost = Building::UpgradeCost();
    if (!_multipliers) return cost;
    return cost * _multipliers->GetMultiplier(MultiplierType::CommercialCashCostUpgrade);
}

Currency CommercialBuilding::UpgradeInstantCost() const {
    const Currency cost = Building::UpgradeInstantCost();
    if (!_multipliers) return cost;
    return cost * _multipliers->GetMultiplier(MultiplierType::CommercialInstantGoldCostUpgrade);
}

// The values are set before the routines start, so the first cycle already works with this level's
// jobs and profit.
void CommercialBuilding::OnConstructionFinished(bool isNewBuilding) {
    SetMaxEmployeesAndProfit();
    StartProfitRoutine();
    StartEmployeesRoutine();
    Building::OnConstructionFinished(isNewBuilding);
}

void CommercialBuilding::OnUpgradeStarted() {
    Building::OnUpgradeStarted();
    // Only the profit stops; the employees routine keeps running through the upgrade.
    StopProfitRoutine();
}

void CommercialBuilding::OnUpgradeCompleted(double completionTime, bool instant) {
    Building::OnUpgradeCompleted(completionTime, instant);
    SetMaxEmployeesAndProfit();
    if (CanRun()) {
        // The new level's cycle counts from the moment the upgrade completed.
        const double elapsed = _timing->VIPGameTime() - completionTime;
        // With a duration of 300 seconds and an upgrade completed 120 seconds ago, 180 remain.
        // After 400 seconds the rest is 0, not negative, so a long absence finishes one cycle and
        // no more.
        _profitProcess = MakeProfitProcess(std::max(0.0, _commercialProperties->ProfitDurationSeconds() - elapsed));
    }
    // Comes after the new process is in place, since the loop would otherwise pick up the one from
    // before the upgrade.
    StartProfitRoutine();
}

// Only a standing building counts: one being demolished has handed its
// jobs back, and regaining them now would outlive the building.
void CommercialBuilding::OnBoostedPercentageChanged() {
    Building::OnBoostedPercentageChanged();
    if (State() == BuildingState::Normal) SetMaxEmployeesAndProfit();
}

void CommercialBuilding::OnDemolishStarted() {
    Building::OnDemolishStarted();
    // Both routines end before the counts go to zero, or the employees routine could hire again.
    // Setting the employees first keeps them from ever exceeding the jobs, and both setters return
    // the building's share to the island.
    StopProfitRoutine();
    StopEmployeesRoutine();
    SetEmployees(0);
    SetMaxEmployees(0);
}

// Jobs and profit come back at once, but the employees were set to 0 when the demolition began and
// return one at a time.
void CommercialBuilding::OnDemolishCancelled() {
    SetMaxEmployeesAndProfit();
    Building::OnDemolishCancelled();
    StartProfitRoutine();
    StartEmployeesRoutine();
}

// The subscription ends first: taking the tile off its grid may release the
// building's last owner.
void CommercialBuilding::OnDemolishCompleted() {
    _presentsSubscription.Reset();
    Building::OnDemolishCompleted();
}

StorageDictionary CommercialBuilding::Serialize() const {
    StorageDictionary storage = Building::Serialize();
    Fields().Write(*this, storage, _storedFieldsMemo);
    // Writes an entry when there is something to store and otherwise removes it, so a finished
    // process does not come back on the next load. The numbers 0 to 3 identify the entries in the
    // bookkeeping, and each must stay with its key.
    auto writeOrRemove = [&](unsigned entry, std::string_view key, const IStorable* model) {
        if (model) {
            storage.Set(key, model->Serialize());
            _optionalEntries.Written(entry);
        } else {
            _optionalEntries.Remove(storage, entry, key);
        }
    };
    writeOrRemove(0, ProfitProcessKey, _profitProcess.get());
    writeOrRemove(1, CurrencyConversionKey, _currencyConversionProcess.get());
    writeOrRemove(2, ProfitCollectBehaviourKey, _profitCollectBehaviour.get());
    // The type is written and removed together with the behaviour, because the constructor needs
    // both to rebuild it.
    if (_profitCollectBehaviour) {
        storage.Set(ProfitCollectBehaviourTypeKey, static_cast<int>(_profitCollectBehaviour->ProfitCollectBehaviourType()));
        _optionalEntries.Written(3);
    } else {
        _optionalEntries.Remove(storage, 3, ProfitCollectBehaviourTypeKey);
    }
    return storage;
}

}  // namespace Korv
