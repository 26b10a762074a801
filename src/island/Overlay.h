#pragma once
// A world overlay shown above a grid object (progress bars, countdowns).
// Scenes hold one template per overlay type in the overlay collection; the
// overlay manager instantiates them.
#include "engine/Component.h"

namespace Korv {

class Overlay : public Component {};

}  // namespace Korv
