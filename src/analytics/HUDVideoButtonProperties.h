#pragma once
// Balancing data of the HUD video-offer button (base key "hudVideoButton").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include "content/properties/FixedSlot.h"
#include <string>
#include <string_view>

#include "content/properties/BaseProperties.h"

namespace Korv {

class HUDVideoButtonProperties : public BaseProperties {
public:
    static constexpr std::string_view PropertiesBaseKey = "hudVideoButton";

    HUDVideoButtonProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct HUDVideoButtonProperties : FixedSlot<Korv::HUDVideoButtonProperties> {};
}  // namespace Slots

}  // namespace Korv
