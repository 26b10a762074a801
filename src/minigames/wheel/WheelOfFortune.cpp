/*
 * Deals the wheel's segments, sells spins and holds the won reward until it is collected. A deal
 * picks a streak, converts, scales and multiplies its currencies and replaces the current rewards.
 * A paid spin draws one segment into the pending reward; collecting grants it and deals again.
 * While a reward is pending, no other spin is paid for and a change of the presents event deals
 * nothing, so a saved spin can be replayed onto the segment it was won on.
 */
#include "minigames/WheelOfFortune.h"

#include <cmath>
#include <utility>

#include "analytics/GameEventSequenceManager.h"
#include "backend/WebService.h"
#include "core/Log.h"
#include "core/ParsingUtility.h"
#include "core/Random.h"
#include "core/storage/KeptAside.h"
#include "economy/GameState.h"
#include "economy/Multipliers.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "minigames/WheelOfFortuneProperties.h"
#include "minigames/WheelOfFortuneStreakProperties.h"

namespace Korv {

// ---- WheelOfFortuneReward ----

WheelOfFortuneReward::WheelOfFortuneReward(std::int32_t index, CurrenciesPtr reward)
    : _index(index), _reward(reward ? std::move(reward) : std::make_shared<Currencies>()) {}

// A missing index reads as 0 and a missing reward as empty currencies, which the popup shows as a
// losing spin.
WheelOfFortuneReward::WheelOfFortuneReward(const StorageDictionary& storage) {
    _index = KeptAside::ReadOrKeepAside(storage, IndexKey, [&] { return storage.Get<std::int32_t>(IndexKey, 0); });
    _reward = KeptAside::ReadOrKeepAside(storage, RewardKey, [&] {
        if (!storage.Contains(RewardKey)) return std::make_shared<Currencies>();
        return std::make_shared<Currencies>(storage.GetStorageDict(RewardKey));
    });
}

StorageDictionary WheelOfFortuneReward::Serialize() const {
    StorageDictionary storage;
    storage.Set(IndexKey, _index);
    storage.Set(RewardKey, _reward->Serialize());
    return storage;
}

// ---- WheelOfFortuneRewards ----

WheelOfFortuneRewards::WheelOfFortuneRewards(const std::vector<CurrenciesPtr>& rewards, const Multipliers& multipliers,
                                             bool tokenRewardEnabled) {
    // The multiplier is applied when the segments are dealt, so the wheel shows the multiplied XP
    // and a later change leaves dealt segments as they are.
    const Decimal xp = multipliers.GetMultiplier(MultiplierType::XP);
    _rewards.reserve(rewards.size());
    for (const CurrenciesPtr& segment : rewards) {
        // Without tokens the whole segment is lost, not only its tokens.
        CurrenciesPtr copy = !tokenRewardEnabled && segment->Contains(TokenCurrency)
                                 ? std::make_shared<Currencies>()
                                 : std::make_shared<Currencies>(*segment);
        // A segment left without currencies is still added as a losing one, so the positions and
        // the segment count match the dealt streak.
        _rewards.push_back(copy->Multiply(XPCurrency, xp)->WithoutEmpty());
    }
}

WheelOfFortuneRewards::WheelOfFortuneRewards(const StorageDictionary& storage) {
    // Each stored entry gives exactly one segment, even a null or damaged one, because the pending
    // reward's index counts positions in this list.
    for (const MapPtr& map : storage.GetList<MapPtr>(RewardsKey)) {
        CurrenciesPtr segment;
        try {
            segment = map ? std::make_shared<Currencies>(StorageDictionary(map)) : std::make_shared<Currencies>();
        } catch (const std::exception& e) {
            // One damaged segment costs only itself: it reads as a losing one.
            Log::Error(std::string("A stored wheel of fortune segment could not be read: ") + e.what());
            segment = std::make_shared<Currencies>();
        }
        _rewards.push_back(std::move(segment));
    }
}

// Each segment has the same chance: the upper bound is exclusive, so 8 segments give an index from
// 0 to 7. The result shares the segment's currencies instead of copying them, and a wheel without
// segments gives nullopt.
std::optional<WheelOfFortuneReward> WheelOfFortuneRewards::GetReward() const {
    if (_rewards.empty()) return std::nullopt;
    const int index = Random::Range(0, static_cast<int>(_rewards.size()));
    return WheelOfFortuneReward(index, _rewards[static_cast<std::size_t>(index)]);
}

StorageDictionary WheelOfFortuneRewards::Serialize() const {
    StorageDictionary storage;
    storage.Set(RewardsKey, _rewards, [](const CurrenciesPtr& c) { return c->Serialize(); });
    return storage;
}

// ---- WheelOfFortune ----

WheelOfFortune::WheelOfFortune(StorageDictionary storage, WebService& webService, GameState& gameState,
                               const WheelOfFortuneProperties& properties,
                               GameEventSequenceManager& gameEventSequenceManager,
                               PresentsEventManager& presentsEventManager,
                               LiveOpsEventQueryManager& liveOpsEventQueryManager)
    : _storage(std::move(storage)),
      _webService(webService),
      _gameState(gameState),
      _properties(properties),
      _gameEventSequenceManager(gameEventSequenceManager),
      _presentsEventManager(presentsEventManager),
      _liveOpsEventQueryManager(liveOpsEventQueryManager) {
    _pullSubscription = _webService.PullRequestCompletedEvent.Subscribe(
        [this](const WebService::PropertiesMap& p) { OnPullRequestCompleted(p); });
    // Takes the token switch from the properties already at hand, because the deal below depends
    // on it; the subscription brings later pulls.
    OnPullRequestCompleted(_webService.Properties());

    _currentRewards = KeptAside::ReadOrKeepAside(_storage, CurrentRewardsKey, [&] {
        if (!_storage.Contains(CurrentRewardsKey)) return std::shared_ptr<WheelOfFortuneRewards>();
        return std::make_shared<WheelOfFortuneRewards>(_storage.GetStorageDict(CurrentRewardsKey));
    });
    // Remembered for PlacePendingReward: after a fresh deal the stored reward's segment holds
    // something else, even if its index is in range.
    const bool dealtAnew = !_currentRewards;
    if (dealtAnew) _currentRewards = GetRandomRewards();
    // The lambda fills _pendingReward itself; the 0 it returns only gives the helper a value.
    KeptAside::ReadOrKeepAside(_storage, PendingRewardKey, [&] {
        if (_storage.Contains(PendingRewardKey))
            _pendingReward.emplace(_storage.GetStorageDict(PendingRewardKey));
        return 0;
    });
    PlacePendingReward(dealtAnew);

    _presentsSubscription = _presentsEventManager.StateChangedEvent.Subscribe(
        [this](PresentsEvent::State previous, PresentsEvent::State next) { OnPresentsEventStateChanged(previous, next); });
    // Stored segments may date from another state of the presents event or the diamond keys, so
    // they are checked once the pending reward is known.
    ValidateRewards();
}

WheelOfFortune::~WheelOfFortune() = default;

Currency WheelOfFortune::NormalCost() const { return _properties.NormalPrice(); }
Currency WheelOfFortune::PremiumCost() const { return _properties.PremiumPrice(); }
bool WheelOfFortune::CanAffordNormalCost() const { return _gameState.CanAfford(NormalCost()); }

// A changed switch counts from the next deal; segments already on the wheel keep their tokens.
void WheelOfFortune::OnPullRequestCompleted(const std::unordered_map<std::string, std::string>& properties) {
    _tokenRewardEnabled = ParsingUtility::Get(properties, TokenRewardEnabledServerKey, true);
}

// Presents streaks need both the property switch and a running event. They are dealt in their
// configured order, while normal streaks are shuffled.
std::shared_ptr<WheelOfFortuneRewards> WheelOfFortune::GetRandomRewards() const {
    const bool presents =
        _properties.PresentsEnabled() && _presentsEventManager.CurrentState() == PresentsEvent::State::Enabled;
    const auto& streaks = presents ? _properties.PresentEventStreaks() : _properties.Streaks();
    if (streaks.empty()) {
        // Nothing to deal from: the wheel stays without segments and cannot be played.
        Log::Error(presents ? "The wheel of fortune has no present event streak to deal."
                            : "The wheel of fortune has no streak to deal.");
        return std::make_shared<WheelOfFortuneRewards>(std::vector<CurrenciesPtr>{}, _webService.Multipliers(),
                                                       _tokenRewardEnabled);
    }
    const auto& streak = *streaks[static_cast<std::size_t>(Random::Range(0, static_cast<int>(streaks.size())))];
    std::vector<CurrenciesPtr> segments = streak.Rewards();
    if (segments.empty()) Log::Error("The wheel of fortune dealt the streak " + streak.BaseKey() + ", which has no segments.");
    if (!presents) {
        // Shuffles from the back: each step swaps the last open place with a random one at or
        // before it. With 8 segments the first swap picks from 0 to 7, the last from 0 to 1.
        for (std::size_t n = segments.size(); n >= 2; --n)
            std::swap(segments[n - 1], segments[static_cast<std::size_t>(Random::Range(0, static_cast<int>(n)))]);
    }
    return ProcessRewards(segments);
}

std::shared_ptr<WheelOfFortuneRewards> WheelOfFortune::ProcessRewards(const std::vector<CurrenciesPtr>& rewards) const {
    std::vector<CurrenciesPtr> segments;
    segments.reserve(rewards.size());
    for (const CurrenciesPtr& segment : rewards) {
        if (_gameState.DiamondKeysEnabled()) {
            segments.push_back(segment);
            continue;
        }
        // Two currencies of a segment can end up under one name after the conversion, so amounts
        // are added: 5 already there and 2 converted make 7.
        auto converted = std::make_shared<Currencies>();
        for (int i = 0; i < segment->KeyCount(); ++i) {
            const Currency c = _gameState.ConvertDiamondKeyCurrency(segment->GetCurrency(i));
            converted->SetValue(*c.Name, converted->GetValue(*c.Name) + c.Value);
        }
        segments.push_back(std::move(converted));
    }
    // Scaling comes after the key conversion, so a converted currency is scaled by the data of its
    // new name.
    if (_properties.UseExponential() || _properties.UseLogarithmic()) segments = ScaleRewards(segments);
    return std::make_shared<WheelOfFortuneRewards>(segments, _webService.Multipliers(), _tokenRewardEnabled);
}

std::vector<CurrenciesPtr> WheelOfFortune::ScaleRewards(const std::vector<CurrenciesPtr>& rewards) const {
    std::vector<CurrenciesPtr> scaled;
    scaled.reserve(rewards.size());
    for (const CurrenciesPtr& segment : rewards) {
        auto out = std::make_shared<Currencies>();
        for (int i = 0; i < segment->KeyCount(); ++i) {
            const Currency c = segment->GetCurrency(i);
            const WheelOfFortuneCurrencyData data = _properties.GetCurrencyData(*c.Name);
            const Decimal m = GetScalarForCurrency(data);
            // The scale enters twice (here and in the scalar): the balancing is tuned to that.
            const Decimal factor = data.ScaleMultiplier() > Decimal::Zero ? data.ScaleMultiplier() * m : Decimal::One;
            // With a multiplier of 2 and a level scalar of 1 the factor is 2 * 2 * 1 = 4, so 10
            // becomes 40, and an offset of 5 makes it 45. The cap comes last and so covers the
            // offset too; a cap below 1 is not applied.
            Currency amount = c * factor;
            amount = amount + data.Offset();
            if (data.Cap() >= 1) amount = amount.MinValue(data.Cap());
            out->SetValue(*c.Name, out->GetValue(*c.Name) + amount.Value);
        }
        scaled.push_back(std::move(out));
    }
    return scaled;
}

// Returns the multiplier times a level curve, or 1 when the multiplier is not positive. The
// exponential curve wins if both switches are on.
Decimal WheelOfFortune::GetScalarForCurrency(const WheelOfFortuneCurrencyData& currencyData) const {
    if (!(currencyData.ScaleMultiplier() > Decimal::Zero)) return Decimal::One;
    const std::int32_t level = _gameState.Level();
    float scalar;
    if (_properties.UseExponential()) {
        // Level 10 with a power of 0.1 gives an exponent of 1 and a scalar of about 2.718.
        const float x = (Decimal(level) * currencyData.Power()).ToFloat();
        scalar = std::exp(x);
    } else {
        // Level 1 gives 1 + 0 = 1, so the logarithmic curve starts at the plain multiplier.
        scalar = 1.0f + std::log(static_cast<float>(level));
    }
    // Kept to a float's 7 digits, as the balancing was tuned with.
    return currencyData.ScaleMultiplier() * Decimal::FromFloat(scalar);
}

// The new segments are in place before the event fires, because the popup redraws from
// CurrentRewards in its handler.
void WheelOfFortune::Deal() {
    _currentRewards = GetRandomRewards();
    RewardsDealtEvent.Fire();
}

// Makes the pending reward and the segment at its index agree, so that a replayed spin lands on
// what was won. It does nothing without a pending reward or without segments.
void WheelOfFortune::PlacePendingReward(bool segmentsDealtAnew) {
    const auto count = static_cast<std::int32_t>(_currentRewards->Rewards().size());
    if (!_pendingReward || count == 0) return;
    const std::int32_t stored = _pendingReward->Index();
    // Wraps the index into the range, negative ones too: with 8 segments, 9 becomes 1, and -1
    // becomes -1 + 8 = 7.
    const std::int32_t index = ((stored % count) + count) % count;
    if (!segmentsDealtAnew && index == stored) return;
    Log::Error("The wheel of fortune's waiting reward was off its segments; it goes back on segment " +
               std::to_string(index) + ".");
    const CurrenciesPtr reward = _pendingReward->Reward();
    _pendingReward.emplace(index, reward);
    _currentRewards->SetReward(static_cast<std::size_t>(index), reward);
}

void WheelOfFortune::ValidateRewards() {
    // A won segment must still be on the wheel when a reopened popup replays
    // the spin onto it: no re-deal until it is collected (the collect deals).
    if (_pendingReward) return;
    // Either mismatch is enough, and one deal settles both, since it reads the current key and
    // event states.
    if (ValidateDiamondKeyRewards() || ValidatePresentsEventRewards()) Deal();
}

// Segments dealt while diamond keys were enabled are stale once they are disabled; the reverse
// case keeps its segments.
bool WheelOfFortune::ValidateDiamondKeyRewards() const {
    if (_gameState.DiamondKeysEnabled()) return false;
    for (const CurrenciesPtr& segment : _currentRewards->Rewards())
        if (segment->Contains(GameState::DiamondKeyCurrency)) return true;
    return false;
}

bool WheelOfFortune::ValidatePresentsEventRewards() const {
    bool hasPresent = false;
    for (const CurrenciesPtr& segment : _currentRewards->Rewards())
        hasPresent = hasPresent || segment->Contains(GameState::PresentCurrency);
    const bool eventOn =
        _properties.PresentsEnabled() && _presentsEventManager.CurrentState() == PresentsEvent::State::Enabled;
    // Stale in both directions: presents left on the wheel after the event, or none on it while
    // the event runs.
    return hasPresent != eventOn;
}

void WheelOfFortune::NormalSpin() { PaySpin(NormalCost()); }
void WheelOfFortune::PremiumSpin() { PaySpin(PremiumCost()); }

// A second click while a reward waits costs nothing, because the pending reward is checked before
// any currency is spent.
void WheelOfFortune::PaySpin(const Currency& price) {
    if (_pendingReward) return;
    if (!HasSegments()) {
        // A wheel without segments has nothing to land on: the player keeps the price.
        Log::Error("The wheel of fortune has no segments to spin.");
        return;
    }
    _gameState.SpendCurrencies(price, CurrenciesSpentReason::WheelOfFortune,
                               [this](bool success, CurrenciesPtr spent, StorePurchasePtr) {
                                   // The segment is drawn only after the payment succeeded, so a
                                   // failed purchase leaves the wheel untouched.
                                   if (success) Spin(spent);
                               });
}

// The pending reward is set before the event fires, so listeners can already read it.
// Dereferencing it relies on PaySpin's check that there are segments.
void WheelOfFortune::Spin(const CurrenciesPtr& spent) {
    _pendingReward = _currentRewards->GetReward();
    _gameEventSequenceManager.LogEvent(SpinSequenceStep, {});
    WheelSpunEvent.Fire(spent, _pendingReward->Reward(), _pendingReward->Index());
}

// The live-ops XP multiplier is read at collect time and comes on top of the one applied at the
// deal.
void WheelOfFortune::CollectReward(const void* earnSource) {
    if (!_pendingReward) return;
    const Decimal mult = _liveOpsEventQueryManager.GetXPMultiplier();
    const CurrenciesPtr reward = _pendingReward->Reward()->Multiply(WheelOfFortuneRewards::XPCurrency, mult);
    const bool hasXP = reward->Contains(WheelOfFortuneRewards::XPCurrency);
    // The count is a whole number, so a multiplier of 2.5 gives 3 here while the float keeps 2.5.
    // Without XP in the reward both stay 1.
    const FlyingCurrenciesData flying(earnSource, hasXP ? static_cast<std::int32_t>(std::lround(mult.ToFloat())) : 1,
                                      hasXP ? mult.ToFloat() : 1.0f);
    _gameState.EarnCurrencies(reward, CurrenciesEarnedReason::WheelOfFortune, flying);
    // Cleared before the deal, so listeners of the deal see a wheel ready to spin. This deal also
    // makes up for any re-deal held back while the reward was waiting.
    _pendingReward.reset();
    Deal();
}

// The passed states are ignored; validation compares the segments with the manager's current
// state.
void WheelOfFortune::OnPresentsEventStateChanged(PresentsEvent::State, PresentsEvent::State) { ValidateRewards(); }

// Both subscriptions capture this wheel, so they are dropped here; afterwards neither pulls nor
// event changes reach it.
void WheelOfFortune::Release() {
    _pullSubscription.Reset();
    _presentsSubscription.Reset();
}

// Writes into the dictionary the wheel was loaded from. Absent values are removed, since a key
// left behind would bring a collected reward back at the next load.
StorageDictionary WheelOfFortune::Serialize() const {
    if (_currentRewards) {
        _storage.Set(CurrentRewardsKey, *_currentRewards);
    } else {
        _storage.Remove(CurrentRewardsKey);
    }
    if (_pendingReward) {
        _storage.Set(PendingRewardKey, *_pendingReward);
    } else {
        _storage.Remove(PendingRewardKey);
    }
    return _storage;
}

}  // namespace Korv
