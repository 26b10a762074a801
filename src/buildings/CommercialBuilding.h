#pragma once
// Shops and offices. They hire from the city's population (jobs and
// employees count into their island's state, and so into the game state's
// totals) and, while staffed, make profit in timed cycles. A cycle's profit
// waits at the building until the player taps it; only then does the next
// cycle start. They also run currency conversions, whose yield the player
// taps (or holds) out in portions.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "buildings/Building.h"
#include "buildings/CommercialBuildingProperties.h"
#include "buildings/ProfitCollectBehaviour.h"
#include "core/Decimal.h"
#include "core/Event.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "economy/CurrencyConversionProcess.h"
#include "engine/Routine.h"
#include "engine/math/Vector.h"
#include "minigames/PresentsEventManager.h"

namespace Korv {

class CurrencyConversionProperties;
class IslandState;
class VIPUpspeedableProcess;

class CommercialBuilding : public Building {
public:
    // Seconds of real time between two portions while a multi-tap profit is held.
    static constexpr float HoldCollectDelay = 0.13f;
    // Screen pixels (the unit GridTile::OnPressDown delivers) from the
    // press-down point at which a hold stops collecting.
    static constexpr float HoldCollectDragThreshold = 60.0f;

    static constexpr std::string_view MaxEmployeesKey = "maxEmployees";
    static constexpr std::string_view EmployeesKey = "employees";
    static constexpr std::string_view ProfitKey = "profit";
    static constexpr std::string_view ProfitProcessKey = "ProfitProcess";
    static constexpr std::string_view CurrencyConversionKey = "CurrencyConversion";
    static constexpr std::string_view ProfitCollectBehaviourKey = "ProfitCollectBehaviour";
    static constexpr std::string_view ProfitCollectBehaviourTypeKey = "ProfitBehaviourType";

    enum class ProfitRoutineStateType : std::int32_t { WaitForProfit = 0, WaitForConversion = 1, WaitForCollect = 2 };

    CommercialBuilding(
        StorageDictionary storage, std::shared_ptr<const CommercialBuildingProperties> properties, IsometricGrid& isometricGrid,
        GridIndex index, RoutineRunner* routineRunner, Timing* timing, Multipliers* multipliers, GameState* gameState,
        GameStats* gameStats, PopupManager* popupManager, CraneManager* craneManager, IslandsManager* islandsManager,
        GameEventSequenceManager* gameEventSequenceManager, LiveOpsEventQueryManager* liveOpsEventQueryManager,
        IslandId islandId, IslandState* islandState, PresentsEventManager* presentsEventManager,
        std::optional<bool> wasBuiltWithCash);
    // No routine may outlive the building.
    ~CommercialBuilding() override;

    IslandState* GetIslandState() const { return _islandState; }
    const CommercialBuildingProperties& CommercialProperties() const { return *_commercialProperties; }

    // ---- Values the building popup reads ----
    const std::string& ProfitCurrencyType() const { return _commercialProperties->ProfitCurrencyType(); }
    // One fully staffed cycle, boost and multipliers included.
    CurrenciesPtr CurrentProfit() const;
    CurrenciesPtr UnboostedCurrentProfit() const;
    // What a cycle ending now would give: the current profit times the staffing share.
    CurrenciesPtr Profit() const;
    CurrenciesPtr ExtraProfitNextLevel() const;
    int MaxEmployees() const { return _currentMaxEmployees; }
    int UnboostedMaxEmployees() const;
    int ExtraEmployeesNextLevel() const;
    int Employees() const { return _currentEmployees; }
    // Seconds left of the conversion, else of the profit cycle, else 0.
    double ProfitTimeLeft() const;
    bool IsCollecting() const { return _collectRoutine.IsValid(); }
    bool IsConverting() const { return _currencyConversionProcess != nullptr; }
    ProfitRoutineStateType ProfitRoutineState() const;

    const ProfitCollectBehaviourPtr& ProfitCollectBehaviour() const { return _profitCollectBehaviour; }
    const std::shared_ptr<Korv::CurrencyConversionProcess>& CurrencyConversionProcess() const {
        return _currencyConversionProcess;
    }
    const std::shared_ptr<VIPUpspeedableProcess>& ProfitProcess() const { return _profitProcess; }

    // ---- Lifecycle overrides ----
    bool CanDemolish() const override;
    bool CanMoveToWarehouse() const override;
    bool CanUpgrade() const override;
    Currency UpgradeCost() const override;
    Currency UpgradeInstantCost() const override;
    StorageDictionary Serialize() const override;

    // ---- Input ----
    void OnPressDown(Vector2 pointerPosition) override;
    void OnPressUp() override;
    void OnDrag(Vector2 pointerPosition) override;
    void OnPressed() override;

