// Popup requests: push-message parsing, the push-message popup at start-up,
// look-ups by request and by class, and the generic message request.
#include <gtest/gtest.h>

#include "backend/FirebaseManager.h"
#include "game/Game.h"
#include "content/localization/Localization.h"
#include "core/Log.h"
#include "social/SocialInteractionPopupRequest.h"
#include "support/localization/LocalizationFixture.h"
#include "support/popups/PopupTestSupport.h"
#include "support/render/RenderTestSupport.h"
#include "ui/popups/GenericPopup.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"

namespace Korv {
namespace {

using Testing::MakeRequest;
using Testing::OtherTestPopupRequest;
using Testing::TestPopupRequest;

// Requests are first checked on their own, then through a PopupManager with no view attached, and
// last as the generic message request with its setters. A push message is parsed into a request,
// or into null with a warning. The start-up tests use the one pending message that FirebaseManager
// holds for the whole process, so the message has to be received before the manager is constructed
// and claims it.
TEST(PopupRequest, DefaultsKeepTheBarsInView) {
    TestPopupRequest request("A");
    EXPECT_TRUE(request.Enqueue());
    EXPECT_TRUE(request.Dismissable());
    EXPECT_TRUE(request.ShowModalBackground());
    EXPECT_FALSE(request.FirstInQueue());
    EXPECT_FALSE(request.FastDisappear());
    // Pins the whole mask, so a change to a region's value or to the default set is noticed even
    // when the loop below still passes.
    EXPECT_EQ(static_cast<std::int32_t>(request.HiddenHudRegion()), 2147319800);
    for (HUDRegionType kept : {HUDRegionType::Level, HUDRegionType::CurrencyBars, HUDRegionType::PopulationBars,
                               HUDRegionType::VisitingInfo, HUDRegionType::PresentsBar})
        EXPECT_FALSE(HasAny(request.HiddenHudRegion(), kept)) << static_cast<int>(kept);
}

struct ParseCase {
    const char* name;
    PushMessageData data;
    // A row with false here must name a warning: the check builds a std::string from it, which
    // nullptr does not allow.
    bool givesFriendList;
    const char* warning;  // nullptr: none
};
// Test lists show the case, not a dump of its bytes.
void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.name; }

class ParseFromFirebaseMessage : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseFromFirebaseMessage, NamesTheSocialPopupOrWarns) {
    const ParseCase& c = GetParam();
    LogCapture log;
    PopupRequestPtr request = PopupRequest::ParseFromFirebaseMessage(c.data);
    // Casting a null pointer gives null, so this line works for both outcomes; the failing branch
    // looks at request itself.
    auto social = std::dynamic_pointer_cast<SocialInteractionPopupRequest>(request);
    if (c.givesFriendList) {
        ASSERT_NE(social, nullptr);
        EXPECT_EQ(social->PopupTab(), SocialInteractionPopup::PopupTab::FriendList);
        EXPECT_TRUE(social->Enqueue());
        EXPECT_EQ(social->HiddenHudRegion(), HUDRegionType::All);
        EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    } else {
        EXPECT_EQ(request, nullptr);
        // Comparing the full list demands exactly one warning, with this exact text.
        EXPECT_EQ(log.Messages(LogLevel::Warning), std::vector<std::string>{c.warning});
    }
}

