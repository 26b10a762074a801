/*
 * Drives the game state through simulated frames and saved sessions to check play time, city
 * totals and the update popup. Frame time adds up to second ticks and minutes, which reach the
 * tests through events. Changes to the totals add up separately until they pass a threshold. Tests
 * that depend on loading write to storage before they first call State(), since that call loads
 * the game state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DeploymentSettings.h"
#include "core/Log.h"
#include "core/services/Timing.h"
#include "engine/Time.h"
#include "core/services/StorageController.h"
#include "economy/MoreCashGoldPopupRequest.h"
#include "platform/UrlOpener.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/popups/StorageSandbox.h"
#include "ui/popups/GenericPopupRequest.h"

using namespace Korv;
using Korv::Testing::EconomyTest;

namespace {

// Builds the game state in the constructor and subscribes before any frame runs, so the counters
// see each event from the start. A test that must prepare storage first uses EconomyTest directly.
class PlayTimeTest : public EconomyTest {
protected:
    PlayTimeTest() {
        State();
        State().SecondsPlayedChangedEvent.Add([this] { ++ticks; });
        State().MinutePlayedEvent.Add([this](std::int64_t o, std::int64_t n) { minutes.emplace_back(o, n); });
    }
    int ticks = 0;
    // Holds the old and the new minute count of each event, in order.
    std::vector<std::pair<std::int64_t, std::int64_t>> minutes;
};

}  // namespace

TEST_F(PlayTimeTest, ElevenSecondTicksAreStrictAndOnePerFrame) {
    // Two intervals of 11 s fit into 30 s, but a frame raises one tick at most and counts 11 s.
    // The remainder is 30 - 22 = 8 s.
    Frames(1, 30.0);  // one tick, 8 s left over
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(State().SecondsPlayedInThisSession(), 11);
    // 8 + 2.9 = 10.9 s is still short of the interval; the next 0.2 s makes 11.1 s and ticks.
    Frames(1, 2.9);
    EXPECT_EQ(ticks, 1);
    Frames(1, 0.2);
    EXPECT_EQ(ticks, 2);
}

TEST_F(PlayTimeTest, ExactlyElevenSecondsDoNotTick) {
    Frames(1, 11.0);
    EXPECT_EQ(ticks, 0);
    // The elapsed time must exceed 11 s, so a hundredth more is enough.
    Frames(1, 0.01);
    EXPECT_EQ(ticks, 1);
}

TEST_F(PlayTimeTest, PlayTimeIsRealTimeNotGameTime) {
    // At time scale zero game time stands still, yet the 12 s frame still counts.
    Time::SetTimeScale(0.0f);
    Frames(1, 12.0);
    EXPECT_EQ(ticks, 1);
}

TEST_F(PlayTimeTest, MinutesCountAndTheFifthCompletesAFiveMinuteSession) {
    // Each frame of 61 s passes one minute. The ten extra seconds in total are too few for an
    // eleventh.
    for (int i = 0; i < 10; ++i) Frames(1, 61.0);
    ASSERT_EQ(minutes.size(), 10u);
    // Index 4 is the fifth event, which goes from 4 to 5.
    EXPECT_EQ(minutes[4], std::make_pair(std::int64_t{4}, std::int64_t{5}));
    EXPECT_EQ(State().MinutesPlayedInThisSession(), 10);
    EXPECT_EQ(State().TotalMinutesPlayed().Value(), 10);
    EXPECT_EQ(State().TotalFiveMinuteSessions().Value(), 1) << "the tenth minute adds nothing";
    EXPECT_EQ(telemetry.SequenceAgeMinutes(), 10);
}

TEST_F(PlayTimeTest, PopulationChangesAccumulateUntilTheyPassTwentyFive) {
    State().AddGlobalPopulation(20);
    EXPECT_EQ(State().PopulationAbsDelta(), 20);
    // Sizes are added without their sign: 20 + 10 = 30 is above 25 and resets the accumulator,
    // while the population itself is 20 - 10 = 10.
    State().AddGlobalPopulation(-10);
    EXPECT_EQ(State().PopulationAbsDelta(), 0) << "30 passed the threshold: reported and reset";
    EXPECT_EQ(State().GlobalPopulation().Value(), 10);
    State().AddGlobalEmployees(26);
    EXPECT_EQ(State().EmployeesAbsDelta(), 0);
    // Exactly 25 does not pass the threshold, so it stays and can be checked again after the
    // reload.
    State().AddGlobalEmployees(25);
    EXPECT_EQ(State().EmployeesAbsDelta(), 25);
    SaveAndReload();
    EXPECT_EQ(State().EmployeesAbsDelta(), 25) << "the accumulators are stored";
}

TEST_F(EconomyTest, GlobalTotalsAreReconciledWithTheIslandsAtLoad) {
    Testing::StorageSandbox sandbox;
    // The islands add up to 70 + 50 = 120 people against a stored total of 100, and to 4 jobs
    // against no stored total, which reads as 0. All this has to be in storage before State()
    // loads it.
    StorageDictionary root = StorageController::GameRoot();
    root.GetStorageDict("Island01").GetStorageDict("IslandState").Set("Population", 70);
    root.GetStorageDict("Island02").GetStorageDict("IslandState").Set("Population", 50);
    root.GetStorageDict("Island02").GetStorageDict("IslandState").Set("Jobs", 4);
    GameStateStorage().Set(GameState::GlobalPopulationKey, 100);

    LogCapture log;
    EXPECT_EQ(State().GlobalPopulation().Value(), 120);
    EXPECT_EQ(State().GlobalJobs().Value(), 4);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "GlobalPopulation 100 does not match sum of (island) population 120."));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "GlobalJobs 0 does not match sum of (island) jobs 4."));
    // No happiness is stored anywhere, so total and sum agree and nothing is logged.
    EXPECT_FALSE(log.Contains("GlobalHappiness"));
    EXPECT_EQ(State().PopulationAbsDelta(), 20) << "the correction goes through the accumulator";
}

TEST_F(EconomyTest, UpdatePopupShowsOncePerVersionAndAgainAfterTwoDays) {
    // Counts waiting and opened requests alike, since a requested popup may already have left the
    // queue.
    auto updateRequests = [this] {
        int n = 0;
        for (const auto& s : Popups().WaitingPopupSequences())
            for (const auto& r : s->Queue())
                if (auto g = std::dynamic_pointer_cast<GenericPopupRequest>(r))
                    n += g->AnalyticsScreenName() == "update_available";
        for (const auto& r : Popups().OpenedPopupRequests())
            if (auto g = std::dynamic_pointer_cast<GenericPopupRequest>(r))
                n += g->AnalyticsScreenName() == "update_available";
        return n;
    };
    State().ShowUpdate();  // new save: empty stored version
    ASSERT_EQ(updateRequests(), 1);
    auto request = std::dynamic_pointer_cast<GenericPopupRequest>(Popups().TopPopupRequest());
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->Dismissable());
    EXPECT_FALSE(request->Enqueue());
    ASSERT_TRUE(request->GreenButton() && request->RedButton());

    // The address is set after the popup was requested, and the button still opens it: the setting
    // is read when the action runs.
    DeploymentSettings::Override({{"store.update_url", "https://store.example/harborfell5"}});
    Platform::UrlOpener::ClearOpenedUrls();
    request->GreenButton()->Action()();
    EXPECT_EQ(Platform::UrlOpener::OpenedUrls(), std::vector<std::string>{"https://store.example/harborfell5"});

    State().ShowUpdate();  // right after: nothing
    EXPECT_EQ(updateRequests(), 1);

    // 48 hours after the stored time, and with another stored version, it shows again.
    for (auto [version, agoSeconds] : {std::pair<const char*, double>{"3.6.0", 172800.0}, {"3.5.0", 10.0}}) {
        // The first case differs by age, 172800 s being 48 hours, and the second by version, with
        // only 10 s passed. The values are written before the session ends, so that the next
        // State() call loads them.
        StorageDictionary s = State().Serialize();
        s.Set(GameState::ShownUpdatePopupVersionKey, std::string(version));
        s.Set(GameState::ShownUpdatePopupTimestampKey, Timing::UtcNow() - agoSeconds);
        EndSession();
        // The new session starts without popups, so exactly one request is expected in each case.
        int before = 0;
        State().ShowUpdate();
        EXPECT_EQ(updateRequests(), before + 1) << version;
    }
}
