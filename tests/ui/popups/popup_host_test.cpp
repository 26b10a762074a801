// The popup host: focus, shared popup objects, animations, the modal
// background, dismissing, HUD regions, screen names and look-ups.
#include <gtest/gtest.h>

#include <typeinfo>

#include "analytics/services/ScreenView.h"
#include "core/Log.h"
#include "engine/Application.h"
#include "support/popups/PopupViewFixture.h"
#include "ui/popups/HUDRegion.h"
#include "game/LanguageSelectPopup.h"
#include "game/QuitGamePopupGame.h"
#include "ui/FeatureRegistry.h"
#include "ui/popups/GenericPopup.h"
#include "ui/tweening/Tweener.h"

namespace Korv {
namespace {

using namespace Testing;

// Popups are driven by handing requests to the manager, and the results are read from the view,
// its popup objects, the background and the HUD. Req makes a request, Manager() opens or closes
// it, and Popup<T>() gives the view's one object for that class. An instant close is finished when
// the call returns, while animations and fades move on only through Seconds or Frames. Some tests
// build a second view with a local manager; that host is destroyed and one frame run before the
// locals go out of scope.
class PopupHostTest : public PopupViewTest {};

TEST_F(PopupHostTest, APopupOfAnotherClassOnTopTakesTheFocusAndGivesItBack) {
    auto a = Req<PlainPopup>("A");
    // With enqueue off, RequestInActiveSequence opens B at once on top of A; an enqueued request
    // would stay in the sequence's queue until the next drive.
    auto b = Req<OtherPlainPopup>("B", {.enqueue = false});
    Manager().RequestSinglePopup(a);
    PlainPopup* pa = Popup<PlainPopup>();
    ASSERT_TRUE(pa->IsOpen());
    EXPECT_TRUE(pa->IsInFocus());

    std::vector<std::string> order;
    // Added after A has opened, so it records B's opening alone. It notes A's focus at the moment
    // of the event: A must have lost it by the time this handler hears that B is open.
    Manager().PopupOpenedEvent.Add([&](PopupRequestPtr) { order.push_back(pa->IsInFocus() ? "A focused" : "A blurred"); });
    Manager().RequestInActiveSequence(b);
    EXPECT_EQ(order, std::vector<std::string>{"A blurred"});
    OtherPlainPopup* pb = Popup<OtherPlainPopup>();
    EXPECT_TRUE(pb->IsOpen());
    EXPECT_TRUE(pb->IsInFocus());
    EXPECT_EQ(view->TopPopup(), pb);

    Manager().ClosePopup(b, true);
    EXPECT_TRUE(pa->IsInFocus());
    EXPECT_EQ(pa->opens, 1);  // re-announced, not reopened
    // The three entries are A opening, B covering it and B closing. A has its own object, so it
    // needs only the focus back and its open count stays at 1.
    EXPECT_EQ(pa->journal, (std::vector<std::string>{"focus", "blur", "focus"}));
    EXPECT_FALSE(pb->GetGameObject()->ActiveSelf());
}

TEST_F(PopupHostTest, TwoRequestsOfOneClassShareThePopupObject) {
    auto lower = Req<PlainPopup>("lower");
    auto upper = Req<PlainPopup>("upper", {.enqueue = false});
    Manager().RequestSinglePopup(lower);
    Manager().RequestInActiveSequence(upper);
    PlainPopup* popup = Popup<PlainPopup>();
    // The one PlainPopup object carries the request opened last, while the view's list still holds
    // both.
    EXPECT_EQ(popup->Request(), upper);
    EXPECT_EQ(view->OpenedPopupRequests().size(), 2u);

    Manager().ClosePopup(upper, true);
    EXPECT_EQ(popup->Request(), lower);
    EXPECT_TRUE(popup->GetGameObject()->ActiveSelf());
    // The count goes up for lower, for upper, and again for lower when upper closes. The object
    // had been given over to upper, so returning to lower takes a full open and not just a change
    // of focus.
    EXPECT_EQ(popup->opens, 3);
}

TEST_F(PopupHostTest, ClosingTheLowerOfTwoSharedRequestsReopensForTheUpper) {
    auto lower = Req<PlainPopup>("lower");
    auto upper = Req<PlainPopup>("upper", {.enqueue = false});
    Manager().RequestSinglePopup(lower);
    Manager().RequestInActiveSequence(upper);
    // Both requests use the same object, so closing the lower one must not leave it hidden or
    // without a request: upper is still open and has to be the one it shows.
    Manager().ClosePopup(lower, true);
    PlainPopup* popup = Popup<PlainPopup>();
    EXPECT_EQ(popup->Request(), upper);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(view->OpenedPopupRequests(), std::vector<PopupRequestPtr>{upper});
}

TEST_F(PopupHostTest, WithOnlyAnOpenAnimationClosingPlaysItBackwards) {
    auto r = Req<OpenAnimationOnlyPopup>("A");
    Manager().RequestSinglePopup(r);
    auto* popup = Popup<OpenAnimationOnlyPopup>();
    EXPECT_FALSE(popup->IsOpened());
    // The popup holds a request at the frame-rate limiter while it animates. The target is 60
    // during the animation and falls back to 30 once the hold is released.
    EXPECT_TRUE(limiter->IsHeldBy(popup->OpenCloseUnlimitedFPSRequest()));
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    Seconds(TestAnimationSeconds + 0.1f);
    EXPECT_TRUE(popup->IsOpened());
    EXPECT_EQ(Application::TargetFrameRate(), 30);

    std::vector<bool> stops;
    // Subscribed after the opening animation has ended, so the list gets a single entry, true,
    // from the closing one.
    popup->OpenCloseTweenerStoppedPlayingEvent.Add([&](bool closing) { stops.push_back(closing); });
    popup->OnCloseClicked();
    EXPECT_TRUE(popup->IsClosing());
    EXPECT_TRUE(popup->GetGameObject()->ActiveSelf());
    // This popup has no close tweener, so the open tweener runs in reverse. The object has to stay
    // active until that ends, or there would be nothing to see.
    EXPECT_TRUE(popup->OpenTweener()->IsPlaybackReversed());
    Seconds(TestAnimationSeconds + 0.1f);
    EXPECT_EQ(stops, std::vector<bool>{true});
    EXPECT_FALSE(popup->IsClosing());
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
    EXPECT_EQ(popup->journal.back(), "closed");
    // The closing animation must give back its hold too; one left behind would keep the higher
    // frame rate with no popup on screen.
    EXPECT_EQ(limiter->RequesterCount(), 0u);
}

TEST_F(PopupHostTest, AnInstantCloseStopsEveryAnimationWithinTheCall) {
    auto r = Req<AnimatedPopup>("A");
    Manager().RequestSinglePopup(r);
    auto* popup = Popup<AnimatedPopup>();
    // Three frames leave the opening animation unfinished, which the assertion confirms. The close
    // then has to stop a running open tweener, not start the close tweener, and release the
    // limiter, with no further frame run.
    Frames(3);
    ASSERT_TRUE(popup->OpenTweener()->IsPlaying());
    Manager().ClosePopup(r, true);
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(popup->OpenTweener()->IsPlaying());
    EXPECT_FALSE(popup->CloseTweener()->IsPlaying());
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(limiter->RequesterCount(), 0u);
}

TEST_F(PopupHostTest, TheCloseAnimationPlaysWhenTheRequestClosesNotInstantly) {
    auto r = Req<AnimatedPopup>("A");
    Manager().RequestSinglePopup(r);
    auto* popup = Popup<AnimatedPopup>();
    // Lets the opening animation finish first, with 0.1 seconds to spare, so what plays after the
    // close belongs to the close.
    Seconds(TestAnimationSeconds + 0.1f);
    Manager().ClosePopup(r, false);
    EXPECT_TRUE(popup->IsClosing());
    EXPECT_TRUE(popup->CloseTweener()->IsPlaying());
    Seconds(TestAnimationSeconds + 0.1f);
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
}

TEST_F(PopupHostTest, TheModalBackgroundSitsUnderTheTopPopupAndFadesOnlyAtTheEnds) {
    auto a = Req<PlainPopup>("A");
    auto b = Req<OtherPlainPopup>("B", {.enqueue = false});
    // One tweener serves both directions: forwards shows the background, reversed hides it.
    Tweening::Tweener* fade = background->ShowTweener();
    Manager().RequestSinglePopup(a);
    EXPECT_TRUE(background->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(fade->IsPlaying());
    // Long enough for the first fade to end; otherwise the check after B opens could not tell a
    // second fade from the first one still running.
    Seconds(0.5f);
    Manager().RequestInActiveSequence(b);
    EXPECT_FALSE(fade->IsPlaying());  // already shown: no second fade
    GameObject* bObject = Popup<OtherPlainPopup>()->GetGameObject();
    // The background must be the sibling directly before B's object, and it moves back to just
    // before A's when B closes.
    EXPECT_EQ(background->GetGameObject()->SiblingIndex() + 1, bObject->SiblingIndex());

    Manager().ClosePopup(b, true);
    GameObject* aObject = Popup<PlainPopup>()->GetGameObject();
    EXPECT_EQ(background->GetGameObject()->SiblingIndex() + 1, aObject->SiblingIndex());
    EXPECT_FALSE(fade->IsPlaying());

    // No popup is left, so the background fades out by playing the same tweener backwards.
    Manager().ClosePopup(a, true);
    EXPECT_TRUE(fade->IsPlaying());
    EXPECT_TRUE(fade->IsPlaybackReversed());

    Frames(2);  // fading out: a new popup fades it in again
    Manager().RequestSinglePopup(Req<PlainPopup>("C"));
    EXPECT_TRUE(fade->IsPlaying());
    EXPECT_FALSE(fade->IsPlaybackReversed());
    Seconds(0.5f);
    EXPECT_TRUE(background->GetGameObject()->ActiveSelf());

    // The object is switched off at the end of the fade-out, so time has to pass before the last
    // check.
    Manager().CloseAllOpenPopups(true);
    Seconds(0.5f);
    EXPECT_FALSE(background->GetGameObject()->ActiveSelf());
}

TEST_F(PopupHostTest, OnlyADismissableRequestClosesFromTheBackgroundOrTheBackButton) {
    // The non-dismissable pass ignores both routes and is closed through the manager, which leaves
    // nothing open for the second pass. There the background click already closes the popup, so
    // the back button gets a request of its own below.
    for (bool dismissable : {false, true}) {
        SCOPED_TRACE(dismissable);
        auto r = Req<PlainPopup>("A", {.dismissable = dismissable});
        Manager().RequestSinglePopup(r);
        background->OnBackgroundClicked();
        EXPECT_EQ(Manager().IsShowingPopup(), !dismissable);
        if (!dismissable) {
            view->TopPopup()->OnBackButtonPressed();
            EXPECT_TRUE(Manager().IsShowingPopup());
            Manager().ClosePopup(r, true);
        }
    }
    auto r = Req<PlainPopup>("B");
    Manager().RequestSinglePopup(r);
    view->TopPopup()->OnBackButtonPressed();
    EXPECT_FALSE(Manager().IsShowingPopup());
}

TEST_F(PopupHostTest, ALockedToggleablePopupIgnoresEveryCloseButForceClose) {
    Manager().RequestSinglePopup(Req<TestToggleablePopup>("T"));
    auto* popup = Popup<TestToggleablePopup>();
    EXPECT_TRUE(popup->Interactable());
    EXPECT_TRUE(popup->button->Interactable());
    popup->SetInteractable(false);
    EXPECT_FALSE(popup->button->Interactable());
    // Three routes are tried on the locked popup: its own close button, the background and the
    // back button.
    popup->OnCloseClicked();
    background->OnBackgroundClicked();
    popup->OnBackButtonPressed();
    EXPECT_TRUE(Manager().IsShowingPopup());
    // ForceClose gets past the lock without lifting it: Interactable is still false afterwards.
    popup->ForceClose();
    EXPECT_FALSE(Manager().IsShowingPopup());
    EXPECT_FALSE(popup->Interactable());
}

TEST_F(PopupHostTest, HudRegionsHideWhileTheRequestIsOpen) {
    auto r = Req<PlainPopup>("A", {.hiddenHudRegion = HUDRegionType::VisitingInfo | static_cast<HUDRegionType>(8),
                                   .fastDisappear = true});
    Manager().RequestSinglePopup(r);
    // Quests is covered by the request's mask and Level is not, so Level stays on screen while the
    // popup is open.
    EXPECT_TRUE(HudHidden(HUDRegionType::Quests));
    EXPECT_FALSE(HudHidden(HUDRegionType::Level));
    Manager().ClosePopup(r, true);
    EXPECT_FALSE(HudHidden(HUDRegionType::Quests));
    // A show withdraws every region except the visiting info.
    EXPECT_TRUE(HudHidden(HUDRegionType::VisitingInfo));

    Manager().RequestSinglePopup(Req<PlainPopup>("B", {.hiddenHudRegion = HUDRegionType::None}));
    // VisitingInfo is skipped because it was still hidden after A closed. The other regions must
    // be visible while B is open, since None takes none of them away.
    for (HUDRegion* region : hud->Regions())
        if (region->HudRegion() != HUDRegionType::VisitingInfo) { EXPECT_TRUE(region->IsVisible()); }
}

TEST_F(PopupHostTest, ScreenNamesFollowTheShownPopups) {
    Manager().RequestSinglePopup(Req<PlainPopup>("A"));
    PlainPopup* a = Popup<PlainPopup>();
    EXPECT_EQ(ScreenView::CurrentScreen(), "test_popup");
    // PlainPopup closes within this call, so the screen name can be checked without running a
    // frame. The popup must also forget the name it last reported.
    a->OnCloseClicked();
    EXPECT_EQ(ScreenView::CurrentScreen(), ScreenView::NoScreen);
    EXPECT_TRUE(a->LastScreenName().empty());
}

TEST_F(PopupHostTest, APopupClassWithoutTemplateIsDroppedAndTheQueueMovesOn) {
    LogCapture log;
    auto missing = Req<MissingPopup>("M");
    auto next = Req<PlainPopup>("N");
    // The view finds no popup for this class and the request is dropped within the call. Were it
    // to stay open, next would wait behind it.
    Manager().RequestSinglePopup(missing);
    Manager().RequestSinglePopup(next);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Requested popup cannot be found: MissingPopup"));
    EXPECT_FALSE(Manager().IsPopupRequested(missing));
    EXPECT_EQ(Manager().TopPopupRequest(), next);
    EXPECT_EQ(view->TopPopup(), Popup<PlainPopup>());
}

TEST_F(PopupHostTest, LookUpsByClass) {
    LogCapture log;
    // The template set for this class yields a popup of another class. The look-up checks the real
    // type and gives null instead of a wrongly typed pointer; a class with no popup gets the same
    // message, ending in null.
    EXPECT_EQ(view->GetPopup<MistemplatedPopup>(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Requested popup is not of type MistemplatedPopup but is TestPopupOf<1>"));
    EXPECT_EQ(view->GetPopup<MissingPopup>(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Requested popup is not of type MissingPopup but is null"));

    PlainPopup* popup = Popup<PlainPopup>();
    EXPECT_EQ(popup, view->GetPopup<PlainPopup>());  // made once
    EXPECT_EQ(popup->GetGameObject()->Parent(), view->GetGameObject());
    EXPECT_EQ(popup->GetRequest<TestPopupRequest>(), nullptr);

    auto r = Req<PlainPopup>("A");
    Manager().RequestSinglePopup(r);
    EXPECT_EQ(popup->GetRequest<TestPopupRequest>(), r);
    // Having no request gives null, but asking for the wrong class while one is open throws, so a
    // caller has to know which request type the popup was opened with.
    EXPECT_THROW(popup->GetRequest<OtherTestPopupRequest>(), std::bad_cast);
    Manager().ClosePopup(r, true);
    EXPECT_EQ(popup->GetRequest<TestPopupRequest>(), nullptr);
}

TEST_F(PopupHostTest, InitializeShowsWhatIsOpenAlready) {
    PopupManager manager;
    auto r = Req<PlainPopup>("A");
    // Requested before a view exists, so no view hears the opened event. Initialize has to look at
    // what the manager already has open.
    manager.RequestSinglePopup(r);
    GameObject* host = GameObject::Create("SecondHost", canvas);
    auto* second = host->AddComponent<PopupManagerView>();
    // Templates go in before Initialize, which needs them straight away to show A.
    second->SetPopupTemplates(
        {PopupTemplate::Of<PlainPopup>([](GameObject* p) { return BuildTestPopup<PlainPopup>(p, false, false); })});
    second->Initialize(&manager, model.get(), viewModel.get());
    EXPECT_TRUE(second->GetPopup<PlainPopup>()->IsOpen());
    GameObject::Destroy(host);
    Frames(1);
}

// What a feature folder's registration function does: add its popup's
// builder to the registry it is handed.
void RegisterTestFeature(FeatureRegistry& registry) {
    registry.popups.Add<PlainPopup>([](GameObject* p) { return BuildTestPopup<PlainPopup>(p, false, false); });
    // A second builder for the same class loses to the first.
    registry.popups.Add<PlainPopup>([](GameObject*) -> PlainPopup* { return nullptr; });
}

TEST_F(PopupHostTest, AFeaturesRegisteredBuilderOpensItsPopupWithNoTemplateOnTheView) {
    FeatureRegistry registry;
    RegisterTestFeature(registry);
    // Two builders were added but one entry is kept. The second returns nullptr, so if it won, the
    // popup look-up below would give null.
    ASSERT_EQ(registry.popups.Templates().size(), 1u);
    PopupManager manager;
    GameObject* host = GameObject::Create("RegisteredHost", canvas);
    auto* second = host->AddComponent<PopupManagerView>();
    second->SetPopupBuilders(&registry.popups);
    second->Initialize(&manager, model.get(), viewModel.get());
    manager.RequestSinglePopup(Req<PlainPopup>("A"));
    PlainPopup* popup = second->GetPopup<PlainPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsOpen());
    // A class nobody registered still has no popup.
    LogCapture log;
    EXPECT_EQ(second->GetPopup(typeid(OtherPlainPopup)), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Requested popup cannot be found"));
    // The view was handed registry and manager by address, and both are locals. Destroying the
    // host and running a frame lets the view go while they still exist.
    GameObject::Destroy(host);
    Frames(1);
}

TEST_F(PopupHostTest, TheGamesRegisteredBuildersServeItsOwnPopups) {
    // The fixture's view sets only test popups: these come from the
    // features' registrations in the game's list.
    EXPECT_NE(view->GetPopup<GenericPopup>(), nullptr);
    EXPECT_NE(view->GetPopup<Translation::LanguageSelectPopup>(), nullptr);
    EXPECT_NE(view->GetPopup<QuitGamePopupGame>(), nullptr);
}

TEST_F(PopupHostTest, DestroyingTheHostClearsTheManagerWithoutEvents) {
    Manager().RequestSinglePopup(Req<PlainPopup>("A"));
    // B waits behind A, so there is both an open popup and a waiting sequence to clear.
    Manager().RequestSinglePopup(Req<PlainPopup>("B"));
    int events = 0;
    // Counts closes from here on. Zero means the popups are dropped rather than closed, so close
    // handlers do not run during teardown.
    Manager().PopupClosedEvent.Add([&](PopupRequestPtr, bool) { ++events; });
    GameObject::Destroy(view->GetGameObject());
    Frames(1);
    EXPECT_FALSE(Manager().IsShowingPopup());
    EXPECT_TRUE(Manager().WaitingPopupSequences().empty());
    EXPECT_EQ(events, 0);
}

}  // namespace
}  // namespace Korv
