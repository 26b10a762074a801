// Show-me actions: which kinds get one, and what performing it does.
#include <gtest/gtest.h>

#include "liveops/WeeklyChallenge.h"
#include "liveops/WeeklyChallengeFactory.h"
#include "quests/QuestPopupRequest.h"
#include "support/quests/QuestTestSupport.h"
#include "ui/popups/GenericPopupRequest.h"

namespace Korv {
namespace {

class QuestActionsTest : public Testing::QuestTest {
protected:
    QuestActionsTest() {
        for (const char* type : {"AllDailyQuests", "OpenGoldChest", "PlayMinutes"}) {
            const std::string id = std::string("c") + type;
            balancing.push_back(id + ".type = weeklyChallenge");
            balancing.push_back(id + ".questType = " + type);
            balancing.push_back(id + ".randomTargets = [1]");
            balancing.push_back(id + ".randomRewards = [Cash,1]");
        }
        ResetProperties();
        showMePopup = [](QuestType type) -> PopupRequestPtr {
            if (type != QuestType::OpenGoldChest) return nullptr;
            return std::make_shared<GenericPopupRequest>("show_me_test");
        };
    }
    std::unique_ptr<WeeklyChallenge> Challenge(const std::string& type) {
        return CreateWeeklyChallenge(Factory(), {}, Props<WeeklyChallengeQuestProperties>("c" + type), nullptr);
    }
};

TEST_F(QuestActionsTest, KindsGetTheActionOfTheirPlace) {
    auto all = Challenge("AllDailyQuests");
    auto* action = dynamic_cast<ShowPopupQuestActions*>(all->Actions());
    ASSERT_NE(action, nullptr);
    auto request = std::dynamic_pointer_cast<QuestPopupRequest>(action->PopupRequest());
    ASSERT_NE(request, nullptr);
    EXPECT_TRUE(request->ShowDailyQuests());
    EXPECT_EQ(static_cast<std::uint32_t>(request->HiddenHudRegion()), 0x7FFD7FF8u);

    auto chests = Challenge("OpenGoldChest");
    ASSERT_NE(dynamic_cast<ShowPopupQuestActions*>(chests->Actions()), nullptr);
    EXPECT_EQ(Challenge("PlayMinutes")->Actions(), nullptr);
}

TEST_F(QuestActionsTest, PerformRequestsThePopupOnceItsRoutineRunsAndReleaseStopsIt) {
    auto chests = Challenge("OpenGoldChest");
    QuestActions& action = *chests->Actions();
    action.Perform();
    Frames(2);
    EXPECT_EQ(RequestsOf<GenericPopupRequest>().size(), 1u);
    EXPECT_FALSE(action.IsPerforming());  // the routine forgot itself at its end
    action.Perform();
    chests->Release();
    EXPECT_FALSE(action.IsPerforming());
}

}  // namespace
}  // namespace Korv
