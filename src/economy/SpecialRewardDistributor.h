#pragma once
// Some currency names stand for items, not balances: treasure chests,
// cranes, level-ups, weekly-challenge score. Whenever currencies are
// earned, the distributor takes each such currency straight back out of
// the balance and grants the item instead.
#include <cstdint>
#include <functional>
#include <string_view>

#include "chests/types/TreasureChestType.h"
#include "core/Decimal.h"
#include "core/Event.h"
#include "economy/money/Currency.h"

namespace Korv {

class GameState;

// How the items reach the features that keep them (the chests, the cranes,
// the weekly challenge); the composition root sets them. An unset one grants
// nothing.
struct SpecialRewardGrants {
    std::function<void(TreasureChestType type, std::int64_t amount, bool isVIP, bool hasBonusLandmarkChance)>
        TreasureChests;
    std::function<void(std::int32_t amount)> Cranes;
    std::function<void(std::int64_t amount)> WeeklyChallengesEventScore;
};

class SpecialRewardDistributor {
public:
    // Converts what a loaded balance still holds at once.
    SpecialRewardDistributor(GameState& gameState, SpecialRewardGrants grants);
    ~SpecialRewardDistributor();
    SpecialRewardDistributor(const SpecialRewardDistributor&) = delete;
    SpecialRewardDistributor& operator=(const SpecialRewardDistributor&) = delete;

    void EarnTreasureChests(TreasureChestType type, std::int64_t amount, bool isVIP, bool hasBonusLandmarkChance);
    void EarnCranes(std::int32_t amount);
    void EarnLevelUps(const Decimal& amount);
    void EarnWeeklyChallengesEventScore(std::int64_t amount);

private:
    void ParseCurrencies(const CurrenciesPtr& currencies);
    using GrantFunction = void (*)(SpecialRewardDistributor&, std::int64_t amount);
    // The grant a special currency name stands for; null for any other name.
    static GrantFunction GrantOf(std::string_view currencyName);

    GameState& _gameState;
    SpecialRewardGrants _grants;
    EventToken _earnedToken = 0;
};

}  // namespace Korv
