// The session's building catalogue over the player's nine islands and the
// warehouse: copy counts, whether another copy may be built, the next
// copy's price as copies are placed, stored and sold, and the viewed history.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "buildings/Building.h"
#include "buildings/BuildingsManager.h"
#include "buildings/BuildingWarehouseManager.h"
#include "island/Island.h"
#include "island/IslandsManager.h"
#include "social/IslandVisitingManager.h"
#include "support/economy/EconomyTestSupport.h"
#include "buildings/BuildingTestSupport.h"

namespace Korv {
namespace {

// Both tests use an islands manager and a catalogue that are built on first use from the fixture's
// save, state and warehouse. Manager() calls Islands(), so the islands come first whichever helper
// a test starts with. After manager_.reset() the next Manager() call builds a new catalogue from
// the same save dictionary, which is how a test plays a second session.
class BuildingsManagerTest : public Testing::BuildingFixture {
protected:
    BuildingsManagerTest() {
        // A Common kind with copies unlocking at levels 1, 2 and 4.
        for (const char* line : {"cottage.type = residential", "cottage.surface = grass", "cottage.blocksX = 1",
                                 "cottage.blocksY = 1", "cottage.constructionCost = Cash,50", "cottage.unlocks = [1,2,4]",
                                 "cottage.goldCostAtMax = 7", "cottage.stringReference = cottage",
                                 "gazebo.type = decoration", "gazebo.surface = grass", "gazebo.blocksX = 1",
                                 "gazebo.blocksY = 1", "gazebo.unlocks = [9]", "gazebo.stringReference = gazebo"}) {
            balancing.push_back(line);
        }
        // The added lines must be in the list before the reset, and the pointer is taken after it,
        // so that it names the properties that know the cottage and the gazebo.
        ResetProperties();
        properties = &Properties();
    }
    // The catalogue was given the islands, so it goes first. Both go while the visiting manager
    // and the base fixture's services, whose addresses the islands hold, still exist.
    ~BuildingsManagerTest() override {
        manager_.reset();
        islands_.reset();
    }

    IslandsManager& Islands() {
        if (!islands_) {
            std::vector<IslandSetupPtr> setups;
            for (int i = 0; i < 9; ++i) {
                // The cast drops const so that the setup can be given its own id, 0 to 8. Each
                // round needs a setup object of its own: one shared object would leave all nine
                // islands with id 8.
                auto setup = std::const_pointer_cast<IslandSetup>(Testing::SmallTestIsland());
                setup->SetIsland(static_cast<IslandId>(i));
                setups.push_back(setup);
            }
            islands_ = std::make_unique<IslandsManager>(
                gameSave.GetStorageDict("IslandsManager"), gameSave, std::move(setups), &Stats(), &visiting,
                *properties, &runner, &timing, &Multipliers(), &State(), &LiveCranes(), &Popups(), &notifications,
                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &telemetry, &liveOps, nullptr);
        }
        return *islands_;
    }
    BuildingsManager& Manager() {
        if (!manager_) {
            manager_ = std::make_unique<BuildingsManager>(gameSave.GetStorageDict("BuildingsManager"), State(),
                                                          Islands(), Warehouse(), Multipliers(), *properties);
        }
        return *manager_;
    }
    // The cash flag decides whether the copy counts against the cash copies the level allows; the
    // other flags are the same for all placements here.
    std::shared_ptr<Building> PlaceOn(IslandId id, const char* kind, GridIndex index, bool cash) {
        return Islands().GetIsland(id)->PlaceBuilding(Kind<BuildingProperties>(kind), index, true, cash, true, false);
    }
    // Earns the XP still lacking for the current level and asks again, since the amount differs
    // from level to level. A player already at or above the level is left alone.
    void ReachLevel(int level) {
        while (State().Level() < level) {
            State().EarnCurrencies(Currency::XPCurrency(State().GetRemainingXpForLevel()),
                                   CurrenciesEarnedReason::CheatMenu, FlyingCurrenciesData());
        }
    }

