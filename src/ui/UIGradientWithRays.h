#pragma once
// A gradient whose presets also colour the rays behind the graphic.
#include "engine/WeakRef.h"
#include "ui/Rays.h"
#include "ui/UIGradient.h"

namespace Korv {

class UIGradientWithRays : public UIGradient {
public:
    using UIGradient::ApplyGradient;

    Rays* GetRays() const { return _rays.Get(); }
    void SetRays(Rays* rays) { _rays = rays; }

    // The rays take the preset's rays colour, then the gradient its colours.
    void ApplyGradient(const GradientSettings& preset) override;
    void StartAnimation();
    void StopAnimation();

private:
    WeakRef<Rays> _rays;
};

}  // namespace Korv
