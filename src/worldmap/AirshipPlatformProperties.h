#pragma once
// Balancing data of the airship landing platform (base key "AirshipLandPlatform", type "airshipPlatform").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <string>

#include "island/GridTileProperties.h"

namespace Korv {

class AirshipPlatformProperties : public GridTileProperties {
public:
    bool CanShowOnReadOnlyGrid() const override { return true; }
    AirshipPlatformProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view AirshipPlatformPropertiesTypeKey = "airshipPlatform";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct AirshipPlatformProperties : FixedSlot<Korv::AirshipPlatformProperties> {};
}  // namespace Slots

}  // namespace Korv
