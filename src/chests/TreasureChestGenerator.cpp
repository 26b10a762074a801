/*
 * Fills a chest's rewards in three stages that share one rewards object: an optional bonus
 * landmark, the guaranteed items, then a silver and a gold key pass. The building lists are drawn
 * up once at the start, and the first two stages remove what they hand out, so the passes choose
 * from what is left. Within a pass a single key balance runs through the steps, each lowering it
 * by what it gave, and the rest goes to a fallback currency. A second counter tracks how many
 * reward kinds are still to come, so that the last one can take the whole balance.
 */
#include "chests/TreasureChestGenerator.h"

#include <algorithm>

#include "island/BuildingProperties.h"
#include "chests/TreasureChestManagerProperties.h"
#include "chests/TreasureChestProperties.h"
#include "chests/TreasureChestRewards.h"
#include "core/Random.h"
#include "economy/GameState.h"
#include "minigames/PresentsEventManager.h"

namespace Korv {

namespace {

std::int64_t SilverKeyCost(const BuildingProperties& b) { return b.SilverKeysConstructionCost(); }
std::int64_t GoldKeyCost(const BuildingProperties& b) { return b.GoldKeysConstructionCost(); }

void AddBuildings(TreasureChestRewards& rewards, const ChestBuildingList& buildings) {
    for (const ChestBuildingPtr& b : buildings) TreasureChestGeneratorBase::AddBuilding(rewards, b);
}

}  // namespace

std::shared_ptr<TreasureChestRewards> TreasureChestGenerator::GenerateTreasureChest(const TreasureChestProperties& chest,
                                                                                    bool hasBonusLandmarkChance,
                                                                                    bool isVip) {
    auto rewards = std::make_shared<TreasureChestRewards>(chest.TreasureChestType(), isVip, _gameEventSequenceManager);
    ChestBuildingList uncollected = GetAllUncollectedLandmarkBuildings();
    ChestBuildingList silver = GetAllSilverKeyBuildings();
    ChestBuildingList gold = GetAllGoldKeyBuildings();

    // The roll is made only when the caller grants the bonus. It must precede the guaranteed
    // rewards: the landmark given here leaves uncollected, so a guaranteed one repeats it only
    // once that list has run out.
    if (hasBonusLandmarkChance && ShouldAddItem(chest.BonusLandmarkChance())) AddLandmarks(1, *rewards, uncollected);
    AddGuaranteedRewards(*rewards, chest, uncollected, gold, silver);
    // Silver goes first, and its rewards count in the gold pass where limits look at the total, as
    // CanReceiveXP does. Gold keys won in the silver pass are rewards only; the gold pass takes
    // its budget from the chest's own value.
    KeyPass(chest, *rewards, silver, gold, uncollected, false);
    KeyPass(chest, *rewards, silver, gold, uncollected, true);
    return rewards;
}

void TreasureChestGenerator::KeyPass(const TreasureChestProperties& chest, TreasureChestRewards& rewards,
                                     ChestBuildingList& silver, ChestBuildingList& gold,
                                     const ChestBuildingList& uncollected, bool goldPass) {
    const char* ownKey = goldPass ? "GoldKey" : "SilverKey";
    std::int64_t keys = chest.Value().GetValue(ownKey);
    if (keys < 1) return;
    const TreasureChestManagerProperties& p = _treasureChestManagerProperties;
    auto value = [&](std::string_view c) { return goldPass ? p.GetGoldKeyValue(c) : p.GetSilverKeyValue(c); };
    // Starts afresh for each pass. Every kind the chest contains takes one off when its turn
    // comes, even if it yields nothing; the chance items (landmark, LevelUp, Crane) leave it
    // alone.
    int remaining = chest.ContainsCurrenciesCount();

    // Buildings of the other colour are bought with this pass's keys turned
    // into that colour, and what they cost is turned back.
    auto addBuildings = [&](const char* containsKey, const ChestBuildingList& list, int minAmount, int maxAmount,
                            KeyCost cost, const char* colour) {
        if (!chest.ContainsCurrency(containsKey)) return;
        const bool sameColour = std::string_view(colour) == ownKey;
        const Decimal rate = sameColour ? Decimal::One : value(colour);
        const std::int64_t budget = sameColour ? keys : Currency::Multiply(keys, rate, RoundingMethod::Nearest);
        std::int64_t spent = 0;
        AddBuildings(rewards, GenerateBuildings(list, minAmount, maxAmount, budget, cost, spent, remaining));
        // Example for gold buildings in the silver pass: with 50 silver keys and a rate of 0.1 the
        // budget is 5 gold keys; if 3 are spent, 3 / 0.1 = 30 silver keys come off, leaving 20.
        keys -= sameColour ? spent : Currency::Divide(spent, rate);
    };

    // The landmark is tried before any building so that it is measured against the full gold
    // balance.
    if (goldPass) {
        if (ChestBuildingPtr landmark = GenerateChanceLandmark(chest, uncollected, keys)) AddBuilding(rewards, landmark);
    }
    addBuildings(ContainsCashBuildingKey, silver, chest.MinCashBuildings(), chest.MaxCashBuildings(), &SilverKeyCost,
                 "SilverKey");
    addBuildings(ContainsGoldBuildingKey, gold, chest.MinGoldBuildings(), chest.MaxGoldBuildings(), &GoldKeyCost,
                 "GoldKey");
    if (CanReceiveXP(rewards)) {
        // Here the table value is a price in keys for one unit, cut to whole keys: 12.7 charges
        // 12.
        AddCurrencies(rewards,
                      GenerateChanceCurrency(chest, "LevelUp", Decimal::Truncate(value("LevelUp")).ToInt64(), keys));
    }
    if (goldPass) {
        AddCurrencies(rewards,
                      GenerateChanceCurrency(chest, "Crane", Decimal::Truncate(value("Crane")).ToInt64(), keys));
    }
    if (_gameState.DiamondKeysEnabled()) {
        AddCurrencies(rewards, GenerateCurrency(chest, "DiamondKey", value("DiamondKey"), true, keys, remaining));
    } else if (chest.ContainsCurrency("DiamondKey")) {
        // A switched-off DiamondKey still uses its turn. Otherwise the count would stay one too
        // high and the last contained currency would get a random share instead of the whole
        // balance.
        --remaining;
    }
    // Order matters: the last of these that the chest contains finds the count at zero and is
    // offered everything left, while earlier ones get random parts.
    for (const char* c : {"GoldKey", "SilverKey", GameState::PresentCurrency, PresentsEvent::TicketCurrency, "Gold",
                          "Cash", "Token"}) {
        AddCurrencies(rewards, GenerateCurrency(chest, c, value(c), IsCurrencyAvailable(c), keys, remaining));
    }
    // May be null, hence the test before it is dereferenced; the zero passed in that case is never
    // used, as GenerateLeftOverCurrency returns first.
    const std::string* fallback = chest.GetRandomFallbackCurrency();
    AddCurrencies(rewards, GenerateLeftOverCurrency(fallback, ownKey, fallback ? value(*fallback) : Decimal::Zero, keys));
}

ChestBuildingList TreasureChestGenerator::GenerateBuildings(const ChestBuildingList& list, int minAmount,
                                                            int maxAmount, std::int64_t keysToSpend,
                                                            const KeyCost& getKeyCost, std::int64_t& keysSpent,
                                                            int& remainingCurrenciesCount) {
    keysSpent = 0;
    ChestBuildingList result;
    // The upper bound of Range is exclusive, so the + 1 lets maxAmount itself be drawn.
    const int target = Random::Range(minAmount, maxAmount + 1);
    std::int64_t left = keysToSpend;
    for (std::size_t index = 0; index < list.size() && static_cast<int>(result.size()) < target; ++index) {
        const std::int64_t cost = getKeyCost(*list[index]);
        // Too dear a building is skipped, not the end of the search, so a cheaper one further on
        // can still fit. With minAmount 1, a target of 3, 10 keys and costs 6, 5, 4: 6 is taken, 5
        // does not fit in the remaining 4, 4 does, and keysSpent is 10.
        if (static_cast<int>(index) >= minAmount && left < cost) continue;
        // Forced picks may cost more than is left, so the working balance stops at 0 while
        // keysSpent records the full price. The caller's balance can therefore drop below zero,
        // which later steps treat as nothing to spend.
        left = std::max<std::int64_t>(0, left - cost);
        keysSpent += cost;
        result.push_back(list[index]);
    }
    --remainingCurrenciesCount;
    return result;
}

Currencies TreasureChestGenerator::GenerateCurrency(const TreasureChestProperties& chest, const std::string& currency,
                                                    const Decimal& keyValue, bool currencyIsAvailable,
                                                    std::int64_t& keysToSpend, int& remaining) const {
    if (!chest.ContainsCurrency(currency)) return Currencies();
    if (remaining < 1) return Currencies();
    // Counted before the availability check, so an unavailable currency gives up its turn and the
    // final one still sees zero.
    --remaining;
    if (!currencyIsAvailable || keysToSpend < 1 || keyValue <= Decimal::Zero) return Currencies();
    std::int64_t share = keysToSpend;
    if (remaining > 0) share = Currency::Multiply(keysToSpend, Decimal::FromFloat(Random::Value()), RoundingMethod::Nearest);
    const std::int64_t cap = chest.MaxCurrencies().GetValue(currency);
    // The cap is in units of the currency and is turned into keys before it limits the share. With
    // a cap of 100 and a value of 20, a share of 8 keys becomes 5, pays 100 and leaves 3 keys for
    // later steps. A cap below 1 means no limit.
    if (cap >= 1) share = std::clamp<std::int64_t>(share, 0, Currency::Divide(cap, keyValue));
    const std::int64_t amount = Currency::Multiply(share, keyValue, RoundingMethod::Nearest);
    // A share too small to buy one unit costs nothing: 1 key at a value of 0.2 rounds to 0, and
    // the key stays in the balance.
    if (amount < 1) return Currencies();
    keysToSpend -= share;
    return Currencies(currency, amount);
}

ChestBuildingPtr TreasureChestGenerator::GenerateChanceLandmark(const TreasureChestProperties& chest,
                                                                const ChestBuildingList& landmarks,
                                                                std::int64_t& keysToSpend) {
    if (keysToSpend < 1) return nullptr;
    if (!ShouldAddItem(chest.ContainsChance(ContainsLandmarkKey))) return nullptr;
    // Takes the first landmark in list order that the keys cover. One without a gold key price is
    // passed over, as it would otherwise be given for free.
    for (const ChestBuildingPtr& landmark : landmarks) {
        const std::int64_t cost = landmark->GoldKeysConstructionCost();
        if (cost > 0 && cost <= keysToSpend) {
            keysToSpend -= cost;
            return landmark;
        }
    }
    return nullptr;
}

}  // namespace Korv
