#pragma once
// The key-budget chest generator: a silver pass and a gold pass, each
// spending the chest's keys of its colour over the reward kinds in a fixed
// order, priced through the conversion tables.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "chests/TreasureChestGeneratorBase.h"

namespace Korv {

class TreasureChestGenerator : public TreasureChestGeneratorBase {
public:
    using KeyCost = std::function<std::int64_t(const BuildingProperties&)>;

    using TreasureChestGeneratorBase::TreasureChestGeneratorBase;

    std::shared_ptr<TreasureChestRewards> GenerateTreasureChest(const TreasureChestProperties& chestProperties,
                                                                bool hasBonusLandmarkChance, bool isVip) override;

    // The first minAmount positions are taken whatever they cost, later ones
    // while they fit; the list is left as it is.
    static ChestBuildingList GenerateBuildings(const ChestBuildingList& availableBuildings, int minAmount,
                                               int maxAmount, std::int64_t keysToSpend, const KeyCost& getKeyCost,
                                               std::int64_t& keysSpent, int& remainingCurrenciesCount);
    Currencies GenerateCurrency(const TreasureChestProperties& chestProperties, const std::string& currency,
                                const Decimal& keyValue, bool currencyIsAvailable, std::int64_t& keysToSpend,
                                int& remainingCurrenciesCount) const;
    static ChestBuildingPtr GenerateChanceLandmark(const TreasureChestProperties& chestProperties,
                                                   const ChestBuildingList& landmarkBuildings,
                                                   std::int64_t& keysToSpend);

private:
    // The silver pass spends the chest's silver keys, the gold pass its gold
    // keys; only the gold pass has the landmark and crane chances.
    void KeyPass(const TreasureChestProperties& chest, TreasureChestRewards& rewards, ChestBuildingList& silver,
                 ChestBuildingList& gold, const ChestBuildingList& uncollected, bool goldPass);
};

}  // namespace Korv
