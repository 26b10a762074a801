/*
 * Builds a mesh with two vertices per gradient key and two triangles between neighbouring keys.
 * The setters only store values and mark the graphic dirty; OnPopulateMesh does the building.
 */
#include "ui/BackgroundGradient.h"

#include <algorithm>
#include <vector>

namespace Korv {

// Offsets 0 and 1 lie on one edge, 2 and 3 on the next. The edges run left to right or bottom to
// top, so each style needs its own order to wind the same way.
const std::map<GradientStyle, std::array<int, 6>> BackgroundGradient::WindingOrders{
    {GradientStyle::Vertical, {0, 1, 2, 2, 1, 3}},
    {GradientStyle::Horizontal, {2, 0, 1, 1, 3, 2}},
};

void BackgroundGradient::SetGradientStyle(GradientStyle style) {
    if (_gradientStyle == style) return;
    _gradientStyle = style;
    SetVerticesDirty();
}

void BackgroundGradient::SetGradient(GradientPtr gradient) {
    _gradient = std::move(gradient);
    SetAllDirty();
}

void BackgroundGradient::OnPopulateMesh(UI::VertexHelper& vh) {
    vh.Clear();
    if (!_gradient || _gradient->ColorKeys().size() < 2) return;
    _rectTransform = GetRectTransform();
    if (!_rectTransform) return;
    const RectF r = _rectTransform->Rect();

    std::vector<float> times;
    times.reserve(_gradient->ColorKeys().size() + _gradient->AlphaKeys().size());
    for (const auto& key : _gradient->ColorKeys()) times.push_back(key.time);
    for (const auto& key : _gradient->AlphaKeys()) times.push_back(key.time);
    // Without the sort, strips would fold back over each other. Colour keys at 0 and 1 with alpha
    // keys at 0, 0.5 and 1 give five edges; equal times make strips of no width.
    std::sort(times.begin(), times.end());

    for (float t : times) {
        const Color32 c = _gradient->Evaluate(t).ToColor32();
        if (_gradientStyle == GradientStyle::Vertical) {
            const float y = r.YMax() - t * r.height;
            vh.AddVert({r.x, y, 0}, c, {0, 0});
            vh.AddVert({r.XMax(), y, 0}, c, {0, 0});
        } else {
            const float x = r.x + t * r.width;
            vh.AddVert({x, r.y, 0}, c, {0, 0});
            vh.AddVert({x, r.YMax(), 0}, c, {0, 0});
        }
    }
    const std::array<int, 6>& order = WindingOrders.at(_gradientStyle);
    for (int k = 0; k + 1 < static_cast<int>(times.size()); ++k) {
        // Edge k owns vertices 2k and 2k + 1. For k = 1 the vertical order gives 2, 3, 4 and 4, 3,
        // 5.
        vh.AddTriangle(order[0] + 2 * k, order[1] + 2 * k, order[2] + 2 * k);
        vh.AddTriangle(order[3] + 2 * k, order[4] + 2 * k, order[5] + 2 * k);
    }
}

void BackgroundGradient::OnRectTransformDimensionsChange() {
    if (!IsActive()) return;
    SetVerticesDirty();
    SetMaterialDirty();
}

}  // namespace Korv
