// The price rules of the next copy of a kind, over given copy counts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "buildings/BuildingsManager.h"
#include "buildings/ResidentialBuildingProperties.h"
#include "economy/Multipliers.h"
#include "support/balancing/BalancingTestSupport.h"

namespace Korv {
namespace {

// Builds one residential kind from property lines under the key "k". The four lines put in front
// are shared by all the tests here, so a test states just the prices, unlocks and duration it is
// about.
struct Kind {
    explicit Kind(std::vector<std::string> lines) {
        lines.insert(lines.begin(), {"k.type = residential", "k.surface = grass", "k.stringReference = k",
                                     "k.demolishDurationSeconds = 1"});
        table = Testing::CombinedFromText(Testing::PropertiesText(lines));
        kind = std::make_unique<ResidentialBuildingProperties>(*table, "k");
    }
    // Declared before kind, so it is destroyed after the properties object that was built from it.
    std::unique_ptr<CombinedPropertiesDictionary> table;
    std::unique_ptr<ResidentialBuildingProperties> kind;
};

TEST(ConstructionPrice, UnlockedCounts) {
    EXPECT_EQ(BuildingsManager::GetTotalUnlockedCount(7, {}), 1);
    // A level equal to an entry counts as reached: at 7 the entries 1 and 5 count, at 10 all three
    // do.
    EXPECT_EQ(BuildingsManager::GetTotalUnlockedCount(7, {1, 5, 10}), 2);
    EXPECT_EQ(BuildingsManager::GetTotalUnlockedCount(0, {1, 5, 10}), 0);
    EXPECT_EQ(BuildingsManager::GetTotalUnlockedCount(10, {1, 5, 10}), 3);
}

TEST(ConstructionPrice, CashWhileCashCopiesRemainThenGoldPlusTwoPerNonCashCopy) {
    Kind cash({"k.constructionCost = Cash,300", "k.unlocks = [1,5,10]", "k.goldCostAtMax = 20",
               "k.constructionDurationSeconds = 60"});
    // At level 7 the unlocks [1,5,10] allow two cash copies. Below two the price stays 300 cash,
    // however many copies stand in all. From two on it is gold: with 2 cash copies of 4, 20 + 2 *
    // (4 - 2) = 24.
    struct Case {
        int cashCopies, allCopies;
        Currency expected;
    };
    for (Case c : {Case{0, 0, Currency::CashCurrency(300)}, Case{1, 1, Currency::CashCurrency(300)},
                   Case{1, 3, Currency::CashCurrency(300)}, Case{2, 2, Currency::GoldCurrency(20)},
                   Case{2, 3, Currency::GoldCurrency(22)}, Case{2, 4, Currency::GoldCurrency(24)}}) {
        EXPECT_EQ(BuildingsManager::ConstructionCostFor(*cash.kind, 7, c.cashCopies, c.allCopies), c.expected)
            << c.cashCopies << " cash of " << c.allCopies;
    }

    // A gold base price rises with the non-cash copies even while no cash copy exists: 15 + 2 * 3
    // = 21.
    Kind gold({"k.constructionCost = Gold,15", "k.unlocks = [1]", "k.constructionDurationSeconds = 60"});
    EXPECT_EQ(BuildingsManager::ConstructionCostFor(*gold.kind, 7, 0, 3), Currency::GoldCurrency(21));

    Kind open({"k.constructionCost = Cash,300", "k.constructionDurationSeconds = 60"});
    EXPECT_EQ(BuildingsManager::ConstructionCostFor(*open.kind, 7, 9, 9), Currency::CashCurrency(300))
        << "without unlock levels the base cost always holds";
}

TEST(ConstructionPrice, InstantPriceIsTheLargerOfSpeedupGoldAndItsFloor) {
    Multipliers multipliers;
    // A gold base cost joins the speedup gold before the floor is compared, while a cash cost adds
    // nothing. Gold,5 gives 6 + 5 = 11, and a floor of 20 replaces that 11 instead of adding to
    // it.
    struct Case {
        const char* floor;
        const char* cost;
        std::int64_t gold;
    };
    // Nine hours of construction cost 6 gold to speed up.
    for (Case c : {Case{"0", "Cash,300", 6}, Case{"10", "Cash,300", 10}, Case{"0", "Gold,5", 11}, Case{"20", "Gold,5", 20}}) {
        Kind k({std::string("k.constructionInstantGold = ") + c.floor, std::string("k.constructionCost = ") + c.cost,
                "k.constructionDurationSeconds = 32400"});
        EXPECT_EQ(BuildingsManager::InstantConstructionCostFor(*k.kind, k.kind->BaseConstructionCost(), multipliers),
                  Currency::GoldCurrency(c.gold))
            << c.floor << " " << c.cost;
    }
}

}  // namespace
}  // namespace Korv
