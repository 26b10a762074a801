// Which walkers an island offers per road type, and the news of walkers
// that buildings unlock or lock again.
#include <gtest/gtest.h>

#include "AmbientLifeTestSupport.h"
#include "island/Island.h"
#include "support/economy/EconomyTestSupport.h"
#include "buildings/Building.h"

namespace Korv {
namespace {

using Testing::AmbientLifeFixture;

// Each test gets a new island in SetUp, so a shop placed by one test cannot unlock walkers in
// another.
class WalkerManagerTest : public AmbientLifeFixture {
protected:
    void SetUp() override { island = MakeIsland(Testing::GrassSetup(16)); }
    // Turns the offered walkers into their base keys in the order the manager gives them, so the
    // comparisons below check order as well as content.
    std::vector<std::string> Available(RoadType type) {
        std::vector<std::string> keys;
        for (const auto& w : island->WalkerManager().GetAvailableWalkers(type)) keys.push_back(w->BaseKey());
        return keys;
    }
    // The local handle is dropped on return, so the raw pointer is good for as long as the island
    // holds the building. A failed placement is recorded by EXPECT_NE, which does not stop the
    // test, and null is then returned.
    Building* PlaceShop(GridIndex at) {
        auto shop = island->PlaceBuilding(Kind<BuildingProperties>("shop"), at, true, true, true, false);
        EXPECT_NE(shop, nullptr);
        return shop.get();
    }
    std::unique_ptr<Island> island;
};

TEST_F(WalkerManagerTest, PropertiesReadTheirKeysAndDefaults) {
    auto truck = Walker("truck");
    // Stops the test on a null walker, since the lines below dereference it.
    ASSERT_NE(truck, nullptr);
    EXPECT_EQ(truck->AllowedRoadType(), RoadType::Road);
    EXPECT_TRUE(truck->Enabled());
    ASSERT_EQ(truck->UnlockBuildings().size(), 1u);
    EXPECT_EQ(truck->UnlockBuildings()[0]->BaseKey(), "shop");
    EXPECT_TRUE(Walker("car")->UnlockBuildings().empty()) << "the key is optional";
    EXPECT_FALSE(Walker("drone")->Enabled());
    EXPECT_EQ(Walker("drone")->AllowedRoadType(), RoadType::Any);
}

TEST_F(WalkerManagerTest, OffersEnabledWalkersWhoseRoadTypeHoldsEveryBitAsked) {
    struct Case {
        RoadType type;
        std::vector<std::string> expected;
    };
    // The disabled drone is never offered, though its Any would fit everywhere;
    // the walker on paths is not one for RoadOverPath, which needs both bits.
    for (const Case& c : {Case{RoadType::Road, {"car"}}, Case{RoadType::Path, {"walker"}},
                          Case{RoadType::River, {"boat"}}, Case{RoadType::RoadOverPath, {}}}) {
        EXPECT_EQ(Available(c.type), c.expected) << EnumNames<RoadType>::Name(c.type);
    }
    // The drone allows Any, so a refusal for Road has to come from its Enabled flag and not from
    // its road type.
    EXPECT_FALSE(WalkerManager::IsWalkerAvailableForIsland(*Walker("drone"), *island, RoadType::Road));
    EXPECT_FALSE(WalkerManager::IsWalkerAvailableForIsland(*Walker("walker"), *island, RoadType::None))
        << "None is contained only in None";
}

TEST_F(WalkerManagerTest, TheLastUnlockBuildingDecidesAndOnlyChangesAreAnnounced) {
    std::vector<std::string> news;
    // Both subscriptions write to one list, + for unlocked and - for locked again, so their order
    // relative to each other is checked too.
    auto a = island->WalkerManager().WalkerAvailableEvent.Subscribe(
        [&](RoadType t, const std::shared_ptr<const WalkerProperties>& w) {
            news.push_back("+" + w->BaseKey() + "@" + EnumNames<RoadType>::Name(t));
        });
    auto u = island->WalkerManager().WalkerUnavailableEvent.Subscribe(
        [&](RoadType t, const std::shared_ptr<const WalkerProperties>& w) {
            news.push_back("-" + w->BaseKey() + "@" + EnumNames<RoadType>::Name(t));
        });
    // The baseline before a shop stands: car needs no building, truck is held back by its shop.
    EXPECT_EQ(Available(RoadType::Road), std::vector<std::string>{"car"});

    Building* first = PlaceShop(GridIndex(2, 2));
    Building* second = PlaceShop(GridIndex(4, 2));
    EXPECT_EQ(news, std::vector<std::string>{"+truck@Road"}) << "a second shop announces nothing new";
    EXPECT_EQ(Available(RoadType::Road), (std::vector<std::string>{"car", "truck"}));

    // A road type asked for the first time already reflects the buildings, silently.
    EXPECT_EQ(Available(RoadType::Path), std::vector<std::string>{"walker"});
    // Cleared so that the later checks see the news of the demolitions alone.
    news.clear();
    first->Destroy();
    EXPECT_TRUE(news.empty()) << "one shop still stands";
    // This takes the last shop: the count goes from one to none, and that step brings the single
    // lock message.
    second->Destroy();
    EXPECT_EQ(news, std::vector<std::string>{"-truck@Road"});
    EXPECT_EQ(Available(RoadType::Road), std::vector<std::string>{"car"});
}

}  // namespace
}  // namespace Korv
