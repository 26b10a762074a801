/*
 * Runs a trader that shows one currency exchange at a time on a timed cycle. A routine waits for
 * the current offer to end, clears it, waits for the refresh time, then draws a new offer at
 * random from computed candidates and starts a fresh routine. A locked trader instead listens for
 * the level-up that unlocks it. Candidates begin as prices from the generators, are split over
 * lower currencies, clamped, rounded and converted to the currency above. The offer, the times and
 * the flags go to storage through Serialize.
 */
#include "economy/CurrenciesTrader.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "analytics/Analytics.h"
#include "content/FeatureFlagProperties.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/Random.h"
#include "core/services/RoutineRunner.h"
#include "core/services/WaitUntilUTCDateTime.h"
#include "core/storage/StoredFields.h"
#include "economy/CurrenciesTraderProperties.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"

namespace Korv {

namespace A = TraderArithmetic;

namespace {

// Carries the plain fields between the trader and its storage. Serialize fills it by position, so
// the order of the members matters; the two adjacent times and the two adjacent flags would swap
// without a type error.
struct TraderFields {
    DateTime refreshTime;
    DateTime previousOfferEndTime;
    bool hasVisitedTrader = false;
    bool wasEnabled = false;
};

// One table serves both reading and writing, so keys and defaults cannot drift apart. The refresh
// time's default is a function because a plain value would be fixed at the moment this static
// table is first built.
const StoredFields<TraderFields>& Fields() {
    static const StoredFields<TraderFields> fields{
        Stored(CurrenciesTrader::RefreshTimeKey, &TraderFields::refreshTime, [] { return AntiCheatDateTime::UtcNow(); }),
        Stored(CurrenciesTrader::PreviousOfferEndTimeKey, &TraderFields::previousOfferEndTime, DateTime::MinValue),
        Stored(CurrenciesTrader::HasVisitedTraderKey, &TraderFields::hasVisitedTrader, false),
        Stored(CurrenciesTrader::WasCurrenciesTraderEnabledKey, &TraderFields::wasEnabled, false),
    };
    return fields;
}

}  // namespace

// Holds the storage alone; Serialize then hands it back unchanged.
CurrenciesTrader::CurrenciesTrader(StorageDictionary storage) : _storage(std::move(storage)) {}

CurrenciesTrader::CurrenciesTrader(StorageDictionary storage,
                                   std::shared_ptr<const CurrenciesTraderProperties> properties, GameState& gameState,
                                   RoutineRunner& routineRunner, const FeatureFlagProperties& featureFlagProperties)
    : _storage(std::move(storage)),
      _properties(std::move(properties)),
      _gameState(&gameState),
      _routineRunner(&routineRunner),
      _featureFlagProperties(&featureFlagProperties) {
    // Restored before the branches below, which depend on whether an offer exists. The key's
    // presence alone marks a saved offer.
    if (_storage.Contains(CurrentOfferKey))
        _currentOffer = std::make_shared<CurrenciesTraderOffer>(_storage.GetStorageDict(CurrentOfferKey));
    TraderFields stored;
    Fields().Read(stored, _storage);
    _refreshTime = stored.refreshTime;
    _previousOfferEndTime = stored.previousOfferEndTime;
    _hasVisitedTrader = stored.hasVisitedTrader;
    _hasCurrencyTraderEverBeenEnabled = stored.wasEnabled;
    // The properties are dereferenced here, so this constructor needs a non-null pointer.
    _offerGenerators.push_back(std::make_unique<CurrenciesTraderExcessCurrenciesOfferGenerator>(*_properties));
    _offerGenerators.push_back(std::make_unique<CurrenciesTraderMissingCurrenciesOfferGenerator>(*_properties));

    // An unlocked, enabled trader resumes its cycle; an unlocked, disabled one drops a leftover
    // offer; a locked one waits for the player's level.
    if (IsUnlocked()) {
        if (IsCurrenciesTraderEnabled())
            StartRefreshRoutine();
        else if (_currentOffer)
            ClearCurrentOffer();
    } else {
        _levelUpSubscription = _gameState->LevelUpEvent.Subscribe(
            [this](std::int32_t oldLevel, std::int32_t newLevel) { OnLevelUp(oldLevel, newLevel); });
    }
}

// The routine's steps use this object, so it must not outlive it in the runner.
CurrenciesTrader::~CurrenciesTrader() { StopRefreshRoutine(); }

bool CurrenciesTrader::IsUnlocked() const { return _gameState && _gameState->Level() >= UnlockAtLevel(); }

std::int32_t CurrenciesTrader::UnlockAtLevel() const { return _properties ? _properties->UnlockLevel() : 0; }

// Enabling is sticky across loads: Serialize stores this result, and the constructor reads it
// back. A trader saved while the feature flag was on stays enabled when a later load finds the
// flag off.
bool CurrenciesTrader::IsCurrenciesTraderEnabled() const {
    if (!_featureFlagProperties) return false;
    return _hasCurrencyTraderEverBeenEnabled || _featureFlagProperties->CurrenciesTraderEnabled();
}

bool CurrenciesTrader::CanAffordOffer() const {
    return _currentOffer && _gameState && _gameState->CanAfford(_currentOffer->FromCurrencies);
}

void CurrenciesTrader::SetCurrentOfferViewed() {
    if (!_currentOffer) return;
    // Held, so a handler that ends the offer cannot pull it away mid-report.
    CurrenciesTraderOfferPtr offer = _currentOffer;
    // The viewed event is guarded by DidViewOffer, while the analytics call below runs on each
    // viewing.
    if (!offer->DidViewOffer) {
        offer->SetOfferViewed();
        FireCurrentOfferViewedEvent();
    }
    Analytics::LogViewingCurrenciesTraderDeal(offer->CouldAffordOfferImmediately, offer->FromCurrencies,
                                              offer->ToCurrencies);
}

void CurrenciesTrader::PurchaseOffer(const CurrenciesTraderOfferPtr& offer, const void* earnSource) {
    if (!_currentOffer || !offer || !_gameState) return;
    // The argument is a reference and may refer to _currentOffer itself, so a pointer of its own
    // keeps the offer alive while spending and earning run handlers.
    CurrenciesTraderOfferPtr bought = offer;
    // Payment goes first: if it is refused, nothing is earned, logged or cleared.
    if (!_gameState->SpendCurrencies(bought->FromCurrencies, CurrenciesSpentReason::CurrenciesTrader)) return;
    _gameState->EarnCurrencies(bought->ToCurrencies, CurrenciesEarnedReason::CurrenciesTrader,
                               FlyingCurrenciesData(earnSource, 1, 1.0f));
    // The offer bought, which an earn handler may already have replaced.
    Analytics::LogAcceptedCurrenciesTraderOffer(bought->CouldAffordOfferImmediately, bought->FromCurrencies,
                                                bought->ToCurrencies);
    ClearCurrentOffer();
}

StorageDictionary CurrenciesTrader::Serialize() const {
    // A trader without its services keeps the entry as it was loaded.
    if (!_gameState) return _storage;
    // The key must go when there is no offer, since the constructor takes its presence as a saved
    // offer and would bring back one that has ended.
    if (_currentOffer)
        _storage.Set(CurrentOfferKey, _currentOffer->Serialize());
    else
        _storage.Remove(CurrentOfferKey);
    TraderFields stored{_refreshTime, _previousOfferEndTime, _hasVisitedTrader, IsCurrenciesTraderEnabled()};
    Fields().Write(stored, _storage);
    return _storage;
}

// ---- the schedule ---------------------------------------------------------------------

void CurrenciesTrader::OnLevelUp(std::int32_t oldLevel, std::int32_t newLevel) {
    if (!IsCurrenciesTraderEnabled()) return;
    const std::int32_t unlockLevel = UnlockAtLevel();
    // Acts only on the step that crosses the threshold. With an unlock level of 10, 9 to 10 and 8
    // to 12 pass, while 8 to 9 and 10 to 11 do not.
    if (oldLevel >= unlockLevel || newLevel < unlockLevel) return;
    _levelUpSubscription.Reset();
    FireUnlockedEvent();
    StartRefreshRoutine();
}

void CurrenciesTrader::StopRefreshRoutine() {
    if (_refreshRoutine && _routineRunner) _routineRunner->StopRoutine(*_refreshRoutine);
    _refreshRoutine.reset();
}

// Stops the previous routine first, so the trader keeps a single cycle going. The kept copy is the
// handle StopRefreshRoutine later passes to the runner.
void CurrenciesTrader::StartRefreshRoutine() {
    if (!_routineRunner) return;
    StopRefreshRoutine();
    Routine routine = RefreshRoutine();
    _refreshRoutine = routine;
    _routineRunner->StartRoutine(std::move(routine));
}

Routine CurrenciesTrader::RefreshRoutine() {
    // Every step waits for a frame first: the routine is started from inside
    // the schedule's own steps, and a pause of 0 must not refresh again
    // inside the refresh that drew it.
    co_yield nullptr;
    if (_currentOffer) {
        // An expired offer stays while ending is blocked. The null test comes first because the
        // offer can be cleared during the wait, as PurchaseOffer does, and the rest of the
        // condition dereferences it.
        co_yield WaitWhile([this] { return _currentOffer && (!_currentOffer->HasExpired() || _isOfferEndingBlocked); });
        ClearCurrentOffer();
    }
    // Read only now, after ClearCurrentOffer may have set a new refresh time.
    co_yield WaitUntilUTCDateTime(_refreshTime);
    // Forgets the handle before the refresh, which starts the next routine: StartRefreshRoutine
    // would otherwise stop this one while it is still running.
    _refreshRoutine.reset();
    RefreshCurrentOffer();
}

// The offer and the times are settled before the event fires, so handlers see the new state.
void CurrenciesTrader::ClearCurrentOffer() {
    _currentOffer = nullptr;
    UpdateRefreshTime();
    FireCurrentOfferChangedEvent();
}

void CurrenciesTrader::UpdateRefreshTime() {
    // Whole seconds only: a bound of 90.9 becomes 90.
    const int min = static_cast<int>(std::trunc(_properties->RefreshIntervalSecondsMin()));
    const int max = static_cast<int>(std::trunc(_properties->RefreshIntervalSecondsMax()));
    // Equal bounds give that pause; a minimum above the maximum has no range
    // to draw from, and the minimum is the pause the balancing asks at least.
    const int seconds = max > min ? Random::Range(min, max) : min;
    // One clock reading serves both times, so they lie exactly the drawn pause apart.
    const DateTime now = AntiCheatDateTime::UtcNow();
    _previousOfferEndTime = now;
    _refreshTime = now.AddSeconds(seconds);
}

void CurrenciesTrader::RefreshCurrentOffer() {
    if (!IsUnlocked()) return;
    const Currencies& balance = *_gameState->Balance();
    std::vector<CurrenciesTraderOfferCurrencies> candidates = CollectAvailableOffers(balance, _gameState->Level());
    if (!candidates.empty()) {
        // All candidates sit in one flat list, and the drawn index must lie below its size.
        const CurrenciesTraderOfferCurrencies& pick =
            candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
        _currentOffer = std::make_shared<CurrenciesTraderOffer>(
            pick.FromCurrencies, pick.ToCurrencies,
            AntiCheatDateTime::UtcNow().AddSeconds(_properties->OfferDurationSeconds()),
            _gameState->CanAfford(pick.FromCurrencies));
    } else {
        // With nothing to offer, a new pause is needed: the old refresh time has passed, and the
        // routine started below would otherwise try again almost at once.
        _currentOffer = nullptr;
        UpdateRefreshTime();
    }
    StartRefreshRoutine();
    FireCurrentOfferChangedEvent();
}

// ---- the offer computation -------------------------------------------------------------

std::int64_t CurrenciesTrader::RoundCurrencyAmount(const Decimal& currencyAmount,
                                                   const CurrenciesTraderProperties* properties) {
    // Characters of the rounded amount in invariant text: its digits and a minus sign.
    const Decimal rounded = Decimal::Round(currencyAmount);
    // The text's length decides how many low digits to round away, leaving about two leading ones.
    const std::string text = rounded.ToString();
    int length = 0;
    for (char ch : text)
        if ((ch >= '0' && ch <= '9') || ch == '-') ++length;
    // From three characters on, all but two are dropped: 12345 gives d = 3, so 12.345 rounds to 12
    // and returns 12000. The half-length term matters for two characters: 87 gives d = 1, so 8.7
    // rounds to 9 and returns 90. A single digit has d = 0 and stays. A minus sign counts as a
    // character, so -123 gives d = 2 and becomes -100.
    const int d = std::max({0, length - 2, length / 2});
    Decimal f = Decimal::One;
    for (int i = 0; i < d; ++i) f = f * Decimal(10);
    const Decimal result = Decimal::Round(currencyAmount / f);
    // Without properties the product is plain decimal arithmetic, and an overflow ends at the
    // 64-bit limit on the side of its sign.
    if (!properties) {
        try {
            return (result * f).ToInt64();
        } catch (const OverflowError&) {
            return result < Decimal::Zero ? INT64_MIN : INT64_MAX;
        }
    }
    return A::Truncate(A::Multiply(result, f, *properties), *properties);
}

std::vector<CurrenciesTraderOfferCurrencies> CurrenciesTrader::CollectAvailableOffers(const Currencies& balance,
                                                                                      std::int32_t level) const {
    // Each price yields one or more offers, so a price that splits several ways fills more places
    // in the list the draw picks from.
    std::vector<CurrenciesTraderOfferCurrencies> offers;
    if (!_properties) return offers;
    for (const auto& generator : _offerGenerators)
        for (const Currency& price : generator->GenerateOfferPrices(balance, level))
            for (auto& offer : GenerateOffers(price, balance, level)) offers.push_back(std::move(offer));
    return offers;
}

std::vector<CurrenciesTraderOfferCurrencies> CurrenciesTrader::GenerateOffers(const Currency& offerPrice,
                                                                              const Currencies& balance,
                                                                              std::int32_t level) const {
    const CurrenciesTraderProperties& p = *_properties;
    const std::string priceCurrency = offerPrice.Name.value_or(Currency::InvalidCurrency);
    const std::string to = p.GetNextCurrencyInHierarchy(priceCurrency);
    std::vector<CurrenciesTraderOfferCurrencies> offers;
    // The unsplit price is always the first offer; the loop adds variants paid in several
    // currencies.
    offers.push_back(CalculateOffer({offerPrice}, to, balance, level));
    // The position in the hierarchy limits the splits, as each further part needs a lower
    // currency. An index of 3 with 2 iterations gives n = 2, so variants of 2 and 3 parts are
    // tried; an index of 0 gives none.
    const int n = std::min(p.GetCurrencyHierarchyIndex(priceCurrency), p.SplitFromCurrenciesIterations());
    for (int i = 2; i <= n + 1; ++i) {
        std::vector<Currency> parts;
        // Each part starts from an equal share. A price of 900 with i = 3 and multipliers of 10
        // becomes 300, then 30 of the next currency down, then 3 of the one below. Integer
        // division can reach 0, as 1 / 2 does; CalculateOffer raises such a part to at least 1.
        std::int64_t amount = offerPrice.Value / i;
        std::string c = priceCurrency;
        bool bottomReached = false;
        for (int j = 1;; ++j) {
            parts.emplace_back(c, amount);
            const Decimal m = p.GetConversionMultiplier(c);
            // Stops before dividing by zero or a negative multiplier; the parts gathered so far
            // still make an offer.
            if (!(m > Decimal::Zero)) break;
            // Each step down divides by the multiplier of the currency left.
            amount = A::Truncate(A::Divide(Decimal(amount), m, p), p);
            c = p.GetPreviousCurrencyInHierarchy(c);
            bottomReached = c == Currency::InvalidCurrency;
            if (j >= i || bottomReached) break;
        }
        offers.push_back(CalculateOffer(parts, to, balance, level));
        // Once the hierarchy has run out, a larger i could not add another part.
        if (bottomReached) break;
    }
    return offers;
}

CurrenciesTraderOfferCurrencies CurrenciesTrader::CalculateOffer(const std::vector<Currency>& offerPrice,
                                                                 const std::string& toCurrencyType,
                                                                 const Currencies& balance, std::int32_t level) const {
    const CurrenciesTraderProperties& p = *_properties;
    auto from = std::make_shared<Currencies>();
    Decimal total = Decimal::Zero;
    for (const Currency& part : offerPrice) {
        const std::string c = part.Name.value_or(Currency::InvalidCurrency);
        const Decimal clamped = ClampCurrencyAmount(c, Decimal(part.Value), balance, level);
        // Rounding follows clamping, so the price can differ from the bound: a cap of 12345
        // becomes 12000.
        const std::int64_t v = std::max<std::int64_t>(1, RoundCurrencyAmount(clamped, &p));
        from->SetValue(c, v);
        // Converts the rounded amount actually charged, not the raw part, so what the player
        // receives follows from what is paid.
        total = A::Add(total, Decimal(ConvertFromCurrencyAmountToToCurrencyAmount(c, v, toCurrencyType, level)), p);
    }
    return {from, Currency(toCurrencyType, RoundCurrencyAmount(total, &p))};
}

Decimal CurrenciesTrader::ClampCurrencyAmount(const std::string& currencyType, const Decimal& currencyAmount,
                                              const Currencies& balance, std::int32_t level) const {
    const CurrenciesTraderProperties& p = *_properties;
    const Decimal lo = p.GetMinimumOfferAmount(currencyType, level);
    const Decimal hi = p.GetMaximumOfferAmount(currencyType, level);
    // Unless both limits are positive the amount passes unchanged, without regard to the balance
    // either.
    if (!(lo > Decimal::Zero && hi > Decimal::Zero)) return currencyAmount;
    const Decimal owned =
        Decimal(A::Round(A::Multiply(Decimal(balance.GetValue(currencyType)), p.FromCurrencyOwnedAmountMultiplier(), p), p));
    const Decimal cap = std::min(owned, hi);
    // The minimum is applied last and wins. With a minimum of 100, a maximum of 500 and an owned
    // share of 40, an amount of 300 is first cut to 40 and then raised to 100, more than that
    // share.
    return std::max(lo, std::min(currencyAmount, cap));
}

std::int64_t CurrenciesTrader::ConvertFromCurrencyAmountToToCurrencyAmount(const std::string& fromCurrencyType,
                                                                           std::int64_t fromCurrencyAmount,
                                                                           const std::string& toCurrencyType,
                                                                           std::int32_t level) const {
    const CurrenciesTraderProperties& p = *_properties;
    Decimal x(p.InverseScale(fromCurrencyType, Decimal(fromCurrencyAmount), level));
    std::string c = fromCurrencyType;
    // Climbs one currency per turn, multiplying by the rate of the currency being left: 20 with
    // rates 10 and then 5 becomes 200, then 1000. The body runs at least once, and the
    // InvalidCurrency test ends the climb when the target is never met.
    do {
        x = A::Multiply(x, p.GetConversionMultiplier(c), p);
        c = p.GetNextCurrencyInHierarchy(c);
    } while (c != toCurrencyType && c != Currency::InvalidCurrency);
    // A conversion that rounds to zero still yields 1.
    return std::max<std::int64_t>(1, A::Round(x, p));
}

}  // namespace Korv
