#pragma once
// The visiting HUD's home button. While a visit shows it is the landing
// place of every currency earned there (a collected key flies home), ahead
// of the normal HUD's bars; it shows no amount.
#include "core/Event.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "game/hud/feedback/CurrencyAnimationTarget.h"

namespace Tweening {
class Tweener;
}

namespace Korv {

class VisitingHomeButton : public Component, public ICurrencyAnimatorTargetFinder, public ICurrencyAnimationTarget {
public:
    // Above the HUD's own finder (0).
    static constexpr int FinderPriority = 2;

    void SetParts(CurrencyAnimationTarget* target, Tweening::Tweener* iconTweener);
    // Registers as a finder with the currency animator.
    void Initialize();
    bool IsActive() const override { return _active; }
    void SetActive(bool active) { _active = active; }
    void Activate() { _active = true; }
    void Deactivate() { _active = false; }

    int Priority() const override { return FinderPriority; }
    CurrencyAnimationTarget* FindCurrencyAnimationTarget(const Currency& currency) override;

    void FlyingCurrencyStartedPlaying(FlyingCurrency*) override {}
    void FlyingCurrencyFinishedPlaying(FlyingCurrency* flyingCurrency, const Currency& earnedCurrency,
                                       bool animateHudElement) override;
    int Landings() const { return _landings; }

protected:
    void OnDestroy() override;

private:
    WeakRef<CurrencyAnimationTarget> _target;
    WeakRef<Tweening::Tweener> _iconTweener;
    bool _active = false;
    bool _registered = false;
    int _landings = 0;
};

}  // namespace Korv
