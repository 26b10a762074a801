/*
 * Splits a chest opening into small steps that GenerateTreasureChest runs in a fixed order. The
 * generator declares no fields of its own: the keys balance and the candidate lists travel through
 * the parameters, and a step changes them for the next one. The key colour is decided once per
 * opening and handed to the steps that convert prices.
 */
#pragma once
// The loot-table chest generator: one pass in one key colour, a minimum of
// buildings picked with a bounded number of retries, then up to ten draws
// from a small loot table, each taking a random part of the keys left.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "chests/TreasureChestGeneratorBase.h"

namespace Korv {

class LootTable;

class TreasureChestGeneratorV2 : public TreasureChestGeneratorBase {
public:
    using KeyCost = std::function<std::int64_t(const BuildingProperties&)>;

    using TreasureChestGeneratorBase::TreasureChestGeneratorBase;

    std::shared_ptr<TreasureChestRewards> GenerateTreasureChest(const TreasureChestProperties& chestProperties,
                                                                bool hasBonusLandmarkChance, bool isVip) override;

    // A chest's value decides the colour, and GetKeysToSpend must be given the same answer or it
    // reads the other balance.
    static bool IsUsingSilverKeys(const TreasureChestProperties& chest);
    static std::int64_t GetKeysToSpend(const TreasureChestProperties& chest, bool isUsingSilverKeys);
    Decimal GetKeyConversionValue(const std::string& currency, bool isUsingSilverKeys) const;
    std::int64_t GetBuildingCost(const BuildingProperties& building, bool isUsingSilverKeys) const;
    // Lowers keysToSpend and takes the chosen buildings out of both lists.
    void AddMinimumGuaranteedBuildings(const TreasureChestProperties& chest, TreasureChestRewards& rewards,
                                       ChestBuildingList& silverKeyBuildings, ChestBuildingList& goldKeyBuildings,
                                       bool isUsingSilverKeys, std::int64_t& keysToSpend) const;
    // Returns false, with lists and keys untouched, when nothing can be picked. Forcing ignores
    // the price, so it fails on an empty list alone.
    bool SelectSingleBuilding(ChestBuildingList& availableBuildings, ChestBuildingList& rewardBuildings,
                              bool isUsingSilverKeys, bool forceAddBuilding, std::int64_t& keysToSpend) const;
    void RemoveMostExpensiveBuilding(ChestBuildingList& rewardBuildings, ChestBuildingList& silverKeyBuildings,
                                     ChestBuildingList& goldKeyBuildings, bool isUsingSilverKeys,
                                     int& silverBuildingsToReward, int& goldBuildingsToReward,
                                     std::int64_t& keysToSpend) const;
    void TryAddCurrencyToLootTable(const TreasureChestProperties& chest, LootTable& table, const std::string& currency,
                                   bool isUsingSilverKeys) const;
    // Static because it needs no balancing data: the caller supplies the conversion value and the
    // price getter for its kind of building.
    static void TryAddBuildingsToLootTable(LootTable& table, int minBuildings, int maxBuildings,
                                           const Decimal& keyConversionValue, const KeyCost& getKeyCost,
                                           ChestBuildingList& buildings);
};

}  // namespace Korv
