#pragma once
// Balancing data of the airship landing platform (base key "AirshipLandPlatform", type "airshipPlatform").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "island/GridTileProperties.h"

namespace Korv {

class AirshipPlatformProperties : public GridTileProperties {
public:
    bool CanShowOnReadOnlyGrid() const override { return true; }
    AirshipPlatformProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
