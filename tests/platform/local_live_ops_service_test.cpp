/*
 * Turns a schedule written in days into events with absolute times and checks the answers given to
 * single installs. An install's days count from its own first request, which is kept in the folder
 * handed to the service, so a new service on the same folder gives the same times. Time comes from
 * FakeNow, which reads the variable clockNow; a test that checks times sets it before the first
 * answer. The other tests cover the address the service listens on and the instance shared within
 * the process.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/Json.h"
#include "platform/LocalLiveOpsService.h"
#include "support/storage/TempFolder.h"

namespace Korv::Platform {
namespace {

// Counted in seconds, as the expected times add 86,400 for a day.
std::int64_t clockNow = 1'000'000;
std::int64_t FakeNow() { return clockNow; }

// The reference points into the answer, so the answer must outlive it; a temporary will do only
// within one expression. This and Member expect what they look up to be there with the right type.
const JsonArray& Events(const JsonValue& answer) { return *answer.Get<JsonObject>()->Find("events")->Get<JsonArray>(); }
std::int64_t Member(const JsonValue& event, const char* key) {
    return *event.Get<JsonObject>()->Find(key)->Get<std::int64_t>();
}

TEST(LocalLiveOpsServiceTest, TimesCountFromTheFirstRequestOfAnInstallAndSurviveARestart) {
    Testing::TempFolder folder;
    {
        std::ofstream schedule(folder / "schedule.json");
        // The second element is a plain string. It must be passed over without losing the event
        // before it, which is why one event is expected.
        schedule << R"({"events":[{"id":7,"event_type":"MultipliedXPEvent","multiplier":2,"start_day":1,)"
                    R"("end_day":3,"pre_start_days":0.5},"not an event"]})";
    }
    // The variable outlives the test, which moves it on below, so a repeated run has to set it
    // again.
    clockNow = 1'000'000;
    {
        LocalLiveOpsService service(folder / "schedule.json", folder.Path(), &FakeNow);
        const JsonValue first = Json::Deserialize(service.Answer("install-a"));
        ASSERT_EQ(Events(first).size(), 1u);
        // Day 1 begins one full day after the first request: 1,000,000 + 86,400 = 1,086,400.
        EXPECT_EQ(Member(Events(first)[0], "start_timestamp"), 1'000'000 + 86'400);
        EXPECT_EQ(Member(Events(first)[0], "end_timestamp"), 1'000'000 + 3 * 86'400);
        EXPECT_EQ(Member(Events(first)[0], "id"), 7);
        EXPECT_FALSE(Events(first)[0].Get<JsonObject>()->Contains("start_day"));
    }
    clockNow += 5000;
    LocalLiveOpsService restarted(folder / "schedule.json", folder.Path(), &FakeNow);
    // Asked 5,000 seconds later, install-a still gets 1,086,400, because its first request was
    // read back from the folder. install-b is new and counts from 1,005,000, which gives
    // 1,091,400.
    EXPECT_EQ(Member(Events(Json::Deserialize(restarted.Answer("install-a")))[0], "start_timestamp"), 1'000'000 + 86'400);
    EXPECT_EQ(Member(Events(Json::Deserialize(restarted.Answer("install-b")))[0], "start_timestamp"), 1'005'000 + 86'400);
    EXPECT_EQ(Member(Events(Json::Deserialize(restarted.Answer("")))[0], "start_timestamp"), 1'005'000 + 86'400);
}

TEST(LocalLiveOpsServiceTest, ServesOnlyOnTheLoopbackAddress) {
    Testing::TempFolder folder;
    LocalLiveOpsService service(folder / "missing.json", folder.Path(), &FakeNow);
    ASSERT_TRUE(service.Start());
    // Searching backwards from position 0 can match only at the beginning, so this checks the
    // prefix and leaves the port open.
    EXPECT_EQ(service.BaseUrl().rfind("http://127.0.0.1:", 0), 0u);
    EXPECT_EQ(service.Answer("x"), R"({"events":[]})") << "a missing schedule serves no events";
    service.Stop();
}

// The shared instance follows the save folder of the game that asks for it:
// a second game in one process (the next test's, its first folder gone)
// would otherwise lose its first requests and see every fetch as day 0.
TEST(LocalLiveOpsServiceTest, TheSharedOneKeepsFirstRequestsInTheFolderLastNamed) {
    Testing::TempFolder first, second;
    {
        std::ofstream schedule(second / "schedule.json");
        schedule << R"({"events":[{"id":7,"event_type":"MultipliedXPEvent","start_day":1,"end_day":3}]})";
    }
    LocalLiveOpsService* service = LocalLiveOpsService::Shared(first / "missing.json", first.Path());
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(LocalLiveOpsService::Shared(second / "schedule.json", second.Path()), service) << "one instance";
    // No clock is passed to the shared instance, so the events are counted and their times are not
    // compared.
    EXPECT_EQ(Events(Json::Deserialize(service->Answer("install-a"))).size(), 1u) << "the schedule last named";
    EXPECT_TRUE(std::filesystem::exists(second / LocalLiveOpsService::FirstRequestsFileName));
    EXPECT_FALSE(std::filesystem::exists(first / LocalLiveOpsService::FirstRequestsFileName));
}

}  // namespace
}  // namespace Korv::Platform
