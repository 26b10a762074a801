// The island's placement mode: where the preview starts (the hint, the
// ring search, locked land), what confirming does (buy, move, refuse), and
// the preview as a grid object.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "buildings/Building.h"
#include "buildings/BuildingBuilder.h"
#include "buildings/BuildingPreview.h"
#include "buildings/CraneManager.h"
#include "core/Log.h"
#include "island/ExpansionManager.h"
#include "island/Island.h"
#include "island/Scenery.h"
#include "shop/CraneHireBuyPopupRequest.h"
#include "support/economy/EconomyTestSupport.h"
#include "buildings/BuildingTestSupport.h"

namespace Korv {
namespace {

// Fixture for the placement tests. A test starts a mode through Builder(), steers the preview that
// the mode holds, and ends it with FinishProcess or CancelProcess; then it looks at the mode, the
// balance and the grid. Builder and island keep their state between these steps, so the order of
// calls matters.
class BuildingPlacementTest : public Testing::BuildingFixture {
protected:
    BuildingBuilder& Builder() { return TheIsland().BuildingBuilder(); }
    // Covers every cell of the rectangle with 1 x 1 scenery, except the cells listed.
    void Block(int u0, int v0, int u1, int v1, std::vector<GridIndex> free = {}) {
        // Both corners are inclusive: Block(3, 3, 7, 7) visits 25 cells and, with two of them
        // listed as free, plants 23 trees.
        for (int u = u0; u <= u1; ++u)
            for (int v = v0; v <= v1; ++v) {
                if (std::find(free.begin(), free.end(), GridIndex(u, v)) != free.end()) continue;
                TheIsland().CreateGridTile(Kind<GridTileProperties>("tree"), GridIndex(u, v));
            }
    }
    // The default cost of 10 is the price that a confirmed placement takes from the starting
    // balance of 1000.
    void StartKiosk(GridIndex hint, Currency cost = Currency::CashCurrency(10)) {
        Builder().StartBuilding(Kind<BuildingProperties>("kiosk"), hint, BuildingSource::Shop, cost, false, true,
                                true, false, false);
    }
};

TEST_F(BuildingPlacementTest, SpotSearch) {
    // Fits at the hint: the hint.
    EXPECT_EQ(Builder().FindOpenIndex(GridIndex(5, 5), GridSize(2, 2), SurfaceType::Grass), GridIndex(5, 5));
    // An invalid hint starts from the centre.
    EXPECT_EQ(Builder().FindOpenIndex(GridIndex::Invalid, GridSize(1, 1), SurfaceType::Grass), GridIndex(8, 8));
    // Only the beach row takes a beach kind.
    EXPECT_EQ(Builder().FindOpenIndex(GridIndex(5, 5), GridSize(1, 1), SurfaceType::Beach).v, 12);
    // The hint lies in the water at v = 14. The beach counts as land too, so the search stops at
    // the beach row, 12, and does not go on to the grass.
    EXPECT_EQ(Builder().FindOpenIndex(GridIndex(5, 14), GridSize(1, 1), SurfaceType::AnyTypeOfLand).v, 12)
        << "water is no land";

    // Around (5, 5) only (4, 4) (distance 2, tested first) and (6, 5)
    // (distance 1) are free: the nearer one wins.
    Block(3, 3, 7, 7, {GridIndex(4, 4), GridIndex(6, 5)});
    EXPECT_EQ(Builder().FindOpenIndex(GridIndex(5, 5), GridSize(1, 1), SurfaceType::Grass), GridIndex(6, 5));
    GridIndex found;
    // The return value tells whether a cell was found and the cell itself comes back through the
    // last argument, hence the ASSERT before it is read.
    ASSERT_TRUE(Builder().TryFindSpaceOnGrid(GridIndex(5, 5), GridSize(1, 1), SurfaceType::Grass, false, false, found));
    EXPECT_EQ(found, GridIndex(6, 5));
    // Ignoring occupied cells, the hint itself fits.
    ASSERT_TRUE(Builder().TryFindSpaceOnGrid(GridIndex(5, 5), GridSize(1, 1), SurfaceType::Grass, false, true, found));
    EXPECT_EQ(found, GridIndex(5, 5));
    // Both flags are set, and the last one, as above, ignores occupied cells; even so the bounds
    // of the grid hold.
    EXPECT_FALSE(Builder().CanBuildTile(GridIndex(0, 0), GridSize(2, 2), SurfaceType::Grass, true, true))
        << "outside the grid";
    EXPECT_TRUE(BuildingBuilder::IsElementTypeCompatible(SurfaceType::Beach, SurfaceType::AnyTypeOfLand));
    EXPECT_FALSE(BuildingBuilder::IsElementTypeCompatible(SurfaceType::Water, SurfaceType::AnyTypeOfLand));
}

TEST_F(BuildingPlacementTest, OnLockedLandThePreviewStandsButCannotBeConfirmed) {
    // This has to be the first call: Builder() reaches the island through TheIsland() with its
    // default argument, while this test needs the land to stay locked.
    TheIsland(false);
    StartKiosk(GridIndex(5, 5));
    ASSERT_TRUE(Builder().Preview());
    EXPECT_EQ(Builder().Preview()->Area().Index, GridIndex(5, 5)) << "the second pass takes locked land";
    EXPECT_FALSE(Builder().Preview()->CanPlace());
    bool called = false;
    // A refused confirmation still calls back, with null. The flag tells that apart from a
    // callback that never came, which would leave the inner check unrun.
    Builder().FinishProcess([&](const std::shared_ptr<Building>& b) {
        called = true;
        EXPECT_EQ(b, nullptr);
    });
    EXPECT_TRUE(called);
    EXPECT_EQ(Builder().Mode(), BuildingBuilder::BuilderMode::Building) << "the player may move it and try again";
    // Nothing is charged for a refused placement.
    EXPECT_EQ(Balance(), 1000);
}

TEST_F(BuildingPlacementTest, ConfirmingBuysPlacesAndEndsTheMode) {
    // One list takes all three events, so a single comparison at the end checks how often each was
    // raised as well as their order. The second StartKiosk must not add another "start".
    std::vector<std::string> events;
    Builder().StartBuildingEvent.Add([&](BuildingPreview*, bool) { events.push_back("start"); });
    Builder().FinishBuildingEvent.Add([&](std::shared_ptr<Building>) { events.push_back("finish"); });
    Builder().StopBuildingEvent.Add([&](BuildingPreview*) { events.push_back("stop"); });
    StartKiosk(GridIndex(4, 4));
    StartKiosk(GridIndex(9, 9));  // ignored while a mode runs
    auto preview = Builder().Preview();
    int moved = 0, flipped = 0;
    preview->MovedEvent().Add([&](IGridObject*) { ++moved; });
    preview->FlippedEvent().Add([&](IGridObject*) { ++flipped; });
    // The preview already stands on (4, 4), so this call raises no event; only the move to (6, 6)
    // counts, which makes moved 1 after two calls.
    preview->MoveTo(GridIndex(4, 4));
    preview->MoveTo(GridIndex(6, 6));
    Builder().FlipPreviewBuilding();
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(flipped, 1);
    // The preview carries the key of its kind but a fixed identifier of its own, and it throws
    // rather than be written into a save.
    EXPECT_EQ(preview->UniqueIdentifier(), "Preview");
    EXPECT_EQ(preview->BaseKey(), "kiosk");
    EXPECT_THROW(preview->Serialize(), std::logic_error);

    std::shared_ptr<Building> placed;
    Builder().FinishProcess([&](const std::shared_ptr<Building>& b) { placed = b; });
    ASSERT_TRUE(placed);
    // Cell and flip come from the preview as it was last left, not from the hint (4, 4).
    EXPECT_EQ(placed->Area().Index, GridIndex(6, 6));
    EXPECT_TRUE(placed->IsFlipped());
    // 1000 - 10 = 990: the price given at the start is taken once.
    EXPECT_EQ(Balance(), 990);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "finish", "stop"}));
    EXPECT_EQ(Builder().Mode(), BuildingBuilder::BuilderMode::Idle);
}

