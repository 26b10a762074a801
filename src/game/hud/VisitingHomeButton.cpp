/*
 * Ties the button into currency flights in two roles: as a finder that names the landing target,
 * and as a receiver that plays the icon's tween on a landing. SetParts joins the target and
 * Initialize registers the finder. OnDestroy undoes both, since each side was given a raw pointer
 * to this object.
 */
#include "game/hud/VisitingHomeButton.h"

#include "game/hud/CurrencyAnimator.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

void VisitingHomeButton::SetParts(CurrencyAnimationTarget* target, Tweening::Tweener* iconTweener) {
    _target = target;
    _iconTweener = iconTweener;
    if (target) target->AddTarget(this);
}

void VisitingHomeButton::Initialize() {
    // Repeated calls register once. With no animator yet, _registered stays false, so a later call
    // can still succeed.
    if (_registered || !CurrencyAnimator::IsAvailable()) return;
    CurrencyAnimator::Instance()->RegisterCurrencyAnimationTargetFinder(this);
    _registered = true;
}

CurrencyAnimationTarget* VisitingHomeButton::FindCurrencyAnimationTarget(const Currency&) { return _target.Get(); }

void VisitingHomeButton::FlyingCurrencyFinishedPlaying(FlyingCurrency*, const Currency&, bool animateHudElement) {
    ++_landings;
    if (!animateHudElement) return;
    if (Tweening::Tweener* tweener = _iconTweener.Get()) tweener->PlayFromStart();
}

void VisitingHomeButton::OnDestroy() {
    if (CurrencyAnimationTarget* target = _target.Get()) target->RemoveTarget(this);
    if (_registered && CurrencyAnimator::IsAvailable()) CurrencyAnimator::Instance()->ForgetFinder(this);
    _registered = false;
}

}  // namespace Korv
