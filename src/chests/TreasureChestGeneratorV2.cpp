/*
 * Rolls the rewards of one chest opening by spending a single balance of keys, silver or gold.
 * GenerateTreasureChest sets the order: bonus landmark, guaranteed rewards, the two chance
 * rewards, the minimum buildings, the loot table and last the leftover keys. The keys balance and
 * the building lists are locals handed by reference from step to step, so each step sees what the
 * earlier ones left. Costs and values go through GetKeyConversionValue, which picks the table for
 * the key colour of the pass. Reordering the steps changes both the keys left and the sequence of
 * random draws.
 */
#include "chests/TreasureChestGeneratorV2.h"

#include "island/BuildingProperties.h"
#include "chests/LootTable.h"
#include "chests/TreasureChestManagerProperties.h"
#include "chests/TreasureChestProperties.h"
#include "chests/TreasureChestRewards.h"
#include "core/Random.h"
#include "economy/GameState.h"
#include "minigames/PresentsEventManager.h"

namespace Korv {

std::shared_ptr<TreasureChestRewards> TreasureChestGeneratorV2::GenerateTreasureChest(
    const TreasureChestProperties& chest, bool hasBonusLandmarkChance, bool isVip) {
    // Starts empty and is filled in place by the steps below.
    auto rewards = std::make_shared<TreasureChestRewards>(chest.TreasureChestType(), isVip, _gameEventSequenceManager);
    const bool silver = IsUsingSilverKeys(chest);
    std::int64_t keys = GetKeysToSpend(chest, silver);
    auto v = [&](const std::string& c) { return GetKeyConversionValue(c, silver); };

    // These lists belong to this opening alone. Buildings picked for the minimum are erased from
    // them, so the loot table later works on what remains.
    ChestBuildingList uncollected = GetAllUncollectedLandmarkBuildings();
    ChestBuildingList silverList = GetAllSilverKeyBuildings();
    ChestBuildingList goldList = GetAllGoldKeyBuildings();

    // Without the bonus flag the && skips ShouldAddItem and so makes no draw, which shifts the
    // later draws of a seeded source by one.
    if (hasBonusLandmarkChance && ShouldAddItem(chest.BonusLandmarkChance())) AddLandmarks(1, *rewards, uncollected);
    AddGuaranteedRewards(*rewards, chest, uncollected, goldList, silverList);
    // Asked after the guaranteed rewards are in, because the answer depends on the rewards
    // collected so far. The conversion value is cut to whole keys, so 2.9 charges 2.
    if (CanReceiveXP(*rewards))
        AddCurrencies(*rewards, GenerateChanceCurrency(chest, "LevelUp", Decimal::Truncate(v("LevelUp")).ToInt64(), keys));
    AddCurrencies(*rewards, GenerateChanceCurrency(chest, "Crane", Decimal::Truncate(v("Crane")).ToInt64(), keys));
    // Runs before the table is filled, so the minimum has first call on the keys and the table
    // gets the shortened lists.
    AddMinimumGuaranteedBuildings(chest, *rewards, silverList, goldList, silver, keys);

    LootTable table;
    // Currencies enter the table in this order, ahead of the buildings.
    for (const char* c : {"SilverKey", "GoldKey", "Gold", "Cash", "Token", "Present", "Ticket", "DiamondKey"})
        TryAddCurrencyToLootTable(chest, table, c, silver);
    TryAddBuildingsToLootTable(table, chest.MinCashBuildings(), chest.MaxCashBuildings(), v("SilverKey"),
                               [](const BuildingProperties& b) { return b.SilverKeysConstructionCost(); }, silverList);
    TryAddBuildingsToLootTable(table, chest.MinGoldBuildings(), chest.MaxGoldBuildings(), v("GoldKey"),
                               [](const BuildingProperties& b) { return b.GoldKeysConstructionCost(); }, goldList);
    table.GenerateRewards(rewards->Reward(), keys);

    // The fallback may be null. The keys left are then returned as keys of the pass's own colour,
    // and the zero value is a mere placeholder.
    const std::string* fallback = chest.GetRandomFallbackCurrency();
    AddCurrencies(*rewards, GenerateLeftOverCurrency(fallback, silver ? "SilverKey" : "GoldKey",
                                                     fallback ? v(*fallback) : Decimal::Zero, keys));
    return rewards;
}

// Silver wins when a chest's value holds both colours; a chest without silver keys is a gold pass.
bool TreasureChestGeneratorV2::IsUsingSilverKeys(const TreasureChestProperties& chest) {
    return chest.Value().GetValue("SilverKey") > 0;
}

std::int64_t TreasureChestGeneratorV2::GetKeysToSpend(const TreasureChestProperties& chest, bool isUsingSilverKeys) {
    return chest.Value().GetValue(isUsingSilverKeys ? "SilverKey" : "GoldKey");
}

Decimal TreasureChestGeneratorV2::GetKeyConversionValue(const std::string& currency, bool isUsingSilverKeys) const {
    return isUsingSilverKeys ? _treasureChestManagerProperties.GetSilverKeyValue(currency)
                             : _treasureChestManagerProperties.GetGoldKeyValue(currency);
}

// The result is compared with the pass's keys and subtracted from them, so gold and silver
// buildings are weighed on one scale whichever colour is being spent.
std::int64_t TreasureChestGeneratorV2::GetBuildingCost(const BuildingProperties& b, bool silver) const {
    if (IsGoldBuilding(b)) return Currency::Divide(b.GoldKeysConstructionCost(), GetKeyConversionValue("GoldKey", silver));
    return Currency::Divide(b.SilverKeysConstructionCost(), GetKeyConversionValue("SilverKey", silver));
}

bool TreasureChestGeneratorV2::SelectSingleBuilding(ChestBuildingList& available, ChestBuildingList& rewardBuildings,
                                                    bool silver, bool force, std::int64_t& keys) const {
    const int count = static_cast<int>(available.size());
    // A random start with wrap-around tries every building once at most: with 5 buildings and
    // start 3 the order is 3, 4, 0, 1, 2. The first affordable one wins.
    const int start = Random::Range(0, count);
    for (int i = 0; i < count; ++i) {
        const std::size_t index = static_cast<std::size_t>((start + i) % count);
        const std::int64_t cost = GetBuildingCost(*available[index], silver);
        if (keys < cost && !force) continue;
        // The balance stops at 0 when a forced pick costs more than is left: 2 keys and a cost of
        // 4 leave 0, not -2.
        keys = std::max<std::int64_t>(0, keys - cost);
        rewardBuildings.push_back(available[index]);
        available.erase(available.begin() + static_cast<std::ptrdiff_t>(index));
        return true;
    }
    return false;
}

// Undoes one pick so that the caller's loop can try another combination. rewardBuildings must not
// be empty, which the caller checks.
void TreasureChestGeneratorV2::RemoveMostExpensiveBuilding(ChestBuildingList& rewardBuildings,
                                                           ChestBuildingList& silverKeyBuildings,
                                                           ChestBuildingList& goldKeyBuildings, bool silver,
                                                           int& silverToReward, int& goldToReward,
                                                           std::int64_t& keys) const {
    std::size_t best = 0;
    std::int64_t bestCost = 0;
    for (std::size_t i = 0; i < rewardBuildings.size(); ++i) {
        const std::int64_t cost = GetBuildingCost(*rewardBuildings[i], silver);
        // The strict comparison keeps the first of equal costs: 5, 9, 9 removes index 1.
        if (cost > bestCost) {
            best = i;
            bestCost = cost;
        }
    }
    ChestBuildingPtr building = rewardBuildings[best];
    rewardBuildings.erase(rewardBuildings.begin() + static_cast<std::ptrdiff_t>(best));
    if (IsGoldBuilding(*building)) {
        // The building returns to its own list and the matching counter rises, so the loop still
        // owes a building of that kind and may draw this one again.
        goldKeyBuildings.push_back(building);
        ++goldToReward;
    } else {
        silverKeyBuildings.push_back(building);
        ++silverToReward;
    }
    keys += bestCost;
}

void TreasureChestGeneratorV2::AddMinimumGuaranteedBuildings(const TreasureChestProperties& chest,
                                                             TreasureChestRewards& rewards,
                                                             ChestBuildingList& silverKeyBuildings,
                                                             ChestBuildingList& goldKeyBuildings, bool silver,
                                                             std::int64_t& keys) const {
    int silverToAdd = chest.MinCashBuildings();
    int goldToAdd = chest.MinGoldBuildings();
    ChestBuildingList picks;
    int attempts = 8;
    bool force = false;
    // Gold goes first. With 10 keys, gold costing 8 and silver 4, gold leaves 2, silver fails, and
    // gold is taken back for 10 again. The seventh such failure turns force on; then gold leaves 2
    // and silver takes the balance to 0. An eighth failure, as when a list has run empty, ends the
    // loop.
    while (silverToAdd >= 1 || goldToAdd >= 1) {
        if (goldToAdd >= 1 && SelectSingleBuilding(goldKeyBuildings, picks, silver, force, keys)) {
            --goldToAdd;
            continue;
        }
        if (silverToAdd >= 1 && SelectSingleBuilding(silverKeyBuildings, picks, silver, force, keys)) {
            --silverToAdd;
            continue;
        }
        if (!picks.empty())
            RemoveMostExpensiveBuilding(picks, silverKeyBuildings, goldKeyBuildings, silver, silverToAdd, goldToAdd,
                                        keys);
        if (attempts < 2) break;
        if (attempts == 2) force = true;
        --attempts;
    }
    // Picks reach the rewards only now, since any of them could be taken back during the loop.
    for (const ChestBuildingPtr& b : picks) AddBuilding(rewards, b);
}

void TreasureChestGeneratorV2::TryAddCurrencyToLootTable(const TreasureChestProperties& chest, LootTable& table,
                                                         const std::string& c, bool silver) const {
    if (!IsCurrencyAvailable(c)) return;
    if (!chest.ContainsCurrency(c)) return;
    const Decimal value = GetKeyConversionValue(c, silver);
    // A currency without a positive conversion value has no price in this pass and stays out of
    // the table.
    if (value <= Decimal::Zero) return;
    table.AddItem(std::make_unique<CurrencyLootItem>(c, value, chest.MaxCurrencies().GetValue(c)));
}

void TreasureChestGeneratorV2::TryAddBuildingsToLootTable(LootTable& table, int minBuildings, int maxBuildings,
                                                          const Decimal& value, const KeyCost& getKeyCost,
                                                          ChestBuildingList& buildings) {
    // The minimum has been handled already, so the table may add just the difference: 1 and 3
    // allow 2 more, while 2 and 2 allow none.
    if (maxBuildings < 1 || maxBuildings <= minBuildings || buildings.empty()) return;
    table.AddItem(std::make_unique<BuildingLootItem>(buildings, getKeyCost, value, maxBuildings - minBuildings));
}

}  // namespace Korv
