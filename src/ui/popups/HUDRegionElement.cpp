/*
 * Shows and hides one HUD element, with a tween if one is set. The region's wish goes through
 * UpdateVisibility to SetVisibility, which calls Show or Hide only on a change. An animated hide
 * keeps the object active until the tween's finish event deactivates it.
 */
#include "ui/popups/HUDRegionElement.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

void HUDRegionElement::SetRegionShowing(bool isShowing, bool fastDisappear) {
    _regionShowing = isShowing;
    UpdateVisibility(fastDisappear);
}

void HUDRegionElement::UpdateVisibility(bool fastDisappear) { SetVisibility(_regionShowing, fastDisappear); }

void HUDRegionElement::SetVisibility(bool visible, bool fastDisappear) {
    // An element playing its hide counts as not visible, so a show turns it round, while a second
    // hide returns here and leaves the running animation alone.
    if (visible == IsVisible()) return;
    if (visible)
        Show();
    else
        Hide(!fastDisappear);
}

bool HUDRegionElement::IsVisible() const { return GetGameObject()->ActiveSelf() && !IsHiding(); }

bool HUDRegionElement::IsHiding() const {
    Tweening::Tweener* tweener = _buttonTweener.Get();
    return tweener && tweener->IsPlaying() && tweener->IsPlaybackReversed();
}

void HUDRegionElement::Show() {
    GetGameObject()->SetActive(true);
    Tweening::Tweener* tweener = _buttonTweener.Get();
    if (!tweener) return;
    // A listener left from an interrupted hide would deactivate the element when this forward play
    // ends.
    StopListening();
    if (tweener->IsPlaying()) tweener->Stop();
    // Forward from where the tween stands on screen (from the start the
    // first time).
    tweener->PlayWithOffset(_tweenerPlayed ? VisualPoint(*tweener) : 0.0f);
    _tweenerPlayed = true;
}

void HUDRegionElement::Hide(bool animate) {
    Tweening::Tweener* tweener = _buttonTweener.Get();
    if (!tweener || !animate) {
        StopListening();
        if (tweener && tweener->IsPlaying()) tweener->Stop();
        GetGameObject()->SetActive(false);
        return;
    }
    if (tweener->IsPlaying()) tweener->Stop();
    // A reverse play counts its own elapsed time: from the shown end the
    // first time, else from the point the element stands at.
    const float offset = _tweenerPlayed ? tweener->AnimationTime() - VisualPoint(*tweener) : 0.0f;
    _tweenerPlayed = true;
    StopListening();
    _finishedToken = tweener->FinishedPlaying.Add([this](Tweening::Tweener*) { OnHideFinished(); }, this);
    tweener->PlayReverseWithOffset(offset);
}

float HUDRegionElement::VisualPoint(const Tweening::Tweener& tweener) {
    const float length = tweener.AnimationTime();
    const float elapsed = std::clamp(tweener.Time(), 0.0f, length);
    // With a length of 1.0, a reverse play 0.25 in stands at 0.75: Show resumes forward from 0.75,
    // and a hide from there takes 1.0 - 0.75 = 0.25 as its offset.
    return tweener.IsPlaybackReversed() ? length - elapsed : elapsed;
}

void HUDRegionElement::OnHideFinished() {
    StopListening();
    GetGameObject()->SetActive(false);
}

void HUDRegionElement::StopListening() {
    if (_finishedToken == 0) return;
    if (Tweening::Tweener* tweener = _buttonTweener.Get()) tweener->FinishedPlaying.Remove(_finishedToken);
    _finishedToken = 0;
}

void HUDRegionElement::SetButtonTweener(Tweening::Tweener* tweener) {
    // The token belongs to the old tweener, so it has to be removed before the reference changes.
    StopListening();
    _buttonTweener = tweener;
    _tweenerPlayed = false;
}

// The handler captures this, and the tweener may sit on an object that outlives the element.
void HUDRegionElement::OnDestroy() { StopListening(); }

}  // namespace Korv
