#pragma once
// The player's progression record for one play session: the balance of every
// currency, the totals earned and spent, level and XP with the pending
// level-up reward, play time, the global city totals and the diamond-key
// switch. All money moves through EarnCurrencies and SpendCurrencies; their
// events run synchronously after the balance has changed.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Decimal.h"
#include "core/Event.h"
#include "core/storage/StorageDictionary.h"
#include "core/storage/StoredFields.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "economy/types/CurrenciesSpentReason.h"
#include "economy/money/Currency.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/PurchaseCallback.h"
#include "economy/TrackedProperty.h"
#include "engine/Routine.h"

namespace Korv {

class FeatureFlagProperties;
class GameEventSequenceManager;
class GameStateProperties;
class GameStats;
class LegacyFeatureFlags;
class Multipliers;
class PopupManager;
class RoutineRunner;

class GameState : public IStorable {
public:
    static constexpr float MagicElevenSeconds = 11.0f;
    static constexpr std::int32_t AnalyticsPopulationEmployeesThreshold = 25;
    static constexpr double UpdatePopupIntervalSeconds = 172800.0;

    static constexpr const char* CashCurrency = "Cash";
    static constexpr const char* GoldCurrency = "Gold";
    static constexpr const char* XPCurrency = "XP";
    static constexpr const char* LevelUpCurrency = "LevelUp";
    static constexpr const char* SilverKeyCurrency = "SilverKey";
    static constexpr const char* GoldKeyCurrency = "GoldKey";
    static constexpr const char* DiamondKeyCurrency = "DiamondKey";
    static constexpr const char* BuildingCurrency = "Building";
    static constexpr const char* TokenCurrency = "Token";
    static constexpr const char* FishCurrency = "Fish";
    static constexpr const char* FishingRodCurrency = "FishingRod";
    static constexpr const char* PresentCurrency = "Present";
    static constexpr const char* TicketCurrency = "Ticket";
    // The only currencies the more-cash-or-gold popup can sell.
    static const std::vector<std::string> MoreCashGoldPopupCurrencies;

    static constexpr const char* DiamondKeysEnabledKey = "DiamondKeysEnabled";
    static constexpr const char* LevelKey = "Level";
    static constexpr const char* BalanceKey = "Balance";
    static constexpr const char* CurrenciesEarnedKey = "CurrenciesEarned";
    static constexpr const char* CurrenciesSpentKey = "CurrenciesSpent";
    static constexpr const char* LevelUpRewardKey = "LevelUpReward";
    static constexpr const char* TotalMinutesPlayedKey = "TotalMinutesPlayed";
    static constexpr const char* TotalFiveMinuteSessionsKey = "TotalFiveMinuteSessions";
    static constexpr const char* GlobalHappinessKey = "GlobalHappiness";
    static constexpr const char* GlobalPopulationKey = "GlobalPopulation";
    static constexpr const char* GlobalHousingKey = "GlobalHousing";
    static constexpr const char* GlobalEmployeesKey = "GlobalEmployees";
    static constexpr const char* GlobalJobsKey = "GlobalJobs";
    static constexpr const char* PopulationAbsDeltaKey = "PopulationAbsDelta";
    static constexpr const char* EmployeesAbsDeltaKey = "EmployeesAbsDelta";
    static constexpr const char* ShownUpdatePopupVersionKey = "shownUpdatePopupVersion";
    static constexpr const char* ShownUpdatePopupTimestampKey = "shownUpdatePopupTimestamp";
    static constexpr const char* IslandStateKey = "IslandState";

    using SpendList = std::vector<std::pair<CurrenciesSpentReason, CurrenciesPtr>>;

