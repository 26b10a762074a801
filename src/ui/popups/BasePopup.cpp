/*
 * Drives a popup through opening, open, closing and closed with three flags and up to two
 * tweeners. OpenInternal and CloseInternal start an animation, and the tweener's finished event
 * later calls Opened or Closed; without a tweener the end state is set at once. A frame-rate
 * request, keyed by the address of a member, is held from the start of an animation until it
 * finishes, is stopped or the popup is destroyed.
 */
#include "ui/popups/BasePopup.h"

#include "analytics/services/ScreenView.h"
#include "engine/GameObject.h"
#include "ui/audio/AudioManager.h"
#include "ui/popups/DPTarget.h"
#include "ui/popups/FPSLimiter.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

namespace {

void PlaySound(Clip clip) {
    if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(clip);
}

}  // namespace

void BasePopup::Initialize(const KorvCanvasScaler* canvasScaler) {
    GetGameObject()->SetActive(false);
    if (auto* open = _openTweener.Get())
        _openFinished = open->FinishedPlaying.Subscribe([this](Tweening::Tweener* t) { OnOpenTweenerFinishedPlaying(t); });
    if (auto* close = _closeTweener.Get())
        _closeFinished =
            close->FinishedPlaying.Subscribe([this](Tweening::Tweener* t) { OnCloseTweenerFinishedPlaying(t); });
    for (const auto& target : _dpTargets)
        if (DPTarget* t = target.Get()) t->Initialize(canvasScaler);
}

void BasePopup::OpenInternal() {
    _isClosing = false;
    GetGameObject()->SetActive(true);
    // The flag changes before the callback, so an override of OnFocusChanged already reads the new
    // value from IsInFocus.
    if (!_isInFocus) {
        _isInFocus = true;
        OnFocusChanged();
    }
    // Ends a close still under way, so its finish cannot deactivate the popup that is opening
    // again. It also drops the frame-rate request, hence the new push must come after it.
    StopCloseAnimation();
    if (auto* open = _openTweener.Get()) {
        open->StopAndReset(false);
        open->Play();
        PushUnlimitedFPSRequest();
    } else {
        // No finished event will follow to set this later.
        _isOpened = true;
    }
    PlaySound(Clip::PopupOpen);
}

void BasePopup::CloseInternal(bool instant) {
    PopScreenView();
    _isOpened = false;
    if (_isInFocus) {
        _isInFocus = false;
        OnFocusChanged();
    }
    // This branch calls Closed itself and does not fire OpenCloseTweenerStoppedPlayingEvent.
    if (instant || !CanPlayCloseAnimation()) {
        StopCloseAnimation();
        _isClosing = false;
        Closed();
        return;
    }
    _isClosing = true;
    PlayCloseAnimation();
}

void BasePopup::PlayCloseAnimation() {
    if (auto* close = _closeTweener.Get()) {
        close->StopAndReset(false);
        close->Play();
    } else if (auto* open = _openTweener.Get()) {
        open->StopAndReset(true);
        open->PlayReverse();
    }
    PushUnlimitedFPSRequest();
}

void BasePopup::StopCloseAnimation() {
    if (auto* close = _closeTweener.Get()) close->StopAndReset(true);
    if (auto* open = _openTweener.Get()) open->StopAndReset(false);
    PopUnlimitedFPSRequest();
}

void BasePopup::SetFocus(bool isInFocus) {
    if (isInFocus == _isInFocus) return;
    _isInFocus = isInFocus;
    OnFocusChanged();
}

bool BasePopup::CanPlayCloseAnimation() const { return _closeTweener.Get() != nullptr || _openTweener.Get() != nullptr; }

void BasePopup::PushScreenView() {
    const std::string name = AnalyticsScreenName();
    if (name == _lastScreenName) return;
    ScreenView::UpdateScreenView(_lastScreenName, name);
    _lastScreenName = name;
}

void BasePopup::PopScreenView() {
    if (_lastScreenName.empty()) return;
    // Clearing the name afterwards makes a second call do nothing, so a close followed by
    // destruction pops the view once.
    ScreenView::PopScreenView(_lastScreenName);
    _lastScreenName.clear();
}

void BasePopup::OnModalBackgroundClicked() {
    if (IsOpen()) OnCloseClicked();
}

void BasePopup::OnBackButtonPressed() {
    if (IsOpen()) OnCloseClicked();
}

void BasePopup::Opened() { _isOpened = true; }

void BasePopup::Closed() {
    GetGameObject()->SetActive(false);
    _isClosing = false;
}

void BasePopup::OnOpenTweenerFinishedPlaying(Tweening::Tweener* tweener) {
    // The same tweener serves both directions when there is no close tweener, so its direction
    // decides which end was reached.
    const bool closing = tweener->IsPlaybackReversed();
    if (closing)
        Closed();
    else
        Opened();
    // Released before the event fires: a handler that reopens the popup pushes a new request,
    // which must not be popped here.
    PopUnlimitedFPSRequest();
    FireOpenCloseTweenerStoppedPlayingEvent(closing);
}

void BasePopup::OnCloseTweenerFinishedPlaying(Tweening::Tweener*) {
    Closed();
    PopUnlimitedFPSRequest();
    FireOpenCloseTweenerStoppedPlayingEvent(true);
}

void BasePopup::PushUnlimitedFPSRequest() {
    if (FPSLimiter::IsAvailable()) FPSLimiter::Instance()->PushUnlimitedFPSRequest(OpenCloseUnlimitedFPSRequest());
}

void BasePopup::PopUnlimitedFPSRequest() {
    // The limiter may be gone already while the scene is torn down.
    if (FPSLimiter::IsAvailable()) FPSLimiter::Instance()->PopUnlimitedFPSRequest(OpenCloseUnlimitedFPSRequest());
}

void BasePopup::OnDestroy() {
    _openFinished.Reset();
    _closeFinished.Reset();
    // The limiter stores the bare address of a member, so it must be withdrawn before this object
    // goes.
    PopUnlimitedFPSRequest();
    PopScreenView();
}

}  // namespace Korv
