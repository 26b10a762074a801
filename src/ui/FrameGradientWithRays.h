#pragma once
// A frame gradient whose presets also colour the rays behind the frame.
#include "engine/WeakRef.h"
#include "ui/FrameGradient.h"
#include "ui/Rays.h"

namespace Korv {

class FrameGradientWithRays : public FrameGradient {
public:
    using FrameGradient::ApplyGradient;

    Rays* GetRays() const { return _rays.Get(); }
    void SetRays(Rays* rays) { _rays = rays; }

    void ApplyGradient(const GradientSettings& preset) override;
    void StartAnimation();
    void StopAnimation();

private:
    WeakRef<Rays> _rays;
};

}  // namespace Korv
