// The HUD's VIP, crane-offer and flying-start buttons: each shows while its
// offer runs and its popup exists, counts down to the offer's end and opens
// the offer's popup. The VIP button goes for a player who was never VIP a
// week after the trial (with VIP switched off) and comes back with a trial
// event; its badge asks the player to look at a lapsed subscription.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/GraphicsDevice.h"
#include "engine/ui/UIRenderer.h"
#include "game/constants/KorvGameConstants.h"
#include "game/hud/HUDCityProgressBars.h"
#include "game/hud/HUDQuestButtons.h"
#include "game/hud/HUDRegionElements.h"
#include "game/hud/HUDFeatureButtons.h"
#include "game/hud/HUDFixture.h"
#include "game/hud/HUDLiveOpsEventButton.h"
#include "game/hud/HUDMapButton.h"
#include "game/hud/HUDOfferButtons.h"
#include "game/hud/HUDVIPButton.h"
#include "liveops/LiveOpsEventImage.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "platform/NativeBindings.h"
#include "shop/CraneOffer.h"
#include "shop/CraneOfferManager.h"
#include "shop/CraneOfferPopupRequest.h"
#include "shop/FlyingStartDealManager.h"
#include "shop/FlyingStartDealPopupRequest.h"
#include "shop/VIPPopupRequest.h"
#include "shop/types/Korv5StoreProduct.h"
#include "support/liveops/LiveOpsTestSupport.h"
#include "support/localization/LocalizationFixture.h"
#include "support/render/RenderTestSupport.h"
#include "support/uifoundation/UIFoundationFixture.h"
#include "support/shop/VIPTestSupport.h"
#include "ui/KorvText.h"
#include "ui/popups/ButtonSettings.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupBuilders.h"
#include "ui/widgets/DateTimeTimerView.h"

namespace Korv::Testing {
namespace {

constexpr double Day = 86400.0;

// A crane offer the test starts and ends.
struct TestCraneOffers : CraneOfferManager {
    bool HasCraneOffer() const override { return offer != nullptr; }
    // The type needs its namespace here, because inside this struct the plain name CraneOffer
    // means the method.
    std::shared_ptr<Korv::CraneOffer> CraneOffer() const override { return offer; }
    // The offer began an hour ago and ends the given number of seconds from now, so Start(45)
    // leaves 45 seconds on the clock.
    void Start(double secondsLeft) {
        const DateTime now = AntiCheatDateTime::UtcNow();
        offer = std::make_shared<Korv::CraneOffer>(now - TimeSpan::FromHours(1), now + TimeSpan::FromSeconds(secondsLeft));
        OfferStartedEvent.Fire(*offer);
    }
    void End() {
        offer.reset();
        OfferEndedEvent.Fire();
    }
    std::shared_ptr<Korv::CraneOffer> offer;
};

// A flying-start deal the test switches on and off.
struct TestFlyingStartDeal : FlyingStartDealManager {
    bool IsActive() const override { return active; }
    std::shared_ptr<const Korv5StoreProduct> StoreProduct() const override { return product; }
    DateTime ExpireTime() const override { return expire; }
    // The flag is set before the event fires. The event also fires when the value stays the same,
    // so SetActive(false) on a deal that was not active still makes listeners look again.
    void SetActive(bool value) {
        active = value;
        ActiveChangedEvent.Fire(value);
    }
    bool active = false;
    std::shared_ptr<const Korv5StoreProduct> product =
        std::make_shared<Korv5StoreProduct>("flying_start", Decimal::One, "$ 1.00");
    // The expiry is worked out once, when the deal is created, so a test can compare the timer's
    // end with it exactly.
    DateTime expire = AntiCheatDateTime::UtcNow() + TimeSpan::FromHours(20);
};

// Remembers the store page it was asked for.
class RecordingNativeBindings : public INativeBindings {
public:
    std::string CountryCode() override { return "GB"; }
    std::string DeviceUUID() override { return {}; }
    std::string UniqueID() override { return {}; }
    std::string AdvertisingID() override { return {}; }
    std::string VendorID() override { return {}; }
    std::string Referrer() override { return {}; }
    std::string JsonReferrer() override { return {}; }
    std::string DeviceOSVersion() override { return {}; }
    void ShowSpinner() override {}
    void HideSpinner() override {}
    void RateThisApp(const std::string&, const std::string&, const std::string&) override {}
    void OpenAppInStore(const std::string&, const std::string&, const std::string&) override {}
    void OpenSubscriptions() override {}
    void OpenSubscription(const std::string& appId, const std::string& iapId) override {
        // Both ids go into one string with a space between them, so a test can check the pair in a
        // single comparison.
        opened.push_back(appId + " " + iapId);
    }
    std::vector<std::string> opened;
};

// The HUD with the three offers' popups registered, as their features will.
class HUDOfferButtonsTest : public HUDTest {
protected:
    explicit HUDOfferButtonsTest(int width = 1280, int height = 720) : HUDTest(width, height) {
        // A popup counts as existing when its type is registered in the builders. The three
        // request members serve here for their type information alone.
        for (const PopupRequest* request : std::initializer_list<const PopupRequest*>{
                 &vipRequest, &craneRequest, &dealRequest})
            builders.Add(PopupTemplate{&request->PopupTypeInfo(), nullptr});
    }

