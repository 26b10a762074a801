/*
 * Runs the VIP screen from its construction to the popup that may follow it. Create builds both
 * the purchase cards and the subscriber's group, Initialize fetches the services, and Open picks
 * texts, backdrop and group from the current state. A click on a card goes through Buy, which
 * locks the popup until the purchase handler answers or the store reports the purchase as
 * deferred. Closing hides the backdrop and queues the follow-up popup if the request carries one.
 */
#include "shop/VIPPopup.h"

#include "content/assets/ArtLibrary.h"
#include "content/localization/Localization.h"
#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/NativeBindings.h"
#include "shop/IChestIAPNames.h"
#include "shop/PurchaseHandler.h"
#include "shop/VIPBenefits.h"
#include "shop/VIPPopupRequest.h"
#include "shop/VIPSequenceManager.h"
#include "shop/VIPSubscriptionManager.h"
#include "shop/VIPSubscriptionsView.h"
#include "shop/types/Korv5StoreProduct.h"
#include "shop/types/VIPGameManager.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/RightToLeftMirror.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupViewModel.h"

namespace Korv {

using Translation::Localization;

namespace {
constexpr const char* GameName = "Harborfell 5";
}  // namespace

// The follow-up request is only stored here; VIPPopup::Closed queues it.
VIPPopupRequest::VIPPopupRequest(bool firstInQueue, bool enqueue, PopupRequestPtr openAfterVipClosedRequest)
    : PopupRequest(typeid(VIPPopup), enqueue, true, false, firstInQueue, true, HUDRegionType::All),
      _openAfterVipClosedRequest(std::move(openAfterVipClosedRequest)) {}

// Without a view model the service pointers stay null, which the other methods check for before
// using them.
void VIPPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    IAPPopup::Initialize(model, popupViewModel);
    if (!popupViewModel) return;
    // The purchase handler's own store comes first, so the cards and the deferral listener use the
    // store that purchases go through. The view model's store is the fallback.
    _store = _purchaseHandler ? _purchaseHandler->Store() : nullptr;
    if (!_store) _store = popupViewModel->Get<IAPStore>();
    _subscriptionManager = popupViewModel->Get<VIPSubscriptionManager>();
    _vipGameManager = popupViewModel->Get<VIPGameManager>();
    _sequenceManager = popupViewModel->GetVIPSequenceManager();
    _popupManager = popupViewModel->Get<PopupManager>();
    if (VIPPopupSubscriptionsView* view = _subscriptionsView.Get())
        view->Initialize(_store, popupViewModel->Get<IChestIAPNames>());
}

// Subscribed and VIP are separate questions. A player who is VIP without a subscription, as in a
// trial, gets the active title and the check marks but still sees the purchase cards.
void VIPPopup::Open(const PopupRequestPtr& request) {
    IAPPopup::Open(request);
    const bool subscribed = _subscriptionManager && _subscriptionManager->IsSubscribed();
    const bool vip = _vipGameManager && _vipGameManager->IsVIP();
    if (_sequenceManager) {
        // Subscribers get the plain background; the others get the celebration's scene.
        if (subscribed) {
            _sequenceManager->ShowBackground(this);
        } else {
            // The celebration's scene stands still at its first frame.
            _sequenceManager->ShowSequence(this);
            _sequenceManager->ResetAnimation();
        }
    }
    if (KorvText* title = _title.Get())
        title->SetLocalizedString(Localization::Format(
            Localization::Key(vip ? "vip_active_format" : "vip_inactive_format"), {Localization::Literal(GameName)}));
    if (KorvText* subtitle = _subtitle.Get())
        subtitle->SetLocalizedString(Localization::Key(vip ? "vip_benefits" : "subscribe_for_benefits"));
    // Both groups take the same place in the window, so exactly one of them may be active.
    if (GameObject* g = _vipGroup.Get()) g->SetActive(subscribed);
    if (GameObject* g = _noVipGroup.Get()) g->SetActive(!subscribed);
    if (GameObject* g = _benefitsGroup.Get()) g->SetActive(true);
    if (GameObject* g = _autoRenewal.Get()) g->SetActive(true);
    if (!subscribed) {
        // The cards are refreshed at each opening without a subscription, so they follow what the
        // store offers by then.
        if (VIPPopupSubscriptionsView* view = _subscriptionsView.Get()) view->Show();
        if (_subscriptionManager && _subscriptionManager->ShouldShowSubscriptionEndedPopup()) RequestEndedNotice();
    }
    // The marks follow VIP, not the subscription, so they agree with the title above.
    if (VIPBenefits* benefits = _benefits.Get()) benefits->Initialize(vip);
}

