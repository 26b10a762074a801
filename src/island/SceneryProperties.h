#pragma once
// Balancing data of a scenery object (objects of type "scenery").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <string>

#include "island/GridTileProperties.h"

namespace Korv {

class SceneryProperties : public GridTileProperties {
public:
    bool CanShowOnReadOnlyGrid() const override { return true; }
    SceneryProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view SceneryPropertiesTypeKey = "scenery";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct AllScenery : FixedListSlot<Korv::SceneryProperties> {};
}  // namespace Slots

}  // namespace Korv
