#include "ui/UIGradient.h"

#include <algorithm>
#include <vector>

namespace Korv {

void UIGradient::ApplyGradient(UI::VertexHelper& vh) {
    std::vector<UI::UIVertex> stream;
    vh.GetUIVertexStream(stream);
    if (stream.empty()) return;
    float top = stream[0].position.y, bottom = top;
    float left = stream[0].position.x, right = left;
    for (const UI::UIVertex& v : stream) {
        top = std::max(top, v.position.y);
        bottom = std::min(bottom, v.position.y);
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
    }
    // A mesh with no extent along the gradient has no blend position; it
    // is drawn as if every vertex sat at the start edge instead of dividing
    // by zero.
    const float height = top - bottom;
    const float width = right - left;
    for (UI::UIVertex& v : stream) {
        if (_gradientStyle == GradientStyle::Vertical) {
            float t = (height > 0 ? (v.position.y - bottom) / height : 0.0f) + _colorFadeOffset;
            v.color = Blend(_bottomColor, _topColor, t);
        } else {
            float t = (width > 0 ? (v.position.x - left) / width : 0.0f) + _colorFadeOffset;
            v.color = Blend(_topColor, _bottomColor, t);
        }
    }
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

}  // namespace Korv