    // This searches inactive objects too, since an offer's button may be hidden when a test binds
    // it. BuildHUD must have run, and the Bind methods use the result without checking for null.
    template <typename T>
    T* Find() {
        return scene.hud->GetGameObject()->GetComponentInChildren<T>(true);
    }
    // The VIP button over the test's VIP state, the trial's end `daysAgo`
    // (none when negative).
    HUDVIPButton* BindVIP(double trialEndedDaysAgo = -1) {
        if (trialEndedDaysAgo >= 0) {
            StorageDictionary storage;
            storage.Set(VIPGameManager::TrialExpirationDateKey,
                        AntiCheatDateTime::UtcNow() - TimeSpan::FromDays(trialEndedDaysAgo));
            // The manager is replaced before the button receives its pointer. Replacing it after
            // Initialize would leave the button pointing at a destroyed object.
            vip.manager = std::make_unique<VIPGameManager>(storage, vip.subscriptions.get(), &*vip.flags);
        }
        auto* button = Find<HUDVIPButton>();
        // The builders go in before Initialize, so the popup is already known when the button
        // first decides whether to show.
        button->SetPopupBuilders(&builders);
        button->Initialize(vip.subscriptions.get(), vip.manager.get(), &Popups(), &*vip.flags, &queries,
                           scene.hud->HUDRegionUpdater());
        return button;
    }
    HUDCraneOffer* BindCraneOffer() {
        auto* offer = Find<HUDCraneOffer>();
        offer->SetPopupBuilders(&builders);
        offer->Initialize(&craneOffers, &Popups());
        return offer;
    }
    HUDFlyingStartDealButton* BindDeal() {
        auto* button = Find<HUDFlyingStartDealButton>();
        button->SetPopupBuilders(&builders);
        button->Initialize(&deal, &Popups());
        return button;
    }
    // The event is returned so that a test can compare its end time with the button's countdown.
    std::shared_ptr<RunningEvent> StartTrialEvent() {
        auto trial = std::make_shared<RunningEvent>(LiveOpsEventType::VIPTrial, Popups());
        SetActiveEvent(queries, trial);
        return trial;
    }

