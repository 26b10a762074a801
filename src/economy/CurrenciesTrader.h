#pragma once
// The travelling merchant who calls at the player's dock by boat with one
// offer at a time: a bundle of lower currencies of a hierarchy for an amount
// of the next higher one. The schedule is kept in trusted UTC date-times, so
// offers expire and arrive while the game is closed; one routine on the game
// routine runner catches up after a load. Hidden below its unlock level and
// idle unless the feature is enabled (once enabled in a save it stays so).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/Event.h"
#include "core/storage/StorageDictionary.h"
#include "economy/CurrenciesTraderOffer.h"
#include "economy/CurrenciesTraderOfferGenerator.h"
#include "engine/Routine.h"

namespace Korv {

class CurrenciesTraderProperties;
class FeatureFlagProperties;
class GameState;
class RoutineRunner;

class CurrenciesTrader {
public:
    static constexpr const char* CurrentOfferKey = "CurrentOffer";
    static constexpr const char* RefreshTimeKey = "RefreshTime";
    static constexpr const char* PreviousOfferEndTimeKey = "PreviousOfferEndTime";
    static constexpr const char* HasVisitedTraderKey = "HasVisitedTrader";
    static constexpr const char* WasCurrenciesTraderEnabledKey = "WasCurrenciesTraderEnabled";

    CurrenciesTrader(StorageDictionary storage, std::shared_ptr<const CurrenciesTraderProperties> properties,
                     GameState& gameState, RoutineRunner& routineRunner,
                     const FeatureFlagProperties& featureFlagProperties);
    // A trader the game root has not handed its services yet: never enabled,
    // and its saved entry is written back exactly as loaded.
    explicit CurrenciesTrader(StorageDictionary storage);
    ~CurrenciesTrader();
    CurrenciesTrader(const CurrenciesTrader&) = delete;
    CurrenciesTrader& operator=(const CurrenciesTrader&) = delete;

    const CurrenciesTraderProperties* Properties() const { return _properties.get(); }
    const CurrenciesTraderOfferPtr& CurrentOffer() const { return _currentOffer; }
    DateTime RefreshTime() const { return _refreshTime; }
    DateTime PreviousOfferEndTime() const { return _previousOfferEndTime; }
    bool HasVisitedTrader() const { return _hasVisitedTrader; }

    bool IsUnlocked() const;
    std::int32_t UnlockAtLevel() const;
    bool IsCurrenciesTraderEnabled() const;
    bool CanAffordOffer() const;
    bool IsOfferEndingBlocked() const { return _isOfferEndingBlocked; }

    void SetHasVisitedTrader() { _hasVisitedTrader = true; }
    // The trade popup opened on the current offer: the first time it is
    // marked viewed (with the event); the analytics hear of every viewing.
    void SetCurrentOfferViewed();
    void BlockOfferEnding(bool shouldBlock) { _isOfferEndingBlocked = shouldBlock; }
    // Pays the offer's price and grants what it buys; the offer ends. Nothing
    // without a current offer or when the spend fails. earnSource is where
    // the bought currency flies from (may be null).
    void PurchaseOffer(const CurrenciesTraderOfferPtr& offer, const void* earnSource);

    StorageDictionary Serialize() const;

    // ---- The schedule (the model runs these itself) ----
    void ClearCurrentOffer();
    void UpdateRefreshTime();
    void RefreshCurrentOffer();
    void StartRefreshRoutine();
    bool IsRefreshRoutineRunning() const { return _refreshRoutine.has_value(); }

    // ---- The offer computation ----
    std::vector<CurrenciesTraderOfferCurrencies> CollectAvailableOffers(const Currencies& balance,
                                                                        std::int32_t level) const;
    std::vector<CurrenciesTraderOfferCurrencies> GenerateOffers(const Currency& offerPrice, const Currencies& balance,
                                                                std::int32_t level) const;
    CurrenciesTraderOfferCurrencies CalculateOffer(const std::vector<Currency>& offerPrice,
                                                   const std::string& toCurrencyType, const Currencies& balance,
                                                   std::int32_t level) const;
    Decimal ClampCurrencyAmount(const std::string& currencyType, const Decimal& currencyAmount,
                                const Currencies& balance, std::int32_t level) const;
    std::int64_t ConvertFromCurrencyAmountToToCurrencyAmount(const std::string& fromCurrencyType,
                                                             std::int64_t fromCurrencyAmount,
                                                             const std::string& toCurrencyType,
                                                             std::int32_t level) const;
    // Two significant digits: 7 stays, 47 -> 50, 1250 -> 1200 (ties to
    // even), 98765 -> 99000. Saturates at the 64-bit range, reported to
    // the properties when given.
    static std::int64_t RoundCurrencyAmount(const Decimal& currencyAmount,
                                            const CurrenciesTraderProperties* properties = nullptr);

    // ---- Events ----
    Event<CurrenciesTraderOfferPtr> CurrentOfferChangedEvent;
    Event<> UnlockedEvent;
    Event<> CurrentOfferViewedEvent;
    void FireCurrentOfferChangedEvent() { CurrentOfferChangedEvent.Fire(_currentOffer); }
    void FireUnlockedEvent() { UnlockedEvent.Fire(); }
    void FireCurrentOfferViewedEvent() { CurrentOfferViewedEvent.Fire(); }

private:
    void OnLevelUp(std::int32_t oldLevel, std::int32_t newLevel);
    void StopRefreshRoutine();
    Routine RefreshRoutine();

    StorageDictionary _storage;
    std::shared_ptr<const CurrenciesTraderProperties> _properties;
    GameState* _gameState = nullptr;
    RoutineRunner* _routineRunner = nullptr;
    const FeatureFlagProperties* _featureFlagProperties = nullptr;

    CurrenciesTraderOfferPtr _currentOffer;
    DateTime _refreshTime;
    DateTime _previousOfferEndTime;
    bool _hasVisitedTrader = false;
    bool _hasCurrencyTraderEverBeenEnabled = false;
    bool _isOfferEndingBlocked = false;
    std::vector<std::unique_ptr<CurrenciesTraderOfferGenerator>> _offerGenerators;
    std::optional<Routine> _refreshRoutine;
    Subscription _levelUpSubscription;
};

}  // namespace Korv
