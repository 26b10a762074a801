#pragma once
// The world map. Until it exists there is no map to travel; the "WorldMap"
// entry stays as saved.
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class WorldMap : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;
    bool AllowNewIslandsToBecomeVisible() const { return false; }
};

}  // namespace Korv
