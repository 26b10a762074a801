/*
 * Holds the player's balance, level, play time and city totals, loads them from one storage
 * dictionary and writes them back to it. Earning and spending both end in SetBalance, which raises
 * the level before it stores the new set; each level reached adds its reward to a pending set that
 * is paid later through EarnCurrencies. The constructor has to load the fields before it matches
 * the city totals to the islands, pays what is still pending and starts the play-time routine.
 * Statistics, telemetry and listeners are told synchronously within these calls.
 */
#include "economy/GameState.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "analytics/Analytics.h"
#include "analytics/GameEventSequenceManager.h"
#include "content/FeatureFlagProperties.h"
#include "content/LegacyFeatureFlags.h"
#include "content/localization/Localization.h"
#include "core/Log.h"
#include "core/services/RoutineRunner.h"
#include "core/StringFormat.h"
#include "core/services/Timing.h"
#include "core/storage/KeptAside.h"
#include "core/services/StorageController.h"
#include "economy/GameStateProperties.h"
#include "economy/GameStats.h"
#include "economy/LevelUpPopupSequence.h"
#include "economy/LevelProperties.h"
#include "economy/MoreCashGoldPopupRequest.h"
#include "economy/MultiplierType.h"
#include "economy/StoredTrackedFields.h"
#include "economy/Multipliers.h"
#include "engine/Time.h"
#include "core/GameVersion.h"
#include "island/types/IslandExtensions.h"
#include "platform/UrlOpener.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

using Translation::Localization;

const std::vector<std::string> GameState::MoreCashGoldPopupCurrencies = {"Gold", "Cash"};

namespace {

CurrenciesPtr Empty() { return std::make_shared<Currencies>(); }

// a + b per name, held at the 64-bit limits instead of wrapping round: a
// balance that wrapped would turn a rich player into a debtor.
CurrenciesPtr SaturatingSum(const CurrenciesPtr& a, const Currencies& b, const char* what) {
    // Works on a copy because a is still needed as it was: EarnCurrencies hands the same set to
    // BalanceChangedEvent as the old balance.
    auto result = std::make_shared<Currencies>(*a);
    for (const auto& name : b.Keys()) {
        std::int64_t have = result->GetValue(name);
        std::int64_t add = b.GetValue(name);
        std::int64_t sum = 0;
        // The builtin returns true when the exact sum does not fit. That takes two operands of the
        // same sign, so the sign of add alone picks the limit: 9223372036854775800 + 100 is held
        // at 9223372036854775807.
        if (__builtin_add_overflow(have, add, &sum)) {
            sum = add > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
            Log::Error(Fmt("[GameState] {0} of {1} would pass the 64-bit limit ({2} + {3}); it is held at {4}.", what,
                           name, have, add, sum));
        }
        result->SetValue(name, sum);
    }
    return result;
}

}  // namespace

GameState::GameState(StorageDictionary storage, Multipliers& multipliers, PopupManager& popupManager,
                     RoutineRunner& gameRoutineRunner, std::shared_ptr<const GameStateProperties> properties,
                     const FeatureFlagProperties& featureFlags, GameEventSequenceManager* gameEventSequenceManager,
                     const LegacyFeatureFlags& legacyFeatureFlags, GameStats& gameStats)
    : _storage(std::move(storage)),
      _multipliers(multipliers),
      _gameStats(gameStats),
      _popupManager(popupManager),
      _routineRunner(gameRoutineRunner),
      _properties(std::move(properties)),
      _gameEventSequenceManager(gameEventSequenceManager) {
    // The diamond-key switch only ever turns on.
    bool defaultEnabled = legacyFeatureFlags.HasPlayedWithoutDiamondKeys() ? false : featureFlags.DiamondKeysEnabled();
    // A true read here wins over the flag. With nothing stored, the default is the flag, or false
    // for someone who has played without diamond keys, so a new player with the flag on lands in
    // this branch and gets the keys without the first-session mark.
    if (KeptAside::ReadOrKeepAside(_storage, DiamondKeysEnabledKey,
                                   [&] { return _storage.Get<bool>(DiamondKeysEnabledKey, defaultEnabled); })) {
        _diamondKeysEnabled = true;
        _firstSessionWithDiamondKeysEnabled = false;
    } else {
        // Reached while the switch is still off. If the flag is on now, the keys come on and this
        // counts as the first session with them; Serialize then stores true, so the next load
        // takes the branch above and the mark is gone.
        _diamondKeysEnabled = featureFlags.DiamondKeysEnabled();
        _firstSessionWithDiamondKeysEnabled = featureFlags.DiamondKeysEnabled();
    }

    // Has to come before the calls below: the currency sets have no initial value of their own,
    // and both the island check and the payout work on loaded values.
    Fields().Read(*this, _storage);

    CheckGlobalValues();
    // The pending reward is stored with the rest of the state, so whatever was not handed out
    // before the last save is paid at load. This runs before the creator has the object to
    // subscribe to, so listeners attached later do not hear of it.
    GiveAllPendingLevelUpReward();
    _countTimeRoutine = CountTimeRoutine(this);
    _routineRunner.StartRoutine(_countTimeRoutine);
}

