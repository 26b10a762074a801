#pragma once
// The view of one grid object (a road, a building, a scenery tile). What the
// grid views need of it so far: it is a scene component the grid view keeps
// per object; its drawing comes with the island scene.
#include "engine/Component.h"

namespace Korv {

class GridObjectView : public Component {};

}  // namespace Korv
