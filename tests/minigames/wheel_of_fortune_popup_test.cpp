// The wheel of fortune popup on the headless popup host, over the session's
// own wheel: the spin lands the chosen segment under the pointer, the skip,
// a losing segment, collecting and when the popup may close.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "content/localization/Localization.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "game/Game.h"
#include "backend/WebService.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "minigames/ArcadeManager.h"
#include "minigames/PresentsEventManager.h"
#include "minigames/WheelOfFortuneProperties.h"
#include "minigames/WheelOfFortune.h"
#include "minigames/WheelOfFortunePopupRequest.h"
#include "minigames/wheel/WheelOfFortunePopup.h"
#include "support/localization/LocalizationFixture.h"
#include "support/minigames/SettablePresentsEvent.h"
#include "support/popups/PopupViewFixture.h"
#include "support/render/RenderTestSupport.h"
#include "support/utilities/RecordingRandom.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/UIStyleLibrary.h"
#include "ui/popups/PopupViewModel.h"

namespace Korv {
namespace {

using State = WheelOfFortunePopup::State;

class WheelOfFortunePopupTest : public Testing::PopupViewTest {
protected:
    WheelOfFortunePopupTest() {
        UIStyleLibrary::AddCollections(*GameObject::Create("Styles"));
        Kit::EnsureArt(GameObject::Create("Art"));
        viewModel->Provide(&model->Game()->GameState());
        viewModel->Provide(&model->Game()->ArcadeManager());
    }
    ~WheelOfFortunePopupTest() override { DestroyPopups(); }

    WheelOfFortune& Wheel() { return model->Game()->ArcadeManager().WheelOfFortune(); }
    void Earn(const char* currency, std::int64_t amount) {
        model->Game()->GameState().EarnCurrencies(Currency(currency, amount), CurrenciesEarnedReason::Unknown,
                                                  FlyingCurrenciesData());
    }
    WheelOfFortunePopup* Open() {
        Manager().RequestSinglePopup(std::make_shared<WheelOfFortunePopupRequest>());
        Seconds(0.6f);
        auto* popup = view->GetPopup<WheelOfFortunePopup>();
        return popup && popup->IsOpen() ? popup : nullptr;
    }
    // The first segment, from index 0, that holds nothing or something.
    int SegmentWhere(bool empty) {
        const auto& rewards = Wheel().CurrentRewards().Rewards();
        for (std::size_t i = 0; i < rewards.size(); ++i)
            if (rewards[i]->IsEmpty() == empty) return static_cast<int>(i);
        return -1;
    }
    void SpinOnto(WheelOfFortunePopup* popup, int index) {
        random.QueueInt(index);  // the spin's one draw, made at once
        popup->NormalSpinButton()->Press();
    }
    static std::string TextOf(const KorvText* text) {
        return text && text->LocalizedString() ? text->LocalizedString()->Translate() : std::string();
    }
    static std::string Key(const char* key) { return Translation::Localization::Key(key)->Translate(); }

    Testing::RecordingRandom random{5};
};

TEST_F(WheelOfFortunePopupTest, TheSpinBringsTheWonSegmentUnderThePointer) {
    Earn("Token", 1);
    WheelOfFortunePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->SegmentCount(), 8);
    EXPECT_EQ(popup->CurrentState(), State::WaitingForSpin);
    EXPECT_TRUE(popup->NormalSpinButton()->IsInteractable());
    EXPECT_EQ(TextOf(popup->BottomText()), Key("wheel_of_fortune_spin"));
    EXPECT_EQ(popup->LampsOn().size(), 24u);

