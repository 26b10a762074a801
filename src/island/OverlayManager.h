#pragma once
// The scene node under which the island's world overlays and floating
// effects live. Grid tile views keep its node for their effects.
#include "engine/Component.h"

namespace Korv {

class OverlayManager : public Component {};

}  // namespace Korv
