// The catalogue's conditional events: what each worked example sends, in order.
#include <gtest/gtest.h>

#include "analytics/Analytics.h"
#include "support/analytics/RecordingAnalyticsService.h"

namespace Korv {
namespace {

using Testing::AnalyticsTestScope;
using Lines = std::vector<std::string>;
using Names = std::vector<std::string>;

// GoogleTest makes a new fixture object for each test, so each starts with its own scope. Within a
// test, taking the events also clears them, so a check sees only what was sent since the last one.
class AnalyticsEvents : public ::testing::Test {
protected:
    Names TakeEvents() { return scope.service.TakeEventNames(); }
    AnalyticsTestScope scope;
};

CurrenciesPtr Cost(std::vector<Currency> entries) { return std::make_shared<Currencies>(entries); }

TEST_F(AnalyticsEvents, UpgradesReportTheFirstCurrencyAndFreeOnesNothing) {
    Analytics::BuildingUpgradeStarted("house", 3, Cost({}));
    Analytics::BuildingUpgradeStarted("house", 3, nullptr);
    // An amount of 5 does not help here: a cost whose one currency is named Invalid counts as no
    // cost.
    Analytics::BuildingUpgradeStarted("house", 3, Cost({Currency("Invalid", 5)}));
    EXPECT_TRUE(scope.service.lines.empty());
    // Both currencies are valid, yet only the first is reported: Cash with 500, while the 3 Gold
    // appear nowhere.
    Analytics::BuildingUpgradeStarted("house", 4, Cost({Currency("Cash", 500), Currency("Gold", 3)}));
    EXPECT_EQ(scope.service.TakeLines(),
              Lines{R"({"kind":"event","name":"upgrade_building","params":{"building_name":"house","level":4,"virtual_currency_name":"Cash","value":500}})"});
}

TEST_F(AnalyticsEvents, IslandPurchasesByIslandCountAndHoursPlayed) {
    struct Case {
        std::int32_t islands;
        std::int64_t hours;
        Names expected;
    };
    // The cases cover the edges of the names: no hours, the singular "1_hour", an exact 3, and 7
    // falling under "4_plus". A fourth island gets no event of its own.
    const Case cases[] = {
        {2, 0, {"island_purchased", "island_2_purchased_after_0_hours"}},
        {2, 1, {"island_purchased", "island_2_purchased_after_1_hour"}},
        {2, 7, {"island_purchased", "island_2_purchased_after_4_plus_hours"}},
        {3, 3, {"island_purchased", "island_3_purchased_after_3_hours"}},
        {4, 0, {"island_purchased"}},
    };
    for (const Case& c : cases) {
        Analytics::IslandPurchased("Island02", Currency("Gold", 10), c.islands, c.hours);
        // Taking the names empties the record for the next case; without that, the events of
        // earlier cases would pile up.
        EXPECT_EQ(TakeEvents(), c.expected) << c.islands << " islands, " << c.hours << " h";
    }
}

TEST_F(AnalyticsEvents, QuestCompletionsByHoursSinceTheFirstPlay) {
    // Ten hours lies within 24, 48 and 72, so all three timed events go out. The achievement's id
    // joins the quest and its number: build_houses and 5 give build_houses_5.
    Analytics::QuestCompleted("build_houses", 5, Currency("Cash", 100), 10, 1, 7);
    // The parentheses around the list keep the macro from taking the commas between its entries as
    // separators of its own arguments.
    EXPECT_EQ(scope.service.TakeLines(),
              (Lines{R"({"kind":"event","name":"quest_completed","params":{"quest":"build_houses","virtual_currency_name":"Cash","value":100,"delta":1,"abs_value":7}})",
                     R"({"kind":"event","name":"unlock_achievement","params":{"achievement_id":"build_houses_5"}})",
                     R"({"kind":"event","name":"quest_completed_first24h","params":{"quest":"build_houses","virtual_currency_name":"Cash","value":100}})",
                     R"({"kind":"event","name":"quest_completed_first48h","params":{"quest":"build_houses","virtual_currency_name":"Cash","value":100}})",
                     R"({"kind":"event","name":"quest_completed_first72h","params":{"quest":"build_houses","virtual_currency_name":"Cash","value":100}})"}));
    // Fifty hours is past the first two windows, which leaves only the 72-hour event.
    Analytics::QuestCompleted("build_houses", 5, Currency("Cash", 100), 50, 1, 8);
    EXPECT_EQ(TakeEvents(), (Names{"quest_completed", "unlock_achievement", "quest_completed_first72h"}));
}

TEST_F(AnalyticsEvents, ExpansionsWithGoldAndTheFirstExpansionsSession) {
    Analytics::ExpansionBoughtWithGold(1, 1, 1);
    EXPECT_EQ(TakeEvents(),
              (Names{"expansion_purchased_1", "purchase_expansion_with_gold", "first_expansion_bought_with_gold"}));
    // With 4 and 2 in place of the first and last 1, the numbered event and the first-expansion
    // event both drop out.
    Analytics::ExpansionBoughtWithGold(4, 1, 2);
    EXPECT_EQ(TakeEvents(), (Names{"purchase_expansion_with_gold"}));

    struct Case {
        std::int32_t session;
        const char* expected;
    };
    // Sessions 1 and 4 are the ends of the range that gets its own name. Everything tried outside
    // it ends up in 5_plus, including 0 and -2.
    const Case cases[] = {{0, "first_expansion_bought_in_session_5_plus"},
                          {1, "first_expansion_bought_in_session_1"},
                          {4, "first_expansion_bought_in_session_4"},
                          {5, "first_expansion_bought_in_session_5_plus"},
                          {-2, "first_expansion_bought_in_session_5_plus"}};
    for (const Case& c : cases) {
        Analytics::FirstExpansionBought(c.session);
        EXPECT_EQ(TakeEvents(), Names{c.expected}) << c.session;
    }
}

TEST_F(AnalyticsEvents, VideosWatchedAndClickedPassTheirMarks) {
    Analytics::VideoWatched(1, 1, VideoSource::DoubleDailyReward);
    Analytics::VideoClicked(1, 1, VideoSource::DoubleDailyReward);
    EXPECT_EQ(TakeEvents(), (Names{"video_watched", "video_watched_1", "video_clicked", "video_clicked_1"}));
    // A mark is met at its exact total: 25 sends video_watched_25, and 26 below sends no mark.
    Analytics::VideoWatched(1, 25, VideoSource::HUDVideoButton);
    EXPECT_EQ(scope.service.TakeLines(),
              (Lines{R"({"kind":"event","name":"video_watched","params":{"video_source":"hud_countdown_timer","delta":1,"abs_value":25}})",
                     R"({"kind":"event","name":"video_watched_25","params":{}})"}));
    Analytics::VideoWatched(1, 26, VideoSource::HUDVideoButton);
    EXPECT_EQ(TakeEvents(), (Names{"video_watched"}));
}

TEST_F(AnalyticsEvents, CurrencyMenuVisitsByMinutesSessionsAndWeek) {
    // Three minutes is inside all three windows, so each of them sends its event. The count going
    // from 4 to 5 in session 1 passes both session marks.
    Analytics::CurrencyMenuWatched(3, 0, 1, 4, 5);
    EXPECT_EQ(TakeEvents(), (Names{"visited_currency_shop_within_5m", "visited_currency_shop_within_10m",
                                   "visited_currency_shop_within_15m", "session_1_currency_menu_watched_5",
                                   "session_1_or_2_currency_menu_watched_5"}));
    // At 16 minutes no window is left, but the session marks don't depend on the minutes.
    Analytics::CurrencyMenuWatched(16, 0, 1, 4, 5);
    EXPECT_EQ(TakeEvents(), (Names{"session_1_currency_menu_watched_5", "session_1_or_2_currency_menu_watched_5"}));
    // Eight minutes misses the 5-minute window, and going from 9 to 10 with a second number of 2
    // passes the first week's mark.
    Analytics::CurrencyMenuWatched(8, 2, 2, 9, 10);
    EXPECT_EQ(TakeEvents(), (Names{"visited_currency_shop_within_10m", "visited_currency_shop_within_15m",
                                   "week_1_currency_menu_watched_10"}));
    // Fifteen minutes still counts as within 15. The count passes 10 again, but a second number of
    // 8 is outside the first week.
    Analytics::CurrencyMenuWatched(15, 8, 3, 9, 10);
    EXPECT_EQ(TakeEvents(), (Names{"visited_currency_shop_within_15m"}));
}

TEST_F(AnalyticsEvents, AgeAndGenderConversions) {
    struct AgeCase {
        std::int32_t age;
        bool conversion;
        Names expected;
    };
    // Both sides of the limits are tried: 17 is too young for a conversion and 18 is not, 50
    // closes the middle group and 51 opens the last. With the flag false, 40 sends no conversion.
    const AgeCase ages[] = {{18, true, {"age_set", "conv_age_set_18_to_35"}},
                            {17, true, {"age_set"}},
                            {51, true, {"age_set", "conv_age_set_above_50"}},
                            {50, true, {"age_set", "conv_age_set_36_50"}},
                            {40, false, {"age_set"}}};
    for (const AgeCase& c : ages) {
        Analytics::AgeSet(c.age, c.conversion);
        EXPECT_EQ(TakeEvents(), c.expected) << c.age;
    }
    // The flag asks for a conversion, but a gender that was not provided has none, so only
    // gender_set is sent.
    Analytics::GenderSet(Gender::NotProvided, true);
    EXPECT_EQ(scope.service.TakeLines(),
              Lines{R"({"kind":"event","name":"gender_set","params":{"gender":"NotProvided"}})"});
    Analytics::GenderSet(Gender::Female, true);
    EXPECT_EQ(TakeEvents(), (Names{"gender_set", "conv_gender_set_female"}));
}

TEST_F(AnalyticsEvents, SessionStatsOnlyForItsSessions) {
    // A session count of 7 sends nothing, while 10 below does, with its five numbers in the order
    // of the arguments.
    Analytics::SessionStats(7, 10, 100, 20, 3);
    EXPECT_TRUE(scope.service.lines.empty());
    Analytics::SessionStats(10, 12, 150, 25, 4);
    EXPECT_EQ(scope.service.TakeLines(),
              Lines{R"({"kind":"event","name":"session_stats","params":{"session_count":10,"level":12,"gold_balance":150,"building_count":25,"expansions_bought":4}})"});
}

TEST_F(AnalyticsEvents, RatingWithoutStarsAndGiftsPerCurrency) {
    // No stars means no star parameter at all, not one with the value 0.
    Analytics::RatingAction("later", 0);
    Analytics::RatingAction("rated", 4);
    EXPECT_EQ(scope.service.TakeLines(),
              (Lines{R"({"kind":"event","name":"rating_popup_action","params":{"rating_action":"later"}})",
                     R"({"kind":"event","name":"rating_popup_action","params":{"rating_action":"rated","rating_star_amount":4}})"}));

    Analytics::FriendGiftReceived(Cost({Currency("Cash", 100), Currency("Gold", 2)}));
    // An empty gift sends nothing, so both lines expected below come from the received gift, one
    // for each currency.
    Analytics::FriendGiftSent(Cost({}));
    EXPECT_EQ(scope.service.TakeLines(),
              (Lines{R"({"kind":"event","name":"friend_gift_received","params":{"virtual_currency_name":"Cash","value":100}})",
                     R"({"kind":"event","name":"friend_gift_received","params":{"virtual_currency_name":"Gold","value":2}})"}));
}

TEST_F(AnalyticsEvents, NotificationsSettingSetsTheUserPropertyFirst) {
    Analytics::SettingsNotificationsChanged(false);
    // The property has to come before the event; the lists are compared in order, so the same two
    // lines swapped would fail.
    EXPECT_EQ(scope.service.TakeLines(),
              (Lines{R"({"kind":"user_property","name":"notifications","value":"false"})",
                     R"({"kind":"event","name":"settings_notifications_changed","params":{"value":"false"}})"}));
}

}  // namespace
}  // namespace Korv
