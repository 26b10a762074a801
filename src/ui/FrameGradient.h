#pragma once
// A gradient that takes its colours from the frame presets.
#include "ui/FrameGradientType.h"
#include "ui/UIGradient.h"

namespace Korv {

class FrameGradient : public UIGradient {
public:
    using UIGradient::ApplyGradient;

    FrameGradientType GetFrameGradientType() const { return _frameGradientType; }
    // None does nothing; otherwise the type is kept and its preset applied
    // (a type without a preset changes nothing).
    void ApplyStyle(FrameGradientType type);

private:
    FrameGradientType _frameGradientType = FrameGradientType::None;
};

}  // namespace Korv
