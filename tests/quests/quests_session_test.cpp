// The shipped quests session (docs/quests-session.txt) played in the game as
// its headless run plays it (the live-ops stand-in on, as shipped, so its
// welcome comes first): a new install lays the first day's road, builds its
// two cottages and two bakeries and collects their profit. At each picture
// the game shows what the picture is meant to show; the pictures are
// written into the working folder. A change that moves what the script taps
// (a popup in the way, a building left in placement) breaks this first.
#include <gtest/gtest.h>

#include <string>

#include "buildings/BuildingBuilder.h"
#include "core/Random.h"
#include "economy/GameState.h"
#include "game/Game.h"
#include "island/Island.h"
#include "island/IslandsManager.h"
#include "quests/QuestPopup.h"
#include "quests/QuestsManager.h"
#include "support/game/GameChainFixture.h"

namespace Korv {
namespace {

class QuestsSessionTest : public Testing::GameChainTest {
protected:
    QuestsSessionTest() {
        PlayAsShipped();
        // As the script's header runs it (--seed 11): a walker or token
        // chest placed at random can take a tap.
        Random::SetSeed(11);
    }
    QuestPopup* OpenQuestPopup() {
        for (QuestPopup* popup : engine->FindActiveComponents<QuestPopup>())
            if (popup->IsOpen()) return popup;
        return nullptr;
    }
    static int Count(Game& game, QuestState state) {
        int n = 0;
        for (const auto& quest : game.QuestsManager().DailyQuestsManager().DailyQuests())
            n += quest->State() == state;
        return n;
    }
};

TEST_F(QuestsSessionTest, TheFirstDaysQuestsAreAchievedAndCollectedAsTheScriptSays) {
    const int pictures = PlayScript("quests-session.txt", [&](const std::string& file, Game* game) {
        ASSERT_NE(game, nullptr) << file;
        auto* island = dynamic_cast<Island*>(game->IslandsManager().CurrentIsland());
        ASSERT_NE(island, nullptr) << file;
        EXPECT_EQ(island->BuildingBuilder().Mode(), BuildingBuilder::BuilderMode::Idle) << file << ": no building left in placement";
        if (file == "quests-hud.png") {
            EXPECT_EQ(OpenQuestPopup(), nullptr);
            EXPECT_EQ(Count(*game, QuestState::InProgress), 3);
        } else if (file == "quests-achieved.png") {
            EXPECT_EQ(Count(*game, QuestState::Achieved), 3) << "8 roads, 2 houses and 2 profits";
        } else if (file == "quests-daily.png") {
            EXPECT_NE(OpenQuestPopup(), nullptr);
            EXPECT_EQ(Count(*game, QuestState::Achieved), 3);
        } else if (file == "quests-stars.png" || file == "quests-ongoing.png") {
            EXPECT_NE(OpenQuestPopup(), nullptr) << file;
            EXPECT_EQ(Count(*game, QuestState::Completed), 1) << file << ": the first row collected";
            EXPECT_EQ(Count(*game, QuestState::Achieved), 2) << file;
        }
    });
    EXPECT_EQ(pictures, 7);
}

}  // namespace
}  // namespace Korv
