/*
 * Checks how the game statistics count sessions, buildings, roads, currencies and smaller events.
 * The tests make the calls the game would make on Stats() and read the matching counters back. The
 * counts live in the fixture's save, so a test that needs another starting point ends the session,
 * writes the stored keys and then calls Stats() again. Several calls raise a total together with a
 * narrower counter, and a change to one has to keep the other in step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "island/BuildingProperties.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/Log.h"
#include "support/balancing/BalancingTestSupport.h"
#include "support/economy/EconomyTestSupport.h"

using namespace Korv;
using Korv::Testing::CurrenciesOf;
using Korv::Testing::EconomyTest;

namespace {

// What the island hands over: only the flag matters.
struct FakeRoad {
    // False stands for a crossing, which the road counter weighs as two.
    bool normal;
    bool IsNormalRoad() const { return normal; }
};

}  // namespace

// Starting the session is what counts it, so the first read already shows one play. The day count
// rises when the date moves past a stored one, which a new save does not have, so it stays 0.
TEST_F(EconomyTest, ANewSaveCountsItsFirstSessionButNoDay) {
    EXPECT_EQ(Stats().NumberOfTimesPlayed().Value(), 1);
    EXPECT_EQ(Stats().NumberOfDaysPlayed(), 0);
    EXPECT_FALSE(Stats().IsFirstSessionOfDay());
    EXPECT_EQ(Stats().FirstDateTimePlayed(), AntiCheatDateTime::UtcNow());
    EXPECT_EQ(Stats().LastDatePlayed(), AntiCheatDateTime::UtcNow().Date());
}

TEST_F(EconomyTest, DaysAndTheStreakFollowTheTrustedDate) {
    struct Case {
        const char* name;
        int daysAgo;
        int streakBefore;
        int streakAfter, daysPlayedAfter;
        bool firstOfDay;
    };
    // The date difference picks the outcome: 0 keeps both numbers, 1 raises both (3 to 4, 5 to 6),
    // 2 counts the day but breaks the streak, and a negative one breaks the streak without
    // counting a day.
    const Case cases[] = {
        {"same day again", 0, 3, 3, 5, false},
        {"next day", 1, 3, 4, 6, true},
        {"two days later", 2, 3, 0, 6, true},
        {"clock set back", -3, 3, 0, 5, false},
    };
    for (const Case& c : cases) {
        // The old session ends before its save is swapped, and the seed below has to be written
        // before the round's first Stats() call, which counts the new session: 9 stored plays
        // become 10.
        EndSession();
        gameSave = StorageDictionary();
        DateTime today = AntiCheatDateTime::UtcNow().Date();
        StorageDictionary s = GameStatsStorage();
        s.Set(GameStats::FirstDateTimePlayedKey, today - TimeSpan::FromDays(30));
        // A negative daysAgo puts the last played date in the future: -3 gives today plus three
        // days.
        s.Set(GameStats::LastDatePlayedKey, today - TimeSpan::FromDays(c.daysAgo));
        s.Set(GameStats::DaysPlayedStreakKey, c.streakBefore);
        s.Set(GameStats::NumberOfDaysPlayedKey, 5);
        s.Set(GameStats::NumberOfTimesPlayedKey, 9);
        EXPECT_EQ(Stats().DaysPlayedStreak().Value(), c.streakAfter) << c.name;
        EXPECT_EQ(Stats().NumberOfDaysPlayed(), c.daysPlayedAfter) << c.name;
        EXPECT_EQ(Stats().IsFirstSessionOfDay(), c.firstOfDay) << c.name;
        EXPECT_EQ(Stats().NumberOfTimesPlayed().Value(), 10) << c.name;
        // Even after the clock was set back, today replaces the stored future date, so the next
        // session is measured from today.
        EXPECT_EQ(Stats().LastDatePlayed(), today) << c.name;
        EXPECT_EQ(Stats().TotalDaysSinceCleanGame(), 30) << c.name;
    }
}

TEST_F(EconomyTest, BuildingsCountByRarityKindAndSurface) {
    // Rarity follows the cost currency: Gold makes the shop rare, GoldKey makes the tower
    // legendary. The type feeds the kind count and the surface the sand or grass count.
    auto registry = Testing::RegistryFromText(Testing::PropertiesText({
        "shop.type = commercial", "shop.surface = Sand", "shop.constructionCost = Gold,5",
        "shop.stringReference = shop", "shop.constructionDurationSeconds = 1", "shop.demolishDurationSeconds = 1",
        "tower.type = landmark", "tower.surface = Grass", "tower.constructionCost = GoldKey,5",
        "tower.stringReference = tower", "tower.constructionDurationSeconds = 1",
        "tower.demolishDurationSeconds = 1",
    }));
    auto shop = registry->GetProperties<BuildingProperties>("shop");
    auto tower = registry->GetProperties<BuildingProperties>("tower");
    ASSERT_TRUE(shop && tower);

    Stats().BuildingAdded(*shop);
    EXPECT_EQ(Stats().TotalNumberOfBuildingsBuilt().Value(), 1);
    EXPECT_EQ(Stats().TotalNumberOfRareBuildingsBuilt().Value(), 1);
    EXPECT_EQ(Stats().TotalNumberOfCommercialBuildingsBuilt().Value(), 1);
    EXPECT_EQ(Stats().TotalNumberOfBuildingsBuiltOnSand().Value(), 1);

    // As a placed building hands its entry over.
    struct Building {
        // The method below has the same name as the type and hides it inside this struct, so the
        // type needs its Korv:: prefix here.
        std::shared_ptr<const Korv::BuildingProperties> properties;
        const std::shared_ptr<const Korv::BuildingProperties>& BuildingProperties() const { return properties; }
    };
    Stats().BuildingAdded(Building{tower});  // legendary, no kind count
    EXPECT_EQ(Stats().TotalNumberOfBuildingsBuilt().Value(), 2);
    EXPECT_EQ(Stats().TotalNumberOfRareBuildingsBuilt().Value(), 1);
    EXPECT_EQ(Stats().TotalNumberOfBuildingsBuiltOnGrass().Value(), 1);
    EXPECT_EQ(Stats().TotalNumberOfCommercialBuildingsBuilt().Value(), 1);

    Stats().BuildingFinished("shop");
    Stats().BuildingFinished("shop");
    EXPECT_EQ(Stats().GetBuildingCountProperty("shop").Value(), 2);
    EXPECT_EQ(Stats().GetBuildingCountProperty("farm").Value(), 0);
    // The order matters: "shop" made the first entry and the read of "farm" the second, so this
    // check would find 1 if it came before that read.
    EXPECT_EQ(Stats().TotalBuildCountPerBuilding().size(), 2u) << "reading a key stores it";

    Stats().BuildingUpgraded(9);
    Stats().BuildingUpgraded(10);
    EXPECT_EQ(Stats().NumberOfUpgrades().Value(), 2);
    EXPECT_EQ(Stats().NumberOfLevel10Upgrades().Value(), 1);
}

TEST_F(EconomyTest, RoadsCountCrossingsTwice) {
    Stats().RoadAdded(FakeRoad{true});
    Stats().RoadAdded(FakeRoad{false});
    EXPECT_EQ(Stats().NumberOfRoadsBuilt().Value(), 3);
    // Removal takes off the weight that adding put on: 1 + 2 gives 3, and less 2 leaves 1.
    Stats().RoadRemoved(FakeRoad{false});
    EXPECT_EQ(Stats().NumberOfRoadsBuilt().Value(), 1);
}

TEST_F(EconomyTest, SpendsCountPerReason) {
    int speedups = 0;
    Stats().SpeedupExecutedEvent.Add([&] { ++speedups; });
    // One spend reaches four places: the build speedups, the sum over speedups, the executed count
    // and the event.
    Stats().CurrenciesSpent(CurrenciesOf({{"Gold", 5}}), CurrenciesSpentReason::SpeedupBuild);
    EXPECT_TRUE(Stats().CurrenciesSpentBuildSpeedups()->Equals(*CurrenciesOf({{"Gold", 5}})));
    EXPECT_TRUE(Stats().CurrenciesSpentSpeedups()->Equals(*CurrenciesOf({{"Gold", 5}})));
    EXPECT_EQ(Stats().SpeedupsExecuted().Value(), 1);
    EXPECT_EQ(speedups, 1);

    Stats().CurrenciesSpent(CurrenciesOf({{"Cash", 7}}), CurrenciesSpentReason::CashBuildingInstant);
    EXPECT_EQ(Stats().CurrenciesSpentCashBuildings()->GetValue("Cash"), 7);
    EXPECT_EQ(Stats().CurrenciesSpentInstantBuild()->GetValue("Cash"), 7);
    // The instant-build sum collects both building reasons, so this adds Gold beside the 7 Cash
    // already there.
    Stats().CurrenciesSpent(CurrenciesOf({{"Gold", 2}}), CurrenciesSpentReason::GoldBuildingInstant);
    EXPECT_EQ(Stats().CurrenciesSpentGoldBuildings()->GetValue("Gold"), 2);
    EXPECT_EQ(Stats().CurrenciesSpentInstantBuild()->GetValue("Gold"), 2);
    Stats().CurrenciesSpent(CurrenciesOf({{"Gold", 1}}), CurrenciesSpentReason::CashExchange);
    EXPECT_EQ(Stats().CurrenciesSpentMoreCashGoldPopup()->GetValue("Gold"), 1);
    // 5 + 2 + 1 Gold from three different reasons; the 7 Cash sits under its own key.
    EXPECT_EQ(Stats().TotalCurrenciesSpent().Value()->GetValue("Gold"), 8);
}

TEST_F(EconomyTest, UntrackedReasonsStillCountInTheTotalAndWarn) {
    LogCapture log;
    Stats().CurrenciesEarned(CurrenciesOf({{"Cash", 3}}), CurrenciesEarnedReason::Unknown, CurrenciesOf({{"Cash", 3}}));
    EXPECT_EQ(Stats().TotalCurrenciesEarned().Value()->GetValue("Cash"), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "CurrenciesEarnedReason 'Unknown' is not being tracked"));
    Stats().CurrenciesSpent(CurrenciesOf({{"Cash", 1}}), CurrenciesSpentReason::Unknown);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "CurrenciesSpentReason 'Unknown' is not being tracked"));
    // Drops the two warnings provoked above, so the count below covers just the tracked reasons.
    log.Clear();
    Stats().CurrenciesEarned(CurrenciesOf({{"Cash", 3}}), CurrenciesEarnedReason::Quest, CurrenciesOf({{"Cash", 6}}));
    Stats().CurrenciesEarned(CurrenciesOf({{"Gold", 3}}), CurrenciesEarnedReason::IAP, CurrenciesOf({{"Gold", 3}}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    EXPECT_EQ(Stats().NumberOfGoldPackagesBought().Value(), 1);
}

TEST_F(EconomyTest, ExpansionsBalloonsChestsAndFriends) {
    // A price of zero still counts the expansion but credits neither currency.
    Stats().ExpansionsPurchased(Currency::GoldCurrency(0));
    EXPECT_EQ(Stats().NumberOfExpansionsPurchased().Value(), 1);
    EXPECT_EQ(Stats().NumberOfExpansionsPurchasedWithGold(), 0);
    EXPECT_EQ(Stats().NumberOfExpansionsPurchasedWithCash(), 0);
    Stats().ExpansionsPurchased(Currency::CashCurrency(500));
    EXPECT_EQ(Stats().NumberOfExpansionsPurchasedWithCash(), 1);

    Stats().WalkerBalloonTapped(WalkerType::Car);
    EXPECT_EQ(Stats().WalkerBalloonsTappedCount().Value(), 1);
    EXPECT_EQ(Stats().GetWalkerBalloonTapCountProperty(WalkerType::Car).Value(), 1);

    Stats().IslandVisiting(IslandVisitingSource::Friends);
    EXPECT_EQ(Stats().IslandVisitingCount(), 1);
    EXPECT_EQ(Stats().GetVisitingCountProperty(IslandVisitingSource::Friends).Value(), 1);

    Stats().TreasureChestOpened(TreasureChestType::Silver, Currency::SilverKeyCurrency(3), false);
    Stats().TreasureChestOpened(TreasureChestType::Gold, Currency::Invalid, false);
    // The wooden chest, passed with true, raises its own counter but neither purchase count. The
    // gold chest above, with an invalid price, counts as bought without keys.
    Stats().TreasureChestOpened(TreasureChestType::Wooden, Currency::Invalid, true);
    EXPECT_EQ(Stats().TreasureChestsPurchasedWithKeys(), 1);
    EXPECT_EQ(Stats().TreasureChestsPurchasedWithoutKeys(), 1);
    EXPECT_EQ(Stats().NumberOfWoodenChestsOpened().Value(), 1);
    EXPECT_EQ(Stats().CurrenciesSpentSilverChests()->GetValue("SilverKey"), 3);

    Stats().SetFriendCount(4);
    Stats().SetFriendCount(2);
    EXPECT_EQ(Stats().HighestFriendCount(), 4);

    // A video that was clicked and then cancelled raises those two counters and not the watched
    // one.
    Stats().VideoWatched(VideoSource::FreeKeys, false, true);
    EXPECT_EQ(Stats().NumberOfVideosCanceled(), 1);
    EXPECT_EQ(Stats().NumberOfVideosClicked(), 1);
    EXPECT_EQ(Stats().NumberOfVideosWatched(), 0);

    // Parsed from text, so the amount compares exactly, without the binary rounding a
    // floating-point 4.99 would bring.
    auto product = std::make_shared<const Korv5StoreProduct>("gold_1", Decimal::Parse("4.99"), "$4.99");
    Stats().IAPConsumed(StorePurchase(product, "t1"));
    EXPECT_EQ(Stats().AmountOfMoneySpent().Value(), Decimal::Parse("4.99"));
    EXPECT_EQ(Stats().NumberOfIAPsConsumed().Value(), 1);
}
