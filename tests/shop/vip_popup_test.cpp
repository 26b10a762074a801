// The VIP popup over the session's store and VIP state: what a player who is
// not VIP, a trial VIP and a subscriber see, the monthly subscription bought
// on the store's payment sheet (its chests once), a purchase waiting for
// approval, the notice of a lapsed subscription, and the popup asked for
// after it closes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/GameServer.h"
#include "chests/TreasureChestManager.h"
#include "economy/GameState.h"
#include "core/Paths.h"
#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/Game.h"
#include "game/Model.h"
#include "platform/LocalStoreBilling.h"
#include "shop/ProductConsumers.h"
#include "shop/PaymentSheetPopup.h"
#include "shop/PurchaseHandler.h"
#include "shop/VIPBenefits.h"
#include "shop/VIPPopup.h"
#include "shop/VIPPopupRequest.h"
#include "shop/VIPSequenceManager.h"
#include "shop/VIPSubscriptionManager.h"
#include "shop/VIPSubscriptionRewarder.h"
#include "shop/VIPSubscriptionsView.h"
#include "shop/VIPTrialEventPopups.h"
#include "shop/VIPTrialLiveOpsEvent.h"
#include "content/assets/AssetManifest.h"
#include "content/assets/LoadedAsset.h"
#include "support/shop/VIPTrialAssets.h"
#include "ui/popups/FPSLimiter.h"
#include "shop/types/IAPStore.h"
#include "shop/types/VIPGameManager.h"
#include "game/hud/HUDFixture.h"
#include "support/localization/LocalizationFixture.h"
#include "support/popups/PopupViewFixture.h"
#include "support/shop/OfferPictureScope.h"
#include "support/shop/VIPTestSupport.h"
#include "support/storage/TempFolder.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupViewModel.h"

namespace Korv {
namespace {

// A save folder of the test's own, set before the session starts: the
// platform store keeps its subscriptions there.
struct OwnSaveFolder {
    // Being the first base of the fixture, this runs before the session is built and is undone
    // after the session has gone. The member `folder` is ready before this body runs, and the
    // destructor's body sets the path away from it before the folder itself is destroyed.
    OwnSaveFolder() { Paths::SetPersistentDataDir(folder.Path()); }
    ~OwnSaveFolder() { Paths::SetPersistentDataDir(""); }
    Testing::TempFolder folder;
};

// Joins the popup host to the session's real store and VIP managers. A click in the popup goes to
// the purchase handler, which opens the payment sheet over the local billing. The rewarder follows
// the handler and grants the chests, and the subscription to the game state's earnings counts them
// in `granted`. The base with the save folder has to stay first in the list.
class VIPPopupTest : private OwnSaveFolder, public Testing::PopupViewTest {
protected:
    VIPPopupTest() {
        Frames(1);
        sequenceObject = GameObject::Create("VIPSequence");
        sequence = sequenceObject->AddComponent<VIPSequenceManager>();
        // The view holds the fixture's view model: refilled in place, with the sequence.
        *viewModel = PopupViewModel(sequence, nullptr, nullptr, hud, nullptr);
        handlerObject = GameObject::Create("Purchases");
        handler = handlerObject->AddComponent<PurchaseHandler>();
        // Purchases in these tests ask for a save that does nothing.
        handler->SetSave([] {});
        handler->Initialize(&Store(), &Manager(), nullptr, nullptr, nullptr, &consumers);
        // From here on a purchase puts up the sheet that `PayOnTheSheet` answers, over the billing
        // whose outcomes a test can script.
        handler->UsePaymentSheet(&Billing());
        rewarder = std::make_unique<VIPSubscriptionRewarder>(Store(), VIP());
        // The chests hang on the handler's purchases and not on the popup, so an approval that
        // arrives after the popup has closed still brings them.
        rewarder->Follow(*handler);
        viewModel->Provide(handler);
        viewModel->Provide(&Subscriptions());
        viewModel->Provide(&VIP());
        viewModel->Provide(&Manager());
        // The type is spelled out so that the manager is provided as the interface; deduced from
        // the argument, it would be provided under its own class.
        viewModel->Provide<IChestIAPNames>(&model->Game()->TreasureChestManager());
        earned = model->Game()->GameState().CurrenciesEarnedEvent.Subscribe(
            [this](CurrenciesPtr currencies, CurrenciesEarnedReason reason) {
                // Only earnings with the VIP reason count, so chests from any other source do not
                // disturb the numbers.
                if (reason != CurrenciesEarnedReason::VIP || !currencies) return;
                // The amounts add up over the whole test: a subscription granted twice would show
                // as 4 silver chests and not as 2.
                for (const char* c : {VIPGameManager::SilverChestCurrency, VIPGameManager::PlatinumChestCurrency})
                    granted[c] += currencies->GetValue(c);
            });
    }
    ~VIPPopupTest() override {
        // The order matters. The popups go first, as they use what the view model provides, then
        // the rewarder, which follows the handler, and then the handler and the sequence. The
        // members and the session in the base class are destroyed only after this body.
        DestroyPopups();
        rewarder.reset();
        GameObject::Destroy(handlerObject);
        GameObject::Destroy(sequenceObject);
        Frames(1);  // gone while the store they use still stands
    }

