// Scenery on locked land, its removal when a block is bought, and the
// expansion chest: the locked message, the token payout and its save.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/Log.h"
#include "buildings/BuildingBuilder.h"
#include "island/BuyExpansionPopupRequest.h"
#include "island/ExpansionChest.h"
#include "island/ExpansionSign.h"
#include "island/ExpansionTestSupport.h"
#include "island/Scenery.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/popups/StorageSandbox.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupSequence.h"

namespace Korv {
namespace {

using Testing::ExpansionTest;

// Covers what stands on expansion land: scenery that fills locked blocks and goes when they open,
// and chests that pay tokens or, while locked, lead to the purchase. Row builds a strip of 8 × 8
// blocks on one kind of ground with only the first block open, and SceneryOf collects the pieces
// of a block from the grid. Most tests make an island, act on a block or chest and look at the
// grid; the reload tests serialize, let the island go and make a second one from the same save.
std::shared_ptr<IslandSetup> Row(int blocks, SurfaceType ground, int sceneryCount, bool chests = false) {
    auto setup = std::make_shared<IslandSetup>();
    setup->SetIsland(IslandId::Island01);
    setup->SetSize({8 * blocks, 8});
    setup->SetTiles(std::vector<SurfaceType>(static_cast<std::size_t>(64 * blocks), ground));
    std::vector<IslandSetupExpansion> expansions;
    for (int i = 0; i < blocks; ++i) expansions.emplace_back(Vector2Int(i, 0), i == 0, false, sceneryCount, chests);
    setup->SetExpansions(std::move(expansions));
    return setup;
}

// Each piece once, with a hold on it so a destroyed piece can still be read.
std::vector<std::shared_ptr<Scenery>> SceneryOf(const IsometricGrid& grid, const ExpansionBlock& block) {
    std::vector<std::shared_ptr<Scenery>> found;
    // A large piece is found again on each cell it covers; the set lets it into the result once.
    std::set<Scenery*> seen;
    // The result follows the order of the block's cells, which is why two lists taken before and
    // after a reload can be compared directly.
    for (const GridIndex& index : block.AvailableIndices()) {
        auto* piece = dynamic_cast<Scenery*>(grid.FindGridObject(index));
        if (piece && seen.insert(piece).second)
            found.push_back(std::static_pointer_cast<Scenery>(piece->shared_from_this()));
    }
    return found;
}

TEST_F(ExpansionTest, LockedBlocksGetSceneryUpToTheirAmountUnlockedOnesNone) {
    auto island = MakeIsland(Row(3, SurfaceType::Grass, 5));
    const ExpansionManager& manager = island->ExpansionManager();
    EXPECT_TRUE(SceneryOf(island->IsometricGrid(), *manager.GetBlock(0, 0)).empty());
    EXPECT_EQ(SceneryOf(island->IsometricGrid(), *manager.GetBlock(1, 0)).size(), 5u);
    EXPECT_EQ(SceneryOf(island->IsometricGrid(), *manager.GetBlock(2, 0)).size(), 5u);
}

TEST_F(ExpansionTest, NoSceneryWithoutAmountOrWithoutKindsForTheGround) {
    {
        auto island = MakeIsland(Row(2, SurfaceType::Grass, 0));
        EXPECT_TRUE(SceneryOf(island->IsometricGrid(), *island->ExpansionManager().GetBlock(1, 0)).empty());
    }
    // Without an empty save the second island would load the blocks of the first one.
    gameSave = StorageDictionary();
    LogCapture log;
    auto island = MakeIsland(Row(2, SurfaceType::Water, 5));
    EXPECT_TRUE(SceneryOf(island->IsometricGrid(), *island->ExpansionManager().GetBlock(1, 0)).empty());
    // Ground that no scenery kind fits is a normal case and must not be logged as an error.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(ExpansionTest, ReloadTopsUpNothingWhenTheSavedSceneryReachesTheAmount) {
    std::vector<GridIndex> before;
    {
        auto island = MakeIsland(Row(2, SurfaceType::Grass, 4));
        for (const auto& s : SceneryOf(island->IsometricGrid(), *island->ExpansionManager().GetBlock(1, 0)))
            before.push_back(s->Area().Index);
        island->Serialize();
    }
    // The save already holds the wanted four pieces, so start-up has nothing to add, and the cells
    // must be the same as before.
    auto island = MakeIsland(Row(2, SurfaceType::Grass, 4));
    std::vector<GridIndex> after;
    for (const auto& s : SceneryOf(island->IsometricGrid(), *island->ExpansionManager().GetBlock(1, 0)))
        after.push_back(s->Area().Index);
    EXPECT_EQ(after, before);
}

// Scenery saved on a block that is unlocked now goes as the island starts
// (all of it at once); every other tile keeps its place in the island's list,
// the list and the grid agree, and the locked blocks keep their own scenery.
TEST_F(ExpansionTest, StartingClearsSavedSceneryFromUnlockedBlocksAndKeepsTheRestInOrder) {
    std::vector<std::string> houses;
    {
        auto island = MakeIsland(Row(3, SurfaceType::Grass, 4));
        for (int v = 0; v < 8; ++v) {
            for (int u = 0; u < 8; ++u) {
                // Covers the open block with 21 houses and 43 trees in a mixed pattern, so that
                // the trees to be removed stand between houses in the island's list. Cell (0, 0)
                // gets a house, (1, 0) and (2, 0) get trees, (3, 0) a house again.
                const char* kind = (u + v) % 3 == 0 ? "house" : "tree";
                GridTilePtr tile = island->CreateGridTile(Properties().GetProperties<GridTileProperties>(kind), {u, v});
                ASSERT_NE(tile, nullptr) << u << "," << v;
                if (std::string(kind) == "house") houses.push_back(tile->UniqueIdentifier());
            }
        }
        island->Serialize();
    }
    auto island = MakeIsland(Row(3, SurfaceType::Grass, 4));
    const IsometricGrid& grid = island->IsometricGrid();
    const ExpansionBlock* unlocked = island->ExpansionManager().GetBlock(0, 0);
    std::vector<std::string> listed;
    std::set<const GridTile*> inList;
    for (int i = 0; i < island->BuildingCount(); ++i) {
        GridTile* tile = island->GetBuilding(i);
        // Removing many tiles at once must not leave empty slots in the list, and what is listed
        // must also be on the grid.
        ASSERT_NE(tile, nullptr) << "slot " << i;
        EXPECT_TRUE(grid.ContainsGridObject(*tile)) << tile->ToString();
        if (dynamic_cast<Scenery*>(tile) != nullptr) {
            EXPECT_NE(island->ExpansionManager().GetBlockForIndex(tile->Area().Index), unlocked)
                << "scenery left on the unlocked block";
        }
        inList.insert(tile);
        if (tile->BaseKey() == "house") listed.push_back(tile->UniqueIdentifier());
    }
    EXPECT_EQ(listed, houses) << "the houses stay, in their order";
    // The set drops repeats, so equal sizes mean that no tile is listed twice.
    EXPECT_EQ(inList.size(), static_cast<std::size_t>(island->BuildingCount()));
    // Buildings and roads together make up the whole grid. A larger grid count would mean that a
    // removed tile was left behind on it.
    EXPECT_EQ(inList.size() + static_cast<std::size_t>(island->RoadCount()), grid.GridObjectCount());
    EXPECT_TRUE(SceneryOf(grid, *island->ExpansionManager().GetBlock(0, 0)).empty());
    EXPECT_EQ(SceneryOf(grid, *island->ExpansionManager().GetBlock(1, 0)).size(), 4u);
    EXPECT_EQ(SceneryOf(grid, *island->ExpansionManager().GetBlock(2, 0)).size(), 4u);
}

TEST_F(ExpansionTest, BuyingABlockRemovesItsSceneryOnceEachSpreadOverOneSecond) {
    // Large pieces on the beach cover four cells each: each is destroyed once.
    for (SurfaceType ground : {SurfaceType::Grass, SurfaceType::Beach}) {
        // Both rounds use the same island id, so the save is emptied to keep the bought block of
        // the first round out of the second.
        gameSave = StorageDictionary();
        auto island = MakeIsland(Row(2, ground, 5));
        ExpansionBlock* block = island->ExpansionManager().GetBlock(1, 0);
        // Collected before the purchase, because afterwards the grid no longer leads to the
        // pieces.
        auto pieces = SceneryOf(island->IsometricGrid(), *block);
        ASSERT_FALSE(pieces.empty());
        LogCapture log;
        ASSERT_TRUE(block->Unlock(Currency::CashCurrency(100000)));
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
        EXPECT_TRUE(SceneryOf(island->IsometricGrid(), *block).empty());
        std::multiset<float> delays;
        for (const auto& piece : pieces) delays.insert(piece->RemoveDelay());
        EXPECT_EQ(delays.count(0.0f), 1u);
        // Taken from the pieces really placed, since large ones may not all fit.
        const float n = static_cast<float>(pieces.size());
        std::multiset<float> expected;
        // Piece i waits i / n seconds: with five pieces 0, 0.2, 0.4, 0.6 and 0.8, so the last one
        // starts before the second is over. The floats are compared exactly, so the product must
        // be formed in the same order as in the code under test.
        for (std::size_t i = 0; i < pieces.size(); ++i) expected.insert(1.0f / n * static_cast<float>(i));
        EXPECT_EQ(delays, expected);
    }
}

TEST_F(ExpansionTest, SceneryStaysInsideItsOwnBlock) {
    // 2 × 2 pieces on a locked block next to land the player owns never
    // reach over the edge.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        gameSave = StorageDictionary();
        // The seed is set before the island is made, because the scenery is placed during
        // start-up. Twenty seeds give different layouts.
        Random::SetSeed(seed);
        // Thirty pieces of four cells would need 120 cells and a block has 64, so the block fills
        // up and places along its edges are tried too.
        auto island = MakeIsland(Row(3, SurfaceType::Beach, 30));
        const ExpansionManager& manager = island->ExpansionManager();
        island->IsometricGrid().ForEachGridObject([&](IGridObject* object) {
            if (dynamic_cast<Scenery*>(object) == nullptr) return;
            // The block of the piece's index cell is its owner; its other cells must lie in the
            // same block. Otherwise buying one block would cut into the scenery of the next.
            const ExpansionBlock* owner = manager.GetBlockForIndex(object->Area().Index);
            for (const GridIndex cell : object->Area().Indices()) {
                EXPECT_EQ(manager.GetBlockForIndex(cell), owner) << "seed " << seed << " " << cell.ToString();
            }
        });
        EXPECT_TRUE(SceneryOf(island->IsometricGrid(), *manager.GetBlock(0, 0)).empty());
    }
}

TEST_F(ExpansionTest, SignClearsTheSceneryUnderItsCell) {
    // An amount of zero keeps the blocks bare, so the tree placed below is the only scenery.
    auto island = MakeIsland(Row(3, SurfaceType::Grass, 0));
    ExpansionManager& manager = island->ExpansionManager();
    // Block 2 spans u 16 to 23, so (19, 3) is one of its middle cells, the place where its sign
    // will go.
    auto tree = island->BuildingBuilder().CreateGridTile<Scenery>(
        Properties().GetProperties<SceneryProperties>("tree"), GridIndex(19, 3));
    ASSERT_NE(tree, nullptr);
    // Buying block 1 makes block 2 buyable, and that puts up the sign. The sign has to take the
    // cell from the tree instead of moving to another one.
    ASSERT_TRUE(manager.GetBlock(1, 0)->Unlock(Currency::CashCurrency(100000)));
    ExpansionSign* sign = manager.GetBlock(2, 0)->BuySign();
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->Area().Index, GridIndex(19, 3));
    EXPECT_FALSE(island->IsometricGrid().ContainsGridObject(*tree));
}

