#include "ui/UITextGradient.h"

#include <vector>

namespace Korv {

void UITextGradient::ApplyGradient(UI::VertexHelper& vh) {
    std::vector<UI::UIVertex> stream;
    vh.GetUIVertexStream(stream);
    for (std::size_t i = 0; i < stream.size(); ++i) {
        const Vector2 corner = VerticesPositions[i % VerticesPositions.size()];
        float t = (_gradientStyle == GradientStyle::Vertical ? corner.y : corner.x) + _colorFadeOffset;
        stream[i].color = Blend(_bottomColor, _topColor, t);
    }
    // The recoloured glyphs replace the text's own: drawing both would show
    // every glyph twice and double the alpha of translucent text.
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

}  // namespace Korv
