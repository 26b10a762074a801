/*
 * Adds an icon widget to the timed banner's show and hide.
 */
#include "ui/widgets/AnimatedBannerWithTimerAndVIPIcon.h"

#include "ui/widgets/VIPAnimation.h"

namespace Korv {

void AnimatedBannerWithTimerAndVIPIcon::Initialize(VIPGameManager* vipGameManager) {
    // Only this one widget type takes the manager. The name is qualified because the class's own
    // getter hides the type.
    if (auto* animation = dynamic_cast<Korv::VIPAnimation*>(_vipAnimation.Get())) animation->Initialize(vipGameManager);
}

void AnimatedBannerWithTimerAndVIPIcon::Show(Translation::ILocalizedStringPtr text, DateTime endDateTime,
                                             bool skipAnimation) {
    // The base activates the banner first, since a widget's Show runs ShowInternal only on an
    // active object.
    AnimatedBannerWithTimer::Show(std::move(text), endDateTime, skipAnimation);
    if (ActivatableComponent* animation = _vipAnimation.Get()) animation->Show();
}

void AnimatedBannerWithTimerAndVIPIcon::Hide() {
    if (ActivatableComponent* animation = _vipAnimation.Get()) animation->Hide();
    AnimatedBannerWithTimer::Hide();
}

}  // namespace Korv
