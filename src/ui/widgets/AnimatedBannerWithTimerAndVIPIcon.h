#pragma once
// The timed banner with the VIP icon animation, shown and hidden with it.
#include "engine/WeakRef.h"
#include "ui/widgets/ActivatableComponent.h"
#include "ui/widgets/AnimatedBannerWithTimer.h"

namespace Korv {

class VIPGameManager;

class AnimatedBannerWithTimerAndVIPIcon : public AnimatedBannerWithTimer {
public:
    // Hands the VIP manager to the VIP icon animation.
    void Initialize(VIPGameManager* vipGameManager);

    void Show(Translation::ILocalizedStringPtr text, DateTime endDateTime, bool skipAnimation) override;
    void Hide() override;

    // Design data: the VIP icon view (a show/hide widget).
    ActivatableComponent* VIPAnimation() const { return _vipAnimation.Get(); }
    void SetVIPAnimation(ActivatableComponent* vipAnimation) { _vipAnimation = vipAnimation; }

private:
    WeakRef<ActivatableComponent> _vipAnimation;
};

}  // namespace Korv