    // ---- Conversions ----
    // Spends the conversion's price; on success the running profit cycle
    // is dropped and the conversion starts.
    void StartCurrencyConversion(const CurrencyConversionProperties& currencyConversionProperties);
    Currency ApplyMultiplierToCurrencyConversion(const Currency& toCurrency) const;
    // Finishes the conversion without payment (the popup's speed-up succeeded).
    void SpeedupCurrencyConversion();

    // ---- Collecting ----
    // One portion through the tap; false when nothing could be collected.
    bool Collect();
    // The profit multiplier offer's collect: the waiting full profit when it
    // holds cash, taken without earning anything; null otherwise.
    CurrenciesPtr CollectProfitForProfitMultiplier(Decimal& xpMultiplier, int& profitMultiplier);
    // Earns a collected profit: its currencies, then its XP apart.
    static void EarnProfit(const CurrenciesPtr& profit, GameState& gameState,
                           CurrenciesEarnedReason currenciesEarnedReason, const Decimal& xpMultiplier,
                           int profitMultiplier, const void* earnSource);

    // Recomputes jobs and the cycle's profit for the level and boost.
    void SetMaxEmployeesAndProfit();
    // One employees step; answers whether the count changed.
    bool UpdateEmployees();

    // ---- Events ----
    Event<bool> CurrencyConversionStateChangedEvent;
    // New count, change.
    Event<int, int> EmployeeCountChangedEvent;
    // The waiting profit became ready (the behaviour) or went (null).
    Event<Korv::ProfitCollectBehaviour*> AvailableProfitChangedEvent;
    Event<CurrenciesPtr, Decimal, int> ProfitCollectedEvent;
    void FireCurrencyConversionStateChangedEvent(bool active) { CurrencyConversionStateChangedEvent.Fire(active); }
    void FireEmployeeCountChangedEvent(int amount, int diff) { EmployeeCountChangedEvent.Fire(amount, diff); }
    void FireAvailableProfitChangedEvent(Korv::ProfitCollectBehaviour* behaviour) {
        AvailableProfitChangedEvent.Fire(behaviour);
    }
    void FireProfitCollectedEvent(const CurrenciesPtr& profit, const Decimal& xpMultiplier, int profitMultiplier) {
        ProfitCollectedEvent.Fire(profit, xpMultiplier, profitMultiplier);
    }

protected:
    void OnConstructionFinished(bool isNewBuilding) override;
    void OnUpgradeStarted() override;
    void OnUpgradeCompleted(double completionTime, bool instant) override;
    void OnBoostedPercentageChanged() override;
    void OnDemolishStarted() override;
    void OnDemolishCancelled() override;
    void OnDemolishCompleted() override;

private:
    static const StoredFields<CommercialBuilding>& Fields();

    bool CanRun() const;
    void SetMaxEmployees(int value);
    void SetEmployees(int value);
    CurrenciesPtr GetMultipliedProfit(const CurrenciesPtr& profit) const;
    std::shared_ptr<VIPUpspeedableProcess> MakeProfitProcess(double duration) const;
    bool TryCollectProfit(CurrenciesPtr& profit, Decimal& xpMultiplier, int& profitMultiplier,
                          CurrenciesEarnedReason& currenciesEarnedReason);
    void OnPresentsEventStateChanged(PresentsEvent::State previousState, PresentsEvent::State newState);
    void ConversionPaid(const CurrencyConversionProperties& currencyConversionProperties);

    void StartProfitRoutine();
    void StopProfitRoutine();
    void StartEmployeesRoutine();
    void StopEmployeesRoutine();
    void StopCollectRoutine();
    void StopOwnRoutine(Routine& routine);

    Routine ProfitLoopBehaviour();
    Routine EmployeesBehaviour();
    Routine CollectRoutine();

    std::shared_ptr<const CommercialBuildingProperties> _commercialProperties;
    IslandState* _islandState;
    PresentsEventManager* _presentsEventManager;
    int _currentEmployees = 0;
    int _currentMaxEmployees = 0;
    CurrenciesPtr _currentProfit;
    Routine _profitLoopRoutine;
    Routine _employeesBehaviourRoutine;
    std::shared_ptr<VIPUpspeedableProcess> _profitProcess;
    Routine _collectRoutine;
    Vector2 _pressedDownPosition;
    ProfitCollectBehaviourPtr _profitCollectBehaviour;
    std::shared_ptr<Korv::CurrencyConversionProcess> _currencyConversionProcess;
    // The process, conversion and behaviour entries of the dictionary (Serialize).
    mutable OptionalEntries _optionalEntries;
    // Where this table's keys were at the last save (Serialize).
    mutable StoredFieldsMemo _storedFieldsMemo;
    Subscription _presentsSubscription;
};

}  // namespace Korv
