#pragma once
// A UI graphic that draws its rectangle as strips of a multi-key colour
// gradient: one strip edge per key, time 0 at the top edge (vertical) or
// the left edge (horizontal).
#include <array>
#include <map>
#include <memory>

#include "engine/anim/Gradient.h"
#include "engine/ui/Graphic.h"
#include "ui/GradientStyle.h"

namespace Korv {

using GradientPtr = std::shared_ptr<const Gradient>;

class BackgroundGradient : public UI::MaskableGraphic {
public:
    // The six vertex offsets of one strip's two triangles.
    static const std::map<GradientStyle, std::array<int, 6>> WindingOrders;

    GradientStyle GetGradientStyle() const { return _gradientStyle; }
    void SetGradientStyle(GradientStyle style);
    const GradientPtr& GetGradient() const { return _gradient; }
    // Sets the gradient (none draws nothing) and redraws.
    void SetGradient(GradientPtr gradient);

protected:
    void OnPopulateMesh(UI::VertexHelper& vh) override;
    void OnRectTransformDimensionsChange() override;

    UI::RectTransform* _rectTransform = nullptr;
    GradientStyle _gradientStyle = GradientStyle::Vertical;
    GradientPtr _gradient;
};

}  // namespace Korv