// Queues the notice of a lapsed subscription. The caller must have checked that the subscription
// manager exists, since it is used here without a test.
void VIPPopup::RequestEndedNotice() {
    if (!_popupManager) return;
    // The button's callback captures this local pointer instead of the popup, so it still works
    // when the popup is gone by the time the player answers.
    VIPSubscriptionManager* manager = _subscriptionManager;
    auto notice = GenericPopupRequest::Create("vip_subscription_expired", false);
    // The notice counts as shown once the OK button is pressed, not when it is queued.
    notice->SetDismissable(false);
    notice->SetTexts(Localization::Key("subscription_expired_title"),
                     Localization::Format(Localization::Key("subscription_expired_body"),
                                          {Localization::Literal(GameName),
                                           Localization::LongDateTime(manager->LatestSubscriptionEndTime().ToLocalTime())}));
    notice->SetGreenOkButton([manager] { manager->HasShownSubscriptionEndedPopup(); });
    // Joins the sequence of this popup's request, or passes none if there is no request.
    _popupManager->RequestInSequence(Request() ? Request()->ParentPopupSequence() : nullptr, notice);
}

// The view may have no product for the card; Buy ignores a null one.
void VIPPopup::OnYearlySubscriptionClicked() {
    if (VIPPopupSubscriptionsView* view = _subscriptionsView.Get())
        Buy(view->YearlySubscriptionStoreProduct(), VIPSubscriptionType::VIPYearly);
}

void VIPPopup::OnMonthlySubscriptionClicked() {
    if (VIPPopupSubscriptionsView* view = _subscriptionsView.Get())
        Buy(view->MonthlySubscriptionStoreProduct(), VIPSubscriptionType::VIPMonthly);
}

// Starts one purchase at a time. The popup is locked first, then the product and the deferral
// listener are set, and the handler is called last, so that even an immediate answer finds
// everything in place for unlocking.
void VIPPopup::Buy(const IAPStore::ProductPtr& product, VIPSubscriptionType) {
    // A second click during a purchase ends here, because the popup is no longer interactable.
    if (!IsOpen() || !Interactable() || !product || !_store || !_purchaseHandler) return;
    // A product the store doesn't know as a subscription is logged and dropped before anything is
    // locked, so nothing needs undoing.
    if (!_store->Subscriptions().GetSubscription(product->Identifier())) {
        Log::Error("Subscription '" + product->Identifier() + "' does not exist!");
        return;
    }
    SetInteractable(false);
    _buying = product;
    // The answer may come after the popup was destroyed, so the callbacks hold it weakly.
    WeakRef<VIPPopup> self(this);
    // Serves both callbacks of the handler as well as the deferral. Clearing _buying makes it work
    // once per purchase: a late second answer finds null and returns. The cards are refreshed only
    // while the popup is open and they are the visible group.
    const auto unlock = [self] {
        VIPPopup* popup = self.Get();
        if (!popup || popup->_buying == nullptr) return;
        popup->_buying = nullptr;
        popup->_deferred = {};
        popup->SetInteractable(true);
        // A subscription with no product keeps its button locked.
        if (VIPPopupSubscriptionsView* view = popup->_subscriptionsView.Get(); view && popup->IsOpen())
            if (GameObject* g = popup->_noVipGroup.Get(); g && g->ActiveSelf()) view->Show();
    };
    // A purchase waiting for approval leaves the handler without an answer:
    // the popup opens up again, and the chests come with the approval
    // itself (the subscription rewarder follows the store's report).
    _deferred = _store->PurchaseDeferredEvent.Subscribe([self, unlock](const IAPStore::ProductPtr& p) {
        // Deferrals of other products are ignored, so they can't unlock a purchase that is still
        // running.
        if (VIPPopup* popup = self.Get(); popup && p == popup->_buying) unlock();
    });
    // The chests are not granted here: the rewarder grants them once per
    // transaction from the store's report, in the save before confirmation.
    _purchaseHandler->InitiatePurchase(product, unlock, unlock);
}

void VIPPopup::OnMySubscriptionClicked() { NativeBindings::Instance().OpenSubscriptions(); }

// Hides both backdrops, since the popup doesn't record which one Open chose. It passes itself, as
// it did when showing them.
void VIPPopup::HideBackdrop() {
    if (!_sequenceManager) return;
    _sequenceManager->HideBackground(this);
    _sequenceManager->HideSequence(this);
}

void VIPPopup::Close(bool instant) {
    HideBackdrop();
    IAPPopup::Close(instant);
}

// The deferral listener goes first. The follow-up then joins this popup's sequence before the base
// class finishes the closing.
void VIPPopup::Closed() {
    _deferred = {};
    if (auto request = GetRequest<VIPPopupRequest>(); request && request->OpenAfterVIPClosedRequest() && _popupManager)
        _popupManager->RequestInSequence(request->ParentPopupSequence(), request->OpenAfterVIPClosedRequest());
    IAPPopup::Closed();
}

// Covers a popup destroyed without Close, which would otherwise leave its backdrop showing.
void VIPPopup::OnDestroy() {
    HideBackdrop();
    IAPPopup::OnDestroy();
}