GameState::~GameState() {
    // The routine holds a raw pointer to this object and would go on counting into freed memory if
    // it were left running. The call is skipped once the runner reports itself released.
    if (!_routineRunner.IsReleased()) _routineRunner.StopRoutine(_countTimeRoutine);
}

// ---------------------------------------------------------------- earning

void GameState::EarnCurrencies(const Currency& currency, CurrenciesEarnedReason reason,
                               const FlyingCurrenciesData& flyingCurrenciesData) {
    // A single invalid currency ends the call here with no event and no statistics, whereas the
    // set overload drops just the invalid entry and carries on with the rest.
    if (!currency.IsValid()) {
        Log::Error(Fmt("Earned an invalid currency ({0}) from {1}.", currency.ToString(),
                       EnumNames<CurrenciesEarnedReason>::Name(reason)));
        return;
    }
    EarnCurrencies(std::make_shared<Currencies>(*currency.Name, currency.Value), reason, flyingCurrenciesData);
}

// Works with three views of the input. For {Cash 50, Gold -5, Fish 0} from a normal reason, the
// balance gains {Cash 50}, statistics and telemetry hear {Cash 50, Fish 0}, and
// CurrenciesEarnedEvent carries the input as passed. A null input counts as an empty set.
void GameState::EarnCurrencies(const CurrenciesPtr& input, CurrenciesEarnedReason reason,
                               const FlyingCurrenciesData& flyingCurrenciesData) {
    CurrenciesPtr currencies = input ? input : Empty();
    auto reasonName = [reason] { return EnumNames<CurrenciesEarnedReason>::Name(reason); };
    CurrenciesPtr copy = currencies;
    if (copy->ContainsInvalid()) {
        Log::Error(Fmt("Earned an invalid currency ({0}) from {1}. '{2}' will be removed.", currencies->ToString(),
                       reasonName(), Currency::InvalidCurrency));
        // Until here copy points to the caller's own set, so a real copy is made before the
        // removal. The caller's set, which the event also carries, keeps its entry.
        copy = std::make_shared<Currencies>(*currencies);
        copy->Remove(Currency::InvalidCurrency);
    }
    // What statistics and telemetry hear: the input without what was refused
    // (zero entries stay), so a refused negative does not lower their totals.
    CurrenciesPtr accepted = copy;
    // The cheat menu may pass negative amounts; they lower the balance and the total earned alike.
    // XP is still kept from falling by SetBalance.
    if (reason != CurrenciesEarnedReason::CheatMenu && copy->ContainsNegative()) {
        Log::Error(Fmt("Earned a negative currency ({0} from {1}. The negative currency will be removed.",
                       currencies->ToString(), reasonName()));
        accepted = std::make_shared<Currencies>();
        for (const auto& name : copy->Keys())
            if (copy->GetValue(name) >= 0) accepted->SetValue(name, copy->GetValue(name));
        copy = copy->WithoutNegative();
    }
    CurrenciesPtr gain = copy->WithoutEmpty();

    if (!gain->IsEmpty()) {
        // Held on to because SetBalance replaces _balance, and the event needs both sets.
        CurrenciesPtr oldBalance = _balance;
        SetBalance(SaturatingSum(oldBalance, *gain, "The balance"));
        _currenciesEarned = SaturatingSum(_currenciesEarned, *gain, "The total earned");
        BalanceChangedEvent.Fire(oldBalance, _balance, flyingCurrenciesData);
    }

    // Runs even when gain is empty: earning only zeros still reaches the statistics and
    // CurrenciesEarnedEvent, while BalanceChangedEvent stays silent.
    _gameStats.CurrenciesEarned(accepted, reason, _balance);
    CurrenciesEarnedEvent.Fire(currencies, reason);
    if (_gameEventSequenceManager)
        for (const auto& name : accepted->Keys())
            _gameEventSequenceManager->LogCurrencyEarned(accepted->GetCurrency(name), reason);
}

