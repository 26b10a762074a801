// The advisor's dialog and the pointer on a screen of their own, tapped
// through the real input and event system: where the bubble stands, what a
// new text or a redraw mid-animation shows, which taps the shades take, and
// when the mask's hole runs its action.
#include <gtest/gtest.h>

#include <string>

#include "content/localization/Localization.h"
#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/HUDFixture.h"
#include "quests/QuestEnumExtensions.h"
#include "quests/tutorials/TutorialViews.h"
#include "support/localization/LocalizationFixture.h"
#include "support/ui/UITestSupport.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"

namespace Korv {
namespace {

using Translation::Localization;

// A 1280 x 720 screen with the tutorial canvas over it.
class TutorialScreenTest : public Testing::UITest {
protected:
    TutorialScreenTest() {
        Testing::UseShippedLocalization();
        Screen::SetSize(1280, 720);
        MakeEventSystem();
        canvas = MakeCanvas();
        UI::RectTransform::Of(canvas)->SetSizeDelta({1280, 720});
    }
    static RectF Rect(GameObject* o) { return UI::RectTransform::Of(o)->WorldRect(); }
    static Vector2 Middle(GameObject* o) {
        const RectF r = Rect(o);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    GameObject* canvas = nullptr;
};

class TutorialDialogTest : public TutorialScreenTest {
protected:
    TutorialDialogTest() {
        GameObject* root = UI::Controls::CreateUIObject("TutorialDialog", canvas);
        dialog = root->AddComponent<TutorialDialog>();
        dialog->Build(nullptr);
        dialog->Initialize(nullptr);
        Frames(1);
    }
    void Say(const char* key, AdvisorPositionType at, bool overlay = false, bool continueButton = true) {
        dialog->Show(Localization::Key(key), at, overlay, continueButton, false, [this] { ++continued; });
    }
    // The advisor and the bubble have arrived (both take under half a second).
    void Arrive() { Frames(45); }
    std::string Body() const {
        KorvText* body = dialog->CurrentAdvisorView()->_dialogBodyText.Get();
        return body && body->LocalizedString() ? body->LocalizedString()->ToString() : std::string();
    }
    GameObject* Bubble() const { return dialog->CurrentAdvisorView()->_bubble.Get(); }

