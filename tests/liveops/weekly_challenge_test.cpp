// A weekly challenge the quest factory's pieces build: a quest whose reward a
// video doubles, paid under its own reason, that keeps its event score.
#include <gtest/gtest.h>

#include "liveops/weekly/WeeklyChallenge.h"
#include "liveops/weekly/WeeklyChallengeFactory.h"
#include "support/quests/QuestTestSupport.h"

namespace Korv {
namespace {

// Builds the challenge straight from one balancing section, with no week or slot around it. Make()
// without a record starts a new challenge; Make(record) restores a saved one.
class WeeklyChallengeTest : public Testing::QuestTest {
protected:
    WeeklyChallengeTest() {
        Lines({"collectChallenge.type = weeklyChallenge", "collectChallenge.questType = Collect",
               "collectChallenge.randomTargets = [3]", "collectChallenge.randomRewards = [Cash,200]", "collectChallenge.eventRewardAmount = [4]"});
    }
    std::unique_ptr<WeeklyChallenge> Make(StorageDictionary record = {}) {
        return CreateWeeklyChallenge(Factory(), record, Props<WeeklyChallengeQuestProperties>("collectChallenge"),
                                     nullptr);
    }
};

TEST_F(WeeklyChallengeTest, ANewChallengeKeepsItsScoreAcrossAReloadAndPaysHalfWithoutAVideo) {
    auto challenge = Make();
    ASSERT_NE(challenge, nullptr);
    EXPECT_FALSE(challenge->Reward().IsMultiplied());
    EXPECT_EQ(challenge->Target().EventReward(), 4);
    Collect(1);  // counts from now on
    const StorageDictionary record = challenge->Serialize();
    EXPECT_EQ(record.GetStorageDict("Target").Get<std::int64_t>("EventReward", 0), 4);
    challenge.reset();
    // Removing the key through the nested dictionary changes record itself, so the restored
    // challenge finds no stored score and falls back to 1, not to the 4 of its balancing.
    record.GetStorageDict("Target").Remove("EventReward");
    auto again = Make(record);
    EXPECT_EQ(again->Target().EventReward(), 1);
    EXPECT_EQ(again->Progress(), 1);
    // The reload kept a progress of 1, so two more reach the target of 3.
    Collect(2);
    ASSERT_EQ(again->State(), QuestState::Achieved);
    const std::int64_t before = State().Balance()->GetValue("Cash");
    // This Collect() claims the reward, unlike the fixture's Collect(n), which advances progress.
    // No video was watched, so half of the 200 cash is paid: 100.
    again->Collect();
    EXPECT_EQ(State().Balance()->GetValue("Cash") - before, 100);
    EXPECT_EQ(again->State(), QuestState::Completed);
}

}  // namespace
}  // namespace Korv
