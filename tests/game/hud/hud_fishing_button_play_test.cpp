// The HUD's fishing button in the game window, by mouse: hidden until the
// first fishing rod starts the fishing event, then shown with the waiting
// quest; a tap opens the timed quest popup, whose start pays a rod and
// starts the quest's countdown on the button; it leaves with the event.
#include <gtest/gtest.h>

#include <memory>

#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "engine/input/Input.h"
#include "game/Game.h"
#include "game/hud/HUDFishingEventButton.h"
#include "minigames/FishingEvent.h"
#include "quests/TimedQuest.h"
#include "quests/TimedQuestPopup.h"
#include "support/game/GameChainFixture.h"
#include "ui/popups/PopupManager.h"

namespace Korv {
namespace {

class HUDFishingButtonPlayTest : public Testing::GameChainTest {
protected:
    void TapAt(Vector2 at, int frames = 20) {
        Input::Play(std::make_shared<InputScript>(InputScript().Add(0, InputEvent::MouseMove(at)).Tap(1, at, 2)));
        Frames(frames, Step);
    }
    HUDFishingEventButton* Button() {
        for (auto* b : engine->FindActiveComponents<HUDFishingEventButton>())
            if (b->IsVisible()) return b;
        return nullptr;
    }
};

TEST_F(HUDFishingButtonPlayTest, TheFirstRodShowsTheButtonAndItsTapOpensTheFishingQuest) {
    ASSERT_NE(Start(), nullptr);
    FishingEvent& fishing = game->FishingEvent();
    ASSERT_FALSE(fishing.IsActive());
    Frames(10, Step);
    EXPECT_EQ(Button(), nullptr) << "no event, no button";
    game->GameState().EarnCurrencies(Currency("FishingRod", 2), CurrenciesEarnedReason::Unknown,
                                     FlyingCurrenciesData());
    Frames(30, Step);
    ASSERT_TRUE(fishing.IsActive());
    HUDFishingEventButton* button = Button();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(Picture("fishing-hud.png"));
    TapAt(Centre(button), 40);
    auto* popup = engine->FindActiveComponent<TimedQuestPopup>();
    ASSERT_NE(popup, nullptr) << "the tap opened the timed quest popup";
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(Picture("fishing-quest-popup.png"));
    // Started (a rod paid): the button counts down to the quest's end.
    ASSERT_TRUE(fishing.FishingQuest()->StartQuest());
    EXPECT_EQ(game->GameState().Balance()->GetValue("FishingRod"), 1);
    ASSERT_NE(button->QuestButton(), nullptr);
    EXPECT_EQ(&button->QuestButton()->BoundQuest()->Properties(), &fishing.FishingQuest()->Quest().Properties());
}

}  // namespace
}  // namespace Korv
