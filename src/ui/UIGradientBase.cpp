/*
 * Holds the gradient's settings and marks the graphic dirty when they change, so that the next
 * mesh rebuild runs ModifyMesh, which hands a non-empty mesh to the subclass's ApplyGradient.
 */
#include "ui/UIGradientBase.h"

#include <algorithm>
#include <cmath>

namespace Korv {

void UIGradientBase::SetGradientStyle(GradientStyle style) {
    if (_gradientStyle == style) return;
    _gradientStyle = style;
    Dirty();
}

void UIGradientBase::ChangeGradient(const Color& topColor, const Color& bottomColor, float colorFadeOffset) {
    _topColor = topColor;
    _bottomColor = bottomColor;
    _colorFadeOffset = colorFadeOffset;
    Dirty();
}

void UIGradientBase::ApplyGradient(const GradientSettings& preset) {
    ChangeGradient(preset.TopColor(), preset.BottomColor(), preset.ColorFadeOffset());
}

void UIGradientBase::ModifyMesh(UI::VertexHelper& vh) {
    if (!IsActive() || vh.CurrentVertCount() == 0) return;
    ApplyGradient(vh);
}

Color32 UIGradientBase::Blend(const Color& from, const Color& to, float t) {
    // A NaN position (from bad authored numbers) would make every channel undefined.
    if (std::isnan(t)) t = 0;
    // The fade offset can push t out of range: 0.8 + 0.5 = 1.3 is clamped to 1 and gives the end
    // colour.
    return Color::Lerp(from, to, std::clamp(t, 0.0f, 1.0f)).ToColor32();
}

}  // namespace Korv
