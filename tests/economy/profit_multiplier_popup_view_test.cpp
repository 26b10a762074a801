// The profit multiplier popup on the headless popup host, driven by mouse
// presses and releases through the engine's input: multiplying with gold
// shows the badge and hides the multiply buttons, collecting pays and closes.
#include <gtest/gtest.h>

#include <memory>

#include "economy/types/CurrenciesEarnedReason.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/city/ProfitMultiplier.h"
#include "economy/city/ProfitMultiplierPopup.h"
#include "engine/input/Input.h"
#include "game/Game.h"
#include "support/popups/PopupViewFixture.h"
#include "ui/KorvButton.h"

namespace Korv {
namespace {

// Adds real input to the popup host: tests aim at a button's centre and read the result from the
// gold balance and the popup's visible parts.
class ProfitMultiplierPopupViewTest : public Testing::PopupViewTest {
protected:
    GameState& State() { return model->Game()->GameState(); }
    // A mouse click: move there, press, release, each through the input queue.
    void Click(const KorvButton* button) {
        // The layout is brought up to date first, because the click position is computed from the
        // button's rectangle.
        UpdateCanvases();
        const Vector2 at = Center(button->GetRectTransform());
        Input::Queue(InputEvent::MouseMove(at));
        Frames(1);
        // Move, press and release each get a frame of their own, so the button is already under
        // the pointer when the press arrives.
        Input::Queue(InputEvent::MouseDown(at));
        Frames(1);
        Input::Queue(InputEvent::MouseUp(at));
        Frames(2);
    }
    std::int64_t Gold() { return State().Balance()->GetValue("Gold"); }
};

TEST_F(ProfitMultiplierPopupViewTest, MouseClicksMultiplyThenCollectWithGold) {
    State().EarnCurrencies(Currency::GoldCurrency(100), CurrenciesEarnedReason::Unknown, FlyingCurrenciesData());
    // The balance is read after the 100 gold are added, so later checks depend only on what the
    // popup charges.
    const std::int64_t gold = Gold();
    // The building list is empty: the test is about the buttons and the payment, and needs no
    // island. Multiplying costs 10 gold and collecting 2.
    auto offer = std::make_shared<ProfitMultiplierOfferCurrency>(State(), std::vector<std::weak_ptr<CommercialBuilding>>{},
                                                                 3, true, true, Currency::GoldCurrency(10),
                                                                 Currency::GoldCurrency(2));
    Manager().RequestSinglePopup(std::make_shared<ProfitMultiplierPopupRequest>(offer, nullptr));
    // Time has to pass before the popup can be looked up and is open.
    Seconds(0.5f);
    auto* popup = view->GetPopup<ProfitMultiplierPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsOpen());
    // This is the offer paid with currency, so the gold button is shown and the video button is
    // hidden.
    EXPECT_TRUE(popup->MultiplyWithGoldButton()->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(popup->MultiplyWithVideoButton()->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(popup->BadgeRoot()->ActiveSelf());

    Click(popup->MultiplyWithGoldButton());
    EXPECT_EQ(Gold(), gold - 10);
    EXPECT_TRUE(popup->BadgeRoot()->ActiveSelf());
    EXPECT_FALSE(popup->MultiplyContainer()->ActiveSelf());
    // Multiplying leaves the popup open, as the profit has yet to be collected.
    EXPECT_TRUE(popup->IsOpen());

    Click(popup->CollectWithGoldButton());
    Seconds(0.5f);
    // Both payments together: 10 + 2 = 12.
    EXPECT_EQ(Gold(), gold - 12);
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(ProfitMultiplierPopupViewTest, AClickBesideTheButtonsDoesNothing) {
    State().EarnCurrencies(Currency::GoldCurrency(100), CurrenciesEarnedReason::Unknown, FlyingCurrenciesData());
    const std::int64_t gold = Gold();
    auto offer = std::make_shared<ProfitMultiplierOfferCurrency>(State(), std::vector<std::weak_ptr<CommercialBuilding>>{},
                                                                 3, true, true, Currency::GoldCurrency(10),
                                                                 Currency::GoldCurrency(2));
    Manager().RequestSinglePopup(std::make_shared<ProfitMultiplierPopupRequest>(offer, nullptr));
    Seconds(0.5f);
    auto* popup = view->GetPopup<ProfitMultiplierPopup>();
    ASSERT_NE(popup, nullptr);
    UpdateCanvases();
    // Pressed on the multiply button, released far from it: no click.
    const Vector2 on = Center(popup->MultiplyWithGoldButton()->GetRectTransform());
    // Move and press share a frame here. The press is processed before the release is queued, so
    // the button has really been pressed when the pointer leaves it.
    Input::Queue(InputEvent::MouseMove(on));
    Input::Queue(InputEvent::MouseDown(on));
    Frames(1);
    // The pointer moves 200 units away before the release, so the release no longer lands on the
    // button.
    Input::Queue(InputEvent::MouseMove({on.x, on.y + 200}));
    Input::Queue(InputEvent::MouseUp({on.x, on.y + 200}));
    Frames(2);
    // The balance shows that nothing was charged, and the hidden badge that nothing was
    // multiplied.
    EXPECT_EQ(Gold(), gold);
    EXPECT_FALSE(popup->BadgeRoot()->ActiveSelf());
}

}  // namespace
}  // namespace Korv
