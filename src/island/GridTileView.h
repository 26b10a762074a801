#pragma once
// The view of one object on the island grid. The buildings collection holds
// the building view templates, each keyed by its scene object's name.
#include "engine/Component.h"

namespace Korv {

class GridTileView : public Component {};

}  // namespace Korv