TEST_F(BuildingPlacementTest, AClosedCraneOfferKeepsTheMode) {
    // Ties up every available crane in a job that ends far beyond the test, so that confirming
    // runs into the crane offer instead of placing the kiosk.
    LiveCranes().StartTracking("elsewhere", timing.VIPGameTime() + 1e6, LiveCranes().AvailableCraneCount());
    StartKiosk(GridIndex(4, 4));
    bool called = false;
    Builder().FinishProcess([&](const std::shared_ptr<Building>&) { called = true; });
    auto offers = RequestsOf<CraneHireBuyPopupRequest>();
    ASSERT_EQ(offers.size(), 1u);
    offers[0]->OnCloseClicked();
    // Unlike the refusal on locked land, a closed offer does not call back at all, not even with
    // null.
    EXPECT_FALSE(called);
    EXPECT_EQ(Builder().Mode(), BuildingBuilder::BuilderMode::Building);
    EXPECT_EQ(TheIsland().GetTotalBuildingCount(), 0);
    // The mode outlives the closed offer, so it takes an explicit cancel to drop the preview and
    // return to Idle.
    Builder().CancelProcess();
    EXPECT_EQ(Builder().Mode(), BuildingBuilder::BuilderMode::Idle);
    EXPECT_EQ(Builder().Preview(), nullptr);
}