    const int index = 3;
    SpinOnto(popup, index);
    ASSERT_TRUE(Wheel().PendingReward());
    EXPECT_EQ(popup->CurrentState(), State::Spinning);
    EXPECT_FLOAT_EQ(popup->TargetAngle(), 2025.0f) << "2160 - 45 x 3";
    EXPECT_NEAR(popup->SpinDuration(), 7.3125f, 1e-4);
    EXPECT_FALSE(popup->NormalSpinButton()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(popup->SkipButton()->GetGameObject()->ActiveSelf());

    // The close button holds while the wheel turns.
    popup->OnCloseClicked();
    Seconds(6.7f);
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->CurrentState(), State::Spinning);
    // Within the last 0.75 s the skip does nothing.
    popup->OnSkipSpinClicked();
    Seconds(0.1f);
    EXPECT_EQ(popup->CurrentState(), State::Spinning);
    Seconds(0.6f);
    const bool empty = Wheel().PendingReward()->Reward()->IsEmpty();
    EXPECT_EQ(popup->CurrentState(), empty ? State::NoReward : State::CollectReward);
    EXPECT_FLOAT_EQ(std::fmod(popup->WheelAngle(), 360.0f), 225.0f);
    EXPECT_TRUE(popup->SegmentHighlighted(index));
    EXPECT_FALSE(popup->SegmentHighlighted(index + 1));
    EXPECT_TRUE(popup->CollectButton()->GetGameObject()->ActiveSelf());
}

TEST_F(WheelOfFortunePopupTest, ALosingSegmentOnlyDealsANewWheel) {
    Earn("Token", 1);
    WheelOfFortunePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    const int losing = SegmentWhere(true);
    ASSERT_GE(losing, 0) << "every shipped streak has a losing segment";
    EXPECT_EQ(TextOf(popup->SegmentText(losing)), Key("too_bad"));
    SpinOnto(popup, losing);
    // Skipping early sets the outcome at once.
    Seconds(1.0f);
    ASSERT_TRUE(popup->CanSkip());
    popup->OnSkipSpinClicked();
    Seconds(0.8f);
    EXPECT_EQ(popup->CurrentState(), State::NoReward);
    EXPECT_EQ(TextOf(popup->CollectText()), Key("ok"));
    EXPECT_EQ(TextOf(popup->BottomText()), Key("try_again"));
    const CurrenciesPtr before = model->Game()->GameState().Balance();
    popup->CollectButton()->Press();
    EXPECT_EQ(popup->CurrentState(), State::Transition);
    EXPECT_TRUE(popup->Winnings().empty());
    Seconds(2.0f);
    EXPECT_EQ(popup->CurrentState(), State::WaitingForSpin);
    EXPECT_TRUE(model->Game()->GameState().Balance()->Equals(*before));
    EXPECT_FALSE(Wheel().PendingReward());
}

TEST_F(WheelOfFortunePopupTest, ACollectedRewardJoinsTheWinningsAndAReopenReplaysAWaitingOne) {
    Earn("Token", 2);
    WheelOfFortunePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    const int winning = SegmentWhere(false);
    SpinOnto(popup, winning);
    const Currency first = Wheel().PendingReward()->Reward()->GetCurrency(0);
    Seconds(8.0f);
    ASSERT_EQ(popup->CurrentState(), State::CollectReward);
    popup->CollectButton()->Press();
    EXPECT_EQ(popup->Winnings(), std::vector<CurrencyType>{first.ToCurrencyType()});
    Seconds(2.5f);
    ASSERT_EQ(popup->CurrentState(), State::WaitingForSpin);

    // Closed with a reward waiting, the next opening lands on it again.
    SpinOnto(popup, 0);
    Seconds(8.0f);
    ASSERT_NE(popup->CurrentState(), State::WaitingForSpin);
    popup->OnCloseClicked();
    Seconds(0.6f);
    EXPECT_TRUE(popup->IsOpen()) << "a won reward holds the popup open";
    // Its request ends some other way (the session ends): the reward waits.
    Manager().ClosePopup(popup->Request(), true);
    Seconds(0.6f);
    ASSERT_TRUE(Wheel().PendingReward());
    popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CurrentState(), State::Spinning);
    EXPECT_FLOAT_EQ(popup->TargetAngle(), 2160.0f);
    EXPECT_TRUE(popup->Winnings().empty()) << "the strip starts empty each opening";
}

