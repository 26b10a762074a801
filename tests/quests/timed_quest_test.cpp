// Timed quests: the paid start, the running clock and the expiry.
#include <gtest/gtest.h>

#include "minigames/FishingEventProperties.h"
#include "quests/TimedQuest.h"
#include "support/quests/QuestTestSupport.h"

namespace Korv {
namespace {

// Runs a one-hour fishing quest that costs one rod and asks for twenty fish, from its paid start
// to its expiry or collection. Timed() builds the quest from the stored record on first use,
// Frames moves the clock, and Reload stores and drops the quest so that the next Timed() loads it
// again. The expired and started counters belong to the fixture, so they run on across a reload.
class TimedQuestTest : public Testing::QuestTest {
protected:
    TimedQuestTest() {
        Lines({
            "fishingQuest.questType = FishingEvent",
            "fishingQuest.durationSeconds = 3600",
            "fishingQuest.startCost = [FishingRod,1]",
            "fishingQuest.randomTargets = [20]",
            "fishingQuest.randomRewards = [Cash,300]",
        });
    }
    ~TimedQuestTest() override { timed.reset(); }

    // Building waits for the first call, so a test can change the record or let time pass
    // beforehand. The listeners are added with each build, since a reloaded quest is a new object
    // without them.
    TimedQuest& Timed() {
        if (!timed) {
            timed = TimedQuest::Create(record, *Properties().Fixed<Slots::FishingEventProperties>()->QuestProperties(), Factory(),
                                       State(), Runner(), VideoSource::DoubleFishingQuestReward);
            timed->ExpiredEvent.Add([this] { ++expired; });
            timed->StartedEvent.Add([this] { ++started; });
        }
        return *timed;
    }
    // Leaves no quest alive: frames run between this and the next Timed() are time spent away from
    // the game.
    void Reload() {
        record = Timed().Serialize();
        timed.reset();
    }
    void Earn(const Currency& c) { State().EarnCurrencies(c, CurrenciesEarnedReason::Unknown, FlyingCurrenciesData()); }
    std::int64_t Rods() { return State().Balance()->GetValue("FishingRod"); }

    StorageDictionary record;
    std::unique_ptr<TimedQuest> timed;
    int expired = 0;
    int started = 0;
};

TEST_F(TimedQuestTest, ANeverStartedQuestStoresItsTimesAtTheSmallestDate) {
    const StorageDictionary stored = Timed().Serialize();
    // The fallbacks here and below are the opposite of the expected values, so a key missing from
    // the record fails the test instead of passing by default.
    EXPECT_FALSE(stored.Get<bool>("IsActive", true));
    EXPECT_FALSE(stored.Get<bool>("IsExpired", true));
    EXPECT_EQ(stored.GetDateTime("StartTime", DateTime::MaxValue), DateTime::MinValue);
    EXPECT_EQ(stored.GetDateTime("EndTime", DateTime::MaxValue), DateTime::MinValue);
    EXPECT_TRUE(stored.Contains("Quest"));
    // Ten frames of 600 seconds make 6000, well past the 3600 of the quest, yet a clock that was
    // never started cannot run out.
    Frames(10, 600.0);
    EXPECT_EQ(expired, 0);
}

TEST_F(TimedQuestTest, AFailedPaymentLeavesItNotStarted) {
    EXPECT_FALSE(Timed().StartQuest());
    EXPECT_FALSE(Timed().IsActive());
    EXPECT_EQ(started, 0);
}

TEST_F(TimedQuestTest, StartingTwicePaysOnceAndTheTimeRunsOut) {
    // Two rods for a price of one: the second start could be paid for, so the rod left over proves
    // that it charges nothing.
    Earn({"FishingRod", 2});
    ASSERT_TRUE(Timed().StartQuest());
    EXPECT_EQ(Rods(), 1);
    EXPECT_TRUE(Timed().StartQuest());
    EXPECT_EQ(Rods(), 1);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Timed().EndTime() - Timed().StartTime(), TimeSpan::FromHours(1));
    // 3599 of 3600 seconds leave one to go; the two further frames of one second each carry the
    // clock past the end.
    Frames(1, 3599.0);
    EXPECT_EQ(expired, 0);
    Frames(2, 1.0);
    EXPECT_EQ(expired, 1);
    EXPECT_TRUE(Timed().IsExpired());
}

TEST_F(TimedQuestTest, AQuestLoadedAfterItsEndExpiresAtOnce) {
    Earn({"FishingRod", 1});
    ASSERT_TRUE(Timed().StartQuest());
    Reload();
    Frames(1, 2 * 3600.0);  // two hours away
    // This call loads the quest, 7200 seconds into a 3600-second run. Loading alone does not raise
    // the expiry; it comes with the frames that follow, even though they add no time.
    Timed();
    EXPECT_TRUE(Timed().IsActive());
    EXPECT_LT(Timed().TimeLeft(), TimeSpan::Zero);
    EXPECT_EQ(expired, 0);
    Frames(2, 0.0);
    EXPECT_EQ(expired, 1);
}

TEST_F(TimedQuestTest, AQuestCollectedBeforeItsEndDoesNotExpireWhenLoaded) {
    Earn({"FishingRod", 1});
    ASSERT_TRUE(Timed().StartQuest());
    std::vector<QuestState> relayed;
    Timed().QuestStateChangedEvent.Add([&](QuestState s) { relayed.push_back(s); });
    // Exactly the target of twenty, which makes the quest collectable while its hour is still
    // running.
    Earn({"Fish", 20});
    EXPECT_TRUE(Timed().CanCollect());
    Timed().Quest().Collect();
    EXPECT_TRUE(Timed().IsCompleted());
    EXPECT_EQ(relayed.back(), QuestState::Completed);
    Reload();
    Frames(1, 2 * 3600.0);
    // Loads the quest again before the frames run; without it nothing would be alive to expire and
    // the check would prove nothing.
    Timed();
    Frames(2, 0.0);
    EXPECT_EQ(expired, 0);
}

TEST_F(TimedQuestTest, WithoutAPossibleTargetThereIsNoTimedQuest) {
    // Targets and rewards are emptied together, before anything is built, and Create answers with
    // null rather than a quest without a goal.
    Balance("fishingQuest.randomTargets", "[]");
    Balance("fishingQuest.randomRewards", "[]");
    EXPECT_EQ(TimedQuest::Create({}, *Properties().Fixed<Slots::FishingEventProperties>()->QuestProperties(), Factory(), State(),
                                 Runner(), VideoSource::DoubleFishingQuestReward),
              nullptr);
}

}  // namespace
}  // namespace Korv
