// The level badge's XP tooltip, played in the game scene through the
// engine's input: a tap on the badge shows how much XP the next level still
// needs, a second tap hides it, and left alone it hides by itself after 3 s.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/localization/Localization.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "economy/GameState.h"
#include "economy/city/LevelUpPopup.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/Game.h"
#include "game/hud/HUDLevelView.h"
#include "game/hud/HUDView.h"
#include "support/game/GameChainFixture.h"
#include "ui/KorvText.h"

namespace Korv {
namespace {

class LevelBadgePlayTest : public Testing::GameChainTest {
public:
    HUDLevelView* LevelView() {
        HUDView* hud = engine->FindActiveComponent<HUDView>();
        return hud ? hud->GetHUDLevelView() : nullptr;
    }
    static Vector2 Centre(GameObject* object) {
        const RectF r = UI::RectTransform::Of(object)->WorldRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    void TapBadge() {
        const Vector2 at = Centre(LevelView()->AnimationTarget()->GetGameObject());
        Input::Play(std::make_shared<InputScript>(InputScript().Add(0, InputEvent::MouseMove(at)).Tap(1, at, 2)));
        Frames(15, Step);
    }
    // Shown as a player sees it: open and grown to full size.
    static bool Visible(const XPNeededView& tip) {
        return tip.IsShowing() && tip.GetGameObject()->ActiveInHierarchy() &&
               tip.GetGameObject()->LocalScale().x > 0.99f;
    }
    static bool Gone(const XPNeededView& tip) {
        return !tip.IsShowing() && tip.GetGameObject()->LocalScale().x < 0.01f;
    }

};

TEST_F(LevelBadgePlayTest, ATapOnTheBadgeShowsTheXPStillNeededAndItHidesByTapOrTime) {
    ASSERT_TRUE(Start());
    GameState& state = game->GameState();
    // Partway into the level, so the figure is neither the level's whole span nor 0.
    state.EarnCurrencies(Currency::XPCurrency(7), CurrenciesEarnedReason::CheatMenu, {});
    Frames(60, Step);
    const std::int64_t remaining = state.GetRemainingXpForLevel();
    ASSERT_GT(remaining, 0);

    ASSERT_TRUE(LevelView());
    XPNeededView* tip = LevelView()->GetXPNeededView();
    ASSERT_TRUE(tip);
    EXPECT_TRUE(Gone(*tip)) << "the tooltip starts hidden";

    TapBadge();
    ASSERT_TRUE(Visible(*tip)) << tip->IsShowing() << " " << tip->GetGameObject()->ActiveInHierarchy() << " "
                               << tip->GetGameObject()->LocalScale().x;
    const std::string expected =
        Translation::Localization::Format(Translation::Localization::Key("xp_needed"),
                                          Translation::Localization::Integer(remaining))->Translate();
    EXPECT_EQ(tip->_text.Get()->GetText(), expected);
    EXPECT_NE(expected.find(std::to_string(remaining)), std::string::npos) << expected;
    EXPECT_TRUE(Picture("level_badge_xp_tooltip.png"));

    TapBadge();
    Frames(15, Step);
    EXPECT_TRUE(Gone(*tip)) << "a second tap hides it";

    TapBadge();
    ASSERT_TRUE(Visible(*tip));
    Frames(2 * 30, Step);
    EXPECT_TRUE(Visible(*tip)) << "still open after 2 s";
    Frames(2 * 30, Step);
    EXPECT_TRUE(Gone(*tip)) << "hidden by itself after 3 s";
}

}  // namespace
}  // namespace Korv
