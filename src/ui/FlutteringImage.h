#pragma once
// One copy of a small picture that the screen layer's fluttering system
// lets drift across an area. The system places a copy just outside the
// area by its half-size, times its crossing by it, and calls Initialize
// once on every new copy. The system itself comes with the HUD.
#include "engine/Component.h"
#include "engine/math/Vector.h"

namespace Korv {

class FlutteringImage : public Component {
public:
    // Half the picture's size.
    virtual Vector3 Extents() const = 0;
    virtual void Initialize() = 0;
};

}  // namespace Korv
