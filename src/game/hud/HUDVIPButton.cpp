/*
 * Drives the VIP button from the trial event, the player's VIP state and the store subscription.
 * Initialize subscribes to all three, and most of their events end in UpdateVisuals, which works
 * out the look from current state and not from the event's argument. SetLiveOpsEvent swaps the
 * tracked trial together with its timing listener. Being on screen is settled in two places: a
 * hide request held with the region updater, and UpdateVisibility, which also asks for the popup.
 */
#include "game/hud/HUDVIPButton.h"

#include "content/FeatureFlagProperties.h"
#include "content/localization/Localization.h"
#include "engine/GameObject.h"
#include "game/constants/KorvGameConstants.h"
#include "liveops/LiveOpsEventQuery.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "platform/NativeBindings.h"
#include "shop/VIPPopupRequest.h"
#include "shop/VIPSubscriptionManager.h"
#include "shop/types/Subscriptions.h"
#include "shop/types/VIPGameManager.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/HUDRegionUpdater.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/DateTimeTimerView.h"

namespace Korv {

using Translation::Localization;

void HUDVIPButton::SetParts(const Parts& parts) {
    _parts = parts;
    // The code below reaches the scene objects through these weak references and tests each for
    // null. From _parts itself it reads only the warning sprite.
    _eventRoot = parts.eventRoot;
    _normalRoot = parts.normalRoot;
    _actionRequiredBadge = parts.actionRequiredBadge;
    _eventTimerView = parts.eventTimerView;
}

void HUDVIPButton::Initialize(VIPSubscriptionManager* vipSubscriptionManager, VIPGameManager* vipGameManager,
                              PopupManager* popupManager, const FeatureFlagProperties* featureFlagProperties,
                              LiveOpsEventQueryManager* liveOpsEventQueryManager, HUDRegionUpdater* hudRegionUpdater) {
    Unsubscribe();
    _vipSubscriptionManager = vipSubscriptionManager;
    _vipGameManager = vipGameManager;
    _popupManager = popupManager;
    _hudRegionUpdater = hudRegionUpdater;

    // Checked once: only a trial event brings the button back.
    const bool switchedOff = !featureFlagProperties || !featureFlagProperties->VIPEnabled();
    // A missing manager makes this false, so the button stays. It also lets the next condition use
    // _vipGameManager without a test of its own.
    const bool neverVIP = _vipGameManager && !_vipGameManager->IsVIP() && _vipSubscriptionManager &&
                          !_vipSubscriptionManager->HasBeenSubscribed();
    // The limit itself still counts as inside: 7.0 days after the trial the button stays, at 7.5
    // it is hidden. The member's address identifies the request, so the same address must be used
    // to withdraw it.
    if (switchedOff && neverVIP && _vipGameManager->DaysSinceTrialExpired() > ButtonDaysActiveAfterTrial &&
        _hudRegionUpdater)
        _hudRegionUpdater->RequestHide(&_hideVIPButtonRequest, HUDRegionType::VIPButton, false);

    if (liveOpsEventQueryManager) {
        _vipTrialEventQuery = &liveOpsEventQueryManager->GetQuery(LiveOpsEventType::VIPTrial);
        _activeChanged = _vipTrialEventQuery->ActiveEventChangedEvent.Subscribe([this](const LiveOpsEventPtr& e) {
            SetLiveOpsEvent(e);
            UpdateVisuals();
        });
        // Takes over a trial that is already running. It has to come after the hide request above,
        // which SetLiveOpsEvent then withdraws.
        SetLiveOpsEvent(_vipTrialEventQuery->ActiveEvent());
    }
    if (_vipGameManager) _isVIPChanged = _vipGameManager->IsVIPChangedEvent.Subscribe([this](bool) { UpdateVisuals(); });
    if (_vipSubscriptionManager) {
        _subscriptionChanged = _vipSubscriptionManager->VIPSubscriptionChangedEvent.Subscribe([this] { UpdateVisuals(); });
        _endedPopupShown =
            _vipSubscriptionManager->SubscriptionEndedPopupShownChangedEvent.Subscribe([this] { UpdateVisuals(); });
        _onHold = _vipSubscriptionManager->SubscriptionOnHoldEvent.Subscribe(
            [this](IAPSubscription& subscription) { OnSubscriptionOnHold(subscription); });
    }
    UpdateVisuals();
    UpdateVisibility(false);
}

void HUDVIPButton::SetLiveOpsEvent(const LiveOpsEventPtr& vipTrialLiveOpsEvent) {
    // The old event's listener goes first. With a null event nothing replaces it, and the hide
    // request is not made again when a trial ends; only Initialize makes it.
    _timingChanged.Reset();
    _trackedEvent = vipTrialLiveOpsEvent;
    if (!_trackedEvent) return;
    _timingChanged = _trackedEvent->TimingChangedEvent.Subscribe([this](LiveOpsEvent*) { UpdateVisuals(); });
    // A running trial always brings the button back.
    if (_hudRegionUpdater) _hudRegionUpdater->RequestShow(&_hideVIPButtonRequest);
}

void HUDVIPButton::UpdateVisuals() {
    const bool event = _trackedEvent != nullptr;
    if (GameObject* root = _eventRoot.Get()) root->SetActive(event);
    if (GameObject* root = _normalRoot.Get()) root->SetActive(!event);
    if (DateTimeTimerView* timer = _eventTimerView.Get()) {
        // The end time is read afresh at each call, which is why a timing change leads here: a
        // trial whose end moves gets its countdown started again with the new end.
        if (event)
            timer->StartTimer(_trackedEvent->EndDateTime(), true);
        else
            timer->StopTimer();
    }
    if (GameObject* badge = _actionRequiredBadge.Get()) {
        // The store's subscriptions report no grace period, so only an
        // ended subscription whose popup is still to come asks.
        const VIPSubscriptionManager* s = _vipSubscriptionManager;
        badge->SetActive(s && !s->IsSubscribed() && s->SubscriptionHasEnded() && !s->SubscriptionEndedPopupShown());
    }
}

bool HUDVIPButton::ShowsEventLook() const {
    // Answers from the scene object, not from _trackedEvent, so it tells what is switched on now;
    // without a root it is false.
    GameObject* root = _eventRoot.Get();
    return root && root->ActiveSelf();
}

bool HUDVIPButton::ActionRequiredBadgeShown() const {
    GameObject* badge = _actionRequiredBadge.Get();
    return badge && badge->ActiveSelf();
}

void HUDVIPButton::UpdateVisibility(bool fastDisappear) {
    // The request is built only for the question. Its arguments match those in OnClicked, so the
    // test concerns the same popup that a tap opens.
    SetVisibility(RegionShowing() && HasPopup(VIPPopupRequest(false, true, nullptr)), fastDisappear);
}

void HUDVIPButton::OnClicked() {
    const bool subscribed = _vipGameManager && _vipGameManager->IsSubscribed();
    // Only a player who isn't subscribed is offered the trial. When the announcement doesn't open,
    // the tap falls through to the VIP popup. Without a game manager the player counts as not
    // subscribed.
    if (!subscribed && _trackedEvent && _trackedEvent->TryShowStartAnnouncementPopup(nullptr)) return;
    if (_popupManager) _popupManager->RequestSinglePopup(std::make_shared<VIPPopupRequest>(false, true, nullptr));
}

void HUDVIPButton::OnSubscriptionOnHold(IAPSubscription& subscription) {
    if (!_popupManager) return;
    auto request = GenericPopupRequest::Create(OnHoldScreenName, false);
    // Copied out because the green button's callback runs after this handler has returned, when
    // the subscription reference may no longer hold.
    const std::string iapId = subscription.IAPId();
    request->SetDismissable(false)
        .SetTexts(Localization::Key("subscription_on_hold_title"),
                  Localization::Format(Localization::Key("subscription_on_hold_body"),
                                       {Localization::Literal(KorvGameConstants::CurrentStoreName)}))
        .SetIcon(_parts.warningPopupSprite, nullptr, true, false)
        .SetRedButton(Localization::Key("ignore"))
        .SetGreenButton(Localization::Format(Localization::Key("goto_x"), {Localization::Key("settings_title")}), nullptr,
                        [iapId] { NativeBindings::Instance().OpenSubscription(KorvGameConstants::AppID, iapId); });
    _popupManager->RequestSinglePopup(request);
}

void HUDVIPButton::Unsubscribe() {
    // Shared by Initialize and OnDestroy. Without it a second Initialize with a null manager would
    // keep listening to the old one.
    _activeChanged.Reset();
    _timingChanged.Reset();
    _isVIPChanged.Reset();
    _subscriptionChanged.Reset();
    _endedPopupShown.Reset();
    _onHold.Reset();
}

void HUDVIPButton::OnDestroy() {
    Unsubscribe();
    _trackedEvent.reset();
    _vipTrialEventQuery = nullptr;
    _vipGameManager = nullptr;
    _vipSubscriptionManager = nullptr;
    _popupManager = nullptr;
    HUDRegionElement::OnDestroy();
}

}  // namespace Korv
