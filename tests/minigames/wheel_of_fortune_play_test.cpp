// The wheel of fortune in the game window, by mouse: a token spin tapped,
// the wheel turning and landing, the reward collected, with pictures.
#include <gtest/gtest.h>

#include <memory>

#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "engine/input/Input.h"
#include "core/Log.h"
#include "game/Game.h"
#include "game/hud/FlyingCurrency.h"
#include "minigames/ArcadeManager.h"
#include "minigames/WheelOfFortune.h"
#include "minigames/WheelOfFortunePopupRequest.h"
#include "minigames/wheel/WheelOfFortunePopup.h"
#include "support/game/GameChainFixture.h"
#include "ui/KorvButton.h"
#include "ui/popups/PopupManager.h"

namespace Korv {
namespace {

// Plays the wheel popup inside a started game: each test earns one token, requests the popup, taps
// the spin button, runs frames until the wheel has landed, then collects. The first test follows
// the popup's states and saves a picture at each stage, whatever segment comes up. The second rigs
// the segments beforehand so the outcome is known, then follows the reward's icons to the winnings
// strip and the balance. Time passes only through the frames a test runs, so each check depends on
// the frame counts before it.
class WheelOfFortunePlayTest : public Testing::GameChainTest {
protected:
    void TapAt(Vector2 at, int frames = 20) {
        Input::Play(std::make_shared<InputScript>(InputScript().Add(0, InputEvent::MouseMove(at)).Tap(1, at, 2)));
        Frames(frames, Step);
    }
    // Null stands for both no active popup and one that is not open, so callers assert on the
    // result before using it.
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
    // The cast drops any part frame, and the ten extra frames carry the wheel past its landing.
    Frames(static_cast<int>(popup->SpinDuration() / Step) + 10, Step);
    // The landing is random here and may be a losing segment, so only the end of the spin is
    // checked, not which outcome state follows.
    ASSERT_NE(popup->CurrentState(), WheelOfFortunePopup::State::Spinning);
    EXPECT_TRUE(Picture("wheel-won.png"));
    TapAt(Centre(popup->CollectButton()), 90);
    EXPECT_FALSE(game->ArcadeManager().WheelOfFortune().PendingReward()) << "collected";
    EXPECT_EQ(popup->CurrentState(), WheelOfFortunePopup::State::WaitingForSpin);
    EXPECT_TRUE(Picture("wheel-collected.png"));
}

// A fishing rod has no place on the HUD: won on the wheel, its icons fly
// from the won segment's icon to the rod's element on the winnings strip,
// which counts what landed; no flight goes without a target.
TEST_F(WheelOfFortunePlayTest, AWonRodFliesToTheWinningsStripWhichCountsIt) {
    ASSERT_NE(Start(), nullptr);
    WheelOfFortune& wheel = game->ArcadeManager().WheelOfFortune();
    // Wherever the wheel lands, it lands on two rods.
    for (const CurrenciesPtr& segment : wheel.CurrentRewards().Rewards()) {
        // Clearing what was dealt leaves the two rods as the segment's whole reward. This comes
        // before the popup is requested, so it opens on the changed wheel.
        for (const std::string& name : segment->Keys()) segment->SetValue(name, 0);
        segment->SetValue("FishingRod", 2);
    }
    game->GameState().EarnCurrencies(Currency("Token", 1), CurrenciesEarnedReason::Unknown, FlyingCurrenciesData());
    game->PopupManager().RequestSinglePopup(std::make_shared<WheelOfFortunePopupRequest>());
    Frames(30, Step);
    WheelOfFortunePopup* popup = Shown();
    ASSERT_NE(popup, nullptr);
    TapAt(Centre(popup->NormalSpinButton()), 4);
    ASSERT_TRUE(wheel.PendingReward());
    // Kept now because collecting clears the pending reward, and the index is needed afterwards to
    // find the won segment's icon.
    const int index = wheel.PendingReward()->Index();
    Frames(static_cast<int>(popup->SpinDuration() / Step) + 10, Step);
    ASSERT_EQ(popup->CurrentState(), WheelOfFortunePopup::State::CollectReward);

    LogCapture log;
    const std::int64_t rods = game->GameState().Balance()->GetValue("FishingRod");
    // Pressed directly and followed by a single frame: TapAt's longer run would carry the icons
    // away from the segment before their start is measured.
    popup->CollectButton()->Press();
    Frames(1, Step);
    WheelOfFortuneWinning* winning = popup->Winning(CurrencyType::FishingRod);
    ASSERT_NE(winning, nullptr);
    std::vector<FlyingCurrency*> flying;
    for (FlyingCurrency* icon : engine->FindActiveComponents<FlyingCurrency>())
        if (icon->GetCurrency().IsMatchingName("FishingRod")) flying.push_back(icon);
    ASSERT_FALSE(flying.empty()) << "the rods fly";
    const Vector3 from = popup->SegmentIcon(index)->GetGameObject()->WorldPosition();
    const Vector3 at = flying.front()->GetGameObject()->WorldPosition();
    EXPECT_LT((at - from).Length(), 60.0f) << "the first icon leaves from the won segment's icon";
    Frames(90, Step);
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "No CurrencyAnimationTarget"));
    EXPECT_EQ(winning->Amount(), 2) << "the strip counts the rods that landed";
    // Compared with the count read before collecting, so rods already owned don't matter: 3 before
    // must give 5 after.
    EXPECT_EQ(game->GameState().Balance()->GetValue("FishingRod") - rods, 2);
}

}  // namespace
}  // namespace Korv
