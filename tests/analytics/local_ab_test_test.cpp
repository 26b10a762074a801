// Local A/B tests: the period on the trusted clock, the draw, its storage in
// the device save and its report as the analytics user property.
#include <gtest/gtest.h>

#include "analytics/LocalAbTest.h"
#include "analytics/LocalAbTestManager.h"
#include "core/services/AntiCheatDateTime.h"
#include "economy/StartingGoldAbTestProperties.h"
#include "support/balancing/BalancingTestSupport.h"
#include "support/engine/TrustedClockTestSupport.h"
#include "support/utilities/RecordingRandom.h"

namespace Korv {
namespace {

using Testing::CombinedFromText;
using Testing::PropertiesText;

// The trusted clock stands at 2021-06-01 12:00 UTC and moves with frames only.
class LocalAbTests : public Testing::TrustedClockTest {
protected:
    // The frame has no length, so the clock is still at its starting time when a test begins.
    LocalAbTests() : TrustedClockTest(WithoutTimeServer{}) {
        AntiCheatDateTime::UtcNow();
        Frames(1, 0.0);
    }

    // Each call adds to the two lists and returns a reference to the new test. The lists hold
    // pointers, so references from earlier calls stay valid when a list grows, and a test can use
    // several at once.
    StartingGoldAbTestProperties& Test(const std::vector<std::string>& lines) {
        balancing.push_back(CombinedFromText(PropertiesText(lines)));
        tests.push_back(std::make_unique<StartingGoldAbTestProperties>(*balancing.back(), "startingGoldAbTest"));
        return *tests.back();
    }
    // The period from May to July surrounds the clock's starting time, so the test is active
    // without moving the clock.
    StartingGoldAbTestProperties& RunningTest(int id, const std::string& values = "[100,200,300]") {
        return Test({"startingGoldAbTest.testId = " + std::to_string(id), "startingGoldAbTest.startDate = 2021-05-01",
                     "startingGoldAbTest.endDate = 2021-07-01", "startingGoldAbTest.abValues = " + values});
    }

    std::vector<std::unique_ptr<CombinedPropertiesDictionary>> balancing;
    // Declared after the balancing the tests are built from, so the tests are destroyed first.
    std::vector<std::unique_ptr<StartingGoldAbTestProperties>> tests;
    StorageDictionary deviceSave;
    Testing::RecordingUserPropertySink userProperties;
    Testing::RecordingRandom random;
};

// Follows one assignment through its life: drawn, reported, read again, saved and restored.
TEST_F(LocalAbTests, DrawIsStoredReportedAndKept) {
    LocalAbTestManager manager(deviceSave.GetStorageDict("LocalAbTestManager"));
    auto& test = RunningTest(3);
    ASSERT_TRUE(test.IsActive());
    // The queued draw is index 1 of [100,200,300], which means value 200 and group B. The draw's
    // upper bound is exclusive, hence 0 to 3 for three values, and the report joins id and group
    // to "_3B_".
    random.QueueInt(1);

    EXPECT_EQ(manager.GetValue(test), 200);
    EXPECT_EQ(random.Described(), std::vector<std::string>{"int[0,3)"});
    EXPECT_EQ(userProperties.calls, (std::vector<std::pair<std::string, std::string>>{{"abgroup_device", "_3B_"}}));
    ASSERT_NE(manager.GetLocalAbTest(test), nullptr);
    EXPECT_EQ(manager.GetLocalAbTest(test)->Group(), "B");

    // The second read answers the assignment: no draw, no report.
    EXPECT_EQ(manager.GetValue(test), 200);
    EXPECT_EQ(random.Draws().size(), 1u);
    EXPECT_EQ(userProperties.calls.size(), 1u);

    StorageDictionary saved = manager.Serialize();
    auto records = saved.GetModels<LocalAbTest>(LocalAbTestManager::LocalAbTestsStorageKey);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Id(), 3);
    EXPECT_EQ(records[0].Group(), "B");
    EXPECT_EQ(records[0].Value(), "200");

