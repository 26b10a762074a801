#pragma once
// Balancing data of the property badges of shop building items (base key "buildingPreviewBadges").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class BuildingPreviewBadgeProperties : public BaseProperties {
public:
    BuildingPreviewBadgeProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
