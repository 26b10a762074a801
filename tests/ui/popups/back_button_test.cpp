// The back key in the game and welcome scenes: it closes the top popup, and
// with none open it asks to quit through the scene's quit confirmation.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "game/QuitGamePopupGame.h"
#include "game/QuitGamePopupRequest.h"
#include "game/QuitGamePopupWelcome.h"
#include "support/localization/LocalizationFixture.h"
#include "support/popups/PopupViewFixture.h"
#include "game/BackButtonHandlerViewGame.h"
#include "game/BackButtonHandlerViewWelcome.h"

namespace Korv {
namespace {

using namespace Testing;

// The key goes down in one frame and up in the next.
void PressBack(const std::function<void(int)>& frames) {
    // Queued input is taken up by the frame that follows. The release gets a frame of its own, so
    // a second PressBack counts as a new press and not as a key still held down.
    Input::Queue(InputEvent::KeyDown(KeyCode::Escape));
    frames(1);
    Input::Queue(InputEvent::KeyUp(KeyCode::Escape));
    frames(1);
}

class BackButtonGameTest : public PopupViewTest {
protected:
    BackButtonGameTest() {
        // Under the canvas, so it goes before the model does.
        handler = GameObject::Create("BackButton", canvas)->AddComponent<BackButtonHandlerViewGame>();
        // The handler follows this quitter from here on: a quit request made on it later opens the
        // popup without the back key, as one of the tests below relies on.
        handler->Initialize(&Quitter(), view);
    }
    GameQuitter& Quitter() { return model->GameQuitter(); }
    void Back() { PressBack([this](int n) { Frames(n); }); }