    IAPStore& Store() { return model->Forever().GameServer().IAPStore(); }
    // The cast to a reference throws when the server runs on another kind of billing, so a wrong
    // set-up stops the test at once.
    LocalStoreBilling& Billing() { return dynamic_cast<LocalStoreBilling&>(model->Forever().GameServer().StoreBilling()); }
    VIPSubscriptionManager& Subscriptions() { return model->Forever().GameServer().VIPSubscriptionManager(); }
    VIPGameManager& VIP() { return model->Game()->VIPGameManager(); }
    // The VIP chests granted so far (they go on to the chests at once).
    std::int64_t Chests(const char* currency) const {
        // A currency that was not granted has no entry and counts as 0; looking it up with `find`
        // adds none.
        const auto it = granted.find(currency);
        return it == granted.end() ? 0 : it->second;
    }

    // Null means that the popup did not open within 30 frames, which the tests check first.
    // `after` is the request that is to show once the VIP popup is done.
    VIPPopup* Open(PopupRequestPtr after = nullptr) {
        request = std::make_shared<VIPPopupRequest>(false, true, std::move(after));
        Manager().RequestSinglePopup(request);
        Frames(30);
        VIPPopup* popup = Popup<VIPPopup>();
        // A popup object may exist without being open, so both are asked.
        return popup && popup->IsOpen() ? popup : nullptr;
    }
    // Buys on the payment sheet the purchase handler opens.
    void PayOnTheSheet() {
        Frames(10);
        auto* sheet = Popup<PaymentSheetPopup>();
        // An assertion in a helper leaves only the helper: the test goes on after a missing sheet
        // and fails again at its own expectations.
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(sheet->IsOpen());
        Click(sheet->BuyButton());
        Frames(30);
    }
    // Answers the popup that says a purchase went through, when one shows.
    void Thank() {
        // Runs the first green button that has an action and stops, because the action may change
        // the list being walked. With no such popup open only the frames pass.
        for (const auto& r : Manager().OpenedPopupRequests())
            if (auto g = std::dynamic_pointer_cast<GenericPopupRequest>(r); g && g->GreenButton() && g->GreenButton()->Action()) {
                g->GreenButton()->Action()();
                break;
            }
        Frames(30);
    }
    static std::string Text(KorvText* text) { return text ? text->GetText() : "<none>"; }