// The value is matched without regard to case: "FriendsPOPUP" works, and "Shop" appears in its
// warning as "shop". The key gets no such treatment, so "Popup" counts as missing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseFromFirebaseMessage,
    ::testing::Values(
        ParseCase{"FriendsPopup", {{"popup", "friendspopup"}}, true, nullptr},
        ParseCase{"AnyCapitals", {{"title", "x"}, {"popup", "FriendsPOPUP"}}, true, nullptr},
        ParseCase{"UnknownPopup", {{"popup", "Shop"}}, false, "No PopupRequest found for shop. Did you forget to add it?"},
        ParseCase{"KeyMatchesExactly", {{"Popup", "friendspopup"}}, false, "Could not find popup in firebase message."},
        ParseCase{"NoPopupKey", {{"gift", "gold"}}, false, "Could not find popup in firebase message."}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(PopupManagerStart, PopupOfTheOpeningPushMessageIsTheFirstRequest) {
    // Comes before the manager because the claim function runs during its construction. A message
    // received later would not be picked up by this manager's start.
    FirebaseManager::MessagingPopupRequest().OnMessageReceived({{"popup", "friendspopup"}});
    PopupManager manager(&ClaimOpeningPushMessagePopup);
    // Claiming empties the slot, so a second manager starts with nothing to show.
    EXPECT_FALSE(FirebaseManager::MessagingPopupRequest().HasPopupRequest());
    ASSERT_EQ(manager.OpenedPopupRequests().size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<SocialInteractionPopupRequest>(manager.TopPopupRequest()), nullptr);

    PopupManager later(&ClaimOpeningPushMessagePopup);  // claimed already
    EXPECT_FALSE(later.IsShowingPopup());
}

TEST(PopupManagerStart, PushMessageNamingNoPopupLeavesTheQueueEmpty) {
    LogCapture log;
    FirebaseManager::MessagingPopupRequest().OnMessageReceived({{"popup", "shop"}});
    PopupManager manager(&ClaimOpeningPushMessagePopup);
    EXPECT_FALSE(manager.IsShowingPopup());
    // A message that yields no request must not leave an empty sequence active either.
    EXPECT_EQ(manager.ActivePopupSequence(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No PopupRequest found for shop"));
}

TEST(PopupLookups, ByRequestAndByClassFollowTheRequestFromQueueToClosed) {
    PopupManager manager;
    auto a = MakeRequest("A");
    auto other = std::make_shared<OtherTestPopupRequest>("O");
    manager.RequestSinglePopup(a);
    // A is open, so this sequence waits with O in its queue. The look-ups therefore have to search
    // open popups as well as waiting sequences.
    auto waiting = PopupSequence::Create();
    waiting->AddRequest(other);
    manager.RequestSequence(waiting);

    EXPECT_TRUE(manager.IsPopupRequested(a));      // open
    EXPECT_TRUE(manager.IsPopupRequested(other));  // queued in a waiting sequence
    EXPECT_TRUE(manager.IsPopupRequested<OtherTestPopupRequest>());
    EXPECT_TRUE(manager.IsPopupRequested<TestPopupRequest>());  // a derived class counts
    // O is the only request in this sequence, so the match can only come from its being derived
    // from TestPopupRequest. The manager's look-up above would succeed through A alone.
    EXPECT_TRUE(waiting->IsPopupRequested<TestPopupRequest>());
    EXPECT_FALSE(manager.IsPopupRequested<GenericPopupRequest>());

    manager.ClosePopup(a, true);  // the waiting sequence starts: O opens
    EXPECT_FALSE(manager.IsPopupRequested(a));
    EXPECT_TRUE(manager.IsPopupRequested<OtherTestPopupRequest>());
    // A sequence looks only in its own queue, and O left it on opening. The manager still finds O
    // among the open popups.
    EXPECT_FALSE(waiting->IsPopupRequested<TestPopupRequest>());  // left its queue
    manager.ClosePopup(other, true);
    EXPECT_FALSE(manager.IsPopupRequested<TestPopupRequest>());
    EXPECT_FALSE(manager.IsPopupRequested(other));
}

TEST(PopupLookups, QueuedInTheActiveSequence) {
    PopupManager manager;
    auto sequence = PopupSequence::Create();
    sequence->AddRequest(MakeRequest("A"));
    manager.RequestSequence(sequence);
    auto queued = std::make_shared<OtherTestPopupRequest>("B");
    // Joins the queue of the active sequence behind the open A, a third place the manager has to
    // search besides open popups and waiting sequences.
    manager.RequestInActiveSequence(queued);
    EXPECT_TRUE(manager.IsPopupRequested(queued));
    EXPECT_TRUE(manager.IsPopupRequested<OtherTestPopupRequest>());
}

TEST(PopupManagerReentry, AHandlerThatClosesTheNewPopupLeavesAConsistentQueue) {
    PopupManager manager;
    auto a = MakeRequest("A");
    auto b = MakeRequest("B");
    // The host does this for a popup it cannot show.
    manager.CurrentPopupChangedEvent.Add([&](PopupRequestPtr r) {
        // Runs while RequestSinglePopup(a) is still raising the event, so the close nests inside
        // the open. The comparison leaves b alone, which must then open normally.
        if (r == a) manager.ClosePopup(a, true);
    });
    manager.RequestSinglePopup(a);
    manager.RequestSinglePopup(b);
    EXPECT_EQ(Testing::Names(manager.OpenedPopupRequests()), std::vector<std::string>{"B"});
    EXPECT_EQ(manager.PreviousPopupRequest(), a);
    EXPECT_TRUE(manager.WaitingPopupSequences().empty());
}

TEST(PopupManagerReentry, ADisposalHandlerMayRequestTheNextPopup) {
    PopupManager manager;
    auto empty = PopupSequence::Create();
    int disposals = 0;
    empty->SequenceDisposedEvent.Add([&] {
        // The handler's request drives the manager again in the middle of the disposal. A count of
        // 1 shows that the nested drive does not dispose the same sequence twice.
        ++disposals;
        manager.RequestSinglePopup(MakeRequest("Next"));
    });
    manager.RequestSequence(empty);
    EXPECT_EQ(disposals, 1);
    EXPECT_EQ(Testing::Names(manager.OpenedPopupRequests()), std::vector<std::string>{"Next"});
}

class GenericPopupRequestTest : public ::testing::Test {
protected:
    // Button texts are compared after translation, so the localization has to be in place before a
    // request is built.
    GenericPopupRequestTest() { Testing::UseShippedLocalization(); }
};

TEST_F(GenericPopupRequestTest, AScreenNameAloneGivesADismissableModalMessage) {
    GenericPopupRequest request("some_screen");
    EXPECT_EQ(request.AnalyticsScreenName(), "some_screen");
    EXPECT_EQ(request.PopupType(), std::type_index(typeid(GenericPopup)));
    // Unlike the plain default, a generic message is not enqueued, so it opens at once when added
    // to the active sequence.
    EXPECT_FALSE(request.Enqueue());
    EXPECT_TRUE(request.Dismissable());
    EXPECT_TRUE(request.ShowModalBackground());
    EXPECT_EQ(request.HiddenHudRegion(), PopupRequest::DefaultHiddenHudRegion);
    EXPECT_EQ(request.GreenButton(), nullptr);
    EXPECT_EQ(request.RedButton(), nullptr);
    EXPECT_EQ(request.GetIconSettings(), nullptr);
    EXPECT_FALSE(request.WindowMaxWidth().has_value());
}

TEST_F(GenericPopupRequestTest, SetDismissableWithoutActionClearsTheCloseAction) {
    GenericPopupRequest request("s");
    // Sets an action first so that there is something to clear. The call without one replaces the
    // stored action with an empty one; it does not just change the flag.
    request.SetDismissable(true, [] {});
    ASSERT_TRUE(request.CloseAction());
    request.SetDismissable(false);
    EXPECT_FALSE(request.Dismissable());
    EXPECT_FALSE(request.CloseAction());
}

TEST_F(GenericPopupRequestTest, ReadyMadeButtonsAndErrorPopup) {
    GenericPopupRequest request("s");
    request.SetGreenOkButton().SetRedCancelButton();
    ASSERT_NE(request.GreenButton(), nullptr);
    EXPECT_EQ(request.GreenButton()->Text()->Translate(), "OK");
    EXPECT_EQ(request.GreenButton()->UpperText(), nullptr);
    // The ready-made button carries only its text, so code that runs the action must check that
    // there is one.
    EXPECT_FALSE(request.GreenButton()->Action());
    EXPECT_FALSE(request.GreenButton()->HasIcon());
    EXPECT_EQ(request.RedButton()->Text()->Translate(), "Cancel");

    auto error = GenericPopupRequest::GameSparksErrorPopup();
    EXPECT_EQ(error->AnalyticsScreenName(), "gs_error");
    EXPECT_FALSE(error->Enqueue());
    // Compared with the localized entry for the key and not with fixed wording, so editing the
    // text does not break the check.
    EXPECT_EQ(error->Body()->ToString(), Translation::Localization::Key("social_code_error")->ToString());
    EXPECT_EQ(error->Title()->ToString(), Translation::Localization::Key("error")->ToString());
    EXPECT_EQ(error->Subtitle(), nullptr);
    ASSERT_NE(error->GreenButton(), nullptr);
    EXPECT_EQ(error->RedButton(), nullptr);
}

TEST_F(GenericPopupRequestTest, IconBoundsFollowTheIconKind) {
    auto sprite = Sprite::Create(Testing::SolidTexture(10, 10, Color::White()));
    GenericPopupRequest request("s");
    request.SetIcon(sprite);
    auto icon = request.GetIconSettings();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->LargeIcon(), sprite);
    // The height limit depends on the kind of icon: 240 for a sprite here, 400 for the building
    // overload below.
    EXPECT_EQ(icon->LargeIconMaxHeight(), 240);
    EXPECT_EQ(icon->SmallIconMinWidth(), 48);
    EXPECT_EQ(icon->SmallIconMaxHeight(), 128);
    EXPECT_TRUE(icon->ShowBackground());

    // The typed null selects the building overload, which a bare nullptr would not do clearly. The
    // limit becomes 400 even without a building, so it follows from the overload called and not
    // from the content.
    request.SetIcon(std::shared_ptr<const BuildingProperties>(), nullptr, false, false);
    EXPECT_EQ(request.GetIconSettings()->LargeIconMaxHeight(), 400);
    EXPECT_FALSE(request.GetIconSettings()->ShowSpecialComponents());
    request.SetWindowMaxWidth(700);
    // The width is optional and compares unequal while unset, so this also proves that a value is
    // present.
    EXPECT_EQ(request.WindowMaxWidth(), 700.0f);
}

}  // namespace
}  // namespace Korv
