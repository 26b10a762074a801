/*
 * Colours the rays along with the frame. FrameGradient::ApplyStyle ends in the virtual
 * ApplyGradient, so a style chosen by type reaches the rays too.
 */
#include "ui/FrameGradientWithRays.h"

namespace Korv {

void FrameGradientWithRays::ApplyGradient(const GradientSettings& preset) {
    if (Rays* rays = _rays.Get()) rays->SetColor(preset.RaysColor());
    // Qualified, since a plain call would recurse into this override.
    FrameGradient::ApplyGradient(preset);
}

void FrameGradientWithRays::StartAnimation() {
    if (Rays* rays = _rays.Get()) rays->StartAnimation();
}

void FrameGradientWithRays::StopAnimation() {
    if (Rays* rays = _rays.Get()) rays->StopAnimation();
}

}  // namespace Korv