    GameObject* sequenceObject = nullptr;
    VIPSequenceManager* sequence = nullptr;
    GameObject* handlerObject = nullptr;
    PurchaseHandler* handler = nullptr;
    // Starts with an empty list: no product has a consumer of its own here, and the chests the
    // tests count come by way of the rewarder.
    ProductConsumers consumers{{}};
    std::unique_ptr<VIPSubscriptionRewarder> rewarder;
    std::shared_ptr<VIPPopupRequest> request;
    std::map<std::string, std::int64_t> granted;
    // Declared after `granted`, so it is destroyed before the map its callback writes to.
    Subscription earned;
};

// Follows one player through the whole path: the offer, the click, the sheet, the thanks, the
// chests and the popup as a subscriber sees it. The counts of chests are kept from start to end,
// so the last check also covers the second opening.
TEST_F(VIPPopupTest, TheHUDsButtonFindsThePopupAndTheMonthlySubscriptionIsBoughtOnThePaymentSheetWithItsChestsOnce) {
    VIPPopup* popup = Open();
    ASSERT_NE(popup, nullptr) << "the shop registers the VIP popup";
    EXPECT_EQ(Text(popup->TitleText()), "Become a Harborfell 5 VIP");
    EXPECT_EQ(Text(popup->SubtitleText()), "Subscribe for these benefits");
    EXPECT_TRUE(popup->NoVIPGroup()->ActiveSelf());
    EXPECT_FALSE(popup->VIPGroup()->ActiveSelf());
    EXPECT_TRUE(popup->AutoRenewalNotice()->ActiveSelf());
    // The sequence manager keeps two backdrops per popup, and exactly one is expected at a time:
    // the sequence for a player without a subscription, the plain background for a subscriber.
    EXPECT_TRUE(sequence->IsShowingSequenceFor(popup)) << "the still celebration scene behind a non-subscriber";
    EXPECT_FALSE(sequence->IsShowingBackgroundFor(popup));
    VIPPopupSubscriptionsView* view = popup->SubscriptionsView();
    const auto yearly = Store().FindProduct("com.harborfell.vip_yearly");
    const auto monthly = Store().FindProduct("com.harborfell.vip_monthly");
    ASSERT_NE(yearly, nullptr);
    ASSERT_NE(monthly, nullptr);
    // The expected text is built from the store's own price, so a change in the catalogue does not
    // break the test.
    EXPECT_EQ(Text(view->YearlyPriceText()), yearly->FormattedPrice() + " a year");
    EXPECT_EQ(Text(view->MonthlyPriceText()), monthly->FormattedPrice() + " a month");
    EXPECT_EQ(Text(view->YearlyRewardText()), "At once: 1 Platinum chest");
    EXPECT_EQ(Text(view->MonthlyRewardText()), "At once: 2 Silver chests");
    const auto silver = Store().FindProduct("com.harborfell.chest_silver");
    ASSERT_NE(silver, nullptr);
    // The worth is the price of the silver chest product as it stands, not multiplied by the two
    // chests.
    EXPECT_EQ(Text(view->MonthlyRewardValueText()), "Worth " + silver->FormattedPrice());
    EXPECT_TRUE(view->YearlyButton()->IsInteractable());
    EXPECT_TRUE(view->MonthlyButton()->IsInteractable());

    // The lock is checked before another frame runs, so it has to be set by the click itself and
    // not by the sheet opening later.
    Click(view->MonthlyButton());
    EXPECT_FALSE(popup->Interactable()) << "locked while the purchase runs";
    PayOnTheSheet();
    // The popup is expected to open up again only after this answer, not as soon as the payment
    // went through.
    Thank();
    EXPECT_EQ(Chests(VIPGameManager::SilverChestCurrency), 2) << "two silver chests, granted once";
    EXPECT_EQ(Chests(VIPGameManager::PlatinumChestCurrency), 0);
    EXPECT_TRUE(Subscriptions().IsSubscribed());
    EXPECT_TRUE(popup->Interactable()) << "open again once collected";

    popup->ForceClose();
    Frames(30);
    EXPECT_FALSE(sequence->IsShowingSequenceFor(popup)) << "closing hides the backdrop";
    // As a subscriber: the VIP content on the plain background, no buy buttons.
    // The two chests follow with their opening; the player opens them later.
    EXPECT_FALSE(Manager().OpenedPopupRequests().empty());
    // Clears the chests' own popups, so that the VIP popup opened next is not held up by them.
    Manager().CloseAllPopups(true);
    Frames(30);
    popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(popup->TitleText()), "You are a Harborfell 5 VIP");
    EXPECT_EQ(Text(popup->SubtitleText()), "Enjoy your VIP benefits");
    EXPECT_TRUE(popup->VIPGroup()->ActiveSelf());
    EXPECT_FALSE(popup->NoVIPGroup()->ActiveSelf());
    EXPECT_TRUE(sequence->IsShowingBackgroundFor(popup));
    EXPECT_FALSE(sequence->IsShowingSequenceFor(popup));
    // The counter has run since the fixture was built: still 2 means the second opening added
    // nothing.
    EXPECT_EQ(Chests(VIPGameManager::SilverChestCurrency), 2) << "opening again grants nothing";
}

TEST_F(VIPPopupTest, ATrialVIPSeesTheActiveTitleOverTheBuyButtons) {
    // The title, the subtitle and the check marks follow being VIP; the choice between the two
    // groups and the backdrop follows being subscribed. A trial is the case where the two differ.
    VIP().StartTrial(3);
    VIPPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(popup->TitleText()), "You are a Harborfell 5 VIP");
    EXPECT_EQ(Text(popup->SubtitleText()), "Enjoy your VIP benefits");
    EXPECT_TRUE(popup->NoVIPGroup()->ActiveSelf()) << "not subscribed: the subscriptions are offered";
    EXPECT_TRUE(sequence->IsShowingSequenceFor(popup));
    for (const auto& b : popup->Benefits()->Benefits()) EXPECT_TRUE(b.Get()->CheckMark()->ActiveSelf());
}

