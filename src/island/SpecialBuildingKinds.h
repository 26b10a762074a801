#pragma once
// Which balancing object each special building of an island's layout is.
// The kinds live in features above the island (the world map's airship
// platform, the currency trader), so those features add their lookups when
// their files load; a type without one reads as none.
#include <memory>

#include "island/types/SpecialBuildingType.h"

namespace Korv {

class GridTileProperties;
class Properties;

using SpecialBuildingKindLookup = std::shared_ptr<const GridTileProperties> (*)(Properties& properties);

class SpecialBuildingKinds {
public:
    static bool Set(SpecialBuildingType type, SpecialBuildingKindLookup lookup);
    // Null when no feature set the type's lookup.
    static SpecialBuildingKindLookup Find(SpecialBuildingType type);
};

}  // namespace Korv