    VIPPopupRequest vipRequest{false, true, nullptr};
    CraneOfferPopupRequest craneRequest{nullptr};
    FlyingStartDealPopupRequest dealRequest{nullptr};
    // The buttons get the address of this object. Assigning a new value to it therefore changes
    // what they see, while the pointer stays good.
    PopupBuilders builders;
    // This brings together the subscriptions, flags, manager, billing and store that the VIP
    // button's tests work with.
    VIPState vip;
    LiveOpsEventQueryManager queries;
    TestCraneOffers craneOffers;
    TestFlyingStartDeal deal;
};

// ---- VIP ----

// The hide rule, checked when the HUD starts: with VIP switched off, a
// player who is not VIP and never subscribed keeps the button for 7.0 days
// after the trial and not a moment longer; never having had a trial counts
// as long ago.
struct HideCase {
    const char* name;
    double trialEndedDaysAgo;  // negative: no trial ever
    bool switchOn;
    bool formerSubscriber;
    bool shown;
};
class HUDVIPButtonHideTest : public HUDOfferButtonsTest, public ::testing::WithParamInterface<HideCase> {};

TEST_P(HUDVIPButtonHideTest, TheButtonFollowsTheWeekAfterTheTrial) {
    const HideCase c = GetParam();
    BuildHUD();
    vip.SetFeatureSwitch(c.switchOn);
    // Subscribing and then ending it leaves a player who is not VIP now but has been one, which is
    // the history the rule looks for.
    if (c.formerSubscriber) {
        vip.SetSubscribed(true);
        vip.SetSubscribed(false);
    }
    HUDVIPButton* button = BindVIP(c.trialEndedDaysAgo);
    EXPECT_EQ(button->IsVisible(), c.shown);
    // The button and its region are checked separately, because the rule acts on the region and
    // the button follows it.
    EXPECT_EQ(Region(HUDRegionType::VIPButton)->IsVisible(), c.shown) << "the rule hides the region";
    EXPECT_FALSE(button->ShowsEventLook());
}

// The first two rows stand on either side of the limit: 0.01 of a day is 14 minutes and 24
// seconds, so 7.01 lies clearly past the week. The last two keep that age and change one other
// thing each, which is enough to keep the button.
INSTANTIATE_TEST_SUITE_P(
    Cases, HUDVIPButtonHideTest,
    ::testing::Values(HideCase{"ExactlyAWeek", 7.0, false, false, true},
                      HideCase{"AWeekAndAMoment", 7.01, false, false, false},
                      HideCase{"NoTrialEver", -1, false, false, false},
                      HideCase{"SwitchedOn", 7.01, true, false, true},
                      HideCase{"FormerSubscriber", 7.01, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HUDOfferButtonsTest, ATrialEventBringsBackTheHiddenButtonWithItsCountdownAndItStaysAfterTheEvent) {
    BuildHUD();
    // A trial that ended 7.01 days ago hides the button at binding, so its later return can be put
    // down to the event.
    HUDVIPButton* button = BindVIP(7.01);
    ASSERT_FALSE(button->IsVisible());

    auto trial = StartTrialEvent();
    EXPECT_TRUE(button->IsVisible());
    EXPECT_TRUE(button->ShowsEventLook());
    Frames(2);
    auto* timer = button->GetGameObject()->GetComponentInChildren<DateTimeTimerView>(true);
    EXPECT_EQ(timer->EndDateTime(), trial->EndDateTime());
    EXPECT_TRUE(timer->IsCountingDown());
    EXPECT_FALSE(timer->TimerLabel()->GetText().empty());

    // The event is ended by setting null for its type. The look and the countdown go back at once,
    // while the button keeps its place.
    SetActiveEvent(queries, LiveOpsEventType::VIPTrial, nullptr);
    EXPECT_FALSE(button->ShowsEventLook()) << "the normal look again";
    EXPECT_FALSE(timer->IsCountingDown());
    EXPECT_TRUE(button->IsVisible()) << "the rule is checked once, when the HUD starts";
}

TEST_F(HUDOfferButtonsTest, ATapDuringATrialOffersItsAnnouncementOnceAndOtherwiseTheVIPPopup) {
    BuildHUD();
    HUDVIPButton* button = BindVIP();
    button->OnClicked();
    EXPECT_EQ(RequestsOf<VIPPopupRequest>().size(), 1u) << "no trial: the VIP popup";
    // The queue is emptied between the stages, so each count below starts from nothing.
    Popups().ClearAllPopups();

    StartTrialEvent();
    button->OnClicked();
    EXPECT_EQ(RequestsOf<ReopenedStartRequest>().size(), 1u);
    EXPECT_TRUE(RequestsOf<VIPPopupRequest>().empty()) << "the announcement instead";
    // The trial is still running, but its announcement is already queued, so this tap goes to the
    // VIP popup. That leaves one request of each kind.
    button->OnClicked();
    EXPECT_EQ(RequestsOf<ReopenedStartRequest>().size(), 1u);
    EXPECT_EQ(RequestsOf<VIPPopupRequest>().size(), 1u) << "the announcement already waits";
    Popups().ClearAllPopups();

    // The trial event has not ended at this point. Being subscribed outweighs it, and the tap
    // leads to the VIP popup.
    vip.SetSubscribed(true);
    button->OnClicked();
    EXPECT_TRUE(RequestsOf<ReopenedStartRequest>().empty()) << "a subscriber goes to the VIP popup";
    EXPECT_EQ(RequestsOf<VIPPopupRequest>().size(), 1u);
}

// The badge asks while the player is not subscribed and an ended
// subscription's popup has not been shown yet.
TEST_F(HUDOfferButtonsTest, TheActionBadgeShowsForAnEndedSubscriptionUntilItsPopupWasShown) {
    BuildHUD();
    HUDVIPButton* button = BindVIP();
    EXPECT_FALSE(button->ActionRequiredBadgeShown()) << "never subscribed";
    vip.SetSubscribed(true);
    EXPECT_FALSE(button->ActionRequiredBadgeShown()) << "subscribed";
    vip.SetSubscribed(false);
    EXPECT_TRUE(button->ActionRequiredBadgeShown()) << "ended, its popup still to come";
    // Despite its name, this call changes something: it marks the ended popup as shown, and the
    // badge goes out because of it.
    vip.subscriptions->HasShownSubscriptionEndedPopup();
    EXPECT_FALSE(button->ActionRequiredBadgeShown()) << "ended, its popup shown";
    // Subscribing again is checked after the popup was shown, so the badge must stay off through a
    // full round of subscribing, ending and returning.
    vip.SetSubscribed(true);
    EXPECT_FALSE(button->ActionRequiredBadgeShown()) << "subscribed again";
}

TEST_F(HUDOfferButtonsTest, ASubscriptionOnHoldWarnsAndItsGreenButtonOpensTheStoresSubscriptionPage) {
    // The bindings are one instance for the whole program, so the test puts its own in place first
    // and sets null again at its end. The local pointer is kept to read what was opened.
    auto native = std::make_shared<RecordingNativeBindings>();
    NativeBindings::SetInstance(native);
    UseShippedLocalization("English");
    BuildHUD();
    // The button has to be bound before the subscription changes, since the warning is expected as
    // a reaction to that change.
    BindVIP();
    vip.SetSubscribed(true);
    // The billing answer is put in place first, and UpdateProduct then carries it into the store's
    // subscriptions. The expiry lies 30 days ahead, so the subscription has not run out when the
    // warning comes.
    vip.billing.info[VIPState::MonthlyProduct] =
        BillingSubscriptionInfo{DateTime::UtcNow() + TimeSpan::FromDays(30), true, false};
    vip.store.Subscriptions().UpdateProduct(VIPState::MonthlyProduct, &vip.billing);

    // The list is kept in a variable because the reference below points to a request that it
    // holds.
    const auto warnings = RequestsOf<GenericPopupRequest>();
    ASSERT_EQ(warnings.size(), 1u);
    const GenericPopupRequest& warning = *warnings[0];
    EXPECT_EQ(warning.AnalyticsScreenName(), "subscription_on_hold_warning");
    EXPECT_FALSE(warning.Dismissable());
    EXPECT_FALSE(warning.Enqueue());
    EXPECT_EQ(warning.Title()->Translate(), "Subscription on hold");
    EXPECT_NE(warning.Body()->Translate().find("Google Play"), std::string::npos) << "names the store";
    ASSERT_NE(warning.RedButton(), nullptr);
    EXPECT_EQ(warning.RedButton()->Text()->Translate(), "Ignore");
    // The red button has no action attached, so pressing it leads to no store page.
    EXPECT_FALSE(warning.RedButton()->Action());
    ASSERT_NE(warning.GreenButton(), nullptr);
    EXPECT_EQ(warning.GreenButton()->Text()->Translate(), "Go to Settings");
    // The action must exist before the next line calls it. There, the first pair of brackets
    // fetches the action and the second runs it.
    ASSERT_TRUE(warning.GreenButton()->Action());
    warning.GreenButton()->Action()();
    EXPECT_EQ(native->opened, std::vector<std::string>{std::string(KorvGameConstants::AppID) + " " + VIPState::MonthlyProduct});
    NativeBindings::SetInstance(nullptr);
}

TEST_F(HUDOfferButtonsTest, TheGamesVIPPopupIsRegisteredSoTheButtonShowsDuringATrial) {
    BuildHUD();
    HUDVIPButton* button = BindVIP();
    // Null makes the button look in the game's own popup builders and not in the fixture's, so
    // this test depends on what the game really registers.
    button->SetPopupBuilders(nullptr);
    button->UpdateVisibility(false);
    StartTrialEvent();
    EXPECT_TRUE(button->IsVisible()) << "the shop registers the VIP popup";
}

// ---- crane offer ----

TEST_F(HUDOfferButtonsTest, TheCraneCountdownBlinksWhiteThenRedEachSecondOfItsLastMinuteAndStopsAtTheEnd) {
    BuildHUD();
    HUDCraneOffer* offer = BindCraneOffer();
    EXPECT_FALSE(offer->IsShowing());
    // With 62.5 seconds left, the one-minute mark is passed after a few steps, and the half second
    // keeps the readings away from the mark itself. If each step takes exactly one second, they
    // are 61.5, 60.5, 59.5 and so on down to 54.5.
    craneOffers.Start(62.5);
    ASSERT_TRUE(offer->IsShowing());

    // One colour per second of real time, with the seconds left then.
    std::vector<std::pair<double, bool>> ticks;  // seconds left, red
    std::string lastText;
    int textChanges = 0;
    for (int i = 0; i < 8; ++i) {
        Frames(1, 1.0);
        // The time left is read right after the frame, so that it belongs to the colour the label
        // has just taken.
        const double left = craneOffers.offer->TimeRemaining().TotalSeconds();
        // Just the exact blink colour counts as red, and another colour is taken as white.
        ticks.emplace_back(left, offer->TimerText()->GetColor() == HUDCraneOffer::TimerBlinkColor);
        if (offer->TimerText()->GetText() != lastText) ++textChanges;
        lastText = offer->TimerText()->GetText();
    }
    // The last text starts empty, so the first reading counts as a change and eight steps can give
    // eight. Asking for seven allows one step to land on the same displayed second.
    EXPECT_GE(textChanges, 7) << "the time left refreshes every second";
    bool expectRed = false;
    bool blinking = false;
    for (const auto& [left, red] : ticks) {
        // Readings of 60 or more come first and must be white. Then the colours alternate,
        // beginning with white: 59.5 white, 58.5 red, 57.5 white. Once blinking has begun it is
        // not left again.
        if (left >= 60.0 && !blinking) {
            EXPECT_FALSE(red) << left << " s left: white before the last minute";
            continue;
        }
        blinking = true;
        EXPECT_EQ(red, expectRed) << left << " s left";
        expectRed = !expectRed;
    }
    // Without this check, a countdown that never reached its last minute would pass the loop with
    // the alternation untested.
    EXPECT_TRUE(blinking);

    craneOffers.End();
    EXPECT_FALSE(offer->IsShowing());
    // The text is taken after the offer has ended and compared again three one-second frames
    // later. A countdown that was still running would have changed it.
    const std::string stopped = offer->TimerText()->GetText();
    Frames(3, 1.0);
    EXPECT_EQ(offer->TimerText()->GetText(), stopped) << "the countdown stopped";
}

TEST_F(HUDOfferButtonsTest, TheCraneOfferOpensItsPopupAndHidesWithoutOne) {
    BuildHUD();
    HUDCraneOffer* offer = BindCraneOffer();
    craneOffers.Start(3600);
    offer->OnCraneOfferClicked();
    const auto requests = RequestsOf<CraneOfferPopupRequest>();
    ASSERT_EQ(requests.size(), 1u);
    // The request has to carry the very offer the manager holds, as the two pointers are compared
    // and not the values.
    EXPECT_EQ(requests[0]->CraneOffer(), craneOffers.offer);

    // The game's own builders now include the crane offer popup; without one
    // registered the button stays hidden.
    offer->SetPopupBuilders(nullptr);
    // The button is told to look again by hand, as no offer event comes with the change of
    // builders.
    offer->CheckActive();
    EXPECT_TRUE(offer->IsShowing()) << "the game registers the crane offer popup";
    // An empty set of builders is not the same as null: null leads to the game's own, while this
    // one holds no popup and so hides the button.
    const PopupBuilders none;
    offer->SetPopupBuilders(&none);
    offer->CheckActive();
    EXPECT_FALSE(offer->IsShowing());
}

// ---- flying-start deal ----

struct DealCase {
    // The name becomes part of the test's name, so it has to be unique among the cases and made of
    // letters, digits or underscores.
    const char* name;
    // The first four are the conditions for showing, and the last is the expected result.
    bool active, product, popup, regionShown, shown;
};
class HUDFlyingStartDealTest : public HUDOfferButtonsTest, public ::testing::WithParamInterface<DealCase> {};

TEST_P(HUDFlyingStartDealTest, TheButtonShowsForAnActiveDealWithAProductAndAPopupInItsRegion) {
    const DealCase c = GetParam();
    BuildHUD();
    // All conditions but the active flag are set before the button is bound, so SetActive below is
    // the last thing that can make it appear.
    if (!c.product) deal.product = nullptr;
    if (!c.popup) builders = PopupBuilders();
    // The hide request is made in the fixture's name and stays in force to the end of the test.
    if (!c.regionShown) scene.hud->HUDRegionUpdater()->RequestHide(this, HUDRegionType::FlyingStartDealButton, true);
    HUDFlyingStartDealButton* button = BindDeal();
    // The deal starts out inactive, so in no case may binding alone show the button.
    EXPECT_FALSE(button->IsVisible()) << "not active yet";
    deal.SetActive(c.active);
    EXPECT_EQ(button->IsVisible(), c.shown);
}

// The first row meets all four conditions, and each other row takes one of them away. NoPopup, for
// example, has an active deal, a product and a shown region, and still expects a hidden button.
INSTANTIATE_TEST_SUITE_P(Cases, HUDFlyingStartDealTest,
                         ::testing::Values(DealCase{"Offered", true, true, true, true, true},
                                           DealCase{"NotActive", false, true, true, true, false},
                                           DealCase{"NoProduct", true, false, true, true, false},
                                           DealCase{"NoPopup", true, true, false, true, false},
                                           DealCase{"RegionHidden", true, true, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HUDOfferButtonsTest, TheDealCountsDownToItsExpiryAndOpensItsPopup) {
    BuildHUD();
    HUDFlyingStartDealButton* button = BindDeal();
    deal.SetActive(true);
    Frames(2);
    // The timer has to take over the deal's expiry itself, so the two are compared for equality
    // and not for being close.
    EXPECT_EQ(button->Timer()->EndDateTime(), deal.expire);
    EXPECT_TRUE(button->Timer()->IsCountingDown());
    button->OnClicked();
    const auto requests = RequestsOf<FlyingStartDealPopupRequest>();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->Manager(), &deal);
    // Ending the deal must also stop the countdown, and not just hide the button.
    deal.SetActive(false);
    EXPECT_FALSE(button->IsVisible());
    EXPECT_FALSE(button->Timer()->IsCountingDown());
}

// ---- on screen ----

// Every offer button showing, beside the right-hand sales, the wheel and
// the map, in landscape and portrait: all on screen and clear of each other
// and of the bars. The picture goes next to the test program.
struct OffersShape {
    // The size is used three times: to build the HUD, to check the places and to save the picture.
    int width, height;
    const char* file;
};
class HUDOfferButtonsShapeTest : public HUDOfferButtonsTest, public ::testing::WithParamInterface<OffersShape> {
protected:
    // The size goes through the offers fixture to HUDTest, so the popups are registered here as
    // well.
    HUDOfferButtonsShapeTest() : HUDOfferButtonsTest(GetParam().width, GetParam().height) {}
    HUDLiveOpsEventButton* Sale(LiveOpsEventType type) {
        HUDLiveOpsEventButton* button = BindEventButton(queries, type, "LiveOps/sale_upgrade/HUD");
        // The sale starts after its button is bound, and the event is set in the same query
        // manager that the VIP button uses.
        SetActiveEvent(queries, std::make_shared<RunningEvent>(type, Popups()));
        return button;
    }
};

TEST_P(HUDOfferButtonsShapeTest, EveryOfferButtonShowsOnScreenClearOfTheRestOfTheHUD) {
    const OffersShape shape = GetParam();
    UseShippedLocalization("English");
    BuildHUD();
    // The button is bound without a trial date, and the trial event that follows shows it in its
    // event look, which includes the countdown.
    HUDVIPButton* vipButton = BindVIP();
    StartTrialEvent();
    HUDFlyingStartDealButton* dealButton = BindDeal();
    deal.SetActive(true);
    HUDCraneOffer* craneOffer = BindCraneOffer();
    // With 45 seconds left, the crane countdown is in its last minute, so it is measured and
    // pictured in the blinking stage.
    craneOffers.Start(45);
    HUDLiveOpsEventButton* upgrade = Sale(LiveOpsEventType::Upgrade);
    HUDLiveOpsEventButton* goldProfit = Sale(LiveOpsEventType::GoldProfitBuilding);
    scene.hud->SetWorldMapOpener([] {});
    Frames(30);
    UI::Canvas::ForceUpdateCanvases();
    // Each offer has to be showing before places are compared, since a hidden one would not prove
    // that there is room for it.
    ASSERT_TRUE(vipButton->IsVisible());
    ASSERT_TRUE(dealButton->IsVisible());
    ASSERT_TRUE(craneOffer->IsShowing());
    ASSERT_TRUE(upgrade->IsVisible());
    ASSERT_TRUE(goldProfit->IsVisible());

    // The crane offer is measured by the rectangle of its offer group, not by that of the
    // component which controls it.
    const Component* craneTimer = UI::RectTransform::Of(craneOffer->OfferGroup());
    // The list joins the offers with the sales, the buttons and the bars, and
    // ExpectOnScreenAndApart checks them as one set. Something new on the HUD is covered once it
    // is added here.
    const std::vector<const Component*> shown{vipButton,
                                              dealButton,
                                              craneTimer,
                                              upgrade,
                                              goldProfit,
                                              Find<HUDMinigamesButton>(),
                                              scene.hud->MapButton(),
                                              scene.hud->KeyDealsButton(),
                                              scene.hud->MagnifyingGlassToggle(),
                                              scene.hud->UpgradesToggle(),
                                              scene.hud->WarehouseButton(),
                                              scene.hud->ShopButton(),
                                              scene.hud->QuestButtons(),
                                              scene.hud->CityBars()->HappinessBar(),
                                              scene.hud->CityBars()->JobsBar(),
                                              scene.hud->GetHUDLevelView(),
                                              scene.hud->CashBar(),
                                              scene.hud->GoldBar(),
                                              scene.hud->CraneBar()};
    ExpectOnScreenAndApart(shown, shape.width, shape.height);
    SaveHUDPicture(shape.width, shape.height, shape.file, "The offer buttons");
}

// The same HUD is laid out once wide and once tall, each with its own picture file, so that
// neither run overwrites the other's.
INSTANTIATE_TEST_SUITE_P(Shapes, HUDOfferButtonsShapeTest,
                         ::testing::Values(OffersShape{1280, 720, "hud_offers_landscape.png"},
                                           OffersShape{720, 1280, "hud_offers_portrait.png"}),
                         [](const auto& info) { return info.param.width > info.param.height ? "Landscape" : "Portrait"; });

}  // namespace
}  // namespace Korv::Testing
