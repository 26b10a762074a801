/*
 * Turns special currencies into items in three steps: look the name up in a fixed table, spend the
 * amount from the game state, and run the grant found once the spend reports success. The same
 * path serves the balance present at construction and each later earn event. Chests, cranes and
 * weekly score go out through the injected functions, while level-ups go straight back to the game
 * state.
 */
#include "economy/SpecialRewardDistributor.h"

#include <limits>
#include <string>
#include <unordered_map>
#include <utility>

#include "core/Log.h"
#include "core/StringFormat.h"
#include "economy/GameState.h"

namespace Korv {

SpecialRewardDistributor::SpecialRewardDistributor(GameState& gameState, SpecialRewardGrants grants)
    : _gameState(gameState), _grants(std::move(grants)) {
    // Subscribed before the balance is parsed, so anything a grant earns during that first pass is
    // converted too.
    _earnedToken = _gameState.CurrenciesEarnedEvent.Add(
        [this](CurrenciesPtr earned, CurrenciesEarnedReason) { ParseCurrencies(earned); });
    ParseCurrencies(_gameState.Balance());
}

// The handler holds a bare this, so it has to leave the event before the object goes. The game
// state must therefore outlive the distributor.
SpecialRewardDistributor::~SpecialRewardDistributor() { _gameState.CurrenciesEarnedEvent.Remove(_earnedToken); }

SpecialRewardDistributor::GrantFunction SpecialRewardDistributor::GrantOf(std::string_view currencyName) {
    using D = SpecialRewardDistributor;
    // The lambdas capture nothing, which lets them convert to plain function pointers; the
    // distributor is passed in at the call. The string_view keys point at literals, so they stay
    // valid as long as the table.
    static const std::unordered_map<std::string_view, GrantFunction> grants{
        {"WoodenTreasureChest", [](D& d, std::int64_t n) { d.EarnTreasureChests(TreasureChestType::Wooden, n, false, false); }},
        {"SilverTreasureChest", [](D& d, std::int64_t n) { d.EarnTreasureChests(TreasureChestType::Silver, n, false, false); }},
        {"GoldTreasureChest", [](D& d, std::int64_t n) { d.EarnTreasureChests(TreasureChestType::Gold, n, false, false); }},
        {"PlatinumTreasureChest", [](D& d, std::int64_t n) { d.EarnTreasureChests(TreasureChestType::Platinum, n, false, false); }},
        {"VIPSilverTreasureChest", [](D& d, std::int64_t n) { d.EarnTreasureChests(TreasureChestType::Silver, n, true, false); }},
        {"VIPPlatinumTreasureChest", [](D& d, std::int64_t n) { d.EarnTreasureChests(TreasureChestType::Platinum, n, true, false); }},
        {"GoldTreasureChestBonusLandmarkChance", [](D& d, std::int64_t n) { d.EarnTreasureChests(TreasureChestType::Gold, n, false, true); }},
        {"PlatinumTreasureChestBonusLandmarkChance", [](D& d, std::int64_t n) { d.EarnTreasureChests(TreasureChestType::Platinum, n, false, true); }},
        {"Crane",
         [](D& d, std::int64_t n) {
             // A 32-bit count would wrap and grant a wrong number of cranes.
             if (n > std::numeric_limits<std::int32_t>::max()) {
                 Log::Error(Fmt("[SpecialRewardDistributor] A reward of {0} cranes is beyond any crane count; no cranes "
                                "were added.",
                                n));
                 return;
             }
             d.EarnCranes(static_cast<std::int32_t>(n));
         }},
        {"LevelUp", [](D& d, std::int64_t n) { d.EarnLevelUps(Decimal(static_cast<long long>(n))); }},
        {"WeeklyChallengeEventScore", [](D& d, std::int64_t n) { d.EarnWeeklyChallengesEventScore(n); }},
    };
    // The match is exact, case included. Ordinary currencies such as cash end here with null and
    // stay in the balance.
    auto it = grants.find(currencyName);
    return it == grants.end() ? nullptr : it->second;
}

// For example, earning 100 of an ordinary currency and 2 "Crane" leaves the 100 alone, spends the
// 2 and then calls EarnCranes(2).
void SpecialRewardDistributor::ParseCurrencies(const CurrenciesPtr& currencies) {
    if (!currencies) return;
    // A copy: spending replaces the balance, and a grant may earn again.
    std::vector<Currency> entries;
    for (int i = 0; i < currencies->KeyCount(); ++i) entries.push_back(currencies->GetCurrency(i));
    for (const Currency& currency : entries) {
        if (currency.Value <= 0 || !currency.Name) continue;
        GrantFunction grant = GrantOf(*currency.Name);
        if (!grant) continue;
        const std::int64_t amount = currency.Value;
        // Spent first, so the balance never keeps the special currency.
        _gameState.SpendCurrencies(currency, CurrenciesSpentReason::SpecialReward,
                                   [this, grant, amount](bool success, CurrenciesPtr, StorePurchasePtr) {
                                       // A failed spend grants nothing, otherwise the player would
                                       // have both the currency and the item. The amount is
                                       // captured by value, so the callback doesn't depend on the
                                       // local list.
                                       if (success) grant(*this, amount);
                                   });
    }
}

void SpecialRewardDistributor::EarnTreasureChests(TreasureChestType type, std::int64_t amount, bool isVIP,
                                                  bool hasBonusLandmarkChance) {
    if (_grants.TreasureChests) _grants.TreasureChests(type, amount, isVIP, hasBonusLandmarkChance);
}

void SpecialRewardDistributor::EarnCranes(std::int32_t amount) {
    if (_grants.Cranes) _grants.Cranes(amount);
}

void SpecialRewardDistributor::EarnLevelUps(const Decimal& amount) { _gameState.EarnLevels(amount); }

void SpecialRewardDistributor::EarnWeeklyChallengesEventScore(std::int64_t amount) {
    if (_grants.WeeklyChallengesEventScore) _grants.WeeklyChallengesEventScore(amount);
}

}  // namespace Korv
