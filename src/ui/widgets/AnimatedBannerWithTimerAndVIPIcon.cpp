#include "ui/widgets/AnimatedBannerWithTimerAndVIPIcon.h"

#if __has_include("shop/VIPAnimation.h")
#include "shop/VIPAnimation.h"
#define KORV_HAS_VIP_ANIMATION 1
#endif

namespace Korv {

#ifdef KORV_HAS_VIP_ANIMATION
namespace {

template <typename Animation, typename Manager>
void InitializeVIPAnimation(Animation* animation, Manager* manager) {
    if constexpr (requires { animation->Initialize(manager); }) {
        animation->Initialize(manager);
    } else if constexpr (requires { animation->Initialize(*manager); }) {
        if (manager) animation->Initialize(*manager);
    }
}

}  // namespace
#endif

void AnimatedBannerWithTimerAndVIPIcon::Initialize(VIPGameManager* vipGameManager) {
#ifdef KORV_HAS_VIP_ANIMATION
    if (auto* animation = dynamic_cast<Korv::VIPAnimation*>(_vipAnimation.Get()))
        InitializeVIPAnimation(animation, vipGameManager);
#else
    // The VIP icon view comes with the shop; until then there is nothing to hand the manager to.
    (void)vipGameManager;
#endif
}

void AnimatedBannerWithTimerAndVIPIcon::Show(Translation::ILocalizedStringPtr text, DateTime endDateTime,
                                             bool skipAnimation) {
    AnimatedBannerWithTimer::Show(std::move(text), endDateTime, skipAnimation);
    if (ActivatableComponent* animation = _vipAnimation.Get()) animation->Show();
}

void AnimatedBannerWithTimerAndVIPIcon::Hide() {
    if (ActivatableComponent* animation = _vipAnimation.Get()) animation->Hide();
    AnimatedBannerWithTimer::Hide();
}

}  // namespace Korv