    // telemetry may be null. The game routine runner counts play time; the
    // popup manager and the others must outlive the game state.
    GameState(StorageDictionary storage, Multipliers& multipliers, PopupManager& popupManager,
              RoutineRunner& gameRoutineRunner, std::shared_ptr<const GameStateProperties> properties,
              const FeatureFlagProperties& featureFlags, GameEventSequenceManager* gameEventSequenceManager,
              const LegacyFeatureFlags& legacyFeatureFlags, GameStats& gameStats);
    ~GameState() override;
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // ---- Events ----
    Event<> SecondsPlayedChangedEvent;
    // Old and new minutes played in this session.
    Event<std::int64_t, std::int64_t> MinutePlayedEvent;
    Event<std::int32_t, std::int32_t> LevelUpEvent;
    Event<std::int32_t> VisuallyLevelledUpEvent;
    // Old balance, new balance, how the change flies to the HUD.
    Event<CurrenciesPtr, CurrenciesPtr, FlyingCurrenciesData> BalanceChangedEvent;
    // The currencies as passed in, and the reason.
    Event<CurrenciesPtr, CurrenciesEarnedReason> CurrenciesEarnedEvent;
    // The whole spend.
    Event<CurrenciesPtr> CurrenciesSpentEvent;

    // ---- Balance, earning and spending ----
    // Read-only sets: the game state replaces them rather than changing them.
    const CurrenciesPtr& Balance() const { return _balance; }
    const CurrenciesPtr& CurrenciesEarned() const { return _currenciesEarned; }
    const CurrenciesPtr& CurrenciesSpent() const { return _currenciesSpent; }
    bool DiamondKeysEnabled() const { return _diamondKeysEnabled; }
    bool FirstSessionWithDiamondKeysEnabled() const { return _firstSessionWithDiamondKeysEnabled; }

    void EarnCurrencies(const Currency& currency, CurrenciesEarnedReason reason,
                        const FlyingCurrenciesData& flyingCurrenciesData);
    void EarnCurrencies(const CurrenciesPtr& currencies, CurrenciesEarnedReason reason,
                        const FlyingCurrenciesData& flyingCurrenciesData);

    bool CanAfford(const Currency& currency) const;
    bool CanAfford(const CurrenciesPtr& currencies) const;

    // All or nothing; true when the spend happened now. Short of cash or
    // gold (or with a max gold price above 0) the more-cash-or-gold popup is
    // requested and the spend fails.
    bool SpendCurrencies(const SpendList& spend, std::int32_t maxGoldPrice, bool allowShopPopup,
                         const PurchaseCallback& purchaseCallback, const StorePurchasePtr& purchase);
    bool SpendCurrencies(const Currency& currency, CurrenciesSpentReason reason,
                         const PurchaseCallback& purchaseCallback = nullptr);
    bool SpendCurrencies(const Currency& currency, std::int32_t maxGoldPrice, bool allowShopPopup,
                         CurrenciesSpentReason reason, const PurchaseCallback& purchaseCallback = nullptr);
    bool SpendCurrencies(const CurrenciesPtr& currencies, CurrenciesSpentReason reason,
                         const PurchaseCallback& purchaseCallback = nullptr, const StorePurchasePtr& purchase = nullptr);
    bool SpendCurrencies(const CurrenciesPtr& currencies, std::int32_t maxGoldPrice, bool allowShopPopup,
                         CurrenciesSpentReason reason, const PurchaseCallback& purchaseCallback = nullptr,
                         const StorePurchasePtr& purchase = nullptr);

    static bool CanShowMoreCashGold(const Currency& currency);
    static bool CanShowMoreCashGold(const CurrenciesPtr& currencies);

    // Clears an event token currency from the balance and both totals.
    void RemoveCurrency(const std::string& currencyName);
    // With diamond keys disabled a "DiamondKey" currency becomes gold keys at
    // the balancing rate, rounded to nearest.
    Currency ConvertDiamondKeyCurrency(const Currency& currency) const;

    // ---- Levels and XP ----
    std::int32_t Level() const { return _levelTracker.Value(); }
    const TrackedPropertyReadOnly<std::int32_t>& LevelTracker() const { return _levelTracker; }
    std::int32_t MaxLevel() const;
    bool ReachedMaxLevel() const { return Level() >= MaxLevel(); }
    // 0..1 between the current and the next level; 1 at the highest level
    // and when the two thresholds are equal.
    float LevelProgress() const;
    std::int64_t GetRemainingXpForLevel() const;
    // The level's reward with its cash times the level-up cash multiplier.
    CurrenciesPtr GetLevelReward(std::int32_t level) const;
    const CurrenciesPtr& PendingLevelUpReward() const { return _pendingLevelUpReward; }
    // Earns the XP worth n levels from the current position (n <= 0 earns
    // nothing; n is capped at the number of levels).
    void EarnLevels(const Decimal& levels);
    // Pays part of the pending reward (the level-up popup, when it closes).
    void GiveLevelUpReward(const CurrenciesPtr& reward);
    void VisuallyLevelledUp(std::int32_t level);

