#pragma once
// Empty shells of a development console: no state, and nothing uses them.
#include "engine/Component.h"

namespace Korv {

class Console : public Component {};

class DrawerBase {
public:
    virtual ~DrawerBase() = default;
    virtual void Draw() = 0;
};

}  // namespace Korv