// Each benefit line shows its picture whether VIP or not, the check mark on
// it only while VIP; each subscription card shows the chests it brings.
TEST_F(VIPPopupTest, EachBenefitShowsItsIconAndEachCardItsChests) {
    VIPPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    const auto& benefits = popup->Benefits()->Benefits();
    const auto art = VIPBenefits::BenefitIconArt();
    // The pictures are compared by position below, so the lines and the list of art must have the
    // same length and order.
    ASSERT_EQ(benefits.size(), art.size());
    for (std::size_t i = 0; i < benefits.size(); ++i) {
        SCOPED_TRACE(art[i]);
        GameObject* icon = benefits[i].Get()->Icon();
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->ActiveInHierarchy());
        const SpritePtr& sprite = icon->GetComponent<UI::Image>()->GetSprite();
        ASSERT_NE(sprite, nullptr) << "the benefit's picture is packaged";
        EXPECT_EQ(sprite->Name(), art[i]);
        EXPECT_FALSE(benefits[i].Get()->CheckMark()->ActiveSelf()) << "no check mark before VIP";
    }
    const struct {
        GameObject* chests;
        const char* art;
        std::size_t count;
    } cards[] = {{popup->YearlyChests(), "UI/PlatinumChest", 1}, {popup->MonthlyChests(), "UI/SilverChest", 2}};
    for (const auto& card : cards) {
        SCOPED_TRACE(card.art);
        ASSERT_NE(card.chests, nullptr);
        EXPECT_TRUE(card.chests->ActiveInHierarchy());
        // Counts each image below the container, so any further picture placed there, such as a
        // frame or a glow, would change the numbers 1 and 2.
        const auto images = card.chests->GetComponentsInChildren<UI::Image>();
        ASSERT_EQ(images.size(), card.count) << "one picture per chest the subscription brings";
        for (UI::Image* image : images) {
            ASSERT_NE(image->GetSprite(), nullptr);
            EXPECT_EQ(image->GetSprite()->Name(), card.art);
        }
    }
}

// Mended: a purchase waiting for approval left the popup locked for good,
// and the chests depended on the popup's own purchase answer.
TEST_F(VIPPopupTest, ADeferralUnlocksThePopupAndTheLaterApprovalGrantsTheChestsOnce) {
    VIPPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Has to come before the click: it sets how the next purchase ends, here without an approval
    // yet.
    Billing().ScriptNext(LocalStoreBilling::Outcome::Defer);
    Click(popup->SubscriptionsView()->MonthlyButton());
    Frames(30);
    EXPECT_TRUE(popup->Interactable()) << "waiting for approval: the popup opens up again";
    EXPECT_EQ(Chests(VIPGameManager::SilverChestCurrency), 0);
    // The popup is closed before the approval on purpose, so that the chests cannot depend on it
    // being there to hear the answer.
    popup->ForceClose();
    Frames(30);

    // True stands for approval; the chests and the subscription are expected only from this point
    // on.
    Billing().CompleteDeferred(true);
    Frames(30);
    Thank();
    EXPECT_EQ(Chests(VIPGameManager::SilverChestCurrency), 2) << "the approval brings the chests";
    EXPECT_TRUE(Subscriptions().IsSubscribed());
}

TEST_F(VIPPopupTest, AMissingProductLocksItsButtonAndOneTheStoreHasNoSubscriptionForIsNotBought) {
    // The catalogue sells the yearly subscription under a name the platform
    // store never reported, and has no monthly one.
    auto yearly = std::make_shared<Korv5StoreProduct>("hf.vip_yearly_unknown", Decimal::One, "$ 1.00");
    yearly->SetCategory(StoreProductCategory::VIP);
    // The view finds the product by this name, while the platform store is asked by the
    // identifier, which it does not know.
    yearly->SetGameProductName("vip_yearly");
    // Replaces the whole catalogue. The monthly product and the silver chest go too, which is why
    // the monthly button is locked and the worth is empty below.
    Store().SetCatalogue({yearly});
    // Checks the ground of the test: if the store did know a subscription for the identifier, the
    // click below would start a real purchase.
    ASSERT_EQ(Store().Subscriptions().GetSubscription(yearly->Identifier()), nullptr);
    VIPPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    VIPPopupSubscriptionsView* view = popup->SubscriptionsView();
    EXPECT_FALSE(view->MonthlyButton()->IsInteractable()) << "no monthly product";
    EXPECT_FALSE(view->MonthlyPriceText()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Text(view->MonthlyRewardText()), "At once: 2 Silver chests") << "the rewards still show";
    EXPECT_EQ(Text(view->MonthlyRewardValueText()), "") << "no chest product in this catalogue";
    // The product exists, so the button is live; that there is no subscription behind it shows
    // only on the click.
    ASSERT_TRUE(view->YearlyButton()->IsInteractable());

    Click(view->YearlyButton());
    Frames(10);
    EXPECT_TRUE(popup->Interactable()) << "nothing bought, nothing locked";
    EXPECT_FALSE(handler->IsPurchaseInFlight());
    // A sheet that was not created and one that is not open both give false here.
    EXPECT_EQ(Popup<PaymentSheetPopup>() && Popup<PaymentSheetPopup>()->IsOpen(), false);
}