// ---------------------------------------------------------------- spending

bool GameState::CanAfford(const Currency& currency) const {
    // An exact match is enough: a price of 100 with 100 held gives 0, which passes.
    return currency.Value - _balance->GetValue(currency.Name.value_or("")) <= 0;
}

bool GameState::CanAfford(const CurrenciesPtr& currencies) const {
    // A null set costs nothing and is therefore affordable.
    return !currencies || _balance->MissingCurrencies(*currencies)->IsEmpty();
}

bool GameState::CanShowMoreCashGold(const Currency& currency) {
    return currency.Name && std::find(MoreCashGoldPopupCurrencies.begin(), MoreCashGoldPopupCurrencies.end(),
                                      *currency.Name) != MoreCashGoldPopupCurrencies.end();
}

// One name outside the list rules out the whole set: {Cash, Fish} gives false. A null or empty set
// gives true.
bool GameState::CanShowMoreCashGold(const CurrenciesPtr& currencies) {
    if (!currencies) return true;
    for (const auto& name : currencies->Keys())
        if (std::find(MoreCashGoldPopupCurrencies.begin(), MoreCashGoldPopupCurrencies.end(), name) ==
            MoreCashGoldPopupCurrencies.end())
            return false;
    return true;
}

bool GameState::SpendCurrencies(const Currency& currency, CurrenciesSpentReason reason,
                                const PurchaseCallback& purchaseCallback) {
    // A max gold price of 0 means that a shortage opens the popup only if everything missing is
    // cash or gold.
    return SpendCurrencies(currency, 0, true, reason, purchaseCallback);
}

bool GameState::SpendCurrencies(const Currency& currency, std::int32_t maxGoldPrice, bool allowShopPopup,
                                CurrenciesSpentReason reason, const PurchaseCallback& purchaseCallback) {
    auto currencies = std::make_shared<Currencies>();
    if (currency.Name && !currency.Name->empty()) currencies->SetValue(*currency.Name, currency.Value);
    return SpendCurrencies(SpendList{{reason, currencies}}, maxGoldPrice, allowShopPopup, purchaseCallback, nullptr);
}

bool GameState::SpendCurrencies(const CurrenciesPtr& currencies, CurrenciesSpentReason reason,
                                const PurchaseCallback& purchaseCallback, const StorePurchasePtr& purchase) {
    return SpendCurrencies(currencies, 0, true, reason, purchaseCallback, purchase);
}

bool GameState::SpendCurrencies(const CurrenciesPtr& currencies, std::int32_t maxGoldPrice, bool allowShopPopup,
                                CurrenciesSpentReason reason, const PurchaseCallback& purchaseCallback,
                                const StorePurchasePtr& purchase) {
    return SpendCurrencies(SpendList{{reason, currencies ? currencies : Empty()}}, maxGoldPrice, allowShopPopup,
                           purchaseCallback, purchase);
}