    // A later run keeps the value after the test has ended and its values changed.
    engine->Advance(0.0);
    LocalAbTestManager restored(saved);
    // The same id with a past period and a list that no longer holds 200. The restored manager
    // still answers 200, because the assignment stores the value itself and not its index in the
    // list.
    auto& ended = Test({"startingGoldAbTest.testId = 3", "startingGoldAbTest.startDate = 2020-01-01",
                        "startingGoldAbTest.endDate = 2020-02-01", "startingGoldAbTest.abValues = [5,6]"});
    EXPECT_FALSE(ended.IsActive());
    EXPECT_EQ(restored.GetValue(ended), 200);
}

// Outside its period a test gives its first value, and the manager neither draws, stores nor
// reports. A missing date reads as the minimum date and makes the test inactive; the second test
// starts half a day after the clock's time.
TEST_F(LocalAbTests, OutsideThePeriodEveryoneGetsTheControlValueUnassigned) {
    LocalAbTestManager manager(deviceSave.GetStorageDict("LocalAbTestManager"));
    LogCapture log;
    auto& undated = Test({"startingGoldAbTest.testId = 4", "startingGoldAbTest.abValues = [70,80]"});
    EXPECT_EQ(undated.StartDate(), DateTime::MinValue);
    EXPECT_FALSE(undated.IsActive());
    EXPECT_EQ(manager.GetValue(undated), 70);

    auto& later = Test({"startingGoldAbTest.testId = 5", "startingGoldAbTest.startDate = 2021-06-02",
                        "startingGoldAbTest.endDate = 2021-07-01", "startingGoldAbTest.abValues = [1,2]"});
    EXPECT_EQ(manager.GetValue(later), 1);
    EXPECT_TRUE(manager.LocalAbTests().empty());
    EXPECT_TRUE(userProperties.calls.empty());
    EXPECT_TRUE(random.Draws().empty());
    EXPECT_EQ(manager.GetUserPropertyValue(), "");
}

// Checked to the tick: one tick before the start is outside, the start itself inside, the last
// tick before the end inside and the end outside.
TEST_F(LocalAbTests, StartIsInclusiveAndEndExclusive) {
    auto& test = RunningTest(3);
    const DateTime start(2021, 5, 1, DateTimeKind::Utc);
    const DateTime end(2021, 7, 1, DateTimeKind::Utc);
    EXPECT_FALSE(test.IsActiveAt(start.AddTicks(-1)));
    EXPECT_TRUE(test.IsActiveAt(start));
    EXPECT_TRUE(test.IsActiveAt(end.AddTicks(-1)));
    EXPECT_FALSE(test.IsActiveAt(end));
}

TEST_F(LocalAbTests, PeriodDatesCompareByTheirClockValuesWithoutZoneConversion) {
    device.SetFixedOffset(TimeSpan::FromHours(2));
    // The trusted time is 12:00 UTC. A zoned date is read as the device's
    // local clock: "11:00Z" becomes 13:00 local, and is compared as 13:00.
    auto& zoned = Test({"startingGoldAbTest.testId = 6", "startingGoldAbTest.startDate = 2021-06-01T11:00:00Z",
                        "startingGoldAbTest.endDate = 2021-06-01T16:00:00+02:00", "startingGoldAbTest.abValues = [1]"});
    EXPECT_EQ(zoned.StartDate().Kind(), DateTimeKind::Local);
    EXPECT_EQ(zoned.StartDate().Hour(), 13);
    EXPECT_FALSE(zoned.IsActive());
    // One hour and one second bring the clock to 13:00:01, just past the 13:00 that the zoned
    // start is read as.
    engine->Advance(60 * 60.0 + 1);
    EXPECT_TRUE(zoned.IsActive());
    // A date without a zone counts as UTC: 11:00 to 13:30 holds 13:00 UTC.
    auto& plain = Test({"startingGoldAbTest.testId = 7", "startingGoldAbTest.startDate = 2021-06-01T11:00:00",
                        "startingGoldAbTest.endDate = 2021-06-01T13:30:00", "startingGoldAbTest.abValues = [1]"});
    EXPECT_TRUE(plain.IsActive());
    // Another 31 minutes make it 13:31:01, past the plain end at 13:30.
    engine->Advance(31 * 60.0);
    EXPECT_FALSE(plain.IsActive());
}

// Being active is not enough for an assignment. With an empty list the value falls back to 0,
// nobody is stored or reported, and the error names the test's id and key.
TEST_F(LocalAbTests, RunningTestWithoutValuesAssignsNobody) {
    LocalAbTestManager manager(deviceSave.GetStorageDict("LocalAbTestManager"));
    auto& test = RunningTest(7, "[]");
    LogCapture log;
    EXPECT_EQ(test.GetControlValue(), 0);
    EXPECT_EQ(manager.GetValue(test), 0);
    EXPECT_TRUE(manager.LocalAbTests().empty());
    EXPECT_TRUE(userProperties.calls.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Local A/B test 7 ('startingGoldAbTest') has no values"));
}

// Three stored records, each less complete than the one before. The empty one is still kept and
// reads as id -1, group "?" and an empty value.
TEST_F(LocalAbTests, StoredAssignmentsAndTheirUserPropertyText) {
    auto list = deviceSave.GetStorageDict("M");
    StorageDictionary first, second, third;
    first.Set(LocalAbTest::IdStorageKey, 3);
    first.Set(LocalAbTest::GroupStorageKey, std::string("A"));
    first.Set(LocalAbTest::ValueStorageKey, std::string("lots"));
    second.Set(LocalAbTest::IdStorageKey, 5);
    second.Set(LocalAbTest::GroupStorageKey, std::string("C"));
    list.Set(LocalAbTestManager::LocalAbTestsStorageKey, std::vector<StorageDictionary>{first, second, third},
             [](const StorageDictionary& d) { return d; });

    LocalAbTestManager manager(list);
    ASSERT_EQ(manager.LocalAbTests().size(), 3u);
    EXPECT_EQ(manager.LocalAbTests()[2].Id(), -1);
    EXPECT_EQ(manager.LocalAbTests()[2].Group(), "?");
    EXPECT_EQ(manager.LocalAbTests()[2].Value(), "");
    EXPECT_EQ(manager.LocalAbTests()[2].ToString(), "-1?");
    // Neighbouring entries share one underscore, and the text also begins and ends with one, so
    // "_3A_" can be searched for without matching another id such as 13.
    EXPECT_EQ(manager.GetUserPropertyValue(), "_3A_5C_-1?_");

    // A stored amount that is not a number gives no gold.
    EXPECT_EQ(manager.GetValue(RunningTest(3)), 0);
}

TEST_F(LocalAbTests, GroupsAreLettersByIndex) {
    EXPECT_EQ(StartingGoldAbTestProperties::ToGroup(0), "A");
    EXPECT_EQ(StartingGoldAbTestProperties::ToGroup(2), "C");
    auto& test = RunningTest(3);
    EXPECT_EQ(test.ValueToString(-42), "-42");
    EXPECT_EQ(test.StringToValue("1500"), 1500);
    // Amounts are whole numbers: "1.5" is not cut to 1 but gives 0, like any text that cannot be
    // read.
    EXPECT_EQ(test.StringToValue("1.5"), 0);
}

}  // namespace
}  // namespace Korv