// The segments are wedges whose amounts read upright at any angle of the
// wheel and stay inside their boxes, the losing one's text too.
TEST_F(WheelOfFortunePopupTest, EveryAmountReadsUprightInsideItsBoxWhileTheWheelTurns) {
    Earn("Token", 1);
    WheelOfFortunePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    auto check = [&](const char* when) {
        for (int i = 0; i < popup->SegmentCount(); ++i) {
            KorvText* text = popup->SegmentText(i);
            ASSERT_NE(text, nullptr);
            float turned = std::fmod(text->GetGameObject()->WorldRotation(), 360.0f);
            if (turned > 180) turned -= 360;
            if (turned < -180) turned += 360;
            EXPECT_NEAR(turned, 0.0f, 0.01f) << when << ": segment " << i;
            const int size = text->ActualFontSize() > 0 ? text->ActualFontSize() : text->FontSize();
            EXPECT_TRUE(Kit::TextFits(*text, size)) << when << ": \"" << text->GetText() << "\" at size " << size;
        }
    };
    check("at rest");
    SpinOnto(popup, 5);
    for (float t : {0.4f, 1.3f, 2.9f}) {
        Seconds(t);
        check("turning");
    }
    Seconds(6.0f);
    ASSERT_NE(popup->CurrentState(), State::Spinning);
    check("landed");
}

// The window, its banner and close button too, stays on screen with its
// margin: at the size the game is made for at full size, on a smaller
// screen shrunk to fit; a later change of size refits it.
TEST_F(WheelOfFortunePopupTest, TheWindowWithItsBannerStaysOnScreenWithAMargin) {
    struct Case {
        int width, height;
        bool fullSize;
    };
    WheelOfFortunePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    GameObject* window = popup->GetGameObject()->FindChild("Window");
    ASSERT_NE(window, nullptr);
    for (const Case c : {Case{1280, 720, true}, Case{800, 600, false}, Case{1280, 720, true}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Screen::SetSize(c.width, c.height);
        Frames(3);
        UI::Canvas::ForceUpdateCanvases();
        RectF box = UI::RectTransform::Of(window)->WorldRect();
        for (const char* part : {"TitleBanner", "CloseButton"}) {
            GameObject* child = window->FindChild(part);
            ASSERT_NE(child, nullptr) << part;
            const RectF r = UI::RectTransform::Of(child)->WorldRect();
            const float x0 = std::min(box.x, r.x), y0 = std::min(box.y, r.y);
            box = {x0, y0, std::max(box.XMax(), r.XMax()) - x0, std::max(box.YMax(), r.YMax()) - y0};
        }
        const float margin = WheelOfFortunePopup::ScreenMargin - 0.5f;
        EXPECT_GE(box.x, margin);
        EXPECT_GE(box.y, margin);
        EXPECT_LE(box.XMax(), static_cast<float>(c.width) - margin);
        EXPECT_LE(box.YMax(), static_cast<float>(c.height) - margin);
        EXPECT_EQ(window->LocalScale().x == 1.0f, c.fullSize) << "scale " << window->LocalScale().x;
        if (c.fullSize) {
            EXPECT_NEAR(box.y, static_cast<float>(c.height) - box.YMax(), 1.0f) << "centred from top to foot";
        } else {
            // Shrunk no more than it must: one edge at the margin.
            EXPECT_LT(std::min({box.x, box.y, c.width - box.XMax(), c.height - box.YMax()}),
                      WheelOfFortunePopup::ScreenMargin + 1.0f);
        }
    }
    Screen::SetSize(ScreenWidth, ScreenHeight);
}

// A segment of two currencies draws only its first; collecting grants both
// and both join the winnings strip.
TEST_F(WheelOfFortunePopupTest, ASegmentOfTwoCurrenciesShowsItsFirstAndGrantsBoth) {
    Earn("Token", 1);
    // A cash segment: the dealt wheel is random, and rods, cranes or XP
    // first would land outside the balance this test reads.
    int index = -1;
    const auto& rewards = Wheel().CurrentRewards().Rewards();
    for (std::size_t i = 0; i < rewards.size() && index < 0; ++i)
        if (!rewards[i]->IsEmpty() && rewards[i]->GetCurrency(0).IsMatchingName("Cash")) index = static_cast<int>(i);
    ASSERT_GE(index, 0) << "every shipped streak has a cash segment";
    const CurrenciesPtr segment = rewards[static_cast<std::size_t>(index)];
    const Currency first = segment->GetCurrency(0);
    const char* second = first.IsMatchingName("Gold") ? "XP" : "Gold";
    segment->SetValue(second, 3);
    WheelOfFortunePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup->SegmentText(index)), Translation::Localization::Integer(first.Value)->Translate())
        << "only the first currency is drawn";
    SpinOnto(popup, index);
    Seconds(8.0f);
    ASSERT_EQ(popup->CurrentState(), State::CollectReward);
    // Read after the spin has paid its price: the segment's first currency
    // may be the very token the spin cost.
    const std::int64_t firstBefore = model->Game()->GameState().Balance()->GetValue(*first.Name);
    const std::int64_t secondBefore = model->Game()->GameState().Balance()->GetValue(second);
    popup->CollectButton()->Press();
    std::vector<CurrencyType> both{first.ToCurrencyType(), ToCurrencyType(second)};
    std::sort(both.begin(), both.end());
    EXPECT_EQ(popup->Winnings(), both);
    EXPECT_GT(model->Game()->GameState().Balance()->GetValue(*first.Name), firstBefore);
    EXPECT_GT(model->Game()->GameState().Balance()->GetValue(second), secondBefore);
}