// The other overloads end here. The parts are added up before the balance is checked, because they
// may share a currency: with 100 Cash, parts of 60 and 50 total 110, so neither is spent although
// each would fit alone. Null parts are skipped both here and when the statistics are told.
bool GameState::SpendCurrencies(const SpendList& spend, std::int32_t maxGoldPrice, bool allowShopPopup,
                                const PurchaseCallback& purchaseCallback, const StorePurchasePtr& purchase) {
    CurrenciesPtr total = Empty();
    for (const auto& [reason, currencies] : spend) {
        if (!currencies) continue;
        // A bad part refuses the whole list while nothing has changed yet. purchaseCallback is not
        // called on these refusals, so the caller has to look at the return value.
        if (currencies->ContainsInvalid()) {
            Log::Error(Fmt("Player is trying to spent invalid currencies on {0}",
                           EnumNames<CurrenciesSpentReason>::Name(reason)));
            return false;
        }
        if (currencies->ContainsNegative()) {
            Log::Error(Fmt("Player is trying to spend negative currencies on {0}",
                           EnumNames<CurrenciesSpentReason>::Name(reason)));
            return false;
        }
        total = total + currencies;
    }

    CurrenciesPtr missing = _balance->MissingCurrencies(*total);
    if (!missing->IsEmpty()) {
        // A max gold price above 0 lets a shortage of other currencies through to the popup too.
        // Missing {Fish 3} is refused at 0 but goes to the popup at 20.
        if (maxGoldPrice <= 0 && !CanShowMoreCashGold(missing)) {
            Log::Error(Fmt("Missing currencies is not supported for currency '{0}'.", missing->ToString()));
            return false;
        }
        // The cast gives null for a different kind of sequence or for none, so the bank button is
        // held back only while a level-up sequence is active.
        bool showBankButton = allowShopPopup && !std::dynamic_pointer_cast<LevelUpPopupSequence>(_popupManager.ActivePopupSequence());
        // The request carries the whole price, not just the shortage, and takes the callback
        // along, since this call returns false without having called it.
        _popupManager.RequestInActiveSequence(
            std::make_shared<MoreCashGoldPopupRequest>(total, maxGoldPrice, showBankButton, purchaseCallback));
        return false;
    }

    CurrenciesPtr oldBalance = _balance;
    SetBalance(oldBalance - total);
    _currenciesSpent = SaturatingSum(_currenciesSpent, *total, "The total spent");
    // Fired once with the summed price, while the statistics and telemetry below are told part by
    // part, because each part has its own reason.
    CurrenciesSpentEvent.Fire(total);

    for (const auto& [reason, currencies] : spend) {
        if (!currencies) continue;
        _gameStats.CurrenciesSpent(currencies, reason);
        if (_gameEventSequenceManager)
            for (const auto& name : currencies->Keys())
                _gameEventSequenceManager->LogCurrencySpent(currencies->GetCurrency(name), reason);
    }

    BalanceChangedEvent.Fire(oldBalance, _balance, FlyingCurrenciesData(nullptr, 1, 1.0f));
    // Comes last, so the callback finds the new balance in place and the statistics and listeners
    // already told.
    if (purchaseCallback) purchaseCallback(true, total, purchase);
    return true;
}

// Edits the three sets directly instead of going through SetBalance, so no event fires and the
// statistics hear nothing of it.
void GameState::RemoveCurrency(const std::string& currencyName) {
    _balance->Remove(currencyName);
    _currenciesSpent->Remove(currencyName);
    _currenciesEarned->Remove(currencyName);
}

Currency GameState::ConvertDiamondKeyCurrency(const Currency& currency) const {
    // Other currencies, and diamond keys while the switch is on, come back unchanged. Otherwise,
    // at a rate of 2.4, 3 diamond keys become 7.2 and so 7 gold keys.
    if (_diamondKeysEnabled || !currency.IsMatchingName(DiamondKeyCurrency)) return currency;
    return MultiplyPrice(Currency(GoldKeyCurrency, currency.Value), _properties->DiamondKeyToGoldKeyConversionRate(),
                         RoundingMethod::Nearest);
}

// ---------------------------------------------------------------- balance rule

void GameState::SetBalance(const CurrenciesPtr& value) {
    // After loading, _balance is replaced only here, which makes this the place where the XP rules
    // hold: XP does not fall, it drives the level, and it is capped at the top. A set with less XP
    // is still accepted for its other currencies.
    std::int64_t oldXp = _balance->GetValue(XPCurrency);
    std::int64_t newXp = value->GetValue(XPCurrency);
    if (newXp < oldXp) {
        Log::Error(Fmt("XP went down from {0} to {1}. This change is ignored, as this should never happen!", oldXp,
                       newXp));
        newXp = oldXp;
    }
    // Must run before the new set is built, because the cap below depends on the level this gain
    // leads to.
    XpGain(newXp);
    CurrenciesPtr balance = value->Filter({XPCurrency, Currency::InvalidCurrency});
    // At the highest level XP is pinned to that level's threshold and the surplus is dropped: with
    // a top threshold of 5000, 5300 XP is stored as 5000.
    balance->SetValue(XPCurrency, ReachedMaxLevel() ? GetXpForLevel(Level()) : newXp);
    _balance = balance;
}

