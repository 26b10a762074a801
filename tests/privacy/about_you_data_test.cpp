// The player's age and gender: the yearly growth from the day the age was
// filled in, the analytics reports of a first answer, the stored keys, and
// the text helpers of the age screens.
#include "privacy/AboutYouData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analytics/GameEventSequenceManager.h"
#include "core/services/AntiCheatDateTime.h"
#include "support/analytics/RecordingAnalyticsService.h"
#include "support/engine/TrustedClockTestSupport.h"

namespace Korv {
namespace {

// Runs each test on a clock set by hand, one save dictionary and one recorder of analytics events.
// A test moves the clock with At, loads an AboutYouData over the shared save, changes it and
// checks its answers, the events or the stored keys. The save outlives the loaded objects, so
// Serialize followed by another Load plays a restart of the game.
class AboutYouDataTest : public Testing::TrustedClockTest {
protected:
    AboutYouDataTest() : TrustedClockTest(WithoutTimeServer{}) { AntiCheatDateTime::UtcNow(); }

    // Both the trusted clock and the device's wall clock at that moment.
    void At(DateTime utc) {
        device.SetUtcNow(utc);
        AntiCheatDateTime::UpdateLastConfirmedTimestamp(utc, 0, TimestampSource::Server);
    }
    AboutYouData Load() { return AboutYouData(save, telemetry); }
    // Taking the names also empties the recorder, so a check sees just the events since the
    // previous call, and a bare call discards what came before.
    std::vector<std::string> Events() { return analytics.service.TakeEventNames(); }

