/*
 * Drives two offer buttons from their managers' events. The crane offer sends every change through
 * CheckActive, which shows its group and starts a countdown routine, or hides both and stops it.
 * The flying-start deal leaves its countdown to a timer view and its showing to the region
 * visibility rules. Both ask PopupAvailability whether the popup can be opened before they show,
 * and a click requests that popup.
 */
#include "game/hud/HUDOfferButtons.h"

#include <algorithm>

#include "content/localization/Localization.h"
#include "engine/GameObject.h"
#include "shop/CraneOffer.h"
#include "shop/CraneOfferManager.h"
#include "shop/CraneOfferPopupRequest.h"
#include "shop/FlyingStartDealManager.h"
#include "shop/FlyingStartDealPopupRequest.h"
#include "ui/KorvText.h"
#include "ui/audio/AudioManager.h"
#include "ui/popups/PopupBuilders.h"
#include "ui/popups/PopupManager.h"
#include "ui/tweening/Tweener.h"
#include "ui/widgets/DateTimeTimerView.h"

namespace Korv {

using Translation::Localization;

namespace {

void PlayClick() {
    if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(Clip::ButtonClick, false, 1.0f, 0.0f);
}

}  // namespace

// The lookup goes by the request's type, so callers can build a temporary request just to ask.
// With no table set, PopupBuilderTable() is used.
bool PopupAvailability::HasPopup(const PopupRequest& request) const {
    return (_popupBuilders ? *_popupBuilders : PopupBuilderTable()).Has(request.PopupTypeInfo());
}

// ---- crane offer ----

void HUDCraneOffer::SetParts(GameObject* offerGroup, KorvText* timerText, GameObject* addButton) {
    _offerGroup = offerGroup;
    _timerText = timerText;
    _addButton = addButton;
}

void HUDCraneOffer::Initialize(CraneOfferManager* craneOfferManager, PopupManager* popupManager) {
    _started.Reset();
    _ended.Reset();
    _craneOfferManager = craneOfferManager;
    _popupManager = popupManager;
    if (_craneOfferManager) {
        // The offer passed in is not used: CheckActive fetches the shared pointer from the manager
        // and applies the popup check as well.
        _started = _craneOfferManager->OfferStartedEvent.Subscribe([this](CraneOffer&) { CheckActive(); });
        _ended = _craneOfferManager->OfferEndedEvent.Subscribe([this] { OnOfferEnded(); });
    }
    CheckActive();
}

// OnOfferStarted starts the countdown only while the component is active and enabled, so an offer
// that began before that gets its routine here.
void HUDCraneOffer::OnEnable() {
    if (_craneOfferManager) CheckActive();
}

void HUDCraneOffer::CheckActive() {
    std::shared_ptr<CraneOffer> offer =
        _craneOfferManager && _craneOfferManager->HasCraneOffer() ? _craneOfferManager->CraneOffer() : nullptr;
    if (offer && offer->IsActive() && HasPopup(CraneOfferPopupRequest(offer)))
        OnOfferStarted(offer);
    else
        OnOfferEnded();
}

void HUDCraneOffer::OnOfferStarted(const std::shared_ptr<CraneOffer>& offer) {
    if (GameObject* group = _offerGroup.Get()) group->SetActive(true);
    if (GameObject* button = _addButton.Get()) button->SetActive(true);
    // The countdown sets a colour only in the last minute, so a red left by an earlier offer would
    // otherwise stay.
    if (KorvText* text = _timerText.Get()) text->SetColor(TimerNormalColor);
    // CheckActive can run again during an offer. Without this stop, two routines would write the
    // same text.
    StopCountdown();
    if (IsActiveAndEnabled()) _updateRemainingTimeRoutine = StartRoutine(UpdateRemainingTime(offer));
}

void HUDCraneOffer::OnOfferEnded() {
    if (GameObject* group = _offerGroup.Get()) group->SetActive(false);
    if (GameObject* button = _addButton.Get()) button->SetActive(false);
    StopCountdown();
}

void HUDCraneOffer::StopCountdown() {
    if (_updateRemainingTimeRoutine.IsValid()) StopRoutine(_updateRemainingTimeRoutine);
    _updateRemainingTimeRoutine = {};
}

// Ticks once a second in real time, independent of the game's time scale. The loop has no end of
// its own and runs until StopCountdown; the shared pointer keeps the offer alive meanwhile.
Routine HUDCraneOffer::UpdateRemainingTime(std::shared_ptr<CraneOffer> offer) {
    bool blink = false;
    while (true) {
        // An offer past its end shows zero rather than a negative time.
        const TimeSpan remaining = std::max(offer->TimeRemaining(), TimeSpan());
        if (KorvText* text = _timerText.Get()) {
            text->SetLocalizedString(Localization::TimeSpan(remaining, false));
            // The last minute alternates, from the normal colour on.
            if (remaining.TotalSeconds() < BlinkingDurationSeconds) {
                // At exactly 60 seconds the colour is left alone. From 59 on, the ticks go normal,
                // red, normal, red.
                text->SetColor(blink ? TimerBlinkColor : TimerNormalColor);
                blink = !blink;
            }
        }
        co_yield WaitForSecondsRealtime{1.0};
    }
}

bool HUDCraneOffer::IsShowing() const {
    GameObject* group = _offerGroup.Get();
    return group && group->ActiveSelf();
}

void HUDCraneOffer::OnCraneOfferClicked() {
    PlayClick();
    if (!_popupManager || !_craneOfferManager || !_craneOfferManager->HasCraneOffer()) return;
    _popupManager->RequestSinglePopup(std::make_shared<CraneOfferPopupRequest>(_craneOfferManager->CraneOffer()));
}

void HUDCraneOffer::OnDestroy() {
    _started.Reset();
    _ended.Reset();
    _craneOfferManager = nullptr;
    _popupManager = nullptr;
}

// ---- flying-start deal ----

void HUDFlyingStartDealButton::SetParts(DateTimeTimerView* timer, Tweening::Tweener* activateTweener) {
    _timer = timer;
    _activateTweener = activateTweener;
}

void HUDFlyingStartDealButton::Initialize(FlyingStartDealManager* flyingStartDealManager, PopupManager* popupManager) {
    _activeChanged.Reset();
    _flyingStartDealManager = flyingStartDealManager;
    _popupManager = popupManager;
    if (_flyingStartDealManager)
        _activeChanged = _flyingStartDealManager->ActiveChangedEvent.Subscribe([this](bool active) { OnActiveChanged(active); });
    // Brings the button and timer in line with a deal that is already running, or hides the button
    // when there is no manager.
    OnActiveChanged(_flyingStartDealManager && _flyingStartDealManager->IsActive());
}

void HUDFlyingStartDealButton::OnActiveChanged(bool active) {
    UpdateVisibility(false);
    DateTimeTimerView* timer = _timer.Get();
    if (active) {
        if (Tweening::Tweener* tweener = _activateTweener.Get()) {
            // Rewound first, so the animation starts from its beginning even if it was still
            // playing.
            tweener->StopAndReset(false);
            tweener->Play();
        }
        // The manager is not null here: active is true only from its own event or from
        // Initialize's check.
        if (timer) timer->StartTimer(_flyingStartDealManager->ExpireTime(), true);
    } else if (timer) {
        timer->StopTimer();
    }
}

void HUDFlyingStartDealButton::UpdateVisibility(bool fastDisappear) {
    const FlyingStartDealManager* deal = _flyingStartDealManager;
    // An active deal is not enough: without a store product or a registered popup the button stays
    // hidden.
    const bool offered = deal && deal->IsActive() && deal->StoreProduct() &&
                         HasPopup(FlyingStartDealPopupRequest(_flyingStartDealManager));
    SetVisibility(RegionShowing() && offered, fastDisappear);
}

void HUDFlyingStartDealButton::OnClicked() {
    PlayClick();
    if (_popupManager && _flyingStartDealManager)
        _popupManager->RequestSinglePopup(std::make_shared<FlyingStartDealPopupRequest>(_flyingStartDealManager));
}

void HUDFlyingStartDealButton::OnDestroy() {
    _activeChanged.Reset();
    _flyingStartDealManager = nullptr;
    _popupManager = nullptr;
    HUDRegionElement::OnDestroy();
}

}  // namespace Korv
