// The wheel of fortune in the game window, by mouse: a token spin tapped,
// the wheel turning and landing, the reward collected, with pictures.
#include <gtest/gtest.h>

#include <memory>

#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "engine/input/Input.h"
#include "game/Game.h"
#include "minigames/ArcadeManager.h"
#include "minigames/WheelOfFortune.h"
#include "minigames/WheelOfFortunePopupRequest.h"
#include "minigames/wheel/WheelOfFortunePopup.h"
#include "support/game/GameChainFixture.h"
#include "ui/KorvButton.h"
#include "ui/popups/PopupManager.h"

namespace Korv {
namespace {

class WheelOfFortunePlayTest : public Testing::GameChainTest {
protected:
    void TapAt(Vector2 at, int frames = 20) {
        Input::Play(std::make_shared<InputScript>(InputScript().Add(0, InputEvent::MouseMove(at)).Tap(1, at, 2)));
        Frames(frames, Step);
    }
    WheelOfFortunePopup* Shown() {
        auto* popup = engine->FindActiveComponent<WheelOfFortunePopup>();
        return popup && popup->IsOpen() ? popup : nullptr;
    }
};

TEST_F(WheelOfFortunePlayTest, ATokenSpinIsTappedLandsAndIsCollected) {
    ASSERT_NE(Start(), nullptr);
    game->GameState().EarnCurrencies(Currency("Token", 1), CurrenciesEarnedReason::Unknown, FlyingCurrenciesData());
    game->PopupManager().RequestSinglePopup(std::make_shared<WheelOfFortunePopupRequest>());
    Frames(30, Step);
    WheelOfFortunePopup* popup = Shown();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Picture("wheel.png"));
    TapAt(Centre(popup->NormalSpinButton()), 45);
    ASSERT_TRUE(game->ArcadeManager().WheelOfFortune().PendingReward()) << "the tap paid a spin";
    EXPECT_EQ(popup->CurrentState(), WheelOfFortunePopup::State::Spinning);
    EXPECT_TRUE(Picture("wheel-spinning.png"));
    Frames(static_cast<int>(popup->SpinDuration() / Step) + 10, Step);
    ASSERT_NE(popup->CurrentState(), WheelOfFortunePopup::State::Spinning);
    EXPECT_TRUE(Picture("wheel-won.png"));
    TapAt(Centre(popup->CollectButton()), 90);
    EXPECT_FALSE(game->ArcadeManager().WheelOfFortune().PendingReward()) << "collected";
    EXPECT_EQ(popup->CurrentState(), WheelOfFortunePopup::State::WaitingForSpin);
    EXPECT_TRUE(Picture("wheel-collected.png"));
}

}  // namespace
}  // namespace Korv
