#pragma once
// The wheel of fortune: a paid spin lands uniformly on one of the dealt
// segments; the won segment waits (saved) until it is collected, and every
// collect deals a fresh set. Segments come from the balancing streaks, scaled
// with the level, filtered and multiplied by the server's switches.
// Declared here so the features below the wheel (the tutorials, the HUD)
// can name it; its workings, which pay through the game state, live in
// minigames/wheel.
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <string>
#include <vector>

#include "core/Decimal.h"
#include "core/Event.h"
#include "core/storage/StorageDictionary.h"
#include "economy/money/Currency.h"
#include "minigames/PresentsEventManager.h"

namespace Korv {

class GameEventSequenceManager;
class GameState;
class LiveOpsEventQueryManager;
class Multipliers;
class WebService;
class WheelOfFortuneCurrencyData;
class WheelOfFortuneProperties;

// One won segment: its index on the wheel and what it holds.
class WheelOfFortuneReward : public IStorable {
public:
    static constexpr const char* IndexKey = "Index";
    static constexpr const char* RewardKey = "Reward";

    WheelOfFortuneReward(std::int32_t index, CurrenciesPtr reward);
    // A damaged "Reward" reads as nothing, kept aside.
    explicit WheelOfFortuneReward(const StorageDictionary& storage);

    std::int32_t Index() const { return _index; }
    const CurrenciesPtr& Reward() const { return _reward; }
    StorageDictionary Serialize() const override;

private:
    std::int32_t _index = 0;
    CurrenciesPtr _reward;
};

// The segments on the wheel, index 0 first.
class WheelOfFortuneRewards : public IStorable {
public:
    static constexpr const char* RewardsKey = "Rewards";
    static constexpr const char* TokenCurrency = "Token";
    static constexpr const char* XPCurrency = "XP";

    // With tokens switched off a segment holding tokens is emptied whole;
    // XP is multiplied by the server's XP multiplier; zero entries dropped.
    WheelOfFortuneRewards(const std::vector<CurrenciesPtr>& rewards, const Multipliers& multipliers,
                          bool tokenRewardEnabled);
    // A damaged segment reads as an empty one.
    explicit WheelOfFortuneRewards(const StorageDictionary& storage);

    const std::vector<CurrenciesPtr>& Rewards() const { return _rewards; }
    // A uniform draw over every segment, losing ones included; none on an empty wheel.
    std::optional<WheelOfFortuneReward> GetReward() const;
    // Puts a segment's content in place (index within the wheel).
    void SetReward(std::size_t index, CurrenciesPtr reward) { _rewards.at(index) = std::move(reward); }
    StorageDictionary Serialize() const override;

private:
    std::vector<CurrenciesPtr> _rewards;
};

class WheelOfFortune : public IStorable {
public:
    static constexpr const char* CurrentRewardsKey = "CurrentRewards";
    static constexpr const char* PendingRewardKey = "PendingReward";
    static constexpr const char* TokenRewardEnabledServerKey = "wheel_of_fortune_token_reward_enabled";
    static constexpr const char* SpinSequenceStep = "fortune_spinner";

    WheelOfFortune(StorageDictionary storage, WebService& webService, GameState& gameState,
                   const WheelOfFortuneProperties& properties, GameEventSequenceManager& gameEventSequenceManager,
                   PresentsEventManager& presentsEventManager, LiveOpsEventQueryManager& liveOpsEventQueryManager);
    ~WheelOfFortune() override;
    WheelOfFortune(const WheelOfFortune&) = delete;
    WheelOfFortune& operator=(const WheelOfFortune&) = delete;

    // Spent, earned, index of the landed segment.
    Event<CurrenciesPtr, CurrenciesPtr, std::int32_t> WheelSpunEvent;
    // After every deal of new segments (a collect, the presents event or
    // diamond keys coming or going): a popup waiting for a spin redraws.
    Event<> RewardsDealtEvent;

    // Never null once built (empty only when the balancing holds no usable streak).
    const WheelOfFortuneRewards& CurrentRewards() const { return *_currentRewards; }
    const std::optional<WheelOfFortuneReward>& PendingReward() const { return _pendingReward; }
    Currency NormalCost() const;
    Currency PremiumCost() const;
    bool CanAffordNormalCost() const;
    // The wheel can be spun: it has segments to land on.
    bool HasSegments() const { return !_currentRewards->Rewards().empty(); }

    // Pay and spin; nothing while a reward is pending or when the spend fails.
    void NormalSpin();
    void PremiumSpin();
    // Grants the pending reward (XP times the running extra-XP event) with
    // its icons flying from earnSource, then deals new segments.
    void CollectReward(const void* earnSource);

    void Release();
    StorageDictionary Serialize() const override;

    // The level scalar of a currency (s x the level function when s > 0, else 1).
    Decimal GetScalarForCurrency(const WheelOfFortuneCurrencyData& currencyData) const;

private:
    void OnPullRequestCompleted(const std::unordered_map<std::string, std::string>& properties);
    std::shared_ptr<WheelOfFortuneRewards> GetRandomRewards() const;
    std::shared_ptr<WheelOfFortuneRewards> ProcessRewards(const std::vector<CurrenciesPtr>& rewards) const;
    std::vector<CurrenciesPtr> ScaleRewards(const std::vector<CurrenciesPtr>& rewards) const;
    void Deal();
    void ValidateRewards();
    // A waiting reward whose segments were lost or whose index is off the
    // wheel goes back on its segment, so the popup lands on what collect pays.
    void PlacePendingReward(bool segmentsDealtAnew);
    bool ValidateDiamondKeyRewards() const;
    bool ValidatePresentsEventRewards() const;
    void PaySpin(const Currency& price);
    void Spin(const CurrenciesPtr& spent);
    void OnPresentsEventStateChanged(PresentsEvent::State previousState, PresentsEvent::State newState);

    StorageDictionary _storage;
    WebService& _webService;
    GameState& _gameState;
    const WheelOfFortuneProperties& _properties;
    GameEventSequenceManager& _gameEventSequenceManager;
    PresentsEventManager& _presentsEventManager;
    LiveOpsEventQueryManager& _liveOpsEventQueryManager;
    bool _tokenRewardEnabled = true;
    std::shared_ptr<WheelOfFortuneRewards> _currentRewards;
    std::optional<WheelOfFortuneReward> _pendingReward;
    Subscription _pullSubscription;
    Subscription _presentsSubscription;
};

}  // namespace Korv