// ---------------------------------------------------------------- levels

std::int32_t GameState::MaxLevel() const { return static_cast<std::int32_t>(_properties->LevelProperties().size()); }

// Levels count from 1 and the table from 0. Levels outside the table are clamped to its ends: with
// 10 levels, asking for level 11 gives the threshold of level 10. Callers rely on this when they
// ask for Level() + 1 at the top. The table must have at least one entry.
std::int64_t GameState::GetXpForLevel(std::int32_t level) const {
    const auto& table = _properties->LevelProperties();
    std::int64_t index = std::clamp<std::int64_t>(static_cast<std::int64_t>(level) - 1, 0,
                                                  static_cast<std::int64_t>(table.size()) - 1);
    return table[static_cast<std::size_t>(index)]->XpNeeded();
}

float GameState::LevelProgress() const {
    if (ReachedMaxLevel()) return 1.0f;
    float current = static_cast<float>(GetXpForLevel(Level()));
    float next = static_cast<float>(GetXpForLevel(Level() + 1));
    // Thresholds that do not rise leave no span to be part of.
    if (!(next > current)) return 1.0f;
    // With thresholds of 100 and 300, 150 XP gives 50 / 200 = 0.25. The clamp below covers a
    // balance outside the two thresholds, as can happen when stored XP meets a changed table.
    float progress = (static_cast<float>(_balance->GetValue(XPCurrency)) - current) / (next - current);
    return std::clamp(progress, 0.0f, 1.0f);
}

std::int64_t GameState::GetRemainingXpForLevel() const {
    // At the highest level both terms are the same once SetBalance has pinned the XP, so the
    // result is 0.
    return GetXpForLevel(Level() + 1) - _balance->GetValue(XPCurrency);
}

CurrenciesPtr GameState::GetLevelReward(std::int32_t level) const {
    const auto& table = _properties->LevelProperties();
    std::int64_t index = std::clamp<std::int64_t>(static_cast<std::int64_t>(level) - 1, 0,
                                                  static_cast<std::int64_t>(table.size()) - 1);
    CurrenciesPtr reward = table[static_cast<std::size_t>(index)]->Reward();
    if (!reward->Contains(CashCurrency)) return reward;
    // The set in the table belongs to the balancing data and is read again on later calls. Writing
    // the multiplied cash into it would multiply it once more each time; a copy keeps 200 cash at
    // a multiplier of 1.5 at 300.
    auto result = std::make_shared<Currencies>(*reward);
    result->SetValue(CashCurrency,
                     MultiplyPrice(reward->GetValue(CashCurrency),
                                   _multipliers.GetMultiplier(MultiplierType::LevelUpCashReward),
                                   RoundingMethod::Nearest));
    return result;
}

// One gain can cross several levels: from level 1, with thresholds of 100 and 300 for levels 2 and
// 3, 350 XP levels up twice. The MaxLevel test is what ends the loop at the top, where
// GetXpForLevel keeps returning the last threshold and LevelUpOnce no longer raises the level.
void GameState::XpGain(std::int64_t newXp) {
    while (Level() < MaxLevel() && newXp >= GetXpForLevel(Level() + 1)) LevelUpOnce();
}

void GameState::LevelUpOnce() {
    if (Level() >= MaxLevel()) {
        Log::Warning("Can't level up because the maximum level has been reached already.");
        return;
    }
    // Uses the level about to be entered, so it has to be read with + 1 before the tracker moves.
    CurrenciesPtr reward = GetLevelReward(Level() + 1);
    std::int32_t oldLevel = Level();
    _levelTracker.Increment(1);
    _gameStats.LevelUp(oldLevel, Level(), _globalPopulation.Value(), _globalHappiness.Value(), _globalJobs.Value(),
                       _totalMinutesPlayed.Value());
    LevelUpEvent.Fire(oldLevel, Level());
    // Only set aside, not paid. This runs inside SetBalance, whose new set is already worked out,
    // so a payment made here would be overwritten when that set is stored.
    _pendingLevelUpReward = _pendingLevelUpReward + reward;
}

void GameState::EarnLevelUpReward(const CurrenciesPtr& reward) {
    EarnCurrencies(reward, CurrenciesEarnedReason::LevelUp, FlyingCurrenciesData(nullptr, 1, 1.0f));
}