TEST_F(VIPPopupTest, ALapsedSubscriptionIsToldOnceAfterThePopupAndTheChestPopupReturnsAfterIt) {
    // The platform store reports the monthly subscription running, then over.
    const std::string id = "com.harborfell.vip_monthly";
    // Stands in for the platform store, so that the test can choose the end date of the
    // subscription.
    Testing::SubscriptionBilling platform;
    const DateTime now = DateTime::UtcNow();
    // Two reports make the lapse: first a subscription with thirty days left, then the same one
    // ended yesterday. The check in between makes sure the first was taken in before the second
    // replaces it.
    platform.info[id] = BillingSubscriptionInfo{now + TimeSpan::FromDays(30), false, false};
    Store().Subscriptions().UpdateProduct(id, &platform);
    ASSERT_TRUE(Subscriptions().IsSubscribed());
    platform.info[id] = BillingSubscriptionInfo{now - TimeSpan::FromDays(1), false, true};
    Store().Subscriptions().UpdateProduct(id, &platform);
    ASSERT_TRUE(Subscriptions().ShouldShowSubscriptionEndedPopup());

    // Stands for the popup the player came from. It is recognised later by its pointer, so it must
    // be this very request that returns and not a copy.
    auto back = std::make_shared<GenericPopupRequest>("back_to_chest");
    back->SetTexts(Translation::Localization::Literal("chest"), nullptr).SetGreenOkButton();
    VIPPopup* popup = Open(back);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->NoVIPGroup()->ActiveSelf());
    // Closes as the player would, by the close button's handler. The order expected from here is
    // the notice first and the waiting popup after it.
    popup->OnCloseClicked();
    Frames(40);
    std::shared_ptr<GenericPopupRequest> notice;
    // More than one generic request may be open, so the notice is picked by its screen name and
    // not by its type.
    for (const auto& r : Manager().OpenedPopupRequests())
        if (auto g = std::dynamic_pointer_cast<GenericPopupRequest>(r); g && g->AnalyticsScreenName() == "vip_subscription_expired")
            notice = g;
    ASSERT_NE(notice, nullptr) << "the notice follows the popup";
    EXPECT_FALSE(notice->Dismissable());
    // The notice cannot be dismissed, so its button is the way on; pressing it also records that
    // the player has been told.
    notice->GreenButton()->Action()();
    Frames(40);
    EXPECT_TRUE(Subscriptions().SubscriptionEndedPopupShown());
    bool backShown = false;
    for (const auto& r : Manager().OpenedPopupRequests()) backShown |= r == back;
    EXPECT_TRUE(backShown) << "the popup that asked for VIP comes back";
    Manager().CloseAllPopups(true);
    Frames(40);

    // Opens and closes the popup a second time with the subscription still over. The record from
    // the first time must keep the notice away.
    popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->ForceClose();
    Frames(40);
    for (const auto& r : Manager().OpenedPopupRequests())
        if (auto g = std::dynamic_pointer_cast<GenericPopupRequest>(r)) {
            EXPECT_NE(g->AnalyticsScreenName(), "vip_subscription_expired") << "told once per lapse";
        }
}

// The pictures in docs/offers/, made on request (HF_OFFER_PICTURES names the
// folder), each language in a fresh scene.
// The VIP trial's announcements in the same host: the invitation over the
// session's store, its claim, its question mark, and the thanks at the end.
class VIPTrialPopupsTest : public VIPPopupTest {
protected:
    // The assets run on the session's routine runner, so they are made here, once the base fixture
    // has a session.
    VIPTrialPopupsTest() { assets = Testing::VIPTrialAssets(model->Game()->GameRoutineRunner()); }
    ~VIPTrialPopupsTest() override {
        // The event is released and the popups are destroyed while `event` and `assets` still
        // exist. The base destructor destroys popups again, by then with none of these left. A
        // test that sent no invitation has no event to release.
        if (event) event->Release();
        DestroyPopups();
    }
    // A three-day trial event running for a week, its invitation shown.
    VIPTrialEventStartAnnouncementPopup* Invite() {
        LiveOpsEventTiming timing;
        timing.id = 5501;
        // Starting a minute back and ending seven days after that start puts the current time well
        // inside the event, so it is running from its first state on.
        timing.startDateTime = AntiCheatDateTime::UtcNow() - TimeSpan::FromMinutes(1);
        timing.endDateTime = timing.startDateTime + TimeSpan::FromDays(7);
        timing.startAnnouncementAssetKey = Testing::VIPTrialStartAsset;
        timing.endAnnouncementAssetKey = Testing::VIPTrialEndAsset;
        event = std::make_shared<VIPTrialLiveOpsEvent>(
            timing, LiveOpsEventServices{assets.get(), &Manager(), &model->Game()->GameRoutineRunner(), nullptr}, VIP(),
            3);
        // The invitation is not requested by the test: the event shows it itself once its states
        // run, within the frames below.
        event->StartStateRoutine();
        Frames(30);
        return Shown<VIPTrialEventStartAnnouncementPopup>();
    }
    template <typename P>
    P* Shown() {
        // `Popup` may still find a popup after it was closed. Asking `IsOpen` as well lets the
        // tests read a null as "not on screen".
        P* popup = Popup<P>();
        return popup && popup->IsOpen() ? popup : nullptr;
    }
    std::unique_ptr<RequestableAssets> assets;
    std::shared_ptr<VIPTrialLiveOpsEvent> event;
};

