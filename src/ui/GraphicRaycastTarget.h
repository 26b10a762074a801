#pragma once
// An invisible UI graphic that only catches touches over its rectangle.
#include "engine/ui/Graphic.h"

namespace Korv {

class GraphicRaycastTarget : public UI::Graphic {
public:
    GraphicRaycastTarget() { SetRaycastTarget(true); }

protected:
    void OnPopulateMesh(UI::VertexHelper& vh) override { vh.Clear(); }
};

}  // namespace Korv