// Drawn in a language read from the right, the wheel stands in the window's
// right half and the spin buttons in its left, each with its price left of
// its label; read from the left the other way round. Checked on the drawn
// pixels, with the normal spin's currency icon painted a magenta square.
class WheelOfFortuneReadingTest : public WheelOfFortunePopupTest, public ::testing::WithParamInterface<const char*> {
protected:
    WheelOfFortuneReadingTest() { Testing::UseShippedLocalization(GetParam()); }
    ~WheelOfFortuneReadingTest() override { Testing::UseShippedLocalization(); }
};

TEST_P(WheelOfFortuneReadingTest, TheWheelAndTheSpinButtonsReadInTheLanguagesDirection) {
    const bool mirrored = std::string(GetParam()) != "English";
    Earn("Token", 1);
    WheelOfFortunePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    KorvButton* spin = popup->NormalSpinButton();
    GameObject* iconObject = spin->GetGameObject()->FindChild("Icon");
    ASSERT_NE(iconObject, nullptr);
    auto* icon = iconObject->GetComponent<UI::Image>();
    icon->SetSprite(nullptr);
    icon->SetColor(Color(1, 0, 1, 1));
    auto device = SavePicture(std::string("wheel_of_fortune-") + GetParam() + ".png");
    ASSERT_NE(device, nullptr);
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(device->ReadPixels(), SDL_FreeSurface);
    ASSERT_NE(shot, nullptr);

    // The window's cream shows where the wheel is not.
    const RectF window = UI::RectTransform::Of(spin->GetGameObject()->Parent()->Parent())->WorldRect();
    const float middle = window.x + window.width / 2;
    const auto cream = [](Color32 c) { return c.r > 240 && c.g > 228 && c.b > 200 && c.b < 240; };
    const RectF body{window.x, window.y, window.width, window.height * 0.85f};
    const Testing::PixelSpread left =
        Testing::SpreadOf(shot.get(), {body.x, body.y, body.width / 2, body.height}, cream);
    const Testing::PixelSpread right =
        Testing::SpreadOf(shot.get(), {middle, body.y, body.width / 2, body.height}, cream);
    // The wheel's disc covers more than half of its half, the buttons a
    // quarter of theirs: the buttons' half shows half as much cream again.
    EXPECT_GT(2 * (mirrored ? left.count : right.count), 3 * (mirrored ? right.count : left.count))
        << "cream pixels: " << left.count << " left, " << right.count << " right";

    const RectF button = spin->GetRectTransform()->WorldRect();
    EXPECT_EQ(button.x + button.width / 2 < middle, mirrored) << "the spin button's half";
    const Testing::PixelSpread marked =
        Testing::SpreadOf(shot.get(), button, [](Color32 c) { return c.r > 200 && c.b > 200 && c.g < 60; });
    ASSERT_GT(marked.count, 50) << "the currency icon is drawn";
    EXPECT_EQ(marked.meanX < button.x + button.width / 2, mirrored)
        << "icon at x " << marked.meanX << " on a button from x " << button.x << " to " << button.XMax();
}

