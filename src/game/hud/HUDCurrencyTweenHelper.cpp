/*
 * Keeps one running count for a HUD element: an icon that sets off raises it, the end of the bump
 * that answers a landing lowers it, and an event fires only when it crosses zero. Initialize joins
 * the landing target and adopts a tweener, whose finish signal leads through BumpFinished to
 * ChangeCount. Target and tweener are held weakly, so each use checks that they still exist.
 */
#include "game/hud/HUDCurrencyTweenHelper.h"

#include "engine/GameObject.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

void HUDCurrencyTweenHelper::Initialize(Tweening::Tweener* tweener) {
    if (CurrencyAnimationTarget* target = _animationTarget.Get()) target->AddTarget(this);
    SetActiveTweener(tweener);
    _initialized = true;
}

void HUDCurrencyTweenHelper::SetActiveTweener(Tweening::Tweener* tweener) {
    Tweening::Tweener* current = _activeTweener.Get();
    // A second listener would lower the count twice for one bump, so the same tweener is taken
    // again only when no listener is registered.
    if (current == tweener && (tweener == nullptr || _finishedToken != 0)) return;
    if (current && current->IsPlaying()) {
        current->StopAndReset(false);
        BumpFinished();
    }
    StopListening();
    _activeTweener = tweener;
    if (tweener) _finishedToken = tweener->FinishedPlaying.Add([this](Tweening::Tweener*) { BumpFinished(); }, this);
}

void HUDCurrencyTweenHelper::FlyingCurrencyStartedPlaying(FlyingCurrency*) { ChangeCount(+1); }

void HUDCurrencyTweenHelper::FlyingCurrencyFinishedPlaying(FlyingCurrency*, const Currency&, bool animateHudElement) {
    if (!animateHudElement) return;
    Tweening::Tweener* bump = _activeTweener.Get();
    if (!bump || !bump->GetGameObject()->ActiveInHierarchy()) {
        // Without a bump to play the landing counts as finished at once.
        BumpFinished();
        return;
    }
    // A bump cut short by the next landing counts as finished.
    if (bump->IsPlaying()) {
        bump->Stop();
        BumpFinished();
    }
    bump->PlayFromStart();
}

void HUDCurrencyTweenHelper::BumpFinished() { ChangeCount(-1); }

void HUDCurrencyTweenHelper::ChangeCount(int delta) {
    const bool was = FlyingCurrencyIsPlaying();
    _flyingCurrenciesPlaying += delta;
    const bool now = FlyingCurrencyIsPlaying();
    // Two overlapping flights take the count 0, 1, 2 and back to 0, yet listeners hear just two
    // calls: true at the first step and false at the last.
    if (was != now) FlyingCurrencyPlayingChangedEvent.Fire(now);
}

void HUDCurrencyTweenHelper::StopListening() {
    if (Tweening::Tweener* tweener = _activeTweener.Get(); tweener && _finishedToken)
        tweener->FinishedPlaying.Remove(_finishedToken);
    _finishedToken = 0;
}

void HUDCurrencyTweenHelper::OnDestroy() {
    StopListening();
    if (CurrencyAnimationTarget* target = _animationTarget.Get()) target->RemoveTarget(this);
}

}  // namespace Korv
