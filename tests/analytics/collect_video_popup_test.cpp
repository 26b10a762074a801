// The collect popup of a video-multiplied reward on the test's frames:
// which groups and buttons a VIP and a non-VIP player see before and after
// the multiplication, the doubling's count-up and badge, the video's answer
// (also one that comes after the close), the VIP offer that brings the
// popup back, and paying the reward once.
#include <gtest/gtest.h>

#include "analytics/CollectVideoMultipliedRewardPopup.h"
#include "analytics/VideoAds3Manager.h"
#include "analytics/VideoMultipliedReward.h"
#include "analytics/WatchVideoButton.h"
#include "content/FeatureFlagProperties.h"
#include "core/services/Timing.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "shop/types/VIPGameManager.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/localization/LocalizationFixture.h"
#include "ui/ButtonStyleAssetCollection.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/UIStyleLibrary.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupViewModel.h"
#include "ui/tweening/Tweener.h"

namespace Korv {
namespace {

// What the game's maker makes, told apart by type.
class VIPOfferRequest : public PopupRequest {
public:
    // Keeps the request that should follow the offer, so that a test can inspect it without the
    // offer ever being shown.
    explicit VIPOfferRequest(PopupRequestPtr after)
        : PopupRequest(typeid(VIPOfferRequest), true, true, true, true), openAfter(std::move(after)) {}
    PopupRequestPtr openAfter;
};

// One popup on one canvas serves a whole test and is opened as often as the test needs. Start must
// come before Open, because it gives the view model its VIP manager and initialises the popup.
class CollectVideoPopupTest : public Testing::EconomyTest {
protected:
    CollectVideoPopupTest() {
        Testing::UseShippedLocalization();
        // The flag is on for all tests. A player without VIP on offer is made in Start, by handing
        // the VIP manager no flags at all.
        balancing.push_back("featureFlags.vipEnabled = true");
        viewModel.Provide(&timing);
        viewModel.Provide(&Popups());
        viewModel.Provide(&maker);
        root = UI::Controls::CreateCanvas("Popups");
        popup = CollectVideoMultipliedRewardPopup::Create(root);
    }
    // The VIP manager is freed last, after a frame has run on the destroyed canvas, because the
    // view model passes on its bare address and the popup was initialised with it.
    ~CollectVideoPopupTest() override {
        GameObject::Destroy(root);
        Frames(1);
        vip.reset();
    }

    // The player: VIP (a trial runs), or not with VIP offered or not.
    enum class Player { VIP, OfferedVIP, NoVIP };
    // May be called again within a test, as the table test does for each case: every call makes a
    // new manager and initialises the same popup with it. Only the VIP player gets a trial;
    // OfferedVIP differs from NoVIP just in having the feature flags.
    void Start(Player player) {
        vip = std::make_unique<VIPGameManager>(
            StorageDictionary(), nullptr,
            player == Player::NoVIP ? nullptr : Properties().Fixed<Slots::FeatureFlagProperties>().get());
        if (player == Player::VIP) vip->StartTrial(1);
        viewModel.Provide(vip.get());
        popup->Initialize(nullptr, &viewModel);
    }
    // Opens the popup for 25 gold at x2 (12 without the video), as the
    // manager would: requested, then shown.
    void Open(bool multiplied = false) {
        // The request gets the bare address of this reward, so the reward has to stay alive as
        // long as the request is used. Tests that open repeatedly therefore close all popups
        // before the next Open replaces it. The amount without the video is 25 / 2 = 12.5, cut to
        // 12.
        reward = std::make_unique<VideoMultipliedReward>(videoAds, &telemetry, Currency("Gold", 25), Decimal(2),
                                                         VideoSource::DoubleDailyReward, multiplied);
        request = std::make_shared<CollectVideoMultipliedRewardPopupRequest>(reward.get(), [this] { ++collected; },
                                                                             true, false);
        Popups().RequestSinglePopup(request);
        popup->GetGameObject()->SetActive(true);
        popup->Open(request);
    }
    const CollectVideoMultipliedRewardPopup::Parts& P() const { return popup->GetParts(); }
    // Looks at the object's own switch and not at its parents, so a button in a hidden group can
    // still count as shown. A missing object counts as not shown.
    static bool Shown(const GameObject* o) { return o && o->ActiveSelf(); }
    static bool Shown(const Component* c) { return c && c->GetGameObject()->ActiveSelf(); }
    // A missing text or one that was never given a string reads as empty, so a comparison fails
    // with a message instead of crashing.
    static std::string Text(const KorvText* t) {
        return t && t->LocalizedString() ? t->LocalizedString()->Translate() : "";
    }
    // Fires the click only if a player could have tapped: visible through all parents and
    // interactable. A failed ASSERT leaves just this helper, so the test itself carries on after a
    // refused tap.
    static void Tap(KorvButton* button) {
        ASSERT_TRUE(button && button->GetGameObject()->ActiveInHierarchy() && button->IsInteractable());
        button->OnClick.Fire();
    }
    KorvButton* VideoButton() const { return P().nonVipWatchVideoButton->Button(); }
    // The routines run on the frames: a second is plenty for any of them.
    void Seconds(double s) { Frames(static_cast<int>(s * 60) + 1); }