    // ---- Play time and city totals ----
    const TrackedPropertyReadOnly<std::int64_t>& TotalMinutesPlayed() const { return _totalMinutesPlayed; }
    const TrackedPropertyReadOnly<std::int64_t>& TotalFiveMinuteSessions() const { return _totalFiveMinuteSessions; }
    const TrackedPropertyReadOnly<std::int32_t>& GlobalHappiness() const { return _globalHappiness; }
    const TrackedPropertyReadOnly<std::int32_t>& GlobalPopulation() const { return _globalPopulation; }
    const TrackedPropertyReadOnly<std::int32_t>& GlobalHousing() const { return _globalHousing; }
    const TrackedPropertyReadOnly<std::int32_t>& GlobalEmployees() const { return _globalEmployees; }
    const TrackedPropertyReadOnly<std::int32_t>& GlobalJobs() const { return _globalJobs; }
    std::int32_t MinutesPlayedInThisSession() const { return _minutesPlayedInThisSession; }
    std::int32_t SecondsPlayedInThisSession() const { return _secondsPlayedInThisSession; }
    std::int32_t PopulationAbsDelta() const { return _populationAbsDelta; }
    std::int32_t EmployeesAbsDelta() const { return _employeesAbsDelta; }

    void AddGlobalHappiness(std::int32_t smiles);
    void AddGlobalHousing(std::int32_t room);
    void AddGlobalJobs(std::int32_t jobs);
    void AddGlobalPopulation(std::int32_t pop);
    void AddGlobalEmployees(std::int32_t emp);

    // Shows the update popup unless it was shown for this version within the
    // last 48 hours of trusted time.
    void ShowUpdate();

    StorageDictionary Serialize() const override;

private:
    static const StoredFields<GameState>& Fields();
    static Routine CountTimeRoutine(GameState* self);
    void CountTime(float deltaTime);
    void MinutePlayed();
    void SetBalance(const CurrenciesPtr& value);
    void XpGain(std::int64_t newXp);
    void LevelUpOnce();
    std::int64_t GetXpForLevel(std::int32_t level) const;
    void GiveAllPendingLevelUpReward();
    void EarnLevelUpReward(const CurrenciesPtr& reward);
    void CheckGlobalValues();
    static void AddToAccumulator(TrackedIntProperty& total, std::int32_t delta, std::int32_t& accumulator,
                                 void (*report)(std::int32_t));

    StorageDictionary _storage;
    Multipliers& _multipliers;
    GameStats& _gameStats;
    PopupManager& _popupManager;
    RoutineRunner& _routineRunner;
    std::shared_ptr<const GameStateProperties> _properties;
    GameEventSequenceManager* _gameEventSequenceManager;

    CurrenciesPtr _balance;
    CurrenciesPtr _pendingLevelUpReward;
    TrackedIntProperty _levelTracker;
    TrackedLongProperty _totalMinutesPlayed;
    TrackedLongProperty _totalFiveMinuteSessions;
    TrackedIntProperty _globalHappiness;
    TrackedIntProperty _globalPopulation;
    TrackedIntProperty _globalHousing;
    TrackedIntProperty _globalEmployees;
    TrackedIntProperty _globalJobs;
    std::int32_t _populationAbsDelta = 0;
    std::int32_t _employeesAbsDelta = 0;
    std::string _shownUpdatePopupVersion;
    double _shownUpdatePopupTimestamp = 0;
    float _secondsTimer = 0;
    float _minuteTimerInSeconds = 0;
    std::int32_t _minutesPlayedInThisSession = 0;
    std::int32_t _secondsPlayedInThisSession = 0;
    CurrenciesPtr _currenciesEarned;
    CurrenciesPtr _currenciesSpent;
    bool _diamondKeysEnabled = false;
    bool _firstSessionWithDiamondKeysEnabled = false;

    Routine _countTimeRoutine;
};

}  // namespace Korv
