#pragma once
// Recolours any UI graphic by each vertex's place between the mesh's edges:
// bottom to top in vertical style, left (top colour) to right (bottom
// colour) in horizontal style.
#include "ui/UIGradientBase.h"

namespace Korv {

class UIGradient : public UIGradientBase {
public:
    using UIGradientBase::ApplyGradient;

protected:
    void ApplyGradient(UI::VertexHelper& vh) override;
};

}  // namespace Korv