TEST_F(ExpansionTest, UnlockedChestPaysTokensOnceAndDoesNotReturnAfterAReload) {
    {
        auto island = MakeIsland(Testing::FixtureLayout());
        ExpansionBlock* home = island->ExpansionManager().GetBlock(0, 0);
        ASSERT_NE(home->Chest(), nullptr);
        // This hold keeps the chest alive after the first press takes it off the island, so that
        // it can be pressed a second time.
        auto chest = std::static_pointer_cast<ExpansionChest>(home->Chest()->shared_from_this());
        std::vector<std::int64_t> rewards;
        chest->CollectedEvent.Add([&](Currency reward, Decimal) { rewards.push_back(reward.Value); });
        const std::int64_t tokensBefore = State().Balance()->GetValue("Token");
        chest->OnPressed();
        ASSERT_EQ(rewards.size(), 1u);
        EXPECT_GE(rewards[0], 5);
        EXPECT_LE(rewards[0], 10);
        // The event and the balance must agree: the amount reported to listeners is the amount
        // paid.
        EXPECT_EQ(State().Balance()->GetValue("Token"), tokensBefore + rewards[0]);
        EXPECT_EQ(telemetry.Steps().back().name, "expansion_chest_open");
        EXPECT_EQ(home->Chest(), nullptr);
        chest->OnPressed();  // off the grid: nothing more
        EXPECT_EQ(rewards.size(), 1u);
        EXPECT_EQ(State().Balance()->GetValue("Token"), tokensBefore + rewards[0]);
        island->Serialize();
    }
    auto island = MakeIsland(Testing::FixtureLayout());
    ExpansionBlock* home = island->ExpansionManager().GetBlock(0, 0);
    // The block still knows that its chest was placed, so a missing chest here means collected and
    // not yet to be placed. Without that mark a reload would give the reward again.
    EXPECT_TRUE(home->PlacedChest());
    EXPECT_EQ(home->Chest(), nullptr);
}

