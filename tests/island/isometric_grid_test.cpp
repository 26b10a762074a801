// The island grid: ground shares, placement rules, sides of areas, events,
// the refused cases and the save layout; and an invariant over random
// sequences of adds, moves and removes.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/Log.h"
#include "island/IsometricGrid.h"
#include "island/types/IslandSetup.h"
#include "island/Island.h"
#include "support/economy/EconomyTestSupport.h"
#include "IslandTestSupport.h"

namespace Korv {
namespace {

// A bare grid object, so the grid is tested without any tile kind.
class Block : public IGridObject {
public:
    // A surface of None asks for no particular ground, so a block built without the third argument
    // can be refused for its position but not for a ground type it demands.
    Block(std::string id, GridArea area, Korv::SurfaceType surface = Korv::SurfaceType::None)
        : _id(std::move(id)), _area(area), _surface(surface) {}
    const GridArea& Area() const override { return _area; }
    bool IsFlipped() const override { return false; }
    Korv::SurfaceType SurfaceType() const override { return _surface; }
    const std::string& UniqueIdentifier() const override { return _id; }
    const std::string& BaseKey() const override { return _key; }
    MovedEventHandler& MovedEvent() override { return _moved; }
    FlippedEventHandler& FlippedEvent() override { return _flipped; }
    // The refusal messages quote this text, so the exact log strings expected further down depend
    // on the "block " prefix.
    std::string ToString() const override { return "block " + _id; }
    StorageDictionary Serialize() const override { return _storage; }

