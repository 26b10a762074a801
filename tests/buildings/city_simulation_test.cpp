// A seeded hour of a two-island city on the manual clock, then 500 random
// placements, moves, removals, stores and road changes: the counters of the
// buildings, the islands and the game state must agree throughout, and every
// boost must be the sum of the landmarks that hold the building.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>

#include "buildings/BuildingKindsFixture.h"
#include "core/Random.h"
#include "island/Island.h"
#include "island/IsometricGrid.h"
#include "support/economy/EconomyTestSupport.h"

using namespace Korv;
using namespace Korv::Testing;

namespace {

// The five counters that the test compares at three levels: buildings, island and game state. The
// defaulted comparison covers each field, so one differing counter fails the check.
struct Totals {
    int happiness = 0, population = 0, housing = 0, employees = 0, jobs = 0;
    bool operator==(const Totals&) const = default;
};

// Stands in the same namespace as Totals, so that googletest finds it by argument-dependent lookup
// and prints named counters when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Totals& t) {
    return out << "happiness " << t.happiness << ", population " << t.population << ", housing " << t.housing
               << ", employees " << t.employees << ", jobs " << t.jobs;
}

class CitySimulationTest : public BuildingKindsTest {
protected:
    // The seed is set before the test draws anything, so that the same sequence of changes comes
    // back on each run. The 28 must agree with the range in AnyCell and with the length of the
    // street.
    CitySimulationTest() {
        Random::SetSeed(20261227);
        MakeLive(28, IslandId::Island01);
        MakeLive(28, IslandId::Island02);
    }
    // The generator is shared through static calls, so a fresh seed is set here; otherwise later
    // tests in the same process would go on from the fixed sequence.
    ~CitySimulationTest() override { Random::SetSeed(static_cast<uint32_t>(std::random_device{}())); }

    // The values are matched to the fields by position, so their order here and in OfIsland must
    // stay that of Totals.
    Totals Global() {
        return {State().GlobalHappiness().Value(), State().GlobalPopulation().Value(), State().GlobalHousing().Value(),
                State().GlobalEmployees().Value(), State().GlobalJobs().Value()};
    }
    static Totals OfIsland(const Island& island) {
        const IslandState& s = island.IslandState();
        return {s.Happiness(), s.Population(), s.Housing(), s.Employees(), s.Jobs()};
    }
    // What the island's buildings give now.
    static Totals OfBuildings(const Island& island) {
        // Recomputed from the grid without reading the island's counters, which makes it an
        // independent figure to hold them against. An object of none of the three kinds adds
        // nothing.
        Totals t;
        island.IsometricGrid().ForEachGridObject([&](IGridObject* object) {
            if (auto* c = dynamic_cast<CommercialBuilding*>(object)) {
                t.employees += c->Employees();
                t.jobs += c->MaxEmployees();
            } else if (auto* r = dynamic_cast<ResidentialBuilding*>(object)) {
                t.population += r->People();
                t.housing += r->MaxPeople();
            } else if (auto* h = dynamic_cast<HappinessBuilding*>(object)) {
                t.happiness += h->CurrentHappiness();
            }
        });
        return t;
    }

    // Checks from the bottom up: buildings against their island, the islands' sum against the game
    // state, then the boosts. The trace text tells which of the calls failed.
    void ExpectConsistent(const char* when) {
        SCOPED_TRACE(when);
        Totals sum;
        for (const auto& island : islands) {
            const Totals own = OfIsland(*island);
            EXPECT_EQ(own, OfBuildings(*island)) << EnumNames<IslandId>::Name(island->GetIslandId());
            sum.happiness += own.happiness;
            sum.population += own.population;
            sum.housing += own.housing;
            sum.employees += own.employees;
            sum.jobs += own.jobs;
        }
        EXPECT_EQ(Global(), sum);
        for (const auto& island : islands) {
            // The map is filled from the island's landmarks before a building is compared, because
            // a landmark may come later in the grid than a building it boosts. Two landmarks
            // listing the same id add up. The map starts empty for each island, so boosts do not
            // cross islands.
            std::map<std::string, int> expected;
            island->IsometricGrid().ForEachGridObject([&](IGridObject* object) {
                if (auto* landmark = dynamic_cast<LandmarkBuilding*>(object)) {
                    for (const std::string& id : landmark->BoostedBuildingsIDs()) expected[id] += landmark->BoostPercentage();
                }
            });
            island->IsometricGrid().ForEachGridObject([&](IGridObject* object) {
                if (auto* building = dynamic_cast<Building*>(object)) {
                    // An id that no landmark lists reads as 0 from the map, so a boost left behind
                    // by a removed landmark fails here too.
                    EXPECT_EQ(building->TotalBoostedPercentage(), expected[building->UniqueIdentifier()])
                        << building->BaseKey() << " at " << building->Area().ToString();
                }
            });
        }
    }

    int Draw(int maxExclusive) { return Random::Range(0, maxExclusive); }
    GridIndex AnyCell() { return GridIndex(Draw(28), Draw(28)); }
    Island& AnyIsland() { return *islands[static_cast<std::size_t>(Draw(2))]; }
    std::vector<Building*> BuildingsOf(Island& island) {
        return island.IsometricGrid().FindGridObjects<Building>();
    }
};

