/*
 * Colours the linked rays from a preset before the base gradient is applied, and forwards
 * animation calls; without rays only the gradient changes.
 */
#include "ui/UIGradientWithRays.h"

namespace Korv {

void UIGradientWithRays::ApplyGradient(const GradientSettings& preset) {
    if (Rays* rays = _rays.Get()) rays->SetColor(preset.RaysColor());
    UIGradient::ApplyGradient(preset);
}

void UIGradientWithRays::StartAnimation() {
    if (Rays* rays = _rays.Get()) rays->StartAnimation();
}

void UIGradientWithRays::StopAnimation() {
    if (Rays* rays = _rays.Get()) rays->StopAnimation();
}

}  // namespace Korv
