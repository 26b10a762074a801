// The analytics facade's shared machinery: thresholds, session lengths, the
// dollar marks, value forms, mapping tables with their fallbacks, and what
// happens while the service is unavailable.
#include <gtest/gtest.h>

#include <functional>

#include "analytics/Analytics.h"
#include "core/Log.h"
#include "support/analytics/RecordingAnalyticsService.h"

namespace Korv {
namespace {

using Testing::AnalyticsTestScope;
using Names = std::vector<std::string>;

// Calls the static Analytics functions against a recording service and compares what the service
// was sent, as bare event names or as whole JSON lines. The fixture holds a test scope, so each
// test begins with its own recorder and needs no setup. Taking the recorded events empties the
// recorder, which lets one test check several calls in turn. The two tests at the end use no
// fixture: one must set how the service fails before it starts, the other checks the same calls on
// a working service.
class AnalyticsFacade : public ::testing::Test {
protected:
    // Hands over the names recorded since the last call and leaves none behind. The loops rely on
    // this: without it, the second case would also see the events of the first.
    Names TakeEvents() { return scope.service.TakeEventNames(); }
    AnalyticsTestScope scope;
};

// A mark fires when the old value is below it and the new value has reached it. So 14 to 15 fires
// 15, while 15 to 15 and 35 to 36 fire nothing, because the mark was already reached. One large
// step fires each mark it passes, in rising order.
TEST_F(AnalyticsFacade, ThresholdsFireEveryMarkPassedLowestFirstAndNeverOnADecrease) {
    struct Case {
        std::int64_t oldValue, newValue;
        Names expected;
    };
    const Case cases[] = {
        {14, 26, {"level_reached_15", "level_reached_25"}},
        {14, 15, {"level_reached_15"}},
        {15, 15, {}},
        {30, 10, {}},
        {0, 100, {"level_reached_15", "level_reached_25", "level_reached_35"}},
        {35, 36, {}},
    };
    for (const Case& c : cases) {
        Analytics::LogEventsWhenPassingThreshold(Analytics::ConversionEventLevelReached, c.oldValue, c.newValue);
        EXPECT_EQ(TakeEvents(), c.expected) << c.oldValue << " -> " << c.newValue;
    }
}

// Fixes the order within one call: the level event, the general marks, the statistics, then the
// marks of the session. The two tables differ: going from 14 to 26 passes 15 and 25 in the general
// one, but 15 and 20 in that of session 1.
TEST_F(AnalyticsFacade, LevelUpFrom14To26InTheFirstSession) {
    Analytics::LevelUp(14, 26, 100, 50, 80, 90, 1);
    EXPECT_EQ(TakeEvents(), (Names{"level_up", "level_reached_15", "level_reached_25", "level_stats",
                                   "session_1_level_15", "session_1_level_20"}));
}

// The hour limits are inclusive and nested. At 24 hours all three windows report, at 25 the first
// drops out, and at 73 none is left and the plain session_length stands alone.
TEST_F(AnalyticsFacade, SessionLengthsByMinutesAndHoursSinceTheFirstPlay) {
    struct Case {
        std::int64_t oldMinutes, newMinutes, hours;
        std::int32_t session;
        std::vector<std::string> expected;
    };
    // Whole lines are compared here because the minutes travel as a parameter and not in the name.
    // Sessions 1 and 2 add an event with the length in its name and no parameters; session 3 adds
    // none. The last case is empty because 31 is not one of the lengths.
    const Case cases[] = {
        {4, 5, 100, 3, {R"({"kind":"event","name":"session_length","params":{"minutes_played":5}})"}},
        {14, 15, 100, 3, {}},  // the next length after 14 is 20
        {19, 20, 100, 3, {R"({"kind":"event","name":"session_length","params":{"minutes_played":20}})"}},
        {4, 5, 24, 3,
         {R"({"kind":"event","name":"session_length","params":{"minutes_played":5}})",
          R"({"kind":"event","name":"session_length_first24h","params":{"minutes_played":5}})",
          R"({"kind":"event","name":"session_length_first48h","params":{"minutes_played":5}})",
          R"({"kind":"event","name":"session_length_first72h","params":{"minutes_played":5}})"}},
        {4, 5, 25, 3,
         {R"({"kind":"event","name":"session_length","params":{"minutes_played":5}})",
          R"({"kind":"event","name":"session_length_first48h","params":{"minutes_played":5}})",
          R"({"kind":"event","name":"session_length_first72h","params":{"minutes_played":5}})"}},
        {4, 5, 73, 3, {R"({"kind":"event","name":"session_length","params":{"minutes_played":5}})"}},
        {9, 10, 100, 1,
         {R"({"kind":"event","name":"session_length","params":{"minutes_played":10}})",
          R"({"kind":"event","name":"session_1_session_length_10","params":{}})"}},
        {24, 25, 100, 2,
         {R"({"kind":"event","name":"session_length","params":{"minutes_played":25}})",
          R"({"kind":"event","name":"session_2_session_length_25","params":{}})"}},
        {30, 31, 100, 3, {}},
    };
    for (const Case& c : cases) {
        Analytics::MinutePlayed(c.oldMinutes, c.newMinutes, c.hours, c.session);
        EXPECT_EQ(scope.service.TakeLines(), c.expected) << c.oldMinutes << " -> " << c.newMinutes << " at " << c.hours;
    }
}

TEST_F(AnalyticsFacade, MoneySpentComparesWholeDollars) {
    struct Case {
        const char *oldValue, *newValue;
        Names expected;
    };
    const Case cases[] = {
        {"24.99", "25.00", {"conv_iap_atleast_25_dollar"}},
        {"24.10", "24.99", {}},
        {"0", "99.99", {"conv_iap_atleast_25_dollar", "conv_iap_atleast_50_dollar"}},
    };
    for (const Case& c : cases) {
        // The new total comes first and the old one second, the reverse of LevelUp and
        // MinutePlayed. Swapped arguments would look like a decrease and send nothing.
        Analytics::MoneySpent(Decimal::Parse(c.newValue), Decimal::Parse(c.oldValue));
        EXPECT_EQ(TakeEvents(), c.expected) << c.oldValue << " -> " << c.newValue;
    }
}

// The arguments are the new total, the old total and the session. From 5 to 60 in session 1 passes
// 10 and 50 in the session table, then 25 in the table that applies in any session. From 90 to 120
// in session 2 passes 100 in both. Session 3 has no events of its own here, so 400 to 600 gives
// just the general 500.
TEST_F(AnalyticsFacade, GoldSpentFeedsTheSessionTablesAndTheAlwaysTable) {
    Analytics::GoldSpent(60, 5, 1);
    EXPECT_EQ(TakeEvents(), (Names{"session_1_spend_gold_10", "session_1_spend_gold_50", "spend_gold_25"}));
    Analytics::GoldSpent(120, 90, 2);
    EXPECT_EQ(TakeEvents(), (Names{"session_2_spend_gold_100", "spend_gold_100"}));
    Analytics::GoldSpent(600, 400, 3);
    EXPECT_EQ(TakeEvents(), (Names{"spend_gold_500"}));
}

// Both calls take the new count first. Friends going from 0 to 1 fire the mark, and the way back
// from 1 to 0 fires nothing. The fifth opening of the tab fires, the sixth does not repeat it.
TEST_F(AnalyticsFacade, FriendCountAndShopTabThresholds) {
    Analytics::FriendCountChanged(1, 0);
    Analytics::FriendCountChanged(0, 1);
    Analytics::IAPTabOpened(5, 4);
    Analytics::IAPTabOpened(6, 5);
    EXPECT_EQ(TakeEvents(), (Names{"conv_has_made_friends_1", "conv_opened_iap_shop_5_times"}));
}

// An amount of exactly zero is dropped, even when a total is given, as with the 100 here. A
// negative amount is not treated as zero: -3 is sent unchanged. Two different spending reasons may
// also share one item name, as both instant building reasons do.
TEST_F(AnalyticsFacade, VirtualCurrencyEventsUseTheStandardNamesAndSkipZeroAmounts) {
    Analytics::SpendVirtualCurrency("Gold", CurrenciesSpentReason::CashBuildingInstant, 0);
    Analytics::EarnVirtualCurrency("Cash", CurrenciesEarnedReason::Quest, 0, 100);
    EXPECT_TRUE(scope.service.lines.empty());

    Analytics::SpendVirtualCurrency("Gold", CurrenciesSpentReason::CashBuildingInstant, 12);
    Analytics::SpendVirtualCurrency("Gold", CurrenciesSpentReason::GoldBuildingInstant, -3);
    Analytics::EarnVirtualCurrency("Cash", CurrenciesEarnedReason::Quest, 50, 1050);
    EXPECT_EQ(scope.service.TakeLines(),
              (std::vector<std::string>{
                  R"({"kind":"event","name":"spend_virtual_currency","params":{"virtual_currency_name":"Gold","value":12,"item_name":"instant_construction"}})",
                  R"({"kind":"event","name":"spend_virtual_currency","params":{"virtual_currency_name":"Gold","value":-3,"item_name":"instant_construction"}})",
                  R"({"kind":"event","name":"earn_virtual_currency","params":{"virtual_currency_name":"Cash","value":50,"item_name":"quest_reward","total":1050}})"}));
}

// Dates are month, day and year with leading zeros, whatever the device's language, and the year
// is padded to four digits: 987 becomes 0987. Booleans are sent as the words true and false, enum
// values by their member name.
TEST_F(AnalyticsFacade, ValueForms) {
    EXPECT_EQ(Analytics::InvariantDateTime(DateTime(2021, 3, 7, 14, 5, 9)), "03/07/2021 14:05:09");
    EXPECT_EQ(Analytics::InvariantDateTime(DateTime(987, 12, 31, 0, 0, 0)), "12/31/0987 00:00:00");
    EXPECT_EQ(Analytics::BoolParameter("b", true), AnalyticsParameter("b", "true"));
    EXPECT_EQ(Analytics::BoolParameter("b", false), AnalyticsParameter("b", "false"));
    EXPECT_EQ(Analytics::EnumParameter("gender", Gender::Female), AnalyticsParameter("gender", "Female"));
    EXPECT_EQ(Analytics::ValueParameter(true), AnalyticsParameter("value", "true"));
    EXPECT_EQ(Analytics::CurrencyParameter("Gold"), AnalyticsParameter("virtual_currency_name", "Gold"));

    // The service receives user properties as text, so the number arrives as "-12" and the flag as
    // "true". The returned true means that the service was available to take the value; the
    // unavailable case below returns false.
    EXPECT_TRUE(Analytics::SetUserProperty("count", std::int32_t{-12}));
    EXPECT_TRUE(Analytics::SetUserProperty("flag", true));
    EXPECT_EQ(scope.service.userProperties,
              (std::vector<std::pair<std::string, std::string>>{{"count", "-12"}, {"flag", "true"}}));
}

// The loops walk the enums' own value lists, so a member that ends in the error fallback fails
// here without being named in the test. The second half then provokes the fallbacks with numbers
// outside the enums.
TEST_F(AnalyticsFacade, MappingTablesCoverEveryMemberAndFallBackWithTheirErrors) {
    for (CurrenciesSpentReason r : EnumNames<CurrenciesSpentReason>::Values()) {
        // A new capture for each member keeps the counts apart, so an error is charged to the
        // member whose lookup logged it.
        LogCapture log;
        EXPECT_FALSE(Analytics::GetSpentReasonString(r).empty());
        EXPECT_EQ(log.Count(LogLevel::Error), 0u) << EnumNames<CurrenciesSpentReason>::Name(r);
    }
    for (CurrenciesEarnedReason r : EnumNames<CurrenciesEarnedReason>::Values()) {
        LogCapture log;
        Analytics::GetEarnedReasonString(r);
        EXPECT_EQ(log.Count(LogLevel::Error), 0u) << EnumNames<CurrenciesEarnedReason>::Name(r);
    }
    for (WarehouseSource s : EnumNames<WarehouseSource>::Values()) {
        LogCapture log;
        Analytics::GetWarehouseSourceString(s);
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    }
    for (VideoSource s : EnumNames<VideoSource>::Values()) {
        LogCapture log;
        Analytics::GetVideoSourceString(s);
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    }
    EXPECT_EQ(Analytics::GetSpentReasonString(CurrenciesSpentReason::GoldBuildingInstant), "instant_construction");
    EXPECT_EQ(Analytics::GetSpentReasonString(CurrenciesSpentReason::CashBuildingInstant), "instant_construction");
    EXPECT_EQ(Analytics::GetVideoSourceString(VideoSource::HUDVideoButton), "hud_countdown_timer");

    struct Case {
        // The lookups take different enum types. Wrapping each in a function without arguments
        // lets them share one table.
        std::function<std::string()> lookUp;
        std::string expectedText, expectedError;
    };
    const Case unknown[] = {
        {[] { return Analytics::GetSpentReasonString(static_cast<CurrenciesSpentReason>(99)); }, "unknown",
         "Unknown CurrenciesSpentReason: 99. Will send 'Unknown' to firebase!"},
        {[] { return Analytics::GetEarnedReasonString(static_cast<CurrenciesEarnedReason>(99)); }, "unknown",
         "Unknown CurrenciesEarnedReason: 99. Will send 'Unknown' to firebase!"},
        {[] { return Analytics::GetWarehouseSourceString(static_cast<WarehouseSource>(99)); }, "unknown",
         "Can't find WarehouseSource string for WarehouseSource '99'"},
        {[] { return Analytics::GetVideoSourceString(static_cast<VideoSource>(99)); }, "unknown",
         "Can't find VideoSource string for VideoSource '99'"},
        {[] { return Analytics::GetIslandVisitingSourceString(static_cast<IslandVisitingSource>(7)); }, "unknown",
         "Can't find IslandVisitingSource string for: '7'"},
    };
    for (const Case& c : unknown) {
        LogCapture log;
        EXPECT_EQ(c.lookUp(), c.expectedText);
        // The whole list is compared, so a second error or a changed word in the message fails as
        // well as a missing one.
        EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>{c.expectedError});
    }
}

TEST(AnalyticsUnavailable, DropsEventsThresholdsAndUserValues) {
    // The false holds back the start until Start() is called. The outcome of the dependency check
    // has to be set in between, since the start is what meets it.
    AnalyticsTestScope scope(false);
    scope.service.checkOutcome = Testing::RecordingAnalyticsService::CheckOutcome::Status;
    scope.service.failedStatus = AnalyticsDependencyStatus::UnavailableMissing;
    scope.Start();

    EXPECT_FALSE(Analytics::TrySetSaveGuid("guid-1"));
    EXPECT_FALSE(Analytics::SetUserProperty("abgroup", "B"));
    Analytics::SetUserId("player-1");
    // The same step from 14 to 26 in session 1 that sends six events on a working service. Here it
    // must leave no line at all, and neither may a direct threshold call from 0 to 10000.
    Analytics::LevelUp(14, 26, 1, 1, 1, 1, 1);
    Analytics::SpendVirtualCurrency("Gold", CurrenciesSpentReason::Expansion, 5);
    Analytics::LogEventsWhenPassingThreshold(Analytics::ConversionEventSpendGold, 0, 10000);
    EXPECT_TRUE(scope.service.lines.empty());
    // The parameter builders give up too: they return a parameter with an empty name instead of
    // the currency.
    EXPECT_EQ(Analytics::CurrencyParameter("Gold").Name, "");
}

// The counterpart of the dropped values above: true is returned once the property has reached the
// service, and the lines arrive in the order of the calls.
TEST(AnalyticsAvailable, TrySetSaveGuidReportsDelivery) {
    AnalyticsTestScope scope;
    EXPECT_TRUE(Analytics::TrySetSaveGuid("guid-1"));
    Analytics::SetUserId("player-1");
    EXPECT_EQ(scope.service.TakeLines(),
              (std::vector<std::string>{R"({"kind":"user_property","name":"save_guid","value":"guid-1"})",
                                        R"({"kind":"user_id","value":"player-1"})"}));
}

}  // namespace
}  // namespace Korv