void GameState::GiveLevelUpReward(const CurrenciesPtr& reward) {
    if (!reward || reward->IsEmpty()) return;
    // Goes negative when more is asked for than is pending: 100 Cash pending and 150 requested
    // leaves -50, and the 100 is paid instead.
    CurrenciesPtr rest = _pendingLevelUpReward - reward;
    if (rest->ContainsNegative()) {
        Log::Warning(
            "Something has requested to give more rewards for a level up than are currently available. Giving the "
            "remaining level up rewards instead.");
        GiveAllPendingLevelUpReward();
        return;
    }
    EarnLevelUpReward(reward);
    _pendingLevelUpReward = rest;
}

void GameState::GiveAllPendingLevelUpReward() {
    if (_pendingLevelUpReward->IsEmpty()) return;
    CurrenciesPtr pending = _pendingLevelUpReward;
    // Emptied first: a level reached while paying adds to the new set.
    _pendingLevelUpReward = Empty();
    EarnLevelUpReward(pending);
}

// Turns levels into XP in three pieces: the rest of the current level, the whole levels after it
// and a part of the last. With thresholds 0, 100, 300 and 600, at level 1 with 50 XP, 2 levels
// give 100 * 0.5 + (300 - 100) + 300 * 0.5 = 400. That leads to 450 XP, halfway through level 3.
void GameState::EarnLevels(const Decimal& requested) {
    if (requested <= Decimal::Zero) return;
    // Whole levels beyond the table earn nothing, and the cap keeps the
    // level arithmetic inside 32 bits.
    Decimal levels = std::min(requested, Decimal(MaxLevel()));
    // At the highest level this is 1, so nothing falls into the current level, and the clamp in
    // GetXpForLevel makes the other pieces 0. No XP is earned then.
    Decimal progress = Decimal::FromFloat(LevelProgress());
    std::int32_t level = Level();
    auto span = [this](std::int64_t a) {
        auto l = static_cast<std::int32_t>(a);
        return Decimal(GetXpForLevel(l + 1) - GetXpForLevel(l));
    };
    Decimal inCurrent = std::min(Decimal::One - progress, levels);
    Decimal rest = levels - inCurrent;
    std::int64_t whole = Decimal::Floor(rest).ToInt64();
    Decimal fraction = rest - Decimal(whole);
    // The first level that is only partly covered. In the example above it is 1 + 1 + 1 = 3.
    std::int64_t afterWhole = static_cast<std::int64_t>(level) + 1 + whole;
    Decimal xp = span(level) * inCurrent +
                 Decimal(GetXpForLevel(static_cast<std::int32_t>(afterWhole)) - GetXpForLevel(level + 1)) +
                 span(afterWhole) * fraction;
    // Rounded up because the progress has passed through float: a result of 399.99 must not leave
    // the player one point short of a level.
    EarnCurrencies(Currency(XPCurrency, Decimal::Ceiling(xp).ToInt64()), CurrenciesEarnedReason::LevelUpCurrency,
                   FlyingCurrenciesData(nullptr, 1, 1.0f));
}

// Changes no state; the level itself is raised in LevelUpOnce.
void GameState::VisuallyLevelledUp(std::int32_t level) { VisuallyLevelledUpEvent.Fire(level); }

// ---------------------------------------------------------------- play time

Routine GameState::CountTimeRoutine(GameState* self) {
    for (;;) {
        // Real time: not scaled, not sped up by VIP.
        self->CountTime(Time::UnscaledDeltaTime());
        // Hands control back to the runner. The loop has no end of its own, so it is the
        // destructor that stops it.
        co_yield nullptr;
    }
}

void GameState::CountTime(float deltaTime) {
    _secondsTimer += deltaTime;
    _minuteTimerInSeconds += deltaTime;
    // Session seconds move in steps of 11, and listeners are told at that pace instead of on each
    // frame. The remainder carries over: a timer at 11.2 starts again at 0.2.
    if (_secondsTimer > MagicElevenSeconds) {
        _secondsPlayedInThisSession += static_cast<std::int32_t>(MagicElevenSeconds);
        SecondsPlayedChangedEvent.Fire();
        _secondsTimer = std::fmod(_secondsTimer, MagicElevenSeconds);
    }
    if (_minuteTimerInSeconds > 60.0f) {
        MinutePlayed();
        _minuteTimerInSeconds = std::fmod(_minuteTimerInSeconds, 60.0f);
    }
}

