#pragma once
// Building placement as the island's views follow it; the buildings' builder
// is one, so the views need not know the builder.
#include "core/Event.h"
#include "island/types/SurfaceType.h"

namespace Korv {

class BuildingPlacement {
public:
    // Raised when placement starts, with the surface the kind being placed
    // needs (None without a preview), and with None when it stops.
    Event<SurfaceType> PlacementSurfaceEvent;

protected:
    ~BuildingPlacement() = default;
};

}  // namespace Korv
