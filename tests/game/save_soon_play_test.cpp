// What the player paid for is on disk one frame later: in the game scene, a
// spend, a placement, a move, laid roads and a level-up each start a save at
// the next frame, long before the minute of the autosave.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "buildings/Building.h"
#include "island/BuildingProperties.h"
#include "content/properties/Properties.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "economy/types/CurrenciesSpentReason.h"
#include "economy/GameState.h"
#include "game/Game.h"
#include "island/Island.h"
#include "island/IslandsManager.h"
#include "island/RoadBuilder.h"
#include "support/game/GameChainFixture.h"

namespace Korv {
namespace {

// Runs a fixed list of player actions against one started game and counts the storage's saves
// around each. An action changes the game state or the first island directly, and the loop then
// steps frames and compares the count with the one taken just before. The cases share that one
// game and run in list order, so each starts from what the earlier ones left behind, and the move
// needs the building that the placement made.
class SaveSoonPlayTest : public Testing::GameChainTest {
public:
    Island& Own() { return *game->IslandsManager().GetIsland(IslandId::Island01); }

    // The first open place of the kind's size, from the given corner on.
    GridIndex OpenPlace(const std::shared_ptr<const BuildingProperties>& kind, GridIndex from = {0, 0}) {
        const GridSize size = Own().IsometricGrid().Size();
        // Goes row by row; only the first row starts at from.u, later rows at 0. From {6, 2} it
        // tries {6, 2}, {7, 2} and on to the row's end, then {0, 3}. If nothing fits, the result
        // is {-1, -1}, so callers test u before using it.
        for (int v = from.v; v < size.v; ++v)
            for (int u = (v == from.v ? from.u : 0); u < size.u; ++u)
                if (Own().IsOpenArea(GridArea({u, v}, kind->Size()), kind->SurfaceType(), nullptr)) return {u, v};
        return {-1, -1};
    }
};

TEST_F(SaveSoonPlayTest, EachThingThePlayerPaysForOrBuildsIsSavedAtTheNextFrame) {
    ASSERT_TRUE(Start());
    GameState& state = game->GameState();
    const auto cottage = game->Properties().GetProperties<BuildingProperties>("residentialCottage");
    ASSERT_NE(cottage, nullptr);
    // Outlives the single case because the placement fills it and the move dereferences it. A
    // failed placement ends the test at the ASSERT on act(), before the move can meet a null.
    std::shared_ptr<Building> placed;

    struct Case {
        const char* action;
        std::function<bool()> act;  // false: the action could not be done
    };
    const std::vector<Case> cases{
        {"a spend", [&] { return state.SpendCurrencies(Currency::CashCurrency(1), CurrenciesSpentReason::Unknown); }},
        {"a placement",
         [&] {
             const GridIndex at = OpenPlace(cottage);
             placed = at.u < 0 ? nullptr : Own().PlaceBuilding(cottage, at, true, true, true, false);
             return placed != nullptr;
         }},
        {"a move",
         [&] {
             // Starts four columns to the right: a cottage at {3, 2} is searched for from {7, 2}.
             // A start beyond the row's end just falls through to the next row.
             const GridIndex to = OpenPlace(cottage, {placed->Area().Index.u + 4, placed->Area().Index.v});
             return to.u >= 0 && Own().MoveBuilding(*placed, to, true) != nullptr;
         }},
        {"roads laid",
         [&] {
             const GridSize size = Own().IsometricGrid().Size();
             RoadBuilder& roads = Own().RoadBuilder();
             roads.BeginRoad(RoadType::Road);
             // Stops at the first cell where a road takes, so one changed cell is enough to apply.
             for (int v = 0; v < size.v && !roads.HasChanges(); ++v)
                 for (int u = 0; u < size.u && !roads.HasChanges(); ++u) roads.PlaceRoad({u, v});
             if (!roads.HasChanges()) return false;
             roads.ApplyRoads();
             return true;
         }},
        {"a level-up",
         [&] {
             const std::int32_t level = state.Level();
             // Grants exactly the XP still missing, read before the call, so the level must rise.
             state.EarnCurrencies(Currency::XPCurrency(state.GetRemainingXpForLevel()),
                                  CurrenciesEarnedReason::CheatMenu, {});
             return state.Level() > level;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Lets a save still due from the start or the previous case run before the count is taken.
        Frames(5, Step);
        const int before = storage.Saves();
        Frames(1, Step);
        ASSERT_EQ(storage.Saves(), before) << "no save runs unasked";
        ASSERT_TRUE(c.act());
        EXPECT_EQ(storage.Saves(), before) << "the save waits for the frame";
        Frames(1, Step);
        // Equality also catches an action that saves once per change: from 3, the count must be 4
        // here and still 4 three frames on.
        EXPECT_EQ(storage.Saves(), before + 1) << "one save, one frame later";
        Frames(3, Step);
        EXPECT_EQ(storage.Saves(), before + 1) << "and only one";
    }
}

}  // namespace
}  // namespace Korv