TEST_F(VIPTrialPopupsTest, TheInvitationShowsBothSubscriptionsAndItsClaimStartsTheTrialOnce) {
    VIPTrialEventStartAnnouncementPopup* popup = Invite();
    ASSERT_NE(popup, nullptr) << "the shop registers the trial's invitation";
    auto* view = popup->SubscriptionsView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Text(view->YearlyRewardText()), "Yearly: 1 Platinum chest at once");
    EXPECT_EQ(Text(view->MonthlyRewardText()), "Monthly: 2 Silver chests at once");
    const auto monthly = view->MonthlySubscriptionStoreProduct();
    ASSERT_NE(monthly, nullptr);
    // Only the price is looked for within the text, so the wording around it may change.
    EXPECT_NE(Text(view->MonthlyPriceText()).find(monthly->FormattedPrice()), std::string::npos);
    for (const auto& b : popup->Benefits()->Benefits()) EXPECT_FALSE(b.Get()->CheckMark()->ActiveSelf());
    EXPECT_TRUE(popup->ClaimButton()->IsInteractable());
    EXPECT_FALSE(popup->GetParts().closeButton->ActiveSelf()) << "only the claim leads out";
    // The invitation holds the frame limiter while it is open, and must let go of it once the
    // claim closes it.
    EXPECT_TRUE(limiter->IsHeldBy(popup));

    // One click has three effects, checked in turn: the event is marked claimed, the trial runs
    // and the invitation closes.
    Click(popup->ClaimButton());
    Frames(30);
    EXPECT_TRUE(event->HasBeenClaimed());
    EXPECT_TRUE(VIP().IsTrialActive());
    EXPECT_EQ(Shown<VIPTrialEventStartAnnouncementPopup>(), nullptr) << "the claim closes the invitation";
    // The pointer serves only to name the holder here; the popup has already closed.
    EXPECT_FALSE(limiter->IsHeldBy(popup));

    // Asked for again (the HUD's button): claimed, so only the close leads out.
    ASSERT_TRUE(event->TryShowStartAnnouncementPopup(nullptr));
    Frames(30);
    popup = Shown<VIPTrialEventStartAnnouncementPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->ClaimButton()->IsInteractable());
    EXPECT_EQ(Text(Kit::ButtonLabel(popup->ClaimButton())), "VIP status claimed");
    EXPECT_TRUE(popup->GetParts().closeButton->ActiveSelf());
    for (const auto& b : popup->Benefits()->Benefits()) EXPECT_TRUE(b.Get()->CheckMark()->ActiveSelf());
    // The end date is kept before the second claim: a trial started over would push it back.
    const DateTime end = VIP().TrialExpirationDate();
    // Calls the handler directly, past the button that is no longer interactable, so the event
    // itself has to turn the claim down.
    popup->OnClaimClicked();
    EXPECT_EQ(VIP().TrialExpirationDate(), end) << "a second claim changes nothing";
}

TEST_F(VIPTrialPopupsTest, TheQuestionMarkLeadsToTheVIPPopupAndTheInvitationReturnsAfterIt) {
    VIPTrialEventStartAnnouncementPopup* popup = Invite();
    ASSERT_NE(popup, nullptr);
    // Leaves the invitation without claiming it: it makes way for the VIP popup and stays due,
    // which is why it is expected back after the close.
    Click(popup->QuestionMarkButton());
    Frames(30);
    VIPPopup* vip = Shown<VIPPopup>();
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(Shown<VIPTrialEventStartAnnouncementPopup>(), nullptr);
    EXPECT_FALSE(event->HasBeenClaimed());
    vip->OnCloseClicked();
    Frames(40);
    EXPECT_NE(Shown<VIPTrialEventStartAnnouncementPopup>(), nullptr) << "not claimed yet: the invitation again";
}