TEST_F(BuildingPlacementTest, MovingOntoItselfAndElsewhere) {
    auto tower = Place("tower", GridIndex(5, 5), true);
    tower->FinishConstruction(false);
    Builder().StartMoving(tower, false);
    EXPECT_EQ(Builder().Mode(), BuildingBuilder::BuilderMode::Moving);
    ASSERT_TRUE(Builder().Preview()->CanPlace()) << "the moved building is not in its own way";
    std::shared_ptr<Building> moved;
    Builder().FinishProcess([&](const std::shared_ptr<Building>& b) { moved = b; });
    // The callback hands back the very same building, not a copy, and the move is reported
    // although the cell has not changed.
    EXPECT_EQ(moved, tower);
    EXPECT_NE(LastStep("building_moved"), nullptr);

    Builder().StartMoving(tower, false);
    Builder().Preview()->MoveTo(GridIndex(10, 10));
    Builder().FlipPreviewBuilding();
    Builder().FinishProcess([&](const std::shared_ptr<Building>& b) { moved = b; });
    // The same object now answers at the new cell, and its old cell is empty.
    EXPECT_EQ(At(10, 10), tower);
    EXPECT_EQ(At(5, 5), nullptr);
    EXPECT_TRUE(tower->IsFlipped());
    EXPECT_EQ(Balance(), 1000) << "moving is free";
}

TEST_F(BuildingPlacementTest, CreateGridTileRefusesAnotherKind) {
    // The capture must exist before the call whose error it is to catch.
    LogCapture capture;
    // The template argument is the type the caller expects. A "tree" becomes Scenery, so asking
    // for a Building fails only after the tile was created, and that tile has to be taken off the
    // grid again.
    EXPECT_EQ(Builder().CreateGridTile<Building>(Kind<GridTileProperties>("tree"), GridIndex(3, 3)), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "cannot be cast to"));
    EXPECT_EQ(TheIsland().IsometricGrid().FindGridObject(3, 3), nullptr) << "the wrong tile is removed again";
    // Asking for the right type on the same cell works, which also shows that the failed attempt
    // left it free.
    EXPECT_NE(Builder().CreateGridTile<Scenery>(Kind<GridTileProperties>("tree"), GridIndex(3, 3)), nullptr);
}

}  // namespace
}  // namespace Korv
