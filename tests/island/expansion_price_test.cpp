// Expansion prices: the worked cases, the rounding table, the floors, and
// the game-wide cost cursor with its save key.
#include <gtest/gtest.h>

#include "core/Log.h"
#include "core/storage/StorageDictionary.h"
#include "island/ExpansionCostManager.h"
#include "island/ExpansionCostProperties.h"
#include "island/ExpansionPrice.h"
#include "support/balancing/BalancingTestSupport.h"

namespace Korv {
namespace {

// Checks the price arithmetic of expansion blocks and the cursor that hands out their cash costs.
// Calculate is tested on plain numbers: cells out of 64, a cash cost, a multiplier and the gold
// counter go in, both prices come out. The cost manager tests build a small properties table from
// text, draw costs one after another and read the cursor back from the storage.
struct PriceCase {
    std::int64_t cost;
    int cells;
    int counter;
    std::int64_t cash;
    std::int64_t gold;
};

TEST(ExpansionPrice, WorkedCasesAndFloors) {
    // Gold for a full block is 25 + 5 × counter, at least 10; it is scaled by cells / 64 and
    // rounded up to a multiple of five. Forty cells at counter 2: 35 × 40 / 64 = 21.875, so 25.
    const PriceCase cases[] = {
        {100000, 32, 0, 50000, 15},     // the cash floor applies
        {300000, 40, 2, 190000, 25},    // 187,500 rounded up
        {2000000, 17, 10, 535000, 20},  // 531,250 rounded up
        {100000, 64, 0, 100000, 25},    // a full block at counter 0
        {100000, 64, -3, 100000, 10},   // the gold floor per full block
        {100000, 64, -50, 100000, 10},
        {100000, 64, 1, 100000, 30},
        {0, 1, 0, 50000, 5},            // a single cell still costs the floors
    };
    for (const PriceCase& c : cases) {
        const ExpansionPriceAmounts price = ExpansionPrice::Calculate(c.cells, 64, c.cost, Decimal(1), c.counter);
        EXPECT_EQ(price.cash, c.cash) << c.cost << " " << c.cells << " " << c.counter;
        EXPECT_EQ(price.gold, c.gold) << c.cost << " " << c.cells << " " << c.counter;
    }
}

TEST(ExpansionPrice, RoundsUpToFiveInTheThirdDigit) {
    // The step is five in the third digit, so it grows with the amount: 50,001 moves in steps of
    // 500 to 50,500, while 999 moves in steps of 5 to 1,000. Exact multiples stay.
    const std::pair<std::int64_t, std::int64_t> table[] = {
        {187500, 190000}, {987654, 990000}, {1234567, 1250000}, {50000, 50000}, {50001, 50500}, {999, 1000},
    };
    for (const auto& [amount, rounded] : table) {
        EXPECT_EQ(ExpansionPrice::RoundCash(Decimal(amount)), Decimal(rounded)) << amount;
    }
}

TEST(ExpansionPrice, MultiplierScalesTheFlooredCashOnly) {
    // 50,000 × 1.5 = 75,000; the gold price ignores the multiplier.
    const ExpansionPriceAmounts price = ExpansionPrice::Calculate(8, 64, 1000, Decimal::Parse("1.5"), 0);
    // The share is 1000 × 8 / 64 = 125, so the floor of 50,000 comes first and is then multiplied.
    EXPECT_EQ(price.cash, 75000);
    EXPECT_EQ(price.gold, 5);
}

TEST(ExpansionPrice, NoCellsIsFreeAndBadMultiplierIsTakenAsOne) {
    const ExpansionPriceAmounts none = ExpansionPrice::Calculate(0, 64, 100000, Decimal(1), 0);
    EXPECT_EQ(none.cash, 0);
    EXPECT_EQ(none.gold, 0);

    for (const Decimal multiplier : {Decimal(0), Decimal(-2)}) {
        // A fresh capture for each multiplier, so that each has to log its own error.
        LogCapture log;
        const ExpansionPriceAmounts price = ExpansionPrice::Calculate(64, 64, 300000, multiplier, 0);
        EXPECT_EQ(price.cash, 300000);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "not positive"));
    }
}

class ExpansionCostManagerTest : public ::testing::Test {
protected:
    // Joins the given line to the type line that the properties need.
    std::unique_ptr<ExpansionCostProperties> Costs(const std::string& line) {
        _table = Testing::CombinedFromText(Testing::PropertiesText({"expansionCost.type = expansionCost", line}));
        return std::make_unique<ExpansionCostProperties>(*_table, "expansionCost");
    }
    // Kept in the fixture so the table outlives Costs; a second call replaces it.
    std::unique_ptr<CombinedPropertiesDictionary> _table;
};

TEST_F(ExpansionCostManagerTest, CursorWalksTheListThenRepeatsTheLastAndIsSavedAtOnce) {
    auto costs = Costs("expansionCost.cashCost = [100000,200000]");
    StorageDictionary storage;
    ExpansionCostManager manager(storage, *costs);
    EXPECT_EQ(manager.GetCashCost(), 100000);
    // The default of -1 would show a missing key, so the cursor is proved to be stored by the draw
    // itself.
    EXPECT_EQ(storage.Get<int>(ExpansionCostManager::CurrentPositionKey, -1), 1);
    EXPECT_EQ(manager.GetCashCost(), 200000);
    EXPECT_EQ(manager.GetCashCost(), 200000);
    // The cursor stops at the list size, so further draws return the last cost.
    EXPECT_EQ(manager.CurrentPosition(), 2);
    EXPECT_EQ(storage.Get<int>(ExpansionCostManager::CurrentPositionKey, -1), 2);

    // A restarted game goes on where the cursor stood.
    ExpansionCostManager reloaded(storage, *costs);
    EXPECT_EQ(reloaded.CurrentPosition(), 2);
    EXPECT_EQ(reloaded.GetCashCost(), 200000);
}

TEST_F(ExpansionCostManagerTest, EmptyListLogsTheKeyAndCostsNothing) {
    auto costs = Costs("expansionCost.unused = 1");
    EXPECT_TRUE(costs->Costs().empty());
    StorageDictionary storage;
    ExpansionCostManager manager(storage, *costs);
    LogCapture log;
    EXPECT_EQ(manager.GetCashCost(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "expansionCost.cashCost"));
    EXPECT_EQ(manager.CurrentPosition(), 0);
    // The floor still gives the block a price.
    EXPECT_EQ(ExpansionPrice::Calculate(64, 64, 0, Decimal(1), 0).cash, 50000);
}

}  // namespace
}  // namespace Korv