INSTANTIATE_TEST_SUITE_P(Languages, WheelOfFortuneReadingTest, ::testing::Values("English", "Arabic", "Persian"),
                         [](const auto& info) { return std::string(info.param); });

// The popup over a wheel of its own whose presents event the test starts
// and ends at will.
class WheelOfFortuneRedealTest : public WheelOfFortunePopupTest {
protected:
    WheelOfFortuneRedealTest() {
        Game& game = *model->Game();
        arcade = std::make_unique<ArcadeManager>(
            StorageDictionary(), web, game.GameState(), game.GameEventSequenceManager(),
            *game.Properties().Fixed<Slots::WheelOfFortuneProperties>(), presents, queries);
        viewModel->Provide(arcade.get());
    }
    ~WheelOfFortuneRedealTest() override {
        DestroyPopups();
        arcade->Release();
    }
    // What each segment of the wheel should read.
    std::vector<std::string> Expected() {
        std::vector<std::string> out;
        for (const CurrenciesPtr& c : arcade->WheelOfFortune().CurrentRewards().Rewards())
            out.push_back(c->IsEmpty() ? Key("too_bad") : Translation::Localization::Integer(c->GetCurrency(0).Value)->Translate());
        return out;
    }
    std::vector<std::string> Shown(WheelOfFortunePopup* popup) {
        std::vector<std::string> out;
        for (int i = 0; i < popup->SegmentCount(); ++i) out.push_back(TextOf(popup->SegmentText(i)));
        return out;
    }

    WebService web;
    Testing::SettablePresentsEvent presents;
    LiveOpsEventQueryManager queries;
    std::unique_ptr<ArcadeManager> arcade;
};

// The presents event begins while the popup waits for a spin: the wheel is
// dealt the present streak and the popup draws it, so the spin lands on
// what collect pays; while a won reward waits nothing is dealt or redrawn.
TEST_F(WheelOfFortuneRedealTest, ARedealWhileThePopupWaitsRedrawsTheWheel) {
    Earn("Token", 1);
    int deals = 0;
    auto counted = arcade->WheelOfFortune().RewardsDealtEvent.Subscribe([&] { ++deals; });
    WheelOfFortunePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    const std::vector<std::string> normal = Shown(popup);
    ASSERT_EQ(normal, Expected());

    presents.Set(PresentsEvent::State::Enabled);
    EXPECT_EQ(deals, 1);
    ASSERT_NE(Expected(), normal) << "the present streak is dealt";
    EXPECT_EQ(Shown(popup), Expected()) << "the waiting popup draws the new wheel";
    EXPECT_EQ(popup->CurrentState(), State::WaitingForSpin);

    const int index = 1;
    SpinOnto(popup, index);
    Seconds(8.0f);
    const std::vector<std::string> won = Shown(popup);
    presents.Set(PresentsEvent::State::Expired);
    EXPECT_EQ(deals, 1) << "a won reward keeps its wheel";
    EXPECT_EQ(Shown(popup), won);
    EXPECT_TRUE(popup->SegmentHighlighted(index));
    const CurrenciesPtr pending = arcade->WheelOfFortune().PendingReward()->Reward();
    EXPECT_TRUE(pending->Equals(*arcade->WheelOfFortune().CurrentRewards().Rewards()[index]));

    // The collect deals (the event is over: a normal wheel), drawn under the fade.
    popup->CollectButton()->Press();
    EXPECT_EQ(deals, 2);
    Seconds(2.5f);
    ASSERT_EQ(popup->CurrentState(), State::WaitingForSpin);
    EXPECT_EQ(Shown(popup), Expected());
}

}  // namespace
}  // namespace Korv