void GameState::MinutePlayed() {
    std::int32_t old = _minutesPlayedInThisSession;
    _totalMinutesPlayed.Increment(1);
    _minutesPlayedInThisSession = old + 1;
    // Tests for equality, so a session is counted once, as its fifth minute completes, and not
    // again in later minutes.
    if (_minutesPlayedInThisSession == 5) _totalFiveMinuteSessions.Increment(1);
    _gameStats.MinutePlayed(old, old + 1);
    if (_gameEventSequenceManager) _gameEventSequenceManager->MinutePlayed();
    MinutePlayedEvent.Fire(old, old + 1);
}

// ---------------------------------------------------------------- city totals

void GameState::AddGlobalHappiness(std::int32_t smiles) { _globalHappiness.Increment(smiles); }
void GameState::AddGlobalHousing(std::int32_t room) { _globalHousing.Increment(room); }
void GameState::AddGlobalJobs(std::int32_t jobs) { _globalJobs.Increment(jobs); }

void GameState::AddGlobalPopulation(std::int32_t pop) {
    // Population and employees also feed an analytics accumulator; the other three totals are only
    // incremented.
    AddToAccumulator(_globalPopulation, pop, _populationAbsDelta, &Analytics::PopulationReached);
}

void GameState::AddGlobalEmployees(std::int32_t emp) {
    AddToAccumulator(_globalEmployees, emp, _employeesAbsDelta, &Analytics::EmployeesReached);
}

// Adds up movement in both directions: +15 and then -12 make 27, which passes the threshold of 25
// and is reported, although the total rose by only 3. Exactly 25 does not report yet. The
// accumulators are stored, so movement carries over between sessions.
void GameState::AddToAccumulator(TrackedIntProperty& total, std::int32_t delta, std::int32_t& accumulator,
                                 void (*report)(std::int32_t)) {
    std::int64_t before = total.Value();
    total.Increment(delta);
    // Measured from the total before and after, so what counts is the change that really took
    // place. The subtraction is done in 64 bits because two 32-bit values can lie further apart
    // than 32 bits can hold.
    accumulator += static_cast<std::int32_t>(std::llabs(static_cast<std::int64_t>(total.Value()) - before));
    if (accumulator > AnalyticsPopulationEmployeesThreshold) {
        report(total.Value());
        accumulator = 0;
    }
}

// Treats the stored island states as the truth and moves the global totals to their sum.
void GameState::CheckGlobalValues() {
    // Without loaded storage the sums would all be 0, and the totals would be wrongly corrected
    // down to that.
    if (!StorageController::IsLoaded()) return;
    StorageDictionary root = StorageController::GameRoot();
    std::int64_t happiness = 0, housing = 0, population = 0, jobs = 0, employees = 0;
    for (IslandId id : IslandExtensions::AllIslandIds()) {
        if (!IslandExtensions::IsValid(id)) continue;
        std::string islandKey = EnumNames<IslandId>::Name(id);
        // Reading only: islands never visited keep no dictionary.
        if (!root.Contains(islandKey)) continue;
        StorageDictionary island = root.GetStorageDict(islandKey);
        if (!island.Contains(IslandStateKey)) continue;
        StorageDictionary state = island.GetStorageDict(IslandStateKey);
        happiness += state.Get<std::int32_t>("Happiness", 0);
        housing += state.Get<std::int32_t>("Housing", 0);
        population += state.Get<std::int32_t>("Population", 0);
        jobs += state.Get<std::int32_t>("Jobs", 0);
        employees += state.Get<std::int32_t>("Employees", 0);
    }
    // Corrects through the Add methods instead of setting a value: a total of 120 against a sum of
    // 100 adds -20. For population and employees the correction therefore counts towards the
    // analytics accumulator as well.
    auto check = [](const TrackedIntProperty& total, std::int64_t sum, const char* format, auto add) {
        auto target = static_cast<std::int32_t>(sum);
        if (total.Value() == target) return;
        Log::Warning(Fmt(format, total.Value(), target));
        add(static_cast<std::int32_t>(static_cast<std::int64_t>(target) - total.Value()));
    };
    check(_globalHappiness, happiness, "GlobalHappiness {0} does not match sum of (island) happiness {1}.",
          [this](std::int32_t d) { AddGlobalHappiness(d); });
    check(_globalHousing, housing, "GlobalHousing {0} does not match sum of (island) housing {1}.",
          [this](std::int32_t d) { AddGlobalHousing(d); });
    check(_globalPopulation, population, "GlobalPopulation {0} does not match sum of (island) population {1}.",
          [this](std::int32_t d) { AddGlobalPopulation(d); });
    check(_globalJobs, jobs, "GlobalJobs {0} does not match sum of (island) jobs {1}.",
          [this](std::int32_t d) { AddGlobalJobs(d); });
    check(_globalEmployees, employees, "GlobalEmployees {0} does not match sum of (island) employees {1}.",
          [this](std::int32_t d) { AddGlobalEmployees(d); });
}

