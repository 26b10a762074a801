#pragma once
// Base of every HUD element that receives flying currency (bars, the level
// view, buttons): it counts the icons on their way plus the bumps not yet
// finished, so its region can keep it on screen while anything flies to it.
#include "core/Event.h"
#include "engine/WeakRef.h"
#include "game/hud/feedback/CurrencyAnimationTarget.h"
#include "ui/TweenHelper.h"

namespace Tweening {
class Tweener;
}

namespace Korv {

class HUDCurrencyTweenHelper : public TweenHelper, public ICurrencyAnimationTarget {
public:
    // Raised when FlyingCurrencyIsPlaying changes.
    Event<bool> FlyingCurrencyPlayingChangedEvent;

    // Joins the target's receivers; the tweener becomes the bump.
    void Initialize(Tweening::Tweener* tweener);
    void SetActiveTweener(Tweening::Tweener* tweener);
    Tweening::Tweener* ActiveTweener() const { return _activeTweener.Get(); }

    void FlyingCurrencyStartedPlaying(FlyingCurrency* flyingCurrency) override;
    void FlyingCurrencyFinishedPlaying(FlyingCurrency* flyingCurrency, const Currency& earnedCurrency,
                                       bool animateHudElement) override;

    int FlyingCurrenciesPlaying() const { return _flyingCurrenciesPlaying; }
    bool FlyingCurrencyIsPlaying() const { return _flyingCurrenciesPlaying > 0; }
    bool IsInitialized() const { return _initialized; }

    // Scene data: where this element's icons land.
    void SetAnimationTarget(CurrencyAnimationTarget* target) { _animationTarget = target; }
    CurrencyAnimationTarget* AnimationTarget() const { return _animationTarget.Get(); }

protected:
    void OnDestroy() override;

private:
    void ChangeCount(int delta);
    void BumpFinished();
    void StopListening();

    WeakRef<CurrencyAnimationTarget> _animationTarget;
    WeakRef<Tweening::Tweener> _activeTweener;
    EventToken _finishedToken = 0;
    int _flyingCurrenciesPlaying = 0;
    bool _initialized = false;
};

}  // namespace Korv
