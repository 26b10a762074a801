// Expansion blocks and their manager on an island: the start-up cascade on
// the fixture layout, purchases and the gold-cost counter, prices frozen
// and saved, the area lock, the closest buyable block, and a reload.
#include <gtest/gtest.h>

#include "support/liveops/LiveOpsTestSupport.h"
#include "core/Log.h"
#include "core/services/StorageController.h"
#include "island/ExpansionChest.h"
#include "island/ExpansionSign.h"
#include "island/ExpansionPrice.h"
#include "liveops/ExpansionSaleEvent.h"
#include "island/BuyExpansionPopupRequest.h"
#include "island/ExpansionTestSupport.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/popups/StorageSandbox.h"

namespace Korv {
namespace {

using Testing::ExpansionTest;

// Starts islands from small layouts and checks how their 8 × 8 expansion blocks unlock, are priced
// and are saved. A test builds an island, start-up unlocks the free blocks and puts signs on the
// buyable ones, and the test then calls Unlock or asks for prices and reads the result from the
// manager, the grid, the stats or the save. The gold-cost counter and the cost cursor are shared
// between islands and outlive them, so the order of unlocks and price queries decides the numbers.
// The two helpers count grid objects of a kind.
int CountOf(const IsometricGrid& grid, const std::function<bool(IGridObject*)>& is) {
    int n = 0;
    grid.ForEachGridObject([&](IGridObject* o) { n += is(o) ? 1 : 0; });
    return n;
}
int Signs(const IsometricGrid& grid) {
    return CountOf(grid, [](IGridObject* o) { return dynamic_cast<ExpansionSign*>(o) != nullptr; });
}

using Testing::RowLayout;

TEST_F(ExpansionTest, StartUpUnlocksTheCascadeAndSignsTheNeighbours) {
    // The fixture is 2 × 2 blocks. Start-up opens (0,0) and then (1,0) without a purchase, and
    // each free unlock lowers the counter by one: 0, -1, -2.
    auto island = MakeIsland(Testing::FixtureLayout());
    ExpansionManager& manager = island->ExpansionManager();
    ASSERT_EQ(manager.AllExpansionBlocks().size(), 4u);
    EXPECT_TRUE(manager.GetBlock(0, 0)->Unlocked());
    EXPECT_TRUE(manager.GetBlock(1, 0)->Unlocked());
    EXPECT_EQ(ExpansionManager::GoldCostCounter(), -2);
    // The saved counter is read straight from the game root, so the value has to be stored during
    // start-up, with no Serialize call in between.
    EXPECT_EQ(StorageController::GameRoot().Get<int>(ExpansionManager::GoldCostCounterKey, 0), -2);
    // Block (0,1) spans u 0 to 7 and v 8 to 15, so its middle lies between cells 3 and 4 and
    // between cells 11 and 12; (3, 11) is one of the four cells around it. Block (1,1) is the
    // same, eight cells further along u.
    for (auto [u, v, signCell] : {std::tuple{0, 1, GridIndex(3, 11)}, std::tuple{1, 1, GridIndex(11, 11)}}) {
        ExpansionBlock* block = manager.GetBlock(u, v);
        EXPECT_FALSE(block->Unlocked());
        EXPECT_TRUE(block->CanUnlock());
        ASSERT_NE(block->BuySign(), nullptr);
        // The available cell nearest the centre of the block's cells.
        EXPECT_EQ(block->BuySign()->Area().Index, signCell);
        EXPECT_EQ(block->BuySign()->Block(), block);
    }
    EXPECT_EQ(Signs(island->IsometricGrid()), 2);
    EXPECT_TRUE(manager.HaveExpansionsLeft());
    EXPECT_EQ(manager.GetLockedExpansionCount(), 2);
    // Free unlocks are no purchases.
    EXPECT_EQ(Stats().NumberOfExpansionsPurchased().Value(), 0);
    // Chests on every block that has one and can be reached; (0,1) has none.
    EXPECT_NE(manager.GetBlock(0, 0)->Chest(), nullptr);
    EXPECT_NE(manager.GetBlock(1, 1)->Chest(), nullptr);
    EXPECT_EQ(manager.GetBlock(0, 1)->Chest(), nullptr);
}

TEST_F(ExpansionTest, QueriesOfBlocksAndAreas) {
    auto island = MakeIsland(Testing::FixtureLayout());
    const ExpansionManager& manager = island->ExpansionManager();
    // Cell to block is a division by eight: 9 / 8 gives 1 and 3 / 8 gives 0, hence block (1,0).
    // The grid is 16 cells wide, so u = 16 is the first cell past the edge.
    EXPECT_EQ(manager.GetBlockForIndex(9, 3), manager.GetBlock(1, 0));
    EXPECT_EQ(manager.GetBlockForIndex(16, 0), nullptr);
    // In C++ -1 / 8 is 0, so plain division would put this cell in the first column. A negative
    // cell must give no block instead.
    EXPECT_EQ(manager.GetBlockForIndex(-1, 0), nullptr);
    EXPECT_EQ(ExpansionManager::GetExpansionIndex(15, 8), GridIndex(1, 1));
    EXPECT_TRUE(manager.IsAreaUnlocked(GridArea(GridIndex(8, 1), GridSize(2, 2))));   // across two unlocked blocks
    EXPECT_FALSE(manager.IsAreaUnlocked(GridArea(GridIndex(3, 8), GridSize(1, 2))));  // unlocked and locked
    EXPECT_FALSE(manager.IsAreaUnlocked(GridArea(GridIndex(16, 0), GridSize(1, 1))));  // outside
    EXPECT_TRUE(manager.IsAreaUnlocked(GridArea(GridIndex(3, 3), GridSize(0, 0))));    // no cells
    EXPECT_TRUE(manager.ContainsUnlockedSurfaceType(SurfaceType::Grass));
    EXPECT_EQ(manager.NumberOfUnlockedElements(), 256);
    // The island's own open test adds the lock: empty grass of a locked block is closed.
    const GridArea locked(GridIndex(1, 9), GridSize(1, 1));
    // An object on the cell would close it for a reason other than the lock, so the two open tests
    // are compared only when the cell is empty.
    if (island->IsometricGrid().FindGridObject(locked.Index) == nullptr) {
        EXPECT_TRUE(island->IsometricGrid().IsOpenArea(locked, SurfaceType::Grass, nullptr));
        EXPECT_FALSE(island->IsOpenArea(locked, SurfaceType::Grass, nullptr));
    }
}

TEST_F(ExpansionTest, ClosestBuyableBlockBySignAndNoneWhenNothingIsBuyable) {
    auto island = MakeIsland(Testing::FixtureLayout());
    ExpansionManager& manager = island->ExpansionManager();
    // Distance runs to the signs at (3, 11) and (11, 11). From (0, 15) the squares are 9 + 16 = 25
    // against 121 + 16 = 137, so (0,1) is closer.
    EXPECT_EQ(manager.GetClosestExpansionBlock(0, 15), manager.GetBlock(0, 1));
    EXPECT_EQ(manager.GetClosestExpansionBlock(15, 15), manager.GetBlock(1, 1));
    // Unlock takes the price it is handed and does not hold it against the block's own price, so
    // one cash is enough here. Buying both blocks leaves nothing buyable and also removes their
    // signs.
    ASSERT_TRUE(manager.GetBlock(0, 1)->Unlock(Currency::CashCurrency(1)));
    ASSERT_TRUE(manager.GetBlock(1, 1)->Unlock(Currency::CashCurrency(1)));
    EXPECT_FALSE(manager.HaveExpansionsLeft());
    EXPECT_EQ(manager.GetClosestExpansionBlock(0, 0), nullptr);
    EXPECT_EQ(Signs(island->IsometricGrid()), 0);
}

TEST_F(ExpansionTest, BuyableBlockWithoutSignIsMeasuredByItsSquare) {
    // Every cell of the buyable block is taken by a house, so its sign finds no place.
    auto setup = RowLayout(3);
    auto island = MakeIsland(setup);
    ExpansionManager& manager = island->ExpansionManager();
    ExpansionBlock* second = manager.GetBlock(1, 0);
    // Destroying the sign and clearing the block's pointer leaves a buyable block with no sign to
    // measure to. The block must still be found, or the player would be told that nothing is for
    // sale.
    second->BuySign()->Destroy();
    second->SetBuySign(nullptr);
    EXPECT_EQ(second->BuySign(), nullptr);
    // The point is the middle of the block's square, u 8 to 15 and v 0 to 7. Block (2,0) is not
    // buyable yet, so this block is the one candidate.
    EXPECT_EQ(manager.GetClosestExpansionBlock(11.5f, 3.5f), second);
}

TEST_F(ExpansionTest, UnlockRefusedWhenNotBuyable) {
    auto island = MakeIsland(RowLayout(3));
    // Block (2,0) touches the start block only through the locked (1,0), so it cannot be bought
    // yet.
    ExpansionBlock* far = island->ExpansionManager().GetBlock(2, 0);
    LogCapture log;
    EXPECT_FALSE(far->Unlock(Currency::GoldCurrency(25)));
    // The two words in the message are Unlocked and CanUnlock, in that order. The start block
    // below gives True False: once a block is unlocked it no longer counts as buyable.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Unlocked || !CanUnlock  (False False)"));
    EXPECT_FALSE(island->ExpansionManager().GetBlock(0, 0)->Unlock(Currency::GoldCurrency(25)));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Unlocked || !CanUnlock  (True False)"));
}

// One run of purchases. Entry i of after is the counter once purchase i is done, so both lists
// must have the same length.
struct CounterCase {
    int start;
    std::vector<const char*> purchases;  // "Gold" or "Cash", in order
    std::vector<int> after;
};

TEST_F(ExpansionTest, GoldCostCounterSteps) {
    // Gold raises the counter by one and cash lowers it by one. Cash has no lower stop here, but a
    // gold purchase never leaves the counter below -3: from -10 it goes to -3, not -9. At -3 the
    // gold price for a full block is 25 - 15 = 10, its floor.
    const CounterCase cases[] = {
        {0, {"Gold", "Gold", "Gold", "Gold"}, {1, 2, 3, 4}},
        {-10, {"Gold", "Gold"}, {-3, -2}},
        {0, {"Cash", "Cash", "Cash", "Cash"}, {-1, -2, -3, -4}},
        {-3, {"Cash", "Gold"}, {-4, -3}},
    };
    for (const CounterCase& c : cases) {
        // Both the save and the cost manager are dropped, so no unlocked block, counter or cursor
        // from the previous case reaches the next one.
        gameSave = StorageDictionary();
        costManager.reset();
        auto island = MakeIsland(RowLayout(6), false);
        // This has to come after MakeIsland, because the free start block lowers the counter and
        // would shift the start value by one.
        ExpansionManager::SetGoldCostCounter(c.start);
        for (std::size_t i = 0; i < c.purchases.size(); ++i) {
            // Blocks are bought from left to right, since each purchase makes the next one
            // buyable. Block 0 is already open, so purchase i goes to block i + 1, and a row of
            // six is long enough for four purchases.
            ExpansionBlock* block = island->ExpansionManager().GetBlock(static_cast<int>(i) + 1, 0);
            ASSERT_TRUE(block->Unlock(Currency(c.purchases[i], 10)));
            EXPECT_EQ(ExpansionManager::GoldCostCounter(), c.after[i]) << c.start << " step " << i;
        }
    }
}

TEST_F(ExpansionTest, PurchaseCountsTelemetryAndMakesTheNextBlockBuyable) {
    auto island = MakeIsland(RowLayout(3));
    ExpansionManager& manager = island->ExpansionManager();
    std::vector<ExpansionBlock*> unlocked;
    // The listener is added after start-up, so the free unlock of the first block is not in the
    // list.
    manager.ExpansionUnlockedEvent.Add([&](ExpansionBlock* b) { unlocked.push_back(b); });
    ExpansionBlock* second = manager.GetBlock(1, 0);
    EXPECT_FALSE(manager.GetBlock(2, 0)->CanUnlock());
    ASSERT_TRUE(second->Unlock(Currency::GoldCurrency(25)));
    // The event fires for the bought block alone. Block (2,0) becomes buyable and gets a sign, but
    // stays locked.
    EXPECT_EQ(unlocked, std::vector<ExpansionBlock*>{second});
    EXPECT_EQ(second->BuySign(), nullptr);
    EXPECT_FALSE(second->CanUnlock());
    EXPECT_TRUE(manager.GetBlock(2, 0)->CanUnlock());
    EXPECT_NE(manager.GetBlock(2, 0)->BuySign(), nullptr);
    EXPECT_EQ(Stats().NumberOfExpansionsPurchased().Value(), 1);
    ASSERT_FALSE(telemetry.Steps().empty());
    const auto& step = telemetry.Steps().back();
    EXPECT_EQ(step.name, "expansion_bought");
    // The position is sent in cells, not in blocks: block 1 starts at cell 1 × 8 = 8.
    EXPECT_EQ(step.parameters.At("pos_u"), "8");
    EXPECT_EQ(step.parameters.At("pos_v"), "0");
    EXPECT_EQ(step.parameters.At("island"), "Island01");
}

TEST_F(ExpansionTest, AutomaticBlockNextToABoughtOneUnlocksForFree) {
    auto setup = RowLayout(3);
    auto expansions = setup->Expansions();
    // The second flag makes the block automatic: it opens by itself as soon as a neighbour is
    // open. The changed list must be in the setup before the island is made, because the start-up
    // cascade reads it.
    expansions[2] = IslandSetupExpansion(Vector2Int(2, 0), false, true, 0, false);
    setup->SetExpansions(expansions);
    auto island = MakeIsland(setup);
    ExpansionManager& manager = island->ExpansionManager();
    std::vector<std::string> prices;
    manager.GetBlock(2, 0)->UnlockedEvent.Add(
        [&](ExpansionBlock*, const Currency& price) { prices.push_back(price.ToString()); });
    ASSERT_TRUE(manager.GetBlock(1, 0)->Unlock(Currency::CashCurrency(50000)));
    EXPECT_TRUE(manager.GetBlock(2, 0)->Unlocked());
    ASSERT_EQ(prices.size(), 1u);
    // A free unlock passes the invalid currency as its price, which is how listeners can tell it
    // from a purchase. The purchase count below therefore stays at one.
    EXPECT_EQ(prices[0], Currency::Invalid.ToString());
    EXPECT_EQ(Stats().NumberOfExpansionsPurchased().Value(), 1);
    EXPECT_FALSE(manager.HaveExpansionsLeft());
}

TEST_F(ExpansionTest, PricesTakeCostEntriesInTheOrderFirstNeededAcrossIslands) {
    auto first = MakeIsland(RowLayout(4), false);
    // The gold price fixes both and takes one entry; the cash price then takes none.
    ExpansionBlock* b1 = first->ExpansionManager().GetBlock(1, 0);
    // The free start block lowered the counter to -1: 20 gold per full block.
    EXPECT_EQ(b1->GoldPrice().BaseCurrency(), Currency::GoldCurrency(20));
    // The cursor moves when a price is first asked for, whichever currency is asked. Asking for
    // the second currency of the same block must not move it again.
    EXPECT_EQ(CostManager().CurrentPosition(), 1);
    EXPECT_EQ(b1->CashPrice().BaseCurrency(), Currency::CashCurrency(100000));
    EXPECT_EQ(CostManager().CurrentPosition(), 1);
    // Block 3 is not buyable yet and block 2 was never asked, still block 3 gets the second entry.
    // The order of asking counts, not the place in the row.
    EXPECT_EQ(first->ExpansionManager().GetBlock(3, 0)->CashPrice().BaseCurrency(), Currency::CashCurrency(200000));

    auto setup = RowLayout(2);
    setup->SetIsland(IslandId::Island02);
    // Built by hand to give it the save section Island02 while it shares the cost manager, state
    // and stats with the first island. Its block goes on from the shared cursor instead of
    // starting again at 100000.
    auto second = std::make_unique<Island>(gameSave.GetStorageDict("Island02"), setup, nullptr, nullptr, nullptr,
                                           nullptr, Properties(), &Multipliers(), &State(), &Stats(), nullptr,
                                           &Popups(), nullptr, nullptr, &CostManager(), nullptr, nullptr, nullptr,
                                           nullptr, &telemetry, &liveOps, nullptr, grouped);
    EXPECT_EQ(second->ExpansionManager().GetBlock(1, 0)->CashPrice().BaseCurrency(), Currency::CashCurrency(200000));
    // Each island has one free start block, and both lower the same counter: 0, -1, -2.
    EXPECT_EQ(StorageController::GameRoot().Get<int>(ExpansionManager::GoldCostCounterKey, 0), -2);
}

TEST_F(ExpansionTest, FrozenPriceIgnoresLaterCounterChanges) {
    auto island = MakeIsland(RowLayout(4), false);
    ExpansionManager& manager = island->ExpansionManager();
    // Undoes the step of the free start block before any price is asked, so the first gold price
    // is the plain 25 for a full block.
    ExpansionManager::SetGoldCostCounter(0);
    ExpansionBlock* early = manager.GetBlock(2, 0);
    EXPECT_EQ(early->GoldPrice().BaseCurrency().Value, 25);
    ASSERT_TRUE(manager.GetBlock(1, 0)->Unlock(Currency::GoldCurrency(25)));
    ASSERT_TRUE(manager.GetBlock(2, 0)->Unlock(Currency::GoldCurrency(25)));
    EXPECT_EQ(ExpansionManager::GoldCostCounter(), 2);
    EXPECT_EQ(early->GoldPrice().BaseCurrency().Value, 25);
    // Block 3 is asked for the first time now, so it uses the counter as it stands: 25 + 5 × 2 =
    // 35. Block 2 was asked at counter 0 and keeps its 25.
    EXPECT_EQ(manager.GetBlock(3, 0)->GoldPrice().BaseCurrency().Value, 35);
}

TEST_F(ExpansionTest, BlockWithoutCellsIsFreeAndTakesNoEntry) {
    auto setup = RowLayout(2);
    std::vector<SurfaceType> tiles = setup->Tiles();
    // The row is 16 cells wide and cell (u, v) sits at u + v × 16, so these loops blank u 8 to 15,
    // the whole second block, from index 8 up to 127.
    for (int u = 8; u < 16; ++u)
        for (int v = 0; v < 8; ++v) tiles[static_cast<std::size_t>(u + v * 16)] = SurfaceType::None;
    setup->SetTiles(tiles);
    auto island = MakeIsland(setup, false);
    ExpansionBlock* empty = island->ExpansionManager().GetBlock(1, 0);
    EXPECT_TRUE(empty->AvailableIndices().empty());
    // A block without cells skips the price floors too, whereas a single cell would already cost
    // 50,000 cash. No price is worked out, so the cursor stays at 0.
    EXPECT_EQ(empty->CashPrice().CurrentCurrency(), Currency::CashCurrency(0));
    EXPECT_EQ(empty->GoldPrice().CurrentCurrency(), Currency::GoldCurrency(0));
    EXPECT_EQ(CostManager().CurrentPosition(), 0);
}

TEST_F(ExpansionTest, CashSaleHalvesOnlyTheCashPrice) {
    auto island = MakeIsland(RowLayout(2), false);
    ExpansionBlock* block = island->ExpansionManager().GetBlock(1, 0);
    Korv::Testing::SetActiveEvent(liveOps, LiveOpsEventType::Expansion, std::make_shared<ExpansionSaleEvent>(ExpansionDiscountType::Cash));
    // The sale is applied when the current price is read: 100,000 / 2 = 50,000. The base price
    // stays as it was, which lets the full price return once the event is cleared.
    EXPECT_EQ(block->CashPrice().CurrentCurrency(), Currency::CashCurrency(50000));
    EXPECT_EQ(block->CashPrice().BaseCurrency(), Currency::CashCurrency(100000));
    EXPECT_EQ(block->GoldPrice().CurrentCurrency(), block->GoldPrice().BaseCurrency());
    Korv::Testing::SetActiveEvent(liveOps, LiveOpsEventType::Expansion, nullptr);
    EXPECT_EQ(block->CashPrice().CurrentCurrency(), Currency::CashCurrency(100000));
}

TEST_F(ExpansionTest, PressingABuyableBlockAsksForItsBuyPopup) {
    auto island = MakeIsland(RowLayout(3), false);
    ExpansionBlock* block = island->ExpansionManager().GetBlock(1, 0);
    auto sale = std::make_shared<ExpansionSaleEvent>(ExpansionDiscountType::Gold);
    Korv::Testing::SetActiveEvent(liveOps, LiveOpsEventType::Expansion, sale);
    // Block (2,0) has a locked neighbour and is not for sale, so the press is reported as not
    // handled.
    EXPECT_FALSE(island->ExpansionManager().GetBlock(2, 0)->OnPressed(nullptr));
    block->BuySign()->OnPressed();
    auto request = std::dynamic_pointer_cast<BuyExpansionPopupRequest>(Popups().TopPopupRequest());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->Block(), block);
    // The request holds the very sale that was active at the press, not a copy of it.
    EXPECT_EQ(request->ExpansionSaleEvent(), sale);
    EXPECT_TRUE(request->Enqueue());
    EXPECT_TRUE(request->Dismissable());
    EXPECT_TRUE(request->ShowModalBackground());
    EXPECT_FALSE(request->FirstInQueue());
    EXPECT_FALSE(request->FastDisappear());
    EXPECT_EQ(static_cast<std::int64_t>(request->HiddenHudRegion()), 2147319800);
}

TEST_F(ExpansionTest, SaveAndReloadKeepsBlocksPricesSignsAndCursor) {
    Currency cash, gold;
    {
        auto island = MakeIsland(Testing::FixtureLayout());
        ExpansionBlock* block = island->ExpansionManager().GetBlock(0, 1);
        // Asking for the prices freezes them and takes one cost entry. Without this step there
        // would be no price in the save to compare with.
        cash = block->CashPrice().BaseCurrency();
        gold = block->GoldPrice().BaseCurrency();
        // A cash purchase after the two free unlocks takes the counter from -2 to -3. The price of
        // this block was never asked for, so it takes no cost entry.
        ASSERT_TRUE(island->ExpansionManager().GetBlock(1, 1)->Unlock(Currency::CashCurrency(1)));
        island->Serialize();
    }
    const StorageDictionary blockSave = gameSave.GetStorageDict("Island01").GetStorageDict("Expansions").GetStorageDict("(0,1)");
    EXPECT_TRUE(blockSave.Contains(ExpansionBlock::CashPriceKey));
    EXPECT_TRUE(blockSave.Contains(ExpansionBlock::InstantPriceKey));
    EXPECT_TRUE(blockSave.Contains(ExpansionBlock::BuySignIndexKey));
    const int counter = ExpansionManager::GoldCostCounter();
    EXPECT_EQ(counter, -3);
    // Dropping the manager makes sure that the cursor checked at the end comes from the save and
    // not from memory.
    costManager.reset();

    auto island = MakeIsland(Testing::FixtureLayout());
    ExpansionManager& manager = island->ExpansionManager();
    EXPECT_EQ(ExpansionManager::GoldCostCounter(), counter);  // nothing unlocked again
    EXPECT_TRUE(manager.GetBlock(1, 1)->Unlocked());
    EXPECT_TRUE(manager.GetBlock(0, 1)->CanUnlock());
    // Block (1,1) was bought, so (0,1) is the last one with a sign. A second sign here would mean
    // that start-up placed a new one beside the saved one.
    EXPECT_EQ(Signs(island->IsometricGrid()), 1);  // the saved sign is found again
    EXPECT_EQ(manager.GetBlock(0, 1)->CashPrice().BaseCurrency(), cash);
    EXPECT_EQ(manager.GetBlock(0, 1)->GoldPrice().BaseCurrency(), gold);
    // Prices read back from the save take no new entry, so the cursor is still where the first run
    // left it.
    EXPECT_EQ(CostManager().CurrentPosition(), 1);
}

}  // namespace
}  // namespace Korv