TEST_F(VIPTrialPopupsTest, TheThanksNamesTheTrialAndContinueLeadsToTheVIPPopup) {
    // The title takes the place of `{0}`: "Your VIP trial" put into "{0} is over." gives the text
    // expected below.
    AssetManifest manifest = AssetManifest::ParseFromJson(
        R"({"Texts":{"Title":{"Text":"Your VIP trial"},"Description":{"Text":"{0} is over."}},"Images":{}})");
    auto asset = std::make_shared<LoadedAsset>(std::move(manifest), LoadedAsset::ImageMap());
    int closed = 0;
    // The request is made without an event; the callback takes its place and counts how often the
    // end of the thanks is reported.
    Manager().RequestSinglePopup(std::make_shared<VIPTrialEventEndAnnouncementPopupRequest>(asset, [&] { ++closed; }));
    Frames(30);
    auto* thanks = Shown<VIPTrialEventEndAnnouncementPopup>();
    ASSERT_NE(thanks, nullptr);
    EXPECT_EQ(Text(thanks->GetParts().descriptionText), "Your VIP trial is over.");
    Click(thanks->ContinueButton());
    Frames(40);
    EXPECT_EQ(Shown<VIPTrialEventEndAnnouncementPopup>(), nullptr);
    EXPECT_EQ(closed, 1) << "the event hears its thanks was seen";
    EXPECT_NE(Shown<VIPPopup>(), nullptr);
}

// The shipped texts in the test's language while the test runs; English after.
struct ShippedLanguage {
    // Sets the language for as long as the object lives. As a member of a fixture it is built
    // after the session and before the test body, so popups opened in the test read their texts in
    // that language.
    explicit ShippedLanguage(const char* language) { Testing::UseShippedLocalization(language); }
    ~ShippedLanguage() { Testing::UseShippedLocalization(); }
};

// Each text whole at its shown size, and the yearly card first in the
// reading order: right of the monthly one right to left.
void ExpectWholeAndYearlyFirst(std::initializer_list<const KorvText*> texts, const VIPSubscriptionsView& view,
                               bool rightToLeft) {
    // Measured at the size the text really came out at, so a text that was shrunk to fit passes
    // and one that is still cut off fails.
    for (const KorvText* text : texts)
        EXPECT_TRUE(Kit::TextFits(*text, text->ActualFontSize())) << "\"" << text->GetText() << "\"";
    // The left edges of the two prices stand for their cards: a larger x for the yearly one means
    // that its card is on the right.
    const float yearly = Testing::ScreenRectOf(view.YearlyPriceText()).x;
    const float monthly = Testing::ScreenRectOf(view.MonthlyPriceText()).x;
    EXPECT_EQ(yearly > monthly, rightToLeft) << "the yearly card comes first in the reading order";
}

// The invitation as a player reads it in a language of each kind: "Ends in"
// and its countdown one line (not two texts at fixed spots), every text whole
// at its shown size, and right to left the words before the countdown and the
// yearly card first, on the right.
class VIPTrialInvitationLanguagesTest : public VIPTrialPopupsTest, public ::testing::WithParamInterface<const char*> {
protected:
    ShippedLanguage language{GetParam()};
};

TEST_P(VIPTrialInvitationLanguagesTest, TheCountdownReadsAsOneLineAfterItsWords) {
    const bool rightToLeft = std::string(GetParam()) == "Arabic";
    VIPTrialEventStartAnnouncementPopup* popup = Invite();
    ASSERT_NE(popup, nullptr);
    Frames(5);
    const KorvText* prefix = popup->GetParts().timerPrefixText;
    const KorvText* timer = popup->GetParts().timerText;
    ASSERT_FALSE(prefix->GetText().empty());
    ASSERT_FALSE(timer->GetText().empty());
    // Measured on the drawn glyphs and not on the text boxes, so empty space inside a box neither
    // hides an overlap nor counts as a gap.
    const RectF words = Testing::InkRect(*prefix), countdown = Testing::InkRect(*timer);
    // `first` is the left one on screen, whatever the reading order. In Arabic the words are read
    // first and stand on the right, so the countdown takes the left place.
    const RectF& first = rightToLeft ? countdown : words;
    const RectF& second = rightToLeft ? words : countdown;
    // If the left text ends at 120 and the right one starts at 128, the gap is 8 and passes. A
    // start at 117 gives -3, an overlap; one at 145 gives 25, too far apart for one line.
    const float gap = second.x - first.XMax();
    EXPECT_GE(gap, 0.0f) << "\"" << prefix->GetText() << "\" and \"" << timer->GetText() << "\" overlap";
    EXPECT_LE(gap, 20.0f) << "\"" << prefix->GetText() << "\" stands apart from \"" << timer->GetText() << "\"";
    // Compares the middles and not the edges, since words and digits differ in height.
    EXPECT_NEAR(words.y + words.height / 2, countdown.y + countdown.height / 2, 2.0f) << "one line";
    const RectF window = Testing::ScreenRectOf(UI::RectTransform::Of(popup->GetParts().window));
    // The middle of the whole line, from the start of the left text to the end of the right one,
    // so neither text needs to be centred by itself.
    EXPECT_NEAR((first.x + second.XMax()) / 2, window.x + window.width / 2, 2.0f) << "the line is centred";

    const auto* view = popup->SubscriptionsView();
    ExpectWholeAndYearlyFirst({prefix, timer, view->YearlyPriceText(), view->YearlyRewardText(),
                               view->MonthlyPriceText(), view->MonthlyRewardText()},
                              *view, rightToLeft);
}

