/*
 * Text balancing lines become typed building kinds, and tests place those kinds on islands that
 * move with the engine's frames. The fixture's constructor appends the lines to the inherited list
 * and rebuilds the properties from it. From there Place and LayRoad fill an island, which Live
 * makes on first use or MakeLive makes up front, and Seconds moves the clock on. The islands are
 * handed the addresses of the fixture's services, so they have to be destroyed before those
 * services.
 */
#pragma once
// A live island for the building kinds: the game clock, routine runner and
// multipliers are real, so routines and timed processes run as frames pass.
// The balancing gives two or three kinds per type; every per-level list
// holds MaximumLevel + 1 entries (levels 0 to 2).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "buildings/BuildingLevelLists.h"
#include "buildings/CommercialBuilding.h"
#include "buildings/CommunityBuilding.h"
#include "buildings/DecorationBuilding.h"
#include "buildings/LandmarkBuilding.h"
#include "buildings/ResidentialBuilding.h"
#include "island/IslandTestSupport.h"
#include "island/Road.h"
#include "island/RoadProperties.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "support/minigames/SettablePresentsEvent.h"
#include "support/utilities/RecordingRandom.h"

namespace Korv::Testing {

// Upgrade lists price the steps between levels and so have one entry fewer than the per-level
// lists: upgradeCash = [10,20] covers 0 to 1 and 1 to 2, while jobs = [6,8,10] covers levels 0, 1
// and 2.
inline std::vector<std::string> BuildingKindsBalancing() {
    std::vector<std::string> lines;
    // Writes the shared keys first and the kind's own after them. One size serves both block
    // counts, so the footprints are square: office with size 2 covers 2 x 2.
    auto kind = [&](const std::string& name, const std::string& type, int size, std::vector<std::string> extra) {
        for (const std::string& l :
             {name + ".type = " + type, name + ".surface = grass", name + ".blocksX = " + std::to_string(size),
              name + ".blocksY = " + std::to_string(size), name + ".stringReference = " + name,
              name + ".constructionCost = Cash,10", name + ".upgradeCash = [10,20]",
              name + ".upgradeInstantGold = [1,2]", name + ".upgradeDurationSeconds = [30,60]",
              name + ".constructionDurationSeconds = 0", name + ".demolishDurationSeconds = 30"}) {
            lines.push_back(l);
        }
        for (const std::string& l : extra) lines.push_back(name + "." + l);
    };
    const std::vector<std::string> commercial = {"profitCurrencyType = Cash", "profitXP = 10"};
    // Takes both lists by value, so the shared commercial lines are copied and stay unchanged for
    // the next kind.
    auto with = [](std::vector<std::string> a, std::vector<std::string> b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    kind("bakery", "commercial", 1,
         with(commercial, {"profitPerLevel = [100,150,200]", "jobs = [6,8,10]", "profitDurationSeconds = 60",
                                       "conversionMultiplier = 1.5"}));
    kind("office", "commercial", 2,
         with(commercial, {"profitPerLevel = [40,60,90]", "jobs = [5,7,9]", "profitDurationSeconds = 120",
                                       "conversionMultiplier = 1.5"}));
    kind("kiosk", "commercial", 1,
         with(commercial, {"profitPerLevel = [10,20,30]", "jobs = [2,3,4]", "profitDurationSeconds = 30",
                           "checkForRoad = false", "conversionMultiplier = 1.5"}));
    kind("stand", "commercial", 1,
         with(commercial, {"profitPerLevel = [1,2,3]", "jobs = [1,1,1]", "profitDurationSeconds = 30",
                           "checkForRoad = false", "conversionMultiplier = 0.4"}));
    kind("cottage", "residential", 1, {"people = [10,12,14]"});
    kind("tower", "residential", 2, {"people = [30,40,50]", "checkForRoad = false"});
    kind("garden", "community", 1, {"happiness = [20,25,30]"});
    kind("school", "community", 2, {"happiness = [40,50,60]", "checkForRoad = false"});
    kind("fountain", "decoration", 1, {"happiness = [5,6,7]", "checkForRoad = false"});
    kind("bench", "decoration", 1, {"checkForRoad = false"});
    kind("monument", "landmark", 2, {"boostPercentage = [20,25,30]", "boostTiles = [3,3,4]", "checkForRoad = false"});
    kind("obelisk", "landmark", 1, {"boostPercentage = [40,40,40]", "boostTiles = [2,2,2]", "checkForRoad = false"});
    kind("arch", "landmark", 1, {"boostPercentage = [50,50,50]", "boostTiles = [2,2,2]"});
    for (const char* l :
         {"cashForGold.type = currencyConversion", "cashForGold.fromCurrency = Cash,100",
          "cashForGold.toCurrency = Gold,10", "cashForGold.timeInSeconds = 300",
          "presentsForTickets.type = currencyConversion", "presentsForTickets.fromCurrency = Present,5",
          "presentsForTickets.toCurrency = Ticket,4", "presentsForTickets.timeInSeconds = 300",
          "cashForTickets.type = currencyConversion", "cashForTickets.fromCurrency = Cash,50",
          "cashForTickets.toCurrency = Ticket,2", "cashForTickets.timeInSeconds = 300",
          "oneGold.type = currencyConversion", "oneGold.fromCurrency = Cash,5000", "oneGold.toCurrency = Gold,1",
          "oneGold.timeInSeconds = 60", "oneGold.buttonStyle = RectangleGold"}) {
        lines.push_back(l);
    }
    return lines;
}

// Fixes the state at Enabled in a default constructor, so the fixture can hold the event as a
// plain member.
struct FixedPresentsEvent : SettablePresentsEvent {
    FixedPresentsEvent() : SettablePresentsEvent(PresentsEvent::State::Enabled) {}
};

class BuildingKindsTest : public IslandFixture {
protected:
    BuildingKindsTest() {
        for (const std::string& l : BuildingKindsBalancing()) balancing.push_back(l);
        ResetProperties();
        // Read after the reset, so that it points at the set that includes the lines just added.
        properties = &Properties();
        Frames(1, 0.0);  // the trusted clock starts counting
    }
    ~BuildingKindsTest() override {
        // The island's buildings go before the services they use.
        islands.clear();
    }

    // Adds another island on every call and keeps the earlier ones. The vector holds unique_ptrs,
    // so references already returned stay valid when it grows. Pass a different id for a second
    // island, as the default is Island01 again.
    Island& MakeLive(int size = 24, IslandId id = IslandId::Island01) {
        // The setup arrives as a pointer to const; the cast lets the id be set before the island
        // is built from it.
        auto setup = std::const_pointer_cast<IslandSetup>(GrassSetup(size));
        setup->SetIsland(id);
        islands.push_back(std::make_unique<Island>(
            StorageDictionary(), setup, &timing, &Runner(), nullptr, nullptr, *properties, &Multipliers(), &State(),
            &Stats(), &Cranes(), nullptr, nullptr, &notifications, nullptr, nullptr, nullptr, &presents, nullptr,
            &telemetry, &liveOps, nullptr, noScenery));
        islands.back()->SetActive(true);
        return *islands.back();
    }
    // Returns the first island made, so a test that wants another size calls MakeLive before
    // anything that reaches this method.
    Island& Live() {
        if (islands.empty()) MakeLive();
        return *islands.front();
    }

    // Placed and finished at once, as a tap on the finished yard does.
    template <typename T>
    std::shared_ptr<T> Place(const std::string& kind, GridIndex index, Island* island = nullptr) {
        Island& on = island ? *island : Live();
        auto building = on.PlaceBuilding(Kind<BuildingProperties>(kind), index, true, true, true, false);
        if (!building) return nullptr;
        building->FinishConstruction(true);
        // A wrong T also gives null, but the building then stands finished on the island; a
        // refused placement has already returned above.
        return std::dynamic_pointer_cast<T>(building);
    }
    Road* LayRoad(GridIndex index, Island* island = nullptr) {
        return (island ? *island : Live()).PlaceRoad(Kind<RoadProperties>("Road"), index);
    }
    // Runs whole frames, so an uneven span is rounded up: 1.1 s at 0.25 takes five frames, or 1.25
    // s. The 1e-9 absorbs rounding: ten sums of 0.1 end just below 1.0 and would otherwise cost an
    // eleventh frame. dt must be positive or the loop does not end.
    void Seconds(double seconds, double dt = 0.25) {
        for (double t = 0; t < seconds - 1e-9; t += dt) engine->Advance(dt);
    }
    std::int64_t Balance(const char* currency) { return State().Balance()->GetValue(currency); }

    // This and liveOps are declared ahead of islands because the islands receive their addresses.
    FixedPresentsEvent presents;
    LiveOpsEventQueryManager liveOps;
    std::vector<std::unique_ptr<Island>> islands;
};

}  // namespace Korv::Testing