// Builds the whole popup under an inactive root, which stays inactive here. Initialize must still
// supply the services before the popup can sell anything.
VIPPopup* VIPPopup::Create(GameObject* parent) {
    GameObject* root = Kit::Node("VIPPopup", parent, {0, 0});
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<VIPPopup>();
    KorvText* title = nullptr;
    KorvText* subtitle = nullptr;
    // The window hands back its title and subtitle through the last two arguments; Open fills in
    // their texts.
    GameObject* window = Kit::Window(root, popup, {760, 560}, BannerGradientType::Yellow, &title, &subtitle);
    popup->_title = title;
    popup->_subtitle = subtitle;

    GameObject* benefitsGroup = Kit::Node("Benefits", window, {680, 150}, {0, 120});
    popup->_benefits = VIPBenefits::Create(benefitsGroup, {660, 150}, {0, 0});
    popup->_benefitsGroup = benefitsGroup;

    // Holds two cards 350 wide at x = -178 and 178. They span -353 to -3 and 3 to 353, which
    // leaves a gap of 6 and fits the width of 740.
    GameObject* noVip = Kit::Node("NoVIP", window, {740, 240}, {0, -82});
    auto* view = noVip->AddComponent<VIPPopupSubscriptionsView>();
    struct Card {
        KorvText* price;
        KorvText* reward;
        KorvText* value;
        KorvButton* buy;
        GameObject* chests;
    };
    // Each card shows the chests its subscription brings, left of their texts.
    const ArtLibrary art(ArtLibrary::DefaultDir());
    // Builds one card and returns the parts that the view and the popup need later. The price and
    // reward texts are created empty and get their content through the view.
    const auto card = [&](const char* name, float x, FrameGradientType frameType, const char* chestArt, int chests) {
        GameObject* frame = Kit::Frame(noVip, name, {350, 236}, {x, 0}, frameType)->GetGameObject();
        Card c{};
        c.price = Kit::Text(frame, "Price", {330, 44}, {0, 88}, TextStyleType::NavyDarkDefault, FontSize::Size40);
        GameObject* chestsNode = Kit::Node("Chests", frame, {110, 100}, {-112, 14});
        c.chests = chestsNode;
        for (int i = 0; i < chests; ++i) {
            // A single chest is 100 wide and centered. Two are 78 wide and overlap diagonally: the
            // first sits at (-17, 6.8), the second at (17, -6.8).
            const float size = chests > 1 ? 78.0f : 100.0f;
            const float offset = chests > 1 ? (static_cast<float>(i) - 0.5f) * 34.0f : 0.0f;
            Kit::Icon(chestsNode, "Chest" + std::to_string(i + 1), {size, size}, {offset, -offset * 0.4f},
                      art.Get(chestArt))
                ->SetPreserveAspect(true);
        }
        c.reward = Kit::Text(frame, "Reward", {220, 70}, {54, 34}, TextStyleType::NavyDarkDefault, FontSize::Size30);
        c.value = Kit::Text(frame, "RewardValue", {220, 36}, {54, -18}, TextStyleType::BlueDarkDefault, FontSize::Size30);
        c.buy = Kit::Button(frame, "BuyButton", {240, 64}, {0, -76}, ButtonStyleType::ShopGreenIAP,
                            Localization::Key("subscribe_button"));
        // Runs after all parts of the card exist, since it works on the children present at the
        // call.
        RightToLeftMirror::OfChildren(frame);
        return c;
    };
    const Card yearly = card("Yearly", -178, FrameGradientType::ChestInfoVIP, "UI/PlatinumChest", 1);
    const Card monthly = card("Monthly", 178, FrameGradientType::ChestInfoGold, "UI/SilverChest", 2);
    // The yearly card comes first in the reading order, as the benefits do.
    RightToLeftMirror::OfChildren(noVip);
    // The yearly parts come before the monthly ones in both calls. The types are the same, so the
    // compiler wouldn't notice a swap.
    view->SetTexts(yearly.price, yearly.reward, monthly.price, monthly.reward);
    view->SetPurchaseParts(yearly.buy, monthly.buy, yearly.value, monthly.value);
    yearly.buy->OnClick.Add([popup] { popup->OnYearlySubscriptionClicked(); }, popup);
    monthly.buy->OnClick.Add([popup] { popup->OnMonthlySubscriptionClicked(); }, popup);
    popup->_yearlyChests = yearly.chests;
    popup->_monthlyChests = monthly.chests;
    popup->_noVipGroup = noVip;
    popup->_subscriptionsView = view;

    // Same size and place as the purchase cards, which it replaces for subscribers.
    GameObject* vip = Kit::Node("VIP", window, {740, 240}, {0, -82});
    KorvButton* mine = Kit::Button(vip, "MySubscriptionButton", {340, 76}, {0, 0}, ButtonStyleType::ShopPurple,
                                   Localization::Key("vip_my_subscription"));
    mine->OnClick.Add([popup] { popup->OnMySubscriptionClicked(); }, popup);
    popup->_mySubscription = mine;
    popup->_vipGroup = vip;

    // A child of the window rather than of either group, so switching the groups doesn't hide it.
    popup->_autoRenewal = Kit::Text(window, "AutoRenewalNotice", {700, 50}, {0, -238}, TextStyleType::BlueDarkDefault,
                                    FontSize::Size22, UI::TextAnchor::MiddleCenter,
                                    Localization::Key("vip_auto_renewal_notice"))
                              ->GetGameObject();
    popup->SetButtons({yearly.buy, monthly.buy, mine});
    return popup;
}

}  // namespace Korv