TEST_F(ExpansionTest, TokenDrawCoversFiveToTenInclusive) {
    std::set<std::int64_t> seen;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        // A collected chest does not come back from a save, so each draw needs an empty one.
        gameSave = StorageDictionary();
        Random::SetSeed(seed);
        auto island = MakeIsland(Testing::FixtureLayout(), false);
        ExpansionChest* chest = island->ExpansionManager().GetBlock(0, 0)->Chest();
        ASSERT_NE(chest, nullptr);
        chest->CollectedEvent.Add([&](Currency reward, Decimal) { seen.insert(reward.Value); });
        chest->OnPressed();
    }
    // Comparing whole sets checks both sides: no value from 5 to 10 is missing and none lies
    // outside.
    EXPECT_EQ(seen, (std::set<std::int64_t>{5, 6, 7, 8, 9, 10}));
}

TEST_F(ExpansionTest, LockedChestOffersTheBuyPopupInTheSameSequence) {
    auto island = MakeIsland(Testing::FixtureLayout());
    ExpansionBlock* block = island->ExpansionManager().GetBlock(1, 1);
    ExpansionChest* chest = block->Chest();
    ASSERT_NE(chest, nullptr);
    ASSERT_NE(block->BuySign(), nullptr);
    // The block is buyable but still locked, so the press shows a message and pays nothing.
    chest->OnPressed();
    auto message = std::dynamic_pointer_cast<GenericPopupRequest>(Popups().TopPopupRequest());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->AnalyticsScreenName(), "expansion_chest_locked");
    ASSERT_NE(message->GreenButton(), nullptr);
    ASSERT_NE(message->RedButton(), nullptr);
    // Fetched before the button runs, so the check below looks at the sequence the message belongs
    // to and not at a new one.
    PopupSequencePtr sequence = message->ParentPopupSequence();
    ASSERT_NE(sequence, nullptr);
    // Runs the button's action directly, with no popup on screen. It asks for the buy popup; the
    // block stays locked until a purchase is made there.
    message->GreenButton()->Action()();
    EXPECT_TRUE(sequence->IsPopupRequested<BuyExpansionPopupRequest>());
    EXPECT_FALSE(block->Unlocked());
}