    IslandVisitingManager visiting;
    std::unique_ptr<IslandsManager> islands_;
    std::unique_ptr<BuildingsManager> manager_;
};

TEST_F(BuildingsManagerTest, CopiesOnEveryIslandAndInTheWarehouseSetThePrice) {
    ReachLevel(2);  // two cash copies allowed
    const auto& cottage = *Kind<BuildingProperties>("cottage");
    EXPECT_TRUE(Manager().CanBeBuilt(cottage));
    EXPECT_EQ(Manager().GetConstructionCost(cottage), Currency::CashCurrency(50));

    auto first = PlaceOn(IslandId::Island01, "cottage", GridIndex(2, 2), true);
    auto second = PlaceOn(IslandId::Island05, "cottage", GridIndex(2, 2), true);
    EXPECT_EQ(Manager().GetTotalBuildingCount(cottage), 2);
    // Two copies fill the two unlocks reached at level 2. The price can still be asked for, and it
    // turns from cash to the gold price of 7.
    EXPECT_FALSE(Manager().CanBeBuilt(cottage));
    EXPECT_EQ(Manager().GetConstructionCost(cottage), Currency::GoldCurrency(7)) << "cash copies used up";

    // Storing a cash copy keeps the price; a copy that was not cash-built adds 2 gold.
    ASSERT_TRUE(second->DemolishImmediately(true));
    // The demolition does not put the copy into the warehouse, so the test stores it by hand.
    // Marked as cash-built it still uses up a cash copy: one placed and one stored make two.
    Warehouse().SaveBuilding(second->BuildingProperties(), 0, true, false, WarehouseSource::OnePointFive);
    EXPECT_EQ(Manager().GetConstructionCost(cottage), Currency::GoldCurrency(7));
    PlaceOn(IslandId::Island09, "cottage", GridIndex(3, 3), false);
    Warehouse().SaveBuilding(Kind<BuildingProperties>("cottage"), 0, false, true, WarehouseSource::Chest);
    EXPECT_EQ(Manager().GetTotalBuildingCount(cottage), 4);
    // Two of the four copies were not cash-built: 7 + 2 * 2 = 11.
    EXPECT_EQ(Manager().GetConstructionCost(cottage), Currency::GoldCurrency(11));
    EXPECT_EQ(Manager().GetInstantConstructionCost(cottage), Currency::GoldCurrency(12))
        << "its gold price plus the speed-up gold of no time";

    // Selling a cash copy brings the cash price back.
    ASSERT_TRUE(first->DemolishImmediately(false));
    // Only the stored cash copy is left of the two allowed, so cash is asked again although both
    // other copies still exist.
    EXPECT_EQ(Manager().GetConstructionCost(cottage), Currency::CashCurrency(50));
    // The islands count what stands on them, here the copy on Island09; the two stored ones are
    // left out.
    EXPECT_EQ(Islands().GetTotalBuildingCount(), 1);

    // Decorations and rare kinds are never limited.
    EXPECT_TRUE(Manager().CanBeBuilt(*Kind<BuildingProperties>("gazebo")));
    // The gazebo unlocks at level 9 and the player is at 2, so the check above passes without
    // regard to the unlock list.
    EXPECT_TRUE(Manager().CanBeBuilt(*Kind<BuildingProperties>("villa")));
}

TEST_F(BuildingsManagerTest, TheViewedHistoryAndNewKinds) {
    // The number depends on the balancing, so the test compares with this starting value instead
    // of a literal.
    const int unseen = Manager().GetNewBuildingCount();
    EXPECT_EQ(Manager().GetNewBuildingCount(BuildingType::Landmark), 0);
    int changes = 0;
    Manager().ViewedBuildingHistoryChangedEvent.Add([&] { ++changes; });
    EXPECT_TRUE(Manager().AddViewedBuilding(*Kind<BuildingProperties>("tower")));
    EXPECT_FALSE(Manager().AddViewedBuilding(*Kind<BuildingProperties>("tower")));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Manager().GetNewBuildingCount(), unseen - 1);
    // Fired by hand without raising the real level: the catalogue has to pass on the shown
    // level-up itself.
    State().VisuallyLevelledUpEvent.Fire(2);
    EXPECT_EQ(changes, 2) << "badges recount on a shown level-up";

    Manager().AddViewedBuilding(*Kind<BuildingProperties>("kiosk"));
    // The history must be written to the save before the catalogue is dropped. The new one reads
    // it back in viewing order, with the tower once although it was added twice.
    Manager().Serialize();
    manager_.reset();
    EXPECT_EQ(Manager().ViewedBuildingHistory(), (std::vector<std::string>{"tower", "kiosk"}));
}

}  // namespace
}  // namespace Korv
