/*
 * Measures how often a chest's openings hold each reward kind and sets the measured share beside
 * the odds the chest shows. Estimate opens the chest repeatedly with known seeds, asks Holds about
 * the rewards for each name in Kinds, and then builds the rows in that same order.
 */
#include "chests/ChestOdds.h"

#include "island/BuildingProperties.h"
#include "chests/TreasureChestGeneratorBase.h"
#include "chests/TreasureChestProperties.h"
#include "chests/TreasureChestRewards.h"
#include "core/Random.h"

namespace Korv {

const std::vector<std::string>& ChestOdds::Kinds() {
    static const std::vector<std::string> kinds{"BuildingCash", "BuildingGold", "Landmark", "LevelUp",   "Crane",
                                                "SilverKey",    "GoldKey",      "DiamondKey", "Gold",    "Cash",
                                                "Token",        "Present",      "Ticket"};
    return kinds;
}

bool ChestOdds::Holds(const TreasureChestRewards& rewards, const std::string& kind) {
    const bool landmark = kind == TreasureChestGeneratorBase::ContainsLandmarkKey;
    const bool cash = kind == TreasureChestGeneratorBase::ContainsCashBuildingKey;
    const bool gold = kind == TreasureChestGeneratorBase::ContainsGoldBuildingKey;
    // A name that is not one of the three building keys is looked up as a currency.
    if (!landmark && !cash && !gold) return rewards.Reward().Currencies->GetValue(kind) > 0;
    for (const auto& b : rewards.Reward().Buildings) {
        const bool isLandmark = b->BuildingType() == BuildingType::Landmark;
        if (landmark && isLandmark) return true;
        // A landmark counts only for the landmark kind, so it never reaches the gold or cash test
        // below.
        if (isLandmark) continue;
        if (gold && TreasureChestGeneratorBase::IsGoldBuilding(*b)) return true;
        if (cash && b->BuildingRarity() == BuildingRarity::Common && b->SilverKeysConstructionCost() > 0) return true;
    }
    return false;
}

std::vector<ChestOddsRow> ChestOdds::Estimate(TreasureChestGeneratorBase& generator,
                                              const TreasureChestProperties& chest, int openings) {
    std::vector<int> held(Kinds().size(), 0);
    XorShift128 source(1);
    RandomSource* previous = Random::SetSource(&source);
    for (int i = 0; i < openings; ++i) {
        // Seeding per opening makes opening i depend on seed i + 1 alone, not on how many numbers
        // earlier openings drew.
        source.Seed(static_cast<std::uint32_t>(i + 1));
        auto rewards = generator.GenerateTreasureChest(chest, false, false);
        for (std::size_t k = 0; k < Kinds().size(); ++k) held[k] += Holds(*rewards, Kinds()[k]) ? 1 : 0;
    }
    Random::SetSource(previous);

    std::vector<ChestOddsRow> rows;
    for (std::size_t k = 0; k < Kinds().size(); ++k) {
        float visible = -1.0f;
        for (const auto& odds : chest.VisibleOdds())
            if (odds.Key() == Kinds()[k]) visible = odds.Odds();
        // A promised kind keeps its row even when no opening held it; only kinds neither promised
        // nor seen are dropped.
        if (visible < 0.0f && held[k] == 0) continue;
        rows.push_back({Kinds()[k], visible, openings > 0 ? static_cast<double>(held[k]) / openings : 0.0});
    }
    return rows;
}

}  // namespace Korv