    Timing timing{StorageDictionary()};
    PopupViewModel viewModel{nullptr, nullptr, nullptr, nullptr, nullptr};
    VIPPopupRequestMaker maker{[](PopupRequestPtr after) { return std::make_shared<VIPOfferRequest>(after); }};
    VideoAds3Manager videoAds;
    std::unique_ptr<VIPGameManager> vip;
    std::unique_ptr<VideoMultipliedReward> reward;
    // Declared after the reward it points to, so the fixture lets go of the request first.
    std::shared_ptr<CollectVideoMultipliedRewardPopupRequest> request;
    // Both are bare pointers to engine objects. The destructor destroys the root alone, and the
    // test that destroys the popup itself clears its pointer.
    GameObject* root = nullptr;
    CollectVideoMultipliedRewardPopup* popup = nullptr;
    // Counts the calls of the collect action. Open does not reset it, so a test with several
    // openings compares a running total.
    int collected = 0;
};

// The popup's layout depends on the player and on whether the reward is already multiplied. Each
// row fixes what is seen directly after Open; the second half of the loop lets the doubling run
// out and closes the popup for the next row.
TEST_F(CollectVideoPopupTest, TheGroupsAndButtonsFollowThePlayerAndTheMultiplication) {
    struct Case {
        const char* name;
        Player player;
        bool multiplied;
        bool becomeVip, vipDouble, nonVipDouble, blue, blueInteractable, green;
    };
    // The become-VIP group follows whether VIP is on offer, not whether the player has it: it is
    // also shown to the VIP player and stays after the multiplication. The blue button is replaced
    // by the green one as soon as the reward is multiplied.
    const Case cases[] = {
        {"non-VIP, VIP offered", Player::OfferedVIP, false, true, false, true, true, true, false},
        {"non-VIP, no VIP", Player::NoVIP, false, false, false, true, true, true, false},
        // A VIP player doubles at once before collecting.
        {"VIP", Player::VIP, false, true, true, false, true, false, false},
        {"VIP, multiplied", Player::VIP, true, true, false, false, false, false, true},
        {"non-VIP, multiplied", Player::NoVIP, true, false, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.player);
        Open(c.multiplied);
        EXPECT_EQ(Shown(P().becomeVipGroup), c.becomeVip);
        EXPECT_EQ(Shown(P().vipDoubleGroup), c.vipDouble);
        EXPECT_EQ(Shown(P().nonVipDoubleGroup), c.nonVipDouble);
        EXPECT_EQ(Shown(P().blueCollectButton), c.blue);
        EXPECT_EQ(P().blueCollectButton->IsInteractable(), c.blueInteractable);
        EXPECT_EQ(Shown(P().bigGreenCollectButton), c.green);
        // The badge's text is set on opening, even in the rows where the badge itself stays
        // hidden.
        EXPECT_EQ(Text(P().collectWindowBadgeText), "x2");
        // Already multiplied: the doubling plays at once, counting 12 up to
        // 25, and the badge comes; otherwise no badge.
        EXPECT_EQ(popup->DoublingAnimationRunning(), c.multiplied);
        Seconds(1.5);
        EXPECT_FALSE(popup->DoublingAnimationRunning());
        EXPECT_EQ(Text(P().currencyAmount), c.multiplied ? "25" : "12");
        EXPECT_EQ(Shown(P().collectWindowBadgeObject), c.multiplied);
        // Closing hides the badge again, which matters because the next row reuses the same popup.
        // It pays nothing, not even for a multiplied reward.
        popup->Closed();
        EXPECT_FALSE(Shown(P().collectWindowBadgeObject));
        EXPECT_EQ(collected, 0);
        Popups().CloseAllPopups(true);
    }
}

TEST_F(CollectVideoPopupTest, AVIPDoublesAtOnceAndASecondSuccessStartsNoSecondAnimation) {
    Start(Player::VIP);
    Open();
    // The count is taken after Open, so that steps recorded by the opening do not blur the one the
    // tap must add.
    const std::size_t steps = telemetry.Steps().size();
    Tap(P().vipDoubleButton);
    EXPECT_TRUE(reward->IsMultiplied());
    EXPECT_EQ(telemetry.Steps().size(), steps + 1) << "the player's doubling is recorded";
    EXPECT_FALSE(Shown(P().blueCollectButton));
    EXPECT_TRUE(Shown(P().bigGreenCollectButton));
    EXPECT_FALSE(Shown(P().vipDoubleGroup));
    ASSERT_TRUE(popup->DoublingAnimationRunning());
    // The doubling takes 0.2 s, the 0.6 s count and 0.2 s: a restart a
    // third of a second in would bring the badge only after 1.3 s.
    Seconds(0.3);
    EXPECT_FALSE(Shown(P().collectWindowBadgeObject));
    // A second success, reported directly while the first animation runs. Together the waits make
    // about 1.1 s: enough for the first run of 1.0 s, too short for one restarted at 0.3 s.
    popup->OnMultiplySuccess(12, 25);
    Seconds(0.8);
    EXPECT_FALSE(popup->DoublingAnimationRunning());
    EXPECT_EQ(Text(P().currencyAmount), "25");
    EXPECT_TRUE(Shown(P().collectWindowBadgeObject));
    EXPECT_EQ(collected, 0) << "doubling is not collecting";
}

TEST_F(CollectVideoPopupTest, TheWatchVideoButtonWithNoVideoExplainsTheWaitAndShowsNoVideo) {
    // The kit's styles, so the button's look can be told.
    GameObject* styles = GameObject::Create("Styles");
    UIStyleLibrary::AddCollections(*styles);
    Start(Player::NoVIP);
    Open();
    ASSERT_TRUE(Shown(P().nonVipDoubleGroup));
    EXPECT_TRUE(Shown(P().nonVipWatchVideoButton->SpinnerIcon()));
    EXPECT_FALSE(Shown(P().nonVipWatchVideoButton->DefaultIcon()));
    // Finds the sprite through the shared style collection, which is why the styles object is made
    // first and destroyed at the end of the test.
    const auto styleSprite = [](ButtonStyleType type) {
        return ButtonStyleAssetCollection::Instance()->GetAsset(type)->ButtonImage();
    };
    EXPECT_TRUE(VideoButton()->IsInteractable()) << "the wait does not lock the button";
    // The button looks locked but is not: it carries the sprite of the uninteractable style and
    // still takes the tap, which is what leads to the explanation.
    EXPECT_EQ(VideoButton()->ButtonImage()->GetSprite(), styleSprite(VideoButton()->UninteractableStyleType()));
    Tap(VideoButton());
    auto waits = RequestsOf<GenericPopupRequest>();
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_EQ(waits[0]->AnalyticsScreenName(), WatchVideoButton::NotAvailableScreenName);
    EXPECT_EQ(waits[0]->Title()->Translate(), Translation::Localization::Key("please_wait")->Translate());
    EXPECT_TRUE(videoAds.ShownSources().empty());
    EXPECT_FALSE(reward->IsMultiplied());
    EXPECT_TRUE(popup->Interactable());
    // A video comes ready: the icon replaces the spinner.
    videoAds.SetVideoReady(true);
    // No frame runs between the video becoming ready and these checks, so the button has to react
    // to the change itself and not on a later update.
    EXPECT_TRUE(Shown(P().nonVipWatchVideoButton->DefaultIcon()));
    EXPECT_FALSE(Shown(P().nonVipWatchVideoButton->SpinnerIcon()));
    EXPECT_EQ(VideoButton()->ButtonImage()->GetSprite(), styleSprite(VideoButton()->InteractableStyleType()));
    GameObject::Destroy(styles);
}

// With the outcome set to Pending, the answer waits until CompletePending delivers it. That gives
// the test a moment between the tap and the answer, to check the lock or to close the popup.
TEST_F(CollectVideoPopupTest, TheVideosAnswerLocksThePopupUntilItComesAndAfterTheCloseChangesNothing) {
    Start(Player::NoVIP);
    videoAds.SetVideoReady(true);
    struct Case {
        const char* name;
        bool success;
        bool closeFirst;
    };
    for (const Case& c : {Case{"watched", true, false}, Case{"cancelled", false, false},
                          Case{"watched after the close", true, true}}) {
        SCOPED_TRACE(c.name);
        Open();
        videoAds.SetOutcome(BaseVideoAdsManager::Outcome::Pending);
        // The shown sources pile up over the cases, so each case compares with its own starting
        // count.
        const std::size_t shown = videoAds.ShownSources().size();
        Tap(VideoButton());
        ASSERT_EQ(videoAds.ShownSources().size(), shown + 1);
        EXPECT_FALSE(popup->Interactable()) << "nothing to tap while the video plays";
        EXPECT_FALSE(P().blueCollectButton->IsInteractable());
        // Closes the popup while the video is still unanswered. The late answer may then change
        // the reward, but must start no animation and show no badge.
        if (c.closeFirst) popup->Closed();
        ASSERT_TRUE(videoAds.CompletePending(c.success));
        EXPECT_EQ(reward->IsMultiplied(), c.success) << "the reward itself keeps the video's doubling";
        if (c.closeFirst) {
            EXPECT_FALSE(popup->DoublingAnimationRunning());
            EXPECT_FALSE(Shown(P().collectWindowBadgeObject));
        } else {
            EXPECT_TRUE(popup->Interactable());
            EXPECT_EQ(popup->DoublingAnimationRunning(), c.success);
            EXPECT_EQ(Shown(P().bigGreenCollectButton), c.success);
            // A cancelled video returns the popup to its first state: the blue button is back and
            // can be tapped, so the player may still collect the single amount or try again.
            EXPECT_EQ(Shown(P().blueCollectButton), !c.success);
            EXPECT_EQ(P().blueCollectButton->IsInteractable(), !c.success);
            popup->Closed();
        }
        EXPECT_EQ(collected, 0);
        Popups().CloseAllPopups(true);
    }
}

// The sanitizer build reports a call into the freed popup here without the
// popup's weak reference.
TEST_F(CollectVideoPopupTest, AVideosAnswerAfterThePopupIsGoneOnlyDoublesTheReward) {
    Start(Player::NoVIP);
    videoAds.SetVideoReady(true);
    Open();
    videoAds.SetOutcome(BaseVideoAdsManager::Outcome::Pending);
    Tap(VideoButton());
    // Destroys the popup with the answer still outstanding. The reward belongs to the fixture and
    // lives on, so the answer still has something to double.
    GameObject::Destroy(popup->GetGameObject());
    popup = nullptr;
    Frames(1);
    ASSERT_TRUE(videoAds.CompletePending(true));
    EXPECT_TRUE(reward->IsMultiplied()) << "the reward itself keeps the video's doubling";
    EXPECT_EQ(collected, 0);
    Frames(1);
}

TEST_F(CollectVideoPopupTest, ANonVIPsInstantTapQueuesTheVIPOfferWithThisPopupBackAfterIt) {
    Start(Player::OfferedVIP);
    Open();
    Tap(P().becomeVipButton);
    EXPECT_FALSE(reward->IsMultiplied()) << "no doubling without VIP";
    auto offers = RequestsOf<VIPOfferRequest>();
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_TRUE(offers[0]->FirstInQueue());
    // The cast gives null if the offer would be followed by any other kind of request. What comes
    // back must be a new request object around the very same reward.
    auto back = std::dynamic_pointer_cast<CollectVideoMultipliedRewardPopupRequest>(offers[0]->openAfter);
    ASSERT_NE(back, nullptr);
    EXPECT_NE(back, request) << "a new request";
    EXPECT_EQ(back->GetVideoMultipliedReward(), reward.get());
    EXPECT_TRUE(back->Enqueue());
    EXPECT_EQ(back->Dismissable(), request->Dismissable());
    // Other requests of this type may be waiting, but the first must not be the one that was open.
    EXPECT_TRUE(RequestsOf<CollectVideoMultipliedRewardPopupRequest>().empty() ||
                RequestsOf<CollectVideoMultipliedRewardPopupRequest>()[0] != request)
        << "this popup was closed";
    EXPECT_EQ(collected, 0);
    // The popup back pays through the same collect action.
    popup->Closed();
    ASSERT_TRUE(back->OnCollect());
    // Runs the returned request's own action. The fixture's counter going to 1 shows that the
    // original collect action was carried over.
    back->OnCollect()();
    EXPECT_EQ(collected, 1);
}

TEST_F(CollectVideoPopupTest, CollectingPaysOnceAfterTheBumpAndTheCloseButtonPaysOnlyAMultipliedReward) {
    Start(Player::NoVIP);
    // Collect: locked at once, paid once after the bump and half a second.
    Open();
    Tap(P().blueCollectButton);
    EXPECT_FALSE(popup->Interactable());
    EXPECT_TRUE(P().collectTweener->IsPlaying());
    EXPECT_NE(popup->LastCollectParticles(), nullptr);
    // A second collect and a close while the first collect is still running. Neither may pay: the
    // total is still 0 after 0.3 s and exactly 1 after about 1.3 s.
    popup->OnCollectClicked();
    popup->OnCloseClicked();
    Seconds(0.3);
    EXPECT_EQ(collected, 0) << "still waiting";
    Seconds(1.0);
    EXPECT_EQ(collected, 1);
    EXPECT_FALSE(popup->CollectRunning());
    popup->Closed();
    // The close button: an unmultiplied reward is left to its owner...
    Popups().CloseAllPopups(true);
    Open();
    popup->OnCloseClicked();
    EXPECT_EQ(collected, 1);
    popup->Closed();
    // ...a multiplied one is paid, once.
    Popups().CloseAllPopups(true);
    // Opened already multiplied, so closing pays at once, with no frames in between. The second
    // close adds nothing: the total goes from 1 to 2, not to 3.
    Open(true);
    popup->OnCloseClicked();
    popup->OnCloseClicked();
    EXPECT_EQ(collected, 2);
    popup->Closed();
}

}  // namespace
}  // namespace Korv