// ---------------------------------------------------------------- update popup

void GameState::ShowUpdate() {
    double now = Timing::UtcNow();
    // Both conditions must hold to stay quiet, so a different build version shows the popup at
    // once, however recent the last one was.
    if (_shownUpdatePopupVersion == KorvGameVersion::BuildVersion &&
        now - _shownUpdatePopupTimestamp < UpdatePopupIntervalSeconds)
        return;
    // Noted at the request, not when the player answers. Both values are stored fields, so the
    // waiting time also holds after a restart.
    _shownUpdatePopupVersion = KorvGameVersion::BuildVersion;
    _shownUpdatePopupTimestamp = now;
    auto request = GenericPopupRequest::Create("update_available", false);
    request->SetDismissable(false)
        .SetTexts(Localization::Key("update_available"), Localization::Key("update_older_version"))
        .SetGreenButton(Localization::Key("update_go"), nullptr,
                        [] { Platform::UrlOpener::OpenURL(Platform::UrlOpener::StorePageUrl()); })
        .SetRedButton(Localization::Key("not_now"));
    _popupManager.RequestSinglePopup(request);
}

// ---------------------------------------------------------------- storage

// The stored keys after "DiamondKeysEnabled" (settled by hand: it depends on
// the flags), in the order they are written.
const StoredFields<GameState>& GameState::Fields() {
    // Built once, on first use, and shared by all instances, since it holds member pointers and
    // not values. Loading and saving walk the same table, so a new stored field needs one entry
    // here; renaming a key would cut it off from values already saved.
    static const StoredFields<GameState> fields{
        StoredTracked(LevelKey, &GameState::_levelTracker, 1),
        StoredCurrencies(BalanceKey, &GameState::_balance),
        StoredCurrencies(CurrenciesEarnedKey, &GameState::_currenciesEarned),
        StoredCurrencies(CurrenciesSpentKey, &GameState::_currenciesSpent),
        StoredCurrencies(LevelUpRewardKey, &GameState::_pendingLevelUpReward),
        StoredTracked(TotalMinutesPlayedKey, &GameState::_totalMinutesPlayed, 0),
        StoredTracked(TotalFiveMinuteSessionsKey, &GameState::_totalFiveMinuteSessions, 0),
        StoredTracked(GlobalHappinessKey, &GameState::_globalHappiness, 0),
        StoredTracked(GlobalPopulationKey, &GameState::_globalPopulation, 0),
        StoredTracked(GlobalHousingKey, &GameState::_globalHousing, 0),
        StoredTracked(GlobalEmployeesKey, &GameState::_globalEmployees, 0),
        StoredTracked(GlobalJobsKey, &GameState::_globalJobs, 0),
        Stored(PopulationAbsDeltaKey, &GameState::_populationAbsDelta, 0),
        Stored(EmployeesAbsDeltaKey, &GameState::_employeesAbsDelta, 0),
        Stored(ShownUpdatePopupVersionKey, &GameState::_shownUpdatePopupVersion, std::string()),
        Stored(ShownUpdatePopupTimestampKey, &GameState::_shownUpdatePopupTimestamp, 0.0),
    };
    return fields;
}

StorageDictionary GameState::Serialize() const {
    // Written by hand to match the constructor, which reads it apart from the table. Session
    // counters, the running timers and the first-session mark are not saved and start afresh with
    // each new object.
    _storage.Set(DiamondKeysEnabledKey, _diamondKeysEnabled);
    Fields().Write(*this, _storage);
    return _storage;
}

}  // namespace Korv