    // The area changes before the event fires, so a listener that asks for Area() already gets the
    // new place. The grid therefore has to know by itself which cells the block held before. An
    // exception thrown by a listener passes through Fire to the caller and leaves the block with
    // its new index.
    void MoveTo(GridIndex index) {
        _area.Index = index;
        _moved.Fire(this);
    }

private:
    std::string _id;
    // SaveLayout expects this value under "PrefabName", so the two must change together.
    std::string _key = "block";
    GridArea _area;
    Korv::SurfaceType _surface;
    MovedEventHandler _moved;
    FlippedEventHandler _flipped;
    StorageDictionary _storage;
};

std::shared_ptr<Block> MakeBlock(const std::string& id, GridArea area) { return std::make_shared<Block>(id, area); }

// Shares are taken over the cells that have ground and rounded to steps of 0.05. In the first case
// the 10 empty cells drop out: 60/90 = 0.667 gives 0.65 and 30/90 = 0.333 gives 0.35. Exact halves
// go to the even step: 5/40 is 2.5 steps and becomes 2 (0.1), while 7/40 is 3.5 steps and becomes
// 4 (0.2).
TEST(IsometricGrid, SurfaceShares) {
    struct Case {
        const char* name;
        std::vector<std::pair<char, int>> cells;
        std::map<SurfaceType, float> shares;
    };
    const Case cases[] = {
        {"60 grass, 30 beach, 10 empty", {{'G', 60}, {'B', 30}, {'.', 10}},
         {{SurfaceType::Grass, 0.65f}, {SurfaceType::Beach, 0.35f}}},
        {"97 grass, 3 sand", {{'G', 97}, {'S', 3}}, {{SurfaceType::Grass, 0.95f}, {SurfaceType::Sand, 0.05f}}},
        {"12.5 % rock rounds to the even step", {{'R', 5}, {'G', 35}},
         {{SurfaceType::Rock, 0.1f}, {SurfaceType::Grass, 0.9f}}},
        {"17.5 % mud rounds to the even step", {{'M', 7}, {'G', 33}},
         {{SurfaceType::Mud, 0.2f}, {SurfaceType::Grass, 0.8f}}},
        {"1 of 40 keeps an entry of 0", {{'N', 1}, {'G', 39}}, {{SurfaceType::Snow, 0.0f}, {SurfaceType::Grass, 1.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string all;
        for (auto [letter, count] : c.cells) all += std::string(static_cast<std::size_t>(count), letter);
        // One row per ten cells (or per the odd count).
        const std::size_t width = all.size() % 10 == 0 ? 10 : all.size();
        std::vector<std::string> rows;
        // Cuts the run of letters into rows of equal width: 100 cells give ten rows of ten, 40
        // cells give four.
        for (std::size_t i = 0; i < all.size(); i += width) rows.push_back(all.substr(i, width));
        IsometricGrid grid(*Testing::SetupFromRows(rows));
        // Comparing the sizes first catches an entry too many, such as one for the empty cells,
        // which the loop over the expected shares would not notice.
        ASSERT_EQ(grid.SurfaceTypePercentages().size(), c.shares.size());
        for (auto [surface, share] : c.shares) {
            const float* stored = grid.SurfaceTypePercentages().Find(surface);
            ASSERT_NE(stored, nullptr) << EnumNames<SurfaceType>::Name(surface);
            EXPECT_FLOAT_EQ(*stored, share) << EnumNames<SurfaceType>::Name(surface);
            // Presence counts here, not the amount: the single snow cell has a stored share of 0
            // and must still be reported.
            EXPECT_TRUE(grid.HasSurfaceType(surface));
        }
        EXPECT_FALSE(grid.HasSurfaceType(SurfaceType::None));
        EXPECT_TRUE(grid.HasSurfaceType(SurfaceType::AnyTypeOfLand));
    }
    // AnyTypeOfLand stands for a group of surfaces and water is not in it, so an island of nothing
    // but water has ground yet no land.
    IsometricGrid water(*Testing::SetupFromRows({"WW", "WW"}));
    EXPECT_FALSE(water.HasSurfaceType(SurfaceType::AnyTypeOfLand));
    EXPECT_TRUE(water.HasSurfaceType(SurfaceType::Water));
}

TEST(IsometricGrid, Buildable) {
    // The column is u and the row is v: (1,0) is the W, (2,0) the empty cell and (1,1) the S. A
    // need of None accepts the grass at (0,0) but not the empty cell, nor cells beyond the edge
    // such as (3,0) and (-1,0).
    IsometricGrid grid(*Testing::SetupFromRows({"GW.", "BSR"}));
    struct Case {
        int u, v;
        SurfaceType need;
        bool expected;
    };
    const Case cases[] = {
        {0, 0, SurfaceType::Grass, true},         {0, 0, SurfaceType::Water, false},
        {0, 0, SurfaceType::None, true},          {0, 0, SurfaceType::AnyTypeOfLand, true},
        {1, 0, SurfaceType::AnyTypeOfLand, false}, {1, 0, SurfaceType::Water, true},
        {2, 0, SurfaceType::None, false},         {2, 0, SurfaceType::AnyTypeOfLand, false},
        {1, 1, SurfaceType::AnyTypeOfLand, true}, {3, 0, SurfaceType::None, false},
        {-1, 0, SurfaceType::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.u) + "," + std::to_string(c.v) + " " + EnumNames<SurfaceType>::Name(c.need));
        EXPECT_EQ(grid.IsBuildable(c.u, c.v, c.need), c.expected);
    }
    // Asking for a cell outside the grid is allowed and answers None, the same as for a cell
    // without ground.
    EXPECT_EQ(grid.GetSurfaceType(5, 5), SurfaceType::None);
    EXPECT_EQ(grid.GetSurfaceType(GridIndex(1, 1)), SurfaceType::Sand);
}

TEST(IsometricGrid, BoundsAndOpenAreas) {
    IsometricGrid grid(*Testing::GrassSetup(10));
    // The index of an area is its highest corner, and the size extends towards lower u and v.
    // (1,1) with size 2x2 covers (0,0) to (1,1), while the same size at (0,0) would begin at -1.
    EXPECT_TRUE(grid.IsWithinBounds(GridArea(1, 1, 2, 2)));
    EXPECT_FALSE(grid.IsWithinBounds(GridArea(0, 0, 2, 2))) << "would cover row -1";
    EXPECT_TRUE(grid.IsWithinBounds(GridArea(0, 0, 0, 0))) << "no cells";

    auto house = MakeBlock("house", GridArea(1, 1, 2, 2));
    ASSERT_TRUE(grid.AddGridObject(house));
    // The last argument names an object whose own cells count as free. Without it a placed object
    // blocks its own area, so a move that overlaps the old place could not be checked.
    EXPECT_FALSE(grid.IsOpenArea(house->Area(), SurfaceType::Grass, nullptr));
    EXPECT_TRUE(grid.IsOpenArea(house->Area(), SurfaceType::Grass, house.get()));
    EXPECT_FALSE(grid.IsOpenArea(house->Area(), SurfaceType::Water, house.get())) << "ground still counts";
    EXPECT_TRUE(grid.ContainsGridObject(0, 0));
    EXPECT_FALSE(grid.ContainsGridObject(2, 2));
    EXPECT_FALSE(grid.ContainsGridObject(-1, 0));
    // Converting -0.5 to a whole number drops the fraction and gives 0, so the house at (0,0) is
    // found. Rounding down would give -1, which is off the grid.
    EXPECT_EQ(grid.FindGridObject(GridPoint(-0.5f, 0.2f)), house.get()) << "truncation: (0, 0)";
    EXPECT_EQ(grid.FindGridObject(std::string_view("house")), house.get());
    EXPECT_EQ(grid.FindGridObject(Vector2Int(1, 0)), house.get());
}

TEST(IsometricGrid, RefusalsChangeNothing) {
    // Rows 0 and 1 are grass, row 2 is water and row 3 has no ground. The first block covers (0,0)
    // to (1,1), which leaves (3,0) as free grass for the repeated identifier.
    IsometricGrid grid(*Testing::SetupFromRows({"GGGG", "GGGG", "WWWW", "...."}));
    int added = 0;
    grid.GridObjectAddedEvent.Add([&](IGridObject*) { ++added; });
    auto first = MakeBlock("a", GridArea(1, 1, 2, 2));
    ASSERT_TRUE(grid.AddGridObject(first));

    struct Case {
        const char* name;
        std::shared_ptr<Block> block;
        const char* message;
    };
    const Case cases[] = {
        {"out of bounds", MakeBlock("b", GridArea(4, 0, 1, 1)),
         "[Island01] GridObject's 'block b' Area ((4,0);(1x1)) is out of bounds."},
        {"overlapping", MakeBlock("c", GridArea(1, 0, 1, 1)),
         "[Island01] GridObject's 'block c' Area ((1,0);(1x1)) overlaps with existing object or is placed in a "
         "non-buildable area."},
        {"no ground", MakeBlock("d", GridArea(0, 3, 1, 1)),
         "[Island01] GridObject's 'block d' Area ((0,3);(1x1)) overlaps with existing object or is placed in a "
         "non-buildable area."},
        // The same identifier again, on free land: both maps are asked first.
        {"repeated identifier", MakeBlock("a", GridArea(3, 0, 1, 1)),
         "[Island01] GridObject 'block a' with identifier a is already on the grid; it is not placed again."},
        {"the same object again", first, "is already on the grid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case, so that the count of one error below belongs to this
        // refusal alone.
        LogCapture log;
        EXPECT_FALSE(grid.AddGridObject(c.block));
        // This has to stop the case on failure, because the next check reads the first message
        // when it reports.
        ASSERT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.message)) << log.Messages(LogLevel::Error)[0];
        EXPECT_EQ(grid.GridObjectCount(), 1u);
        EXPECT_EQ(grid.FindGridObject(std::string_view("a")), first.get());
        // (3,0) is where the repeated identifier asked to go. It must stay empty, which shows that
        // the refusal came before any cell was written.
        EXPECT_EQ(grid.FindGridObject(3, 0), nullptr);
    }
    // One event for the first block and none for the five refused adds.
    EXPECT_EQ(added, 1);

    LogCapture log;
    // This block was never added, so removing it must return false and log its text and area.
    Block stranger("z", GridArea(3, 3, 1, 1));
    EXPECT_FALSE(grid.RemoveGridObject(stranger));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Island01] Grid does not contain block z at ((3,3);(1x1))."));
}

TEST(IsometricGrid, Sides) {
    IsometricGrid grid(*Testing::GrassSetup(10));
    std::vector<std::shared_ptr<Block>> around;
    // Fill every cell around (5,5) and the 2x2 area at (5,5) with single blocks.
    for (int u = 2; u <= 7; ++u) {
        for (int v = 2; v <= 7; ++v) {
            auto b = MakeBlock(GridIndex(u, v).ToString(), GridArea(u, v, 1, 1));
            ASSERT_TRUE(grid.AddGridObject(b));
            around.push_back(b);
        }
    }
    auto ids = [](const std::vector<IGridObject*>& objects) {
        std::vector<std::string> out;
        for (auto* o : objects) out.push_back(o->UniqueIdentifier());
        return out;
    };
    // The sides come in a fixed order: v-1 (NE), u+1 (SE), v+1 (SW), then u-1 (NW).
    EXPECT_EQ(ids(grid.GetDirectNeighbours(GridArea(5, 5, 1, 1))),
              (std::vector<std::string>{"(5,4)", "(6,5)", "(5,6)", "(4,5)"}));
    // The area covers (4,4) to (5,5), so each side has two cells, listed from the lower coordinate
    // up: v=3, then u=6, then v=6, then u=3.
    EXPECT_EQ(ids(grid.GetDirectNeighbours(GridArea(5, 5, 2, 2))),
              (std::vector<std::string>{"(4,3)", "(5,3)", "(6,4)", "(6,5)", "(4,6)", "(5,6)", "(3,4)", "(3,5)"}));
    EXPECT_EQ(ids(grid.GetDirectNeighbours(GridArea(5, 5, 1, 1),
                                           [](IGridObject* o) { return o->UniqueIdentifier() != "(6,5)"; })),
              (std::vector<std::string>{"(5,4)", "(5,6)", "(4,5)"}));
    EXPECT_TRUE(grid.ContainsDirectNeighbour(GridArea(5, 5, 1, 1),
                                             [](IGridObject* o) { return o->UniqueIdentifier() == "(4,5)"; }));
    EXPECT_FALSE(grid.ContainsDirectNeighbour(GridArea(5, 5, 1, 1),
                                              [](IGridObject* o) { return o->UniqueIdentifier() == "(4,4)"; }))
        << "diagonal cells are no side";

    // Objects covering several cells of a side are listed once, in the order first met.
    IsometricGrid small(*Testing::GrassSetup(6));
    // L covers u 1 to 3 at v=3, and T covers v 1 to 3 at u=4. The area asked about covers (2,1) to
    // (3,2), so it touches each of them with two cells, and each must still be listed once.
    auto corner = MakeBlock("L", GridArea(3, 3, 3, 1));
    auto tall = MakeBlock("T", GridArea(4, 3, 1, 3));
    ASSERT_TRUE(small.AddGridObject(corner));
    ASSERT_TRUE(small.AddGridObject(tall));
    EXPECT_EQ(ids(small.GetDirectNeighbours(GridArea(3, 2, 2, 2))), (std::vector<std::string>{"T", "L"}))
        << "T on the SE side, L on the SW side";
    // The top edge has no NE side.
    auto top = MakeBlock("top", GridArea(2, 0, 1, 1));
    ASSERT_TRUE(small.AddGridObject(top));
    // The NE side would lie at v=-1, outside the grid, and has to be skipped. The other three side
    // cells are on the grid but hold nothing.
    EXPECT_EQ(small.GetDirectNeighbours(GridArea(2, 0, 1, 1)).size(), 0u);
}

TEST(IsometricGrid, QueriesByPredicate) {
    IsometricGrid grid(*Testing::GrassSetup(6));
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(grid.AddGridObject(MakeBlock("b" + std::to_string(i), GridArea(i, i, 1, 1))));
    // An empty predicate matches nothing and must not be called. This differs from the typed query
    // below, where leaving the predicate out means every object of that kind.
    EXPECT_EQ(grid.FindGridObject(IsometricGrid::Predicate()), nullptr);
    EXPECT_TRUE(grid.FindGridObjects(IsometricGrid::Predicate()).empty());
    EXPECT_EQ(grid.FindGridObjects<Block>().size(), 4u) << "no predicate: every object of the kind";
    // Both b2 and b3 match; the first one found is returned.
    EXPECT_EQ(grid.FindGridObject([](IGridObject* o) { return o->Area().Index.u >= 2; })->UniqueIdentifier(), "b2");
    EXPECT_EQ(grid.GetInArea(GridArea(3, 3, 4, 4)).size(), 4u);
    // This area covers (6,6) to (8,8), while the grid ends at (5,5), so none of its cells can be
    // read.
    EXPECT_EQ(grid.GetInArea(GridArea(8, 8, 3, 3)).size(), 0u) << "cells outside are skipped";
}

TEST(IsometricGrid, MovesKeepTheCellsConsistent) {
    IsometricGrid grid(*Testing::GrassSetup(8));
    auto a = MakeBlock("a", GridArea(2, 2, 2, 2));
    auto b = MakeBlock("b", GridArea(5, 5, 1, 1));
    ASSERT_TRUE(grid.AddGridObject(a));
    ASSERT_TRUE(grid.AddGridObject(b));
    std::vector<std::string> events;
    grid.GridObjectMovedEvent.Add([&](IGridObject* o) { events.push_back("moved " + o->UniqueIdentifier()); });
    grid.GridObjectAddedEvent.Add([&](IGridObject*) { events.push_back("added"); });
    grid.GridObjectRemovedEvent.Add([&](IGridObject*) { events.push_back("removed"); });

    // The block goes from u 1 to 2 over to u 2 to 3, so the cells at u=2 belong to both areas.
    // Clearing the old cells after writing the new ones would wipe them.
    a->MoveTo(GridIndex(3, 2));  // overlaps its old area
    // A move is reported as one moved event, not as a removal followed by an add.
    EXPECT_EQ(events, std::vector<std::string>{"moved a"});
    EXPECT_EQ(grid.FindGridObject(1, 1), nullptr);
    EXPECT_EQ(grid.FindGridObject(1, 2), nullptr);
    for (GridIndex i : GridArea(3, 2, 2, 2).Indices()) EXPECT_EQ(grid.FindGridObject(i), a.get()) << i.ToString();

    // (3,2) belongs to a, so the grid refuses by throwing. The block itself already carries the
    // new index at that point, and the cells still show it at (5,5); the MoveTo back to (5,5)
    // below brings the two together again.
    EXPECT_THROW(b->MoveTo(GridIndex(3, 2)), std::logic_error);
    EXPECT_EQ(grid.FindGridObject(5, 5), b.get()) << "the cells stay as they were";

    // The save keeps the placing order across a move.
    b->MoveTo(GridIndex(5, 5));
    const StorageDictionary saved = grid.Serialize();
    ASSERT_EQ(saved.InternalDictionary()->size(), 2u);
    EXPECT_EQ(saved.InternalDictionary()->EntryAt(0).first, "(3,2)");
}

// Random adds, moves and removes leave every recorded cell pointing at its
// object and nothing else.
TEST(IsometricGrid, InvariantOverRandomSequences) {
    // A fixed seed makes every run take the same sequence, so a failure can be repeated.
    std::mt19937 random(20261227);
    IsometricGrid grid(*Testing::SetupFromRows(std::vector<std::string>(12, "GGGGGGGGGGGW")));
    std::vector<std::shared_ptr<Block>> placed;
    int next = 0;
    for (int step = 0; step < 3000; ++step) {
        const int action = static_cast<int>(random() % 3);
        // The grid is 12 by 12, so a value of 12 lies just outside. Together with sizes up to 3,
        // which reach below 0 from low indices, this mixes areas out of bounds into the adds and
        // moves.
        const int u = static_cast<int>(random() % 13), v = static_cast<int>(random() % 13);
        const int w = 1 + static_cast<int>(random() % 3), h = 1 + static_cast<int>(random() % 3);
        if (action == 0 || placed.empty()) {
            auto block = MakeBlock("o" + std::to_string(next++), GridArea(u, v, w, h));
            // Asked before the add, because afterwards the block's own cells would be taken.
            // Identifiers are never reused here, so an open area is all that an add needs to
            // succeed.
            const bool open = grid.IsOpenArea(block->Area(), block->SurfaceType(), nullptr);
            LogCapture quiet;
            EXPECT_EQ(grid.AddGridObject(block), open);
            if (open) placed.push_back(block);
        } else if (action == 1) {
            auto& block = placed[random() % placed.size()];
            const GridArea target(GridIndex(u, v), block->Area().Size);
            // A move onto a taken or missing cell would throw, so the area is checked first, with
            // the block's own cells counted as free.
            if (grid.IsOpenArea(target, block->SurfaceType(), block.get())) block->MoveTo(target.Index);
        } else {
            const std::size_t i = random() % placed.size();
            EXPECT_TRUE(grid.RemoveGridObject(*placed[i]));
            placed.erase(placed.begin() + static_cast<std::ptrdiff_t>(i));
        }
        // The full sweep over the cells runs on every fiftieth step, to keep the test quick.
        if (step % 50 != 0) continue;
        std::map<const IGridObject*, int> counted;
        for (int cu = 0; cu < 12; ++cu) {
            for (int cv = 0; cv < 12; ++cv) {
                if (IGridObject* o = grid.FindGridObject(cu, cv)) {
                    ++counted[o];
                    // This check and the count below work together: every cell found lies inside
                    // its object's area, and the number of cells equals width times height, so the
                    // recorded cells are exactly that area.
                    ASSERT_TRUE(o->Area().IsOverlapping(cu, cv)) << o->ToString() << " at " << cu << "," << cv;
                }
            }
        }
        // Equal sizes rule out a removed object that still holds cells, as well as a placed one
        // that has none.
        ASSERT_EQ(counted.size(), placed.size());
        ASSERT_EQ(grid.GridObjectCount(), placed.size());
        for (const auto& block : placed) {
            ASSERT_EQ(counted[block.get()], block->Area().Size.u * block->Area().Size.v) << block->ToString();
            ASSERT_EQ(grid.FindGridObject(std::string_view(block->UniqueIdentifier())), block.get());
        }
    }
}

// Saves in a row rewrite the entries they kept; each one still holds every
// placed object once, under the cell it stands on now, in placing order.
TEST(IsometricGrid, EachSaveKeysTheObjectsByWhereTheyStandNow) {
    IsometricGrid grid(*Testing::GrassSetup(8));
    auto a = MakeBlock("a", GridArea(1, 1, 1, 1));
    auto b = MakeBlock("b", GridArea(3, 3, 1, 1));
    auto c = MakeBlock("c", GridArea(6, 6, 1, 1));
    ASSERT_TRUE(grid.AddGridObject(a));
    ASSERT_TRUE(grid.AddGridObject(b));
    // Saves the grid, returns the keys in stored order and checks each key against the index
    // inside its own entry. A save that renamed the key but kept old contents, or the reverse,
    // fails here.
    auto keys = [&] {
        std::vector<std::string> found;
        const StorageDictionary saved = grid.Serialize();
        for (const auto& [key, value] : *saved.InternalDictionary()) {
            found.push_back(key);
            EXPECT_EQ(key, GridIndex(StorageDictionary(*value.AsMap()).GetStorageDict("Index")).ToString());
        }
        return found;
    };
    using Keys = std::vector<std::string>;
    // The third block exists but has not been added yet, so it must not appear.
    EXPECT_EQ(keys(), (Keys{"(1,1)", "(3,3)"}));
    EXPECT_EQ(keys(), (Keys{"(1,1)", "(3,3)"})) << "nothing changed";
    a->MoveTo(GridIndex(2, 1));
    // The new key takes the place of the old one at the front; a moved object does not go to the
    // end.
    EXPECT_EQ(keys(), (Keys{"(2,1)", "(3,3)"})) << "a move";
    ASSERT_TRUE(grid.AddGridObject(c));
    EXPECT_EQ(keys(), (Keys{"(2,1)", "(3,3)", "(6,6)"})) << "an added object";
    ASSERT_TRUE(grid.RemoveGridObject(*b));
    EXPECT_EQ(keys(), (Keys{"(2,1)", "(6,6)"})) << "a removed object";
    // The later object moves first, yet a still leads the save, since order follows the placing
    // and not the moves. a also returns to (1,1), a key that an earlier save used and a later one
    // dropped.
    c->MoveTo(GridIndex(5, 6));
    a->MoveTo(GridIndex(1, 1));
    EXPECT_EQ(keys(), (Keys{"(1,1)", "(5,6)"})) << "two moves";
    EXPECT_EQ(keys(), (Keys{"(1,1)", "(5,6)"}));
}

TEST(IsometricGrid, SaveLayout) {
    IsometricGrid grid(*Testing::GrassSetup(8));
    auto road = MakeBlock("road", GridArea(3, 4, 1, 1));
    ASSERT_TRUE(grid.AddGridObject(road));
    const StorageDictionary saved = grid.Serialize();
    ASSERT_TRUE(saved.Contains("(3,4)"));
    const StorageDictionary entry = saved.GetStorageDict("(3,4)");
    std::vector<std::string> keys;
    for (const auto& [key, value] : *entry.InternalDictionary()) keys.push_back(key);
    // The vector compares order as well as names, so entries written in another sequence fail too.
    EXPECT_EQ(keys, (std::vector<std::string>{"Index", "Mirrored", "PrefabName", "GridTile"}));
    EXPECT_EQ(GridIndex(entry.GetStorageDict("Index")), GridIndex(3, 4));
    EXPECT_EQ(entry.Get<std::string>("PrefabName", std::string()), "block");
    // The fallback is the opposite of the expected value, so a missing entry would fail instead of
    // passing as false.
    EXPECT_FALSE(entry.Get<bool>("Mirrored", true));
}

}  // namespace
}  // namespace Korv