    // Members are built in this order and destroyed in reverse, so the analytics scope is in place
    // for the whole life of telemetry.
    Testing::AnalyticsTestScope analytics;
    GameEventSequenceManager telemetry;
    StorageDictionary save;
};

TEST_F(AboutYouDataTest, TheAgeGrowsOnTheAnniversaryOfTheDayItWasFilledIn) {
    At(DateTime(2023, 5, 10, 9, 0, 0, DateTimeKind::Utc));
    AboutYouData data = Load();
    // Before an answer the age is an empty optional, which is not the same as the declined age of
    // -1.
    EXPECT_FALSE(data.Age());
    data.SetAge(20);
    data.Serialize();
    struct Case {
        DateTime at;
        int age;
    };
    // The date counts, not the hour: filled in at 09:00 on 10 May 2023, the age of 20 becomes 21
    // at midnight on 10 May 2024. 30 April has a later day number but an earlier month, so it is
    // still 20. By June 2026 three anniversaries have passed, 20 + 3 = 23.
    for (const Case& c : {Case{DateTime(2024, 5, 9, 23, 0, 0, DateTimeKind::Utc), 20},
                          Case{DateTime(2024, 5, 10, 0, 0, 0, DateTimeKind::Utc), 21},
                          Case{DateTime(2024, 4, 30, 12, 0, 0, DateTimeKind::Utc), 20},
                          Case{DateTime(2026, 6, 1, 12, 0, 0, DateTimeKind::Utc), 23}}) {
        // The third case moves the clock back, so the age must be worked out from the stored start
        // and not counted up.
        At(c.at);
        SCOPED_TRACE(c.at.ToString());
        EXPECT_EQ(data.Age(), c.age);
        // A save and a load in between change nothing.
        data.Serialize();
        // Were the grown age saved beside the old moment, the 21 would grow again to 22 on
        // loading.
        EXPECT_EQ(Load().Age(), c.age);
    }
}

TEST_F(AboutYouDataTest, AFirstAnswerIsReportedWithItsConversionEventAndEveryChangeRaisesItsEvents) {
    At(DateTime(2023, 5, 10, 9, 0, 0, DateTimeKind::Utc));
    AboutYouData data = Load();
    std::vector<std::string> raised;
    // The handlers write into raised by reference, so it is declared before the subscriptions and
    // outlives them.
    Subscription a = data.AgeChangedEvent.Subscribe([&] { raised.push_back("age"); });
    Subscription g = data.GenderChangedEvent.Subscribe([&] { raised.push_back("gender"); });
    Subscription d = data.DataChangedEvent.Subscribe([&] { raised.push_back("data"); });
    // Drops whatever loading recorded, so the next check sees SetAge alone.
    Events();
    data.SetAge(20);
    EXPECT_EQ(Events(), (std::vector<std::string>{"age_set", "conv_age_set_18_to_35"}));
    data.SetAge(40);
    EXPECT_EQ(Events(), std::vector<std::string>{"age_set"}) << "the conversion only for the first age";
    // An age alone is not enough; HasData turns true once the gender is answered too.
    EXPECT_FALSE(data.HasData());
    data.SetGender(Gender::Female);
    EXPECT_EQ(Events(), (std::vector<std::string>{"gender_set", "conv_gender_set_female"}));
    data.SetGender(Gender::Male);
    EXPECT_EQ(Events(), std::vector<std::string>{"gender_set"});
    // A setter raises its own event before the shared data event, for a later change just as for
    // the first answer, so four calls leave eight entries.
    EXPECT_EQ(raised, (std::vector<std::string>{"age", "data", "age", "data", "gender", "data", "gender", "data"}));
    EXPECT_TRUE(data.HasData());
}

TEST_F(AboutYouDataTest, AnOlderSaveWithoutTheFlagsReportsItsAnswersOnceAndNeverAgain) {
    At(DateTime(2023, 5, 10, 9, 0, 0, DateTimeKind::Utc));
    // Both answers are stored, but neither of the two flags that mark an answer as set.
    save.Set(AboutYouData::FilledInAgeStorageKey, 60);
    save.Set(AboutYouData::AgeUpdateDateTimeStorageKey, DateTime(2023, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    save.Set(AboutYouData::GenderStorageKey, static_cast<std::int32_t>(Gender::Male));
    Events();
    {
        AboutYouData data = Load();
        // No setter has run: loading itself sends these reports, the age before the gender.
        EXPECT_EQ(Events(), (std::vector<std::string>{"age_set", "conv_age_set_above_50", "gender_set",
                                                      "conv_gender_set_male"}));
        EXPECT_EQ(data.Gender(), Gender::Male);
        // This carries the flags into the save; without them the next load would report the same
        // answers again.
        data.Serialize();
    }
    AboutYouData again = Load();
    EXPECT_TRUE(Events().empty());
    // Between 1 January and 10 May 2023 no anniversary has passed, so 60 stays 60.
    EXPECT_EQ(again.Age(), 60);
}

TEST_F(AboutYouDataTest, AnAbsentValueRemovesItsKeyAndDeclinedAnswersAreKept) {
    At(DateTime(2023, 5, 10, 9, 0, 0, DateTimeKind::Utc));
    save.Set("Unrelated", 1);
    {
        AboutYouData data = Load();
        data.Serialize();
        EXPECT_FALSE(save.Contains(AboutYouData::FilledInAgeStorageKey));
        EXPECT_FALSE(save.Contains(AboutYouData::GenderStorageKey));
        EXPECT_EQ(save.GetDateTime(AboutYouData::AgeUpdateDateTimeStorageKey, DateTime()),
                  DateTime(2023, 5, 10, 9, 0, 0, DateTimeKind::Utc))
            << "a missing moment is the moment of loading";
        // Declined answers are answers: they are kept and count as data.
        data.SetAge(AboutYouData::UnknownAge);
        data.SetGender(Gender::NotProvided);
        EXPECT_TRUE(data.HasData());
        data.Serialize();
    }
    // The fallback of 0 differs from the stored -1, so a missing key fails the check instead of
    // passing for a declined answer.
    EXPECT_EQ(save.Get<std::int32_t>(AboutYouData::FilledInAgeStorageKey, 0), -1);
    EXPECT_EQ(save.Get<std::int32_t>(AboutYouData::GenderStorageKey, 0), -1);
    EXPECT_TRUE(save.Get<bool>(AboutYouData::AgeSetStorageKey, false));
    EXPECT_TRUE(save.Get<bool>(AboutYouData::GenderSetStorageKey, false));
    AboutYouData reloaded = Load();
    EXPECT_EQ(reloaded.Age(), -1);
    EXPECT_EQ(reloaded.Gender(), Gender::NotProvided);
}

TEST_F(AboutYouDataTest, TheAgeTextHelpers) {
    struct Validate {
        const char* in;
        const char* out;
    };
    // At most one leading zero is removed: "007" keeps its second zero, and a lone "0" stays.
    for (const Validate& c : {Validate{"0", "0"}, Validate{"05", "5"}, Validate{"007", "07"}, Validate{"", ""},
                              Validate{"42", "42"}})
        EXPECT_EQ(AboutYouData::ValidateAgeString(c.in), c.out) << c.in;
    struct Parse {
        const char* in;
        int out;
    };
    // Spaces around the number are accepted and the range is not checked, so "-3" gives -3. A
    // stray letter or a number too large for an int gives the fallback, -1.
    for (const Parse& c : {Parse{"", -1}, Parse{"7", 7}, Parse{"07", 7}, Parse{" 12 ", 12}, Parse{"-3", -3},
                           Parse{"1a", -1}, Parse{"?", -1}, Parse{"99999999999", -1}})
        EXPECT_EQ(AboutYouData::TryParseAge(c.in, -1), c.out) << c.in;
}

}  // namespace
}  // namespace Korv