TEST_F(ExpansionTest, LockedChestWithoutSignOpensNothing) {
    auto island = MakeIsland(Testing::FixtureLayout());
    ExpansionBlock* block = island->ExpansionManager().GetBlock(1, 1);
    // With the sign gone and the pointer cleared, the locked chest has no purchase to lead to.
    block->BuySign()->Destroy();
    block->SetBuySign(nullptr);
    block->Chest()->OnPressed();
    // Both checks are needed: a request could be on show already or still be waiting in a
    // sequence.
    EXPECT_FALSE(Popups().IsShowingPopup());
    EXPECT_TRUE(Popups().WaitingPopupSequences().empty());
}

TEST_F(ExpansionTest, ChestShownFlagIsSaved) {
    {
        auto island = MakeIsland(Testing::FixtureLayout());
        ExpansionChest* chest = island->ExpansionManager().GetBlock(1, 1)->Chest();
        EXPECT_FALSE(chest->HasBeenShown());
        // Marks the chest as seen while its block is still locked. The flag reaches the second
        // island through Serialize.
        chest->Shown();
        island->Serialize();
    }
    auto island = MakeIsland(Testing::FixtureLayout());
    ExpansionChest* chest = island->ExpansionManager().GetBlock(1, 1)->Chest();
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->HasBeenShown());
}

}  // namespace
}  // namespace Korv
