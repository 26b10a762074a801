#pragma once
// The gradient of styled texts: every glyph gets the whole gradient by
// itself, whatever the text's extent, from the corners of its quad.
#include <array>

#include "engine/math/Vector.h"
#include "ui/UIGradientBase.h"

namespace Korv {

class UITextGradient : public UIGradientBase {
public:
    using UIGradientBase::ApplyGradient;

    // The corners of a glyph's six triangle-list vertices.
    static constexpr std::array<Vector2, 6> VerticesPositions{
        Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}, Vector2{1, 0}, Vector2{0, 0}, Vector2{0, 1}};

protected:
    void ApplyGradient(UI::VertexHelper& vh) override;
};

}  // namespace Korv