    TutorialDialog* dialog = nullptr;
    int continued = 0;
};

TEST_F(TutorialDialogTest, EveryPositionsBubbleAndButtonsStayOnTheScreen) {
    for (AdvisorPositionType at : {AdvisorPositionType::Left, AdvisorPositionType::Right,
                                   AdvisorPositionType::BottomRight, AdvisorPositionType::TopRight}) {
        SCOPED_TRACE(static_cast<int>(at));
        Say("tutorial.welcome_to_island", at);
        Arrive();
        ASSERT_TRUE(dialog->IsDialogShowing());
        ASSERT_EQ(dialog->CurrentAdvisorView()->PositionType(), at);
        const RectF bubble = Rect(Bubble());
        EXPECT_GE(bubble.x, 0);
        EXPECT_GE(bubble.y, 0);
        EXPECT_LE(bubble.x + bubble.width, 1280);
        EXPECT_LE(bubble.y + bubble.height, 720);
        // Both buttons inside the bubble and apart.
        const RectF next = Rect(dialog->ContinueButton()->GetGameObject());
        const RectF quit = Rect(dialog->QuitButton()->GetGameObject());
        EXPECT_GE(quit.x, bubble.x);
        EXPECT_LE(quit.x + quit.width, next.x) << "the buttons overlap";
        EXPECT_LE(next.x + next.width, bubble.x + bubble.width);
        dialog->Hide();
        Frames(30);
    }
}

// A tap on the shade continues only where a continue button is offered; the
// first tap during the entry only completes it.
TEST_F(TutorialDialogTest, AShadeWithoutContinueIgnoresTapsAndTheFirstTapCompletesTheEntry) {
    Say("tutorial.welcome_to_island", AdvisorPositionType::Right, true, false);
    Arrive();
    ASSERT_TRUE(dialog->IsOverlayShowing());
    Tap({640, 620});
    EXPECT_EQ(continued, 0);
    EXPECT_TRUE(dialog->IsDialogShowing());

    Say("tutorial.build_city_and_flourish", AdvisorPositionType::Right, true, true);
    Frames(1);
    Tap({640, 620});
    EXPECT_EQ(continued, 0) << "during the entry";
    EXPECT_TRUE(dialog->IsDialogShowing());
    Tap({640, 620});
    EXPECT_EQ(continued, 1);
}

// A new text at the same place swaps the bubble; at another place the advisor
// leaves and comes back there with it; asked for again while still arriving,
// it stands at once where it is last wanted.
TEST_F(TutorialDialogTest, ANewTextAtAnotherPlaceOrWhileTheAdvisorMovesShowsTheLastOneThere) {
    const std::string welcome = Localization::Key("tutorial.welcome_to_island")->ToString();
    const std::string build = Localization::Key("tutorial.build_city_and_flourish")->ToString();
    const std::string road = Localization::Key("tutorial_build_road")->ToString();
    Say("tutorial.welcome_to_island", AdvisorPositionType::Right);
    Arrive();
    ASSERT_EQ(Body(), welcome);

    Say("tutorial.build_city_and_flourish", AdvisorPositionType::Right);
    Arrive();
    EXPECT_EQ(dialog->CurrentAdvisorView()->PositionType(), AdvisorPositionType::Right);
    EXPECT_EQ(Body(), build);
    EXPECT_TRUE(dialog->IsDialogShowing());

    Say("tutorial_build_road", AdvisorPositionType::Left);
    Arrive();
    ASSERT_EQ(dialog->CurrentAdvisorView()->PositionType(), AdvisorPositionType::Left);
    EXPECT_EQ(Body(), road);
    EXPECT_TRUE(dialog->IsAdvisorShowing());
    EXPECT_TRUE(dialog->IsDialogShowing());

    // Redrawn twice while the advisor is on its way.
    Say("tutorial.welcome_to_island", AdvisorPositionType::TopRight);
    Frames(2);
    Say("tutorial.build_city_and_flourish", AdvisorPositionType::BottomRight);
    Frames(2);
    Say("tutorial.welcome_to_island", AdvisorPositionType::TopRight);
    Arrive();
    ASSERT_EQ(dialog->CurrentAdvisorView()->PositionType(), AdvisorPositionType::TopRight);
    EXPECT_EQ(Body(), welcome);
    EXPECT_TRUE(dialog->IsDialogShowing());
    EXPECT_TRUE(Bubble()->ActiveInHierarchy());
    Tap(Middle(dialog->ContinueButton()->GetGameObject()));
    EXPECT_EQ(continued, 1) << "its continue button takes the tap";
}

// On a machine that draws a few frames a second (a window on a busy or
// screenless display) the leaving advisor and its bubble end their exits in
// one frame: the next text still comes in its bubble at the new place, from
// one corner to another and back.
TEST_F(TutorialDialogTest, OnSlowFramesTheBubbleFollowsTheAdvisorToItsNewPlace) {
    const std::string welcome = Localization::Key("tutorial.welcome_to_island")->ToString();
    const std::string build = Localization::Key("tutorial.build_city_and_flourish")->ToString();
    const double slow = 0.3;  // longer than either exit
    Say("tutorial.welcome_to_island", AdvisorPositionType::BottomRight);
    Frames(4, slow);
    ASSERT_TRUE(dialog->IsDialogShowing());
    const struct {
        const char* key;
        AdvisorPositionType at;
        const std::string& text;
    } moves[] = {{"tutorial.build_city_and_flourish", AdvisorPositionType::TopRight, build},
                 {"tutorial.welcome_to_island", AdvisorPositionType::BottomRight, welcome},
                 {"tutorial.build_city_and_flourish", AdvisorPositionType::Left, build}};
    for (const auto& move : moves) {
        SCOPED_TRACE(static_cast<int>(move.at));
        Say(move.key, move.at);
        Frames(6, slow);
        ASSERT_EQ(dialog->CurrentAdvisorView()->PositionType(), move.at);
        EXPECT_EQ(Body(), move.text);
        EXPECT_TRUE(dialog->IsDialogShowing());
        EXPECT_TRUE(Bubble()->ActiveInHierarchy());
        EXPECT_GT(UI::RectTransform::Of(Bubble())->WorldRect().width, 100) << "grown to its size";
    }
}

// A step that points with a shade catching taps and offers continue: the
// tutorial canvas draws the dialog over the pointer, so its button takes
// the tap.
TEST_F(TutorialScreenTest, TheDialogsContinueButtonTakesATapOverThePointersShade) {
    auto* views = UI::Controls::CreateUIObject("Tutorials", canvas)->AddComponent<TutorialManagerView>();
    views->Build();
    views->Dialog()->Initialize(nullptr);
    views->Pointer()->Initialize(nullptr, nullptr, nullptr);
    GameObject* target = UI::Controls::CreateUIObject("Target", canvas, {100, 50});
    UI::RectTransform::Of(target)->SetAnchoredPosition({200, 250});
    views->GetGameObject()->SetAsLastSibling();
    int continued = 0, owner = 0;
    TutorialPointer::Settings s;
    s.isImageClickable = false;
    views->Pointer()->Show(&owner, target, s);
    views->Dialog()->Show(Localization::Key("tutorial.welcome_to_island"), AdvisorPositionType::Left, false, true, false,
                          [&] { ++continued; });
    Frames(45);
    ASSERT_TRUE(views->Pointer()->Mask()->ShadesCatchTouches());
    ASSERT_TRUE(views->Dialog()->IsDialogShowing());
    Tap(Middle(views->Dialog()->ContinueButton()->GetGameObject()));
    EXPECT_EQ(continued, 1);
}

class TutorialPointerTest : public TutorialScreenTest {
protected:
    TutorialPointerTest() {
        pointer = UI::Controls::CreateUIObject("Pointer", canvas)->AddComponent<TutorialPointer>();
        pointer->Build();
        pointer->Initialize(nullptr, nullptr, nullptr);
        target = UI::Controls::CreateUIObject("Target", canvas, {100, 50});
        UI::RectTransform::Of(target)->SetAnchoredPosition({200, 100});
        Frames(1);
    }
    TutorialPointer* pointer = nullptr;
    GameObject* target = nullptr;
    int ownerA = 0, ownerB = 0, blocker = 0;
};

TEST_F(TutorialPointerTest, FollowsItsTargetOnlyItsOwnerHidesItAndBlockersKeepItOff) {
    pointer->Show(&ownerA, target, {});
    Frames(1);
    const Vector2 before = pointer->ScreenPosition();
    EXPECT_EQ(pointer->Mask()->HoleSize().x, 100);
    UI::RectTransform::Of(target)->SetAnchoredPosition({260, 140});
    Frames(1);
    EXPECT_NEAR(pointer->ScreenPosition().x - before.x, 60, 0.5f) << "it follows each frame";
    EXPECT_NEAR(pointer->ScreenPosition().y - before.y, 40, 0.5f);

    pointer->Hide(&ownerB);
    EXPECT_TRUE(pointer->IsShowing()) << "another view's hide leaves it";
    pointer->RegisterBlocker(&blocker);
    EXPECT_FALSE(pointer->GetGameObject()->ActiveSelf());
    pointer->Show(&ownerB, target, {});
    EXPECT_FALSE(pointer->GetGameObject()->ActiveSelf()) << "blocked while shown anew";
    EXPECT_EQ(pointer->Owner(), &ownerB);
    pointer->UnregisterBlocker(&blocker);
    EXPECT_TRUE(pointer->GetGameObject()->ActiveSelf());
    pointer->Hide(&ownerA);
    EXPECT_TRUE(pointer->IsShowing());
    pointer->Hide(&ownerB);
    EXPECT_FALSE(pointer->IsShowing());
    EXPECT_FALSE(pointer->Mask()->GetGameObject()->ActiveSelf());
}

// Taps in and beside the hole, over a button under the target and one
// beside it: the hole runs the action only when its image catches taps (and
// then the target under it gets none); a catching shade keeps the button
// beside it from the tap.
TEST_F(TutorialPointerTest, TheMaskRunsItsActionOnlyWhenItsHoleCatchesTheTap) {
    // Drawn before the pointer, so under its mask.
    auto* under = target->AddComponent<KorvButton>();
    target->AddComponent<UI::Image>();
    GameObject* beside = UI::Controls::CreateUIObject("Beside", canvas, {100, 50});
    UI::RectTransform::Of(beside)->SetAnchoredPosition({-300, -200});
    beside->AddComponent<UI::Image>();
    auto* besideButton = beside->AddComponent<KorvButton>();
    pointer->GetGameObject()->SetAsLastSibling();
    int underTaps = 0, besideTaps = 0, actions = 0;
    under->OnClick.Add([&] { ++underTaps; }, this);
    besideButton->OnClick.Add([&] { ++besideTaps; }, this);

    const struct {
        bool holeCatches, shadeCatches;
        int actions, underTaps, besideTaps;
    } cases[] = {
        {true, true, 1, 0, 0},
        {false, true, 0, 1, 0},
        {false, false, 0, 1, 1},
        {true, false, 1, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.holeCatches) + " " + std::to_string(c.shadeCatches));
        actions = underTaps = besideTaps = 0;
        TutorialPointer::Settings s;
        s.isImageClickable = c.holeCatches;
        s.clickableMask = c.shadeCatches;
        s.maskAction = [&] { ++actions; };
        pointer->Show(&ownerA, target, s);
        Frames(2);
        Tap(Middle(target));
        Tap(Middle(beside));
        EXPECT_EQ(actions, c.actions);
        EXPECT_EQ(underTaps, c.underTaps);
        EXPECT_EQ(besideTaps, c.besideTaps);
    }
}

// The bubble's buttons in each language, built in it: every text the lessons
// put on them stays clear of the pill's round ends and rims at its shown
// size ("Quitter le tutoriel" ran from end to end, the two lines of "Выйти
// из обучения" and "Спасибо, Джейн!" touched the rims above and below).
class TutorialDialogLanguagesTest : public TutorialScreenTest, public ::testing::WithParamInterface<const char*> {
protected:
    TutorialDialogLanguagesTest() {
        Testing::UseShippedLocalization(GetParam());
        GameObject* root = UI::Controls::CreateUIObject("TutorialDialog", canvas);
        dialog = root->AddComponent<TutorialDialog>();
        dialog->Build(nullptr);
        dialog->Initialize(nullptr);
        Frames(1);
    }
    ~TutorialDialogLanguagesTest() override { Testing::UseShippedLocalization(); }
    TutorialDialog* dialog = nullptr;
};

TEST_P(TutorialDialogLanguagesTest, TheButtonsTextsKeepClearOfTheirRims) {
    const Translation::ILocalizedStringPtr continues[] = {
        nullptr,  // the plain continue
        Localization::Format(Localization::Key("thanks_character"), {EnumExtensions::ToCharacterName(TutorialCharacterType::Female)}),
        Localization::Format(Localization::Key("thanks_character"), {EnumExtensions::ToCharacterName(TutorialCharacterType::Male)}),
        Localization::Key("tutorial.weekly_challenges.show_reward_button"),
        Localization::Key("cool"),
        Localization::Key("ah_i_see"),
        Localization::Key("got_it"),
    };
    for (const auto& continueText : continues) {
        dialog->Show(Localization::Key("tutorial.welcome_to_island"), AdvisorPositionType::Right, false, true, true,
                     nullptr, std::nullopt, 0, continueText);
        Frames(45);
        for (KorvButton* button : {dialog->ContinueButton(), dialog->QuitButton()}) {
            const KorvText* label = Kit::ButtonLabel(button);
            ASSERT_NE(label, nullptr);
            const std::string text = label->GetText();
            SCOPED_TRACE("\"" + text + "\" at " + std::to_string(label->ActualFontSize()));
            ASSERT_FALSE(text.empty());
            EXPECT_TRUE(Kit::TextFits(*label, label->ActualFontSize()));
            EXPECT_GE(label->ActualFontSize(), 14) << "too small to read";
            const RectF face = Rect(button->GetGameObject()), ink = Testing::InkRect(*label);
            EXPECT_GE(ink.x - face.x, 14.0f) << "at the left end";
            EXPECT_GE(face.XMax() - ink.XMax(), 14.0f) << "at the right end";
            EXPECT_GE(ink.y - face.y, 7.0f) << "at a rim";
            EXPECT_GE(face.YMax() - ink.YMax(), 7.0f) << "at a rim";
        }
        dialog->Hide();
        Frames(30);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, TutorialDialogLanguagesTest,
                         ::testing::Values("English", "German", "French", "Spanish", "Italian", "Dutch", "Polish",
                                           "Portuguese", "Russian", "Turkish", "Arabic", "Persian"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace Korv