// Each language runs as a test of its own with a fresh fixture, so no popup or text carries over
// from one to the next.
INSTANTIATE_TEST_SUITE_P(Languages, VIPTrialInvitationLanguagesTest, ::testing::Values("English", "German", "Arabic"));

class VIPTrialPicturesTest : public VIPTrialPopupsTest, public ::testing::WithParamInterface<const char*> {};

// With the shipped packages' texts in the picture's language.
TEST_P(VIPTrialPicturesTest, TheInvitationAndTheThanks) {
    const char* folder = Testing::OfferPictureScope::Folder();
    // An ordinary run skips here, before any picture scope is made.
    if (!folder) GTEST_SKIP() << "pictures only on request";
    Testing::OfferPictureScope pictures(folder, GetParam());
    const char* source = std::getenv("HF_SOURCE_DIR");
    if (!source) GTEST_SKIP() << "the shipped packages are found through HF_SOURCE_DIR";
    const std::string data = std::string(source) + "/data";
    // Any language other than German and Arabic falls to "en", so a further one in the list below
    // needs its code added here.
    const std::string iso = std::string(GetParam()) == "German" ? "de" : std::string(GetParam()) == "Arabic" ? "ar" : "en";
    // Replaces the assets the fixture made. It has to happen before `Invite`, which hands the
    // event a plain pointer to them.
    assets = Testing::VIPTrialAssets(model->Game()->GameRoutineRunner(), data, iso);
    ASSERT_NE(Invite(), nullptr);
    Frames(40);
    EXPECT_NE(SavePicture(pictures.Name("offers-vip-trial")), nullptr);
    // Claims through the event instead of the button, then clears the screen, so that the second
    // picture holds the thanks alone.
    event->ClaimTrial();
    Manager().CloseAllPopups(true);
    Frames(30);
    auto texts = Testing::ShippedVIPTrialTexts(data, Testing::VIPTrialEndAsset, iso);
    AssetManifest manifest = AssetManifest::ParseFromJson(Testing::ManifestJson(texts, {}));
    // The thanks is requested directly and without a callback; nothing waits for it to close here.
    Manager().RequestSinglePopup(std::make_shared<VIPTrialEventEndAnnouncementPopupRequest>(
        std::make_shared<LoadedAsset>(std::move(manifest), LoadedAsset::ImageMap()), nullptr));
    Frames(40);
    ASSERT_NE(Shown<VIPTrialEventEndAnnouncementPopup>(), nullptr);
    EXPECT_NE(SavePicture(pictures.Name("offers-vip-trial-end")), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Languages, VIPTrialPicturesTest, ::testing::Values("English", "German", "Arabic"));

// The popup's cards in a language of each kind: every text whole at its shown
// size, and right to left the yearly card first, on the right, as the
// benefits mirror above it.
class VIPPopupLanguagesTest : public VIPPopupTest, public ::testing::WithParamInterface<const char*> {
protected:
    ShippedLanguage language{GetParam()};
};

TEST_P(VIPPopupLanguagesTest, TheCardsReadInTheLanguagesOrderAndTheirTextsFit) {
    const bool rightToLeft = std::string(GetParam()) == "Arabic";
    VIPPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    auto* view = popup->SubscriptionsView();
    ASSERT_NE(view, nullptr);
    // Covers the worth of each reward as well, which the invitation's check leaves out.
    ExpectWholeAndYearlyFirst({view->YearlyPriceText(), view->YearlyRewardText(), view->YearlyRewardValueText(),
                               view->MonthlyPriceText(), view->MonthlyRewardText(), view->MonthlyRewardValueText()},
                              *view, rightToLeft);
}

INSTANTIATE_TEST_SUITE_P(Languages, VIPPopupLanguagesTest, ::testing::Values("English", "German", "Arabic"));

class VIPPopupPicturesTest : public VIPPopupTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(VIPPopupPicturesTest, ThePopup) {
    const char* folder = Testing::OfferPictureScope::Folder();
    if (!folder) GTEST_SKIP() << "pictures only on request";
    Testing::OfferPictureScope pictures(folder, GetParam());
    ASSERT_NE(Open(), nullptr);
    // Runs on after the popup is open, so that the picture is taken later than its opening.
    Frames(40);
    EXPECT_NE(SavePicture(pictures.Name("offers-vip")), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Languages, VIPPopupPicturesTest, ::testing::Values("English", "German", "Arabic"));

}  // namespace
}  // namespace Korv