// Twelve kinds, matching the Draw(12) that picks one; a longer or shorter list needs that number
// changed with it.
const char* const Kinds[] = {"bakery", "office", "kiosk", "cottage", "tower", "garden",
                             "school", "fountain", "bench", "monument", "obelisk", "arch"};

}  // namespace

TEST_F(CitySimulationTest, AnHourConvergesAndRandomChangesKeepEveryTotal) {
    // A street on each island: homes, shops and happiness along a road, one landmark.
    for (auto& island : islands) {
        // The road fills row 10 from edge to edge. The homes go in at row 9, the shops and
        // happiness buildings at rows 11 and 12.
        for (int u = 0; u < 28; ++u) LayRoad(GridIndex(u, 10), island.get());
        for (int i = 0; i < 6; ++i) Place<ResidentialBuilding>(i % 2 ? "tower" : "cottage", GridIndex(2 + 4 * i, 9), island.get());
        for (int i = 0; i < 4; ++i) {
            Place<CommercialBuilding>(i % 2 ? "office" : "bakery", GridIndex(2 + 4 * i, i % 2 ? 12 : 11), island.get());
        }
        for (int i = 0; i < 3; ++i) Place<HappinessBuilding>(i % 2 ? "fountain" : "garden", GridIndex(20 + 2 * i, 11), island.get());
        Place<LandmarkBuilding>("monument", GridIndex(9, 16), island.get());
    }
    ExpectConsistent("built");

    for (int minute = 1; minute <= 60; ++minute) {
        // The hour passes in 3,600 frames of one second, not in one jump, so the buildings'
        // routines advance step by step.
        for (int second = 0; second < 60; ++second) engine->Advance(1.0);
        if (minute % 10 == 0) std::cout << "[city] minute " << minute << ": " << Global() << std::endl;
    }
    ExpectConsistent("after the hour");
    const Totals global = Global();
    for (const auto& island : islands) {
        // Each island fills up to the city's happiness, or its housing.
        EXPECT_EQ(island->IslandState().Population(), std::min(global.happiness, island->IslandState().Housing()))
            << EnumNames<IslandId>::Name(island->GetIslandId());
    }
    // For example, 30 people and 42 jobs must give 30 employees. The equality holds once hiring
    // has settled, which is why it is checked after the hour and not after the random changes.
    EXPECT_EQ(global.employees, std::min(global.population, global.jobs));

    int placed = 0, moved = 0, removed = 0, stored = 0, roads = 0;
    for (int step = 0; step < 500; ++step) {
        Island& island = AnyIsland();
        // Listed anew at each step, since an earlier step may have removed a building and its
        // pointer must not be used again.
        std::vector<Building*> buildings = BuildingsOf(island);
        // Five equally likely draws: two place a building, and one each moves, takes away or
        // changes a road. The extra share for placing keeps buildings available for the other
        // cases.
        switch (Draw(5)) {
            case 0:
            case 1:
                if (Place<Building>(Kinds[Draw(12)], AnyCell(), &island)) ++placed;
                break;
            case 2:
                if (!buildings.empty()) {
                    Building* building = buildings[static_cast<std::size_t>(Draw(static_cast<int>(buildings.size())))];
                    // Random cells are often unsuitable, so a refused move is expected and simply
                    // not counted. The same goes for placing and demolishing.
                    if (island.MoveBuilding(*building, AnyCell(), false)) ++moved;
                }
                break;
            case 3:
                if (!buildings.empty()) {
                    Building* building = buildings[static_cast<std::size_t>(Draw(static_cast<int>(buildings.size())))];
                    // Drawn once and kept, so that the counter raised afterwards matches the way
                    // the building went.
                    const bool toWarehouse = Draw(2) == 1;
                    if (building->DemolishImmediately(toWarehouse)) ++(toWarehouse ? stored : removed);
                }
                break;
            default: {
                const GridIndex cell = AnyCell();
                if (Road* road = island.GetRoad(cell)) {
                    island.RemoveRoad(*road);
                    ++roads;
                } else if (LayRoad(cell, &island)) {
                    ++roads;
                }
                break;
            }
        }
        // Runs at steps 0, 25 and so on to 475, twenty seconds in all, so changes also meet
        // routines that are part of the way through.
        if (step % 25 == 0) engine->Advance(1.0);
        // True at steps 99, 199, 299, 399 and 499, so the last check follows the last change.
        if (step % 100 == 99) ExpectConsistent("during the changes");
    }
    std::cout << "[city] " << placed << " placed, " << moved << " moved, " << removed << " removed, " << stored
              << " stored, " << roads << " road changes: " << Global() << std::endl;
    // Lower bounds on what succeeded. Without them the test would still pass if nearly every
    // change were refused and the totals hardly moved.
    EXPECT_GT(placed, 50);
    EXPECT_GT(moved, 10);
    EXPECT_GT(removed + stored, 30);
    EXPECT_GT(roads, 50);
    // Two more minutes let the routines react to the final layout; the counters must still agree,
    // though full convergence is not asked for.
    for (int second = 0; second < 120; ++second) engine->Advance(1.0);
    ExpectConsistent("after the changes");
    EXPECT_GT(Global().housing + Global().jobs, 0) << "a city still stands";
}
