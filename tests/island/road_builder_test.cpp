/*
 * Checks the building of roads from the tap to the placed tile. A test makes an island, selects a
 * kind with BeginRoad and taps cells with PlaceRoad, which only adds, alters or drops previews.
 * ApplyRoads then turns the pending previews into roads and ends the mode, while CancelRoads
 * throws them away. The results are read from the previews, the placed roads, the recorded events,
 * the statistics and the telemetry. Some tests change the island between tap and confirmation, so
 * that a preview accepted earlier can no longer be built.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/Log.h"
#include "support/economy/EconomyTestSupport.h"
#include "island/ExpansionBlock.h"
#include "island/ExpansionManager.h"
#include "island/RoadBuilder.h"
#include "island/RoadPreview.h"
#include "RoadTestSupport.h"

using namespace Korv;
using namespace Korv::Testing;

namespace {

// Collects what a builder announces in order of arrival, so that a test can compare whole
// sequences at once. The callbacks hold the address of this object, so it must not be copied or
// moved after Follow().
struct Recorded {
    std::vector<std::string> events;
    // One pair per confirmation: roads added, then roads removed. A changed road counts in both.
    std::vector<std::pair<int, int>> applied;
    // Keeps the subscriptions for as long as the recorder lives. As the last member it is
    // destroyed first, before the lists that the callbacks write to.
    std::vector<Subscription> subscriptions;

    // Has to be called before the actions of interest, as earlier events are not recorded.
    void Follow(RoadBuilder& builder) {
        subscriptions.push_back(builder.IsActiveChanged.Subscribe(
            [this](bool active) { events.push_back(active ? "active" : "inactive"); }));
        subscriptions.push_back(builder.RoadPreviewBuilt.Subscribe(
            [this](GridIndex i, RoadPreview*) { events.push_back("built " + i.ToString()); }));
        subscriptions.push_back(builder.RoadPreviewUpdated.Subscribe(
            [this](GridIndex i, RoadPreview*) { events.push_back("updated " + i.ToString()); }));
        subscriptions.push_back(builder.RoadPreviewRemoved.Subscribe(
            [this](GridIndex i, RoadPreview*) { events.push_back("removed " + i.ToString()); }));
        subscriptions.push_back(
            builder.RoadsApplied.Subscribe([this](int a, int r) { applied.emplace_back(a, r); }));
    }
};

}  // namespace

using TapTable = AnyLandRoadFixture;

// The kind a tap gives a cell: what it shows now (placed road, or a pending
// preview over it) combined with the selected kind; a third layer is ignored
// and demolish mode always asks for nothing.
TEST_F(TapTable, ATapCombinesTheShownKindWithTheSelectedOne) {
    MakeRoadIsland();
    const RoadType N = RoadType::None, R = RoadType::Road, P = RoadType::Path, W = RoadType::River;
    const RoadType RP = RoadType::RoadOverPath, RW = RoadType::RoadOverWater, PW = RoadType::PathOverWater;
    // Marks the rows whose tap must leave no preview at all, unlike N, which expects a preview of
    // a demolition. No row has Any as a real result, so the two cannot be confused.
    const RoadType Ignored = RoadType::Any;
    struct Case {
        RoadType placed, selected, expected;
    };
    // Each row reads placed, selected, expected. {W, R, RW} lays a road over a river. Selecting a
    // kind that is already part of the crossing takes it out again, so {RW, R, W} leaves the
    // river, and {R, R, N} leaves nothing and is a demolition.
    const Case cases[] = {
        {N, R, R},   {N, P, P},   {N, W, W},         {R, R, N},  {R, P, RP},        {R, W, RW},  {P, R, RP},
        {P, P, N},   {P, W, PW},  {W, R, RW},        {W, P, PW}, {W, W, N},         {RP, R, P},  {RP, P, R},
        {RP, W, Ignored}, {RW, R, W}, {RW, P, Ignored}, {RW, W, R}, {PW, R, Ignored}, {PW, P, W}, {PW, W, P},
        // Demolish mode: a placed road of any kind becomes a demolition, an empty cell stays empty.
        {R, N, N},   {RP, N, N},  {N, N, Ignored},
    };
    const GridIndex at(1, 1);  // emptied again after every case
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumNames<RoadType>::Name(c.placed) + " tapped with " + EnumNames<RoadType>::Name(c.selected));
        if (c.placed != N) { ASSERT_TRUE(Place(EnumNames<RoadType>::Name(c.placed).c_str(), at)); }
        Builder().BeginRoad(c.selected);
        Builder().PlaceRoad(at);
        RoadPreview* preview = Builder().GetPreviewRoad(at);
        if (c.expected == Ignored) {
            EXPECT_EQ(preview, nullptr);
        } else {
            ASSERT_NE(preview, nullptr);
            EXPECT_EQ(preview->PreviewRoadType(), c.expected);
            EXPECT_EQ(preview->IsDestroyPreview(), c.expected == N);
            // For a cell without a placed road both sides are null.
            EXPECT_EQ(preview->ExistingRoad(), island->GetRoad(at));
            // A demolition still shows (and connects as) the road it removes.
            EXPECT_EQ(preview->RoadType(), c.expected == N ? c.placed : c.expected);
        }
        // The preview points to the placed road through ExistingRoad(), so it is dropped before
        // that road is removed. The cell has to end up empty, or the next row would combine with
        // what is left there.
        Builder().CancelRoads();
        if (Road* road = island->GetRoad(at)) island->RemoveRoad(*road);
    }
}

// A second tap undoes the first; a pending demolition turned into another
// kind becomes a change; demolish mode drops any pending preview.
TEST_F(TapTable, TapsOnACellWithAPendingPreview) {
    MakeRoadIsland();
    Recorded recorded;
    // Follows the builder before BeginRoad, so "active" is the first entry in the list.
    recorded.Follow(Builder());
    const GridIndex empty(1, 1), placed(5, 5);
    ASSERT_TRUE(Place("Road", placed));

    Builder().BeginRoad(RoadType::Road);
    Builder().PlaceRoad(empty);
    EXPECT_TRUE(Builder().HasChanges());
    Builder().PlaceRoad(empty);
    EXPECT_FALSE(Builder().HasChanges());

    Builder().PlaceRoad(placed);  // demolition
    Builder().PlaceRoad(placed);  // the demolition is dropped
    EXPECT_FALSE(Builder().HasChanges());
    Builder().PlaceRoad(placed);
    // While the mode is running, BeginRoad only switches the selected kind. The demolition stays
    // pending, and no second "active" is announced.
    Builder().BeginRoad(RoadType::River);
    Builder().PlaceRoad(placed);  // the demolition becomes a change to River
    ASSERT_NE(Builder().GetPreviewRoad(placed), nullptr);
    // River and not RoadOverWater: a cell with a pending demolition shows no road, so the tap
    // combines River with nothing instead of with the road still placed there.
    EXPECT_EQ(Builder().GetPreviewRoad(placed)->PreviewRoadType(), RoadType::River);

    Builder().PlaceRoad(empty);
    Builder().BeginRoad(RoadType::None);
    Builder().PlaceRoad(empty);   // dropped
    Builder().PlaceRoad(placed);  // dropped: the placed road stays as it is
    Builder().PlaceRoad({2, 6});  // empty cell: nothing
    EXPECT_FALSE(Builder().HasChanges());
    EXPECT_EQ(PlacedAt(placed), RoadType::Road);

    // "updated" appears only where a pending preview took on another kind. Dropping a preview
    // reports "removed" even though the placed road stays, and the tap on the empty cell (2,6)
    // leaves no entry.
    EXPECT_EQ(recorded.events,
              (std::vector<std::string>{"active", "built (1,1)", "removed (1,1)", "built (5,5)", "removed (5,5)",
                                        "built (5,5)", "updated (5,5)", "built (1,1)", "removed (1,1)",
                                        "removed (5,5)"}));
}

using RoadBuilderTest = RoadFixture;

TEST_F(RoadBuilderTest, TapsOnBlockedCellsAreIgnoredWithoutAMessage) {
    MakeRoadIsland();
    ASSERT_TRUE(island->CreateGridTile(Kind("shop"), {2, 2}));
    Builder().BeginRoad(RoadType::Road);
    LogCapture log;
    struct Case {
        const char* why;
        GridIndex at;
        RoadType selected;
    };
    const Case cases[] = {
        {"outside the grid", {-1, 0}, RoadType::Road},
        {"outside the grid", {16, 0}, RoadType::Road},
        {"a building", {2, 2}, RoadType::Road},
        {"a locked block", {9, 2}, RoadType::Road},
        {"a river on grass", {1, 1}, RoadType::River},
        {"a car road on water", {4, 1}, RoadType::Road},
    };
    for (const Case& c : cases) {
        // Only the selected kind changes from case to case, as the mode is never ended. Previews
        // would therefore pile up, and a tap that got through would make the later rows fail too.
        Builder().BeginRoad(c.selected);
        Builder().PlaceRoad(c.at);
        EXPECT_FALSE(Builder().HasChanges()) << c.why;
    }
    // The capture began after the setup, so an entry here could only come from the taps. A blocked
    // cell stays silent, whereas a kind without properties logs an error.
    EXPECT_TRUE(log.Entries().empty());
    // The counterpart of the last row: the cell that refused a road accepts a river. The refusals
    // therefore depend on kind and ground together, not on the cell alone.
    Builder().BeginRoad(RoadType::River);
    Builder().PlaceRoad({4, 1});
    EXPECT_TRUE(Builder().HasChanges()) << "a river on water";
}

TEST_F(RoadBuilderTest, AKindWithoutBalancingEntryIsReportedAndTheTapIgnored) {
    // rfind with start 0 matches only at the beginning of a line, and the dot in the pattern keeps
    // out longer names that begin alike. The data is reloaded before the island is made, so the
    // island never sees the entry.
    std::erase_if(balancing, [](const std::string& line) { return line.rfind("RoadOverPath.", 0) == 0; });
    ReloadBalancing();
    MakeRoadIsland();
    ASSERT_TRUE(Place("Road", {1, 1}));
    LogCapture log;
    Builder().BeginRoad(RoadType::Path);
    // A path tapped onto a road asks for RoadOverPath, the very kind whose entry is gone, although
    // Road and Path themselves still have theirs.
    Builder().PlaceRoad({1, 1});
    EXPECT_FALSE(Builder().HasChanges());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not find properties for RoadType RoadOverPath"));
}

// A preview counts for the sides a placed road connects on, never for its
// neighbour fields, so the road's agent paths stay as they were.
TEST_F(RoadBuilderTest, APreviewBesideAPlacedRoadChangesItsDirectionsAndCancelRestoresThem) {
    MakeRoadIsland();
    Road* road = Place("Road", {2, 2});
    ASSERT_TRUE(road);
    int changes = 0;
    Subscription watch = road->DirectionsChanged.Subscribe([&] { ++changes; });
    // A copy of the tile, since the road's own one changes while the preview is there.
    const RoadTile before = road->Tile();
    std::vector<RoadAgentPathPtr> pathsBefore;
    road->GetPathsNonAlloc(RoadType::Road, pathsBefore);

    Builder().BeginRoad(RoadType::Road);
    Builder().PlaceRoad(GridIndex(2, 2).GetNeighbour(Direction::NE));
    EXPECT_EQ(road->Tile().Directions, Direction::NE);
    EXPECT_EQ(road->Tile().ne, RoadType::None);
    std::vector<RoadAgentPathPtr> pathsDuring;
    road->GetPathsNonAlloc(RoadType::Road, pathsDuring);
    EXPECT_EQ(pathsDuring.size(), pathsBefore.size());
    // Counted up to here: one change for the preview's arrival. The cancel below must add exactly
    // one more.
    EXPECT_EQ(changes, 1);
    RoadPreview* preview = Builder().GetPreviewRoad(GridIndex(2, 2).GetNeighbour(Direction::NE));
    ASSERT_TRUE(preview);
    // The link shows from both ends: the road points NE to the preview, and the preview points SW
    // back to the road.
    EXPECT_EQ(preview->Tile().Directions, Direction::SW);

    Builder().CancelRoads();
    EXPECT_TRUE(road->Tile().Compare(before));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(island->RoadCount(), 1);
}

TEST_F(RoadBuilderTest, ConfirmingAppliesEveryPreviewAndCountsOneNewOneDemolishedAndOneChangedAsTwoAndTwo) {
    MakeRoadIsland();
    ASSERT_TRUE(Place("Road", {1, 1}));
    ASSERT_TRUE(Place("Road", {3, 3}));
    // Read after both roads are placed, so the difference comes from the confirmation alone. A
    // crossing counts as two roads: -1 for the demolition, -1 for the old road at (3, 3), +2 for
    // the crossing in its place and +1 for (6, 6), which makes one more in all.
    const int builtBefore = Stats().NumberOfRoadsBuilt().Value();
    Recorded recorded;
    recorded.Follow(Builder());
    std::vector<std::pair<int, int>> islandApplied;
    Subscription islandWatch =
        island->RoadsAppliedEvent.Subscribe([&](int a, int r) { islandApplied.emplace_back(a, r); });
    // Drops the steps recorded so far, so that index 0 below is the first step of the
    // confirmation.
    telemetry.ClearSteps();

    Builder().BeginRoad(RoadType::Road);
    Builder().PlaceRoad({6, 6});  // new
    Builder().PlaceRoad({1, 1});  // demolition
    Builder().BeginRoad(RoadType::Path);
    Builder().PlaceRoad({3, 3});  // change to RoadOverPath
    Builder().ApplyRoads();

    // Added are (6, 6) and the new form of (3, 3); removed are (1, 1) and the old form of (3, 3).
    EXPECT_EQ(recorded.applied, (std::vector<std::pair<int, int>>{{2, 2}}));
    EXPECT_EQ(islandApplied, (std::vector<std::pair<int, int>>{{2, 2}}));
    EXPECT_EQ(PlacedAt({6, 6}), RoadType::Road);
    EXPECT_EQ(PlacedAt({1, 1}), RoadType::None);
    EXPECT_EQ(PlacedAt({3, 3}), RoadType::RoadOverPath);
    // 2 roads before; one demolished, one normal road became a crossing, one new.
    EXPECT_EQ(Stats().NumberOfRoadsBuilt().Value(), builtBefore - 1 - 1 + 2 + 1);
    // The steps come in the order of the taps, and a change reports its removal before its build.
    // The last two entries thus both belong to (3, 3), which is why index 3 is the crossing.
    EXPECT_EQ(TelemetryNames(),
              (std::vector<std::string>{"road_built", "road_removed", "road_removed", "road_built"}));
    EXPECT_EQ(telemetry.Steps()[3].parameters.At("road_type"), "RoadOverPath");
    EXPECT_EQ(telemetry.Steps()[3].parameters.At("pos_u"), "3");
    EXPECT_FALSE(Builder().IsActive());
    EXPECT_EQ(Builder().CurrentRoadType(), RoadType::None);
    EXPECT_EQ(recorded.events.back(), "inactive");
    // Builder and island are both asked, since a preview left in either would still be shown over
    // the finished road.
    for (const GridIndex& cell : {GridIndex(6, 6), GridIndex(1, 1), GridIndex(3, 3)}) {
        EXPECT_EQ(Builder().GetPreviewRoad(cell), nullptr);
        EXPECT_EQ(island->GetPreviewRoad(cell), nullptr);
    }
}

TEST_F(RoadBuilderTest, AppliedRoadsJoinTheirNeighboursAndEachOther) {
    MakeRoadIsland();
    Road* placed = Place("Road", {2, 2});
    Builder().BeginRoad(RoadType::Road);
    // This cell lies between the placed road and the next tap, so it has to join one neighbour
    // that already stands and one that is built in the same confirmation.
    Builder().PlaceRoad({2, 1});
    Builder().PlaceRoad({2, 0});
    Builder().ApplyRoads();
    Road* middle = island->GetRoad({2, 1});
    ASSERT_TRUE(middle);
    // Directions are bit flags, and a tile that connects on two sides holds both bits. The casts
    // are there to combine them as integers.
    EXPECT_EQ(middle->Tile().Directions, static_cast<Direction>(static_cast<int>(Direction::NE) | static_cast<int>(Direction::SW)));
    EXPECT_EQ(middle->Tile().ne, RoadType::Road);
    EXPECT_EQ(middle->Tile().sw, RoadType::Road);
    EXPECT_EQ(placed->Tile().Directions, Direction::NE);
    // An applied road also fills the neighbour field of the road beside it, which a mere preview
    // leaves at None.
    EXPECT_EQ(placed->Tile().ne, RoadType::Road);
}

TEST_F(RoadBuilderTest, AnEmptyConfirmStillEndsTheModeAndReportsNothingChanged) {
    MakeRoadIsland();
    Recorded recorded;
    recorded.Follow(Builder());
    Builder().BeginRoad(RoadType::Road);
    Builder().ApplyRoads();
    // One report with two zeros is expected, not silence, so a listener learns of the confirmation
    // even when nothing was pending.
    EXPECT_EQ(recorded.applied, (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(recorded.events, (std::vector<std::string>{"active", "inactive"}));
}

TEST_F(RoadBuilderTest, CancellingLeavesTheIslandAsItWasAndReportsNoApply) {
    MakeRoadIsland();
    ASSERT_TRUE(Place("Road", {1, 1}));
    Recorded recorded;
    recorded.Follow(Builder());
    telemetry.ClearSteps();
    const int builtBefore = Stats().NumberOfRoadsBuilt().Value();
    Builder().BeginRoad(RoadType::Road);
    // Leaves a demolition pending and, with the next tap, a new road, so the cancel has to undo
    // both kinds of preview.
    Builder().PlaceRoad({1, 1});
    Builder().PlaceRoad({5, 5});
    EXPECT_NE(island->GetPreviewRoad({5, 5}), nullptr);
    Builder().CancelRoads();
    EXPECT_TRUE(recorded.applied.empty());
    EXPECT_EQ(PlacedAt({1, 1}), RoadType::Road);
    EXPECT_EQ(PlacedAt({5, 5}), RoadType::None);
    EXPECT_EQ(Stats().NumberOfRoadsBuilt().Value(), builtBefore);
    // Neither tapping nor cancelling may record a step; only confirmed roads do so.
    EXPECT_TRUE(telemetry.Steps().empty());
    EXPECT_FALSE(Builder().HasChanges());
    EXPECT_EQ(island->GetPreviewRoad({5, 5}), nullptr);
}

// Closing the road popup any other way leaves the mode running: the next
// BeginRoad continues with the same previews.
TEST_F(RoadBuilderTest, BeginningAgainWhileActiveKeepsThePendingPreviews) {
    MakeRoadIsland();
    Recorded recorded;
    recorded.Follow(Builder());
    Builder().BeginRoad(RoadType::Road);
    Builder().PlaceRoad({1, 1});
    Builder().BeginRoad(RoadType::Path);
    EXPECT_TRUE(Builder().HasChanges());
    // The new selection applies to later taps only; the preview made with Road stays pending and
    // is not announced again.
    EXPECT_EQ(Builder().CurrentRoadType(), RoadType::Path);
    EXPECT_EQ(recorded.events, (std::vector<std::string>{"active", "built (1,1)"}));
}

TEST_F(RoadBuilderTest, NoPreviewIsFoundWhileTheBuilderIsInactive) {
    MakeRoadIsland();
    EXPECT_EQ(island->GetPreviewRoad({1, 1}), nullptr);
    Builder().BeginRoad(RoadType::Road);
    Builder().PlaceRoad({1, 1});
    // Compares pointers: the island hands out the builder's own preview, not a copy.
    EXPECT_EQ(island->GetPreviewRoad({1, 1}), Builder().GetPreviewRoad({1, 1}));
    // Previews refuse to be serialized and throw instead. The cast to void discards the unused
    // result on purpose.
    EXPECT_THROW((void)Builder().GetPreviewRoad({1, 1})->Serialize(), std::logic_error);
}

// Fault mended: a preview whose cell was taken meanwhile used to count as
// built and log "road_built" though nothing was placed.
TEST_F(RoadBuilderTest, ANewRoadThatCannotBePlacedAnyMoreIsNeitherCountedNorLogged) {
    MakeRoadIsland();
    telemetry.ClearSteps();
    Recorded recorded;
    recorded.Follow(Builder());
    Builder().BeginRoad(RoadType::Road);
    Builder().PlaceRoad({1, 1});
    // Placed directly through the island after the tap was accepted, so the preview is still
    // pending when the confirmation finds the cell taken.
    ASSERT_TRUE(island->CreateGridTile(Kind("shop"), {1, 1}));
    Builder().ApplyRoads();
    EXPECT_EQ(recorded.applied, (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_TRUE(telemetry.Steps().empty());
    EXPECT_EQ(PlacedAt({1, 1}), RoadType::None);
}

// Fault mended: a change whose new kind cannot stand on the cell used to
// remove the old road first, so the player lost it while the statistics
// and telemetry reported a build.
TEST_F(RoadBuilderTest, AChangeThatCannotBeBuiltKeepsTheOldRoad) {
    MakeRoadIsland();
    ASSERT_TRUE(Place("Road", {1, 1}));
    Builder().BeginRoad(RoadType::Path);
    // Asks for RoadOverPath in place of the road. Such a change consists of a removal and a build,
    // which must either both happen or both be left out.
    Builder().PlaceRoad({1, 1});
    // Makes sure that a change is really pending; otherwise the zero counts below would also
    // result from an empty confirmation.
    ASSERT_TRUE(Builder().HasChanges());
    telemetry.ClearSteps();
    Recorded recorded;
    recorded.Follow(Builder());
    // The cell's block is no longer the player's when the change is confirmed.
    island->ExpansionManager().GetBlockForIndex(1, 1)->SetUnlocked(false);
    Builder().ApplyRoads();
    // Neither half is counted. A result of (0, 1) would mean that the old road was taken away
    // before its successor turned out to be impossible.
    EXPECT_EQ(recorded.applied, (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(PlacedAt({1, 1}), RoadType::Road);
    EXPECT_TRUE(telemetry.Steps().empty());
}