    BackButtonHandlerViewGame* handler = nullptr;
};

TEST_F(BackButtonGameTest, BackWithNothingOpenAsksAndASecondBackStaysInTheGame) {
    Back();
    EXPECT_TRUE(Quitter().HasQuitGameRequest());
    auto* quitPopup = view->GetPopup<QuitGamePopupGame>();
    ASSERT_NE(quitPopup, nullptr);
    EXPECT_TRUE(quitPopup->IsOpen());
    EXPECT_EQ(view->TopPopup(), quitPopup);
    EXPECT_EQ(quitPopup->AnalyticsScreenName(), "quit_game_confirm");

    // The second press is handled as closing the top popup, and closing it this way counts as the
    // answer "stay": the request is cleared as well.
    Back();
    EXPECT_FALSE(quitPopup->IsOpen());
    EXPECT_FALSE(Manager().IsShowingPopup());
    EXPECT_FALSE(Quitter().HasQuitGameRequest());
    // Gives a delayed quit time to show itself before the engine is checked.
    Seconds(1);
    EXPECT_FALSE(engine->QuitRequested());
}

TEST_F(BackButtonGameTest, TheQuitButtonEndsTheApplication) {
    Back();
    auto* quitPopup = view->GetPopup<QuitGamePopupGame>();
    // Calls the click handler directly. It settles the request and asks the engine to quit at
    // once, so no frame is needed before the checks.
    quitPopup->OnQuitClicked();
    EXPECT_FALSE(Quitter().HasQuitGameRequest());
    EXPECT_TRUE(engine->QuitRequested());
}

TEST_F(BackButtonGameTest, ANonDismissablePopupOnTopKeepsTheBackKey) {
    Manager().RequestSinglePopup(Req<PlainPopup>("A", {.dismissable = false}));
    Back();
    EXPECT_TRUE(Manager().IsShowingPopup());
    EXPECT_FALSE(Quitter().HasQuitGameRequest());
    // The key is used up by the popup on top: it neither closes that popup nor queues a quit popup
    // behind it.
    EXPECT_FALSE(Manager().IsPopupRequested<QuitGamePopupRequest>());
}

TEST_F(BackButtonGameTest, ADismissablePopupOnTopClosesInsteadOfAskingToQuit) {
    Manager().RequestSinglePopup(Req<PlainPopup>("A"));
    Back();
    EXPECT_FALSE(Manager().IsShowingPopup());
    EXPECT_FALSE(Quitter().HasQuitGameRequest());
}

TEST_F(BackButtonGameTest, WhileTheQuitRequestIsQueuedOrOpenNoSecondIsMade) {
    Manager().RequestSinglePopup(Req<PlainPopup>("A"));
    Quitter().RequestQuitGame();  // the quit popup waits behind A
    auto first = handler->LastQuitGamePopupRequest();
    ASSERT_NE(first, nullptr);
    // Called directly to get round the quitter's own state. With a request already waiting behind
    // A it must keep the same request object, so exactly one sequence is left in the queue.
    handler->OpenQuitGamePopup();
    EXPECT_EQ(handler->LastQuitGamePopupRequest(), first);
    EXPECT_EQ(Manager().WaitingPopupSequences().size(), 1u);
}

TEST_F(BackButtonGameTest, AQuitPopupClosedWithoutAnAnswerComesBackOnTheNextBack) {
    Back();
    Manager().CloseAllPopups(true);  // closed by something else: the request stays
    ASSERT_TRUE(Quitter().HasQuitGameRequest());
    // The quit request is still pending although its popup is gone. The press must show the popup
    // again and not take the pending request as a sign that it is already open.
    Back();
    EXPECT_TRUE(view->GetPopup<QuitGamePopupGame>()->IsOpen());
}

TEST_F(BackButtonGameTest, AHandlerMadeWhileAQuitRequestIsPendingOpensThePopupAtOnce) {
    GameObject::Destroy(handler->GetGameObject());
    // Lets the destruction finish, so the old handler no longer follows the quitter when the
    // request is made.
    Frames(1);
    Quitter().RequestQuitGame();
    EXPECT_FALSE(Manager().IsShowingPopup());  // nobody followed the quitter
    auto* next = GameObject::Create("BackButton2", canvas)->AddComponent<BackButtonHandlerViewGame>();
    // Initialize itself looks for a pending request, so the popup is open before any frame or key
    // press.
    next->Initialize(&Quitter(), view);
    EXPECT_TRUE(view->GetPopup<QuitGamePopupGame>()->IsOpen());
}

// The welcome scene's counterpart: the popup and its background are objects placed in the scene
// and handed to the handler, with no popup manager behind them. The constructor leaves Initialize
// to each test, so a test can make a quit request beforehand.
class BackButtonWelcomeTest : public UITest {
protected:
    BackButtonWelcomeTest() {
        UseShippedLocalization();
        model = std::make_unique<Model>();
        AddDefaultFonts();
        MakeEventSystem();
        GameObject* canvas = MakeCanvas();
        // Background, popup and handler all live on or under this object, so destroying it in the
        // destructor takes them all away together.
        root = UI::Controls::CreateUIObject("Welcome", canvas);
        UI::RectTransform::Of(root)->Stretch();
        background = ModalBackground::Create(root);
        popup = QuitGamePopupWelcome::Create(root);
        handler = root->AddComponent<BackButtonHandlerViewWelcome>();
        handler->SetModalBackground(background);
        handler->SetQuitGamePopup(popup);
    }
    ~BackButtonWelcomeTest() override {
        // The handler follows the model's quitter: it goes first.
        GameObject::Destroy(root);
        // The frame completes the destruction while the model still exists, since members are
        // destroyed only after the destructor's body has run.
        Frames(1);
    }
    void Back() { PressBack([this](int n) { Frames(n); }); }

    std::unique_ptr<Model> model;
    GameObject* root = nullptr;
    ModalBackground* background = nullptr;
    QuitGamePopupWelcome* popup = nullptr;
    BackButtonHandlerViewWelcome* handler = nullptr;
};

TEST_F(BackButtonWelcomeTest, BackOpensTheQuitPopupOverTheBackgroundAndASecondBackClosesIt) {
    handler->Initialize(model.get(), nullptr);
    // Without a pending request Initialize leaves the popup hidden; only the back key brings it
    // up.
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
    Back();
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(popup->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(background->GetGameObject()->ActiveSelf());
    EXPECT_EQ(popup->LastScreenName(), "quit_game_confirm");
    Back();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(model->GameQuitter().HasQuitGameRequest());
    EXPECT_FALSE(engine->QuitRequested());
}

TEST_F(BackButtonWelcomeTest, APendingRequestShowsThePopupAtOnce) {
    // Made before Initialize, so the handler cannot be told of it as a change and has to find it
    // in the quitter's state.
    model->GameQuitter().RequestQuitGame();
    handler->Initialize(model.get(), nullptr);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(popup->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace Korv
