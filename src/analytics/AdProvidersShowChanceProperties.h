#pragma once
// Balancing data of the show chances of the ad providers (base key "adProvidersShowChance").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class AdProvidersShowChanceProperties : public BaseProperties {
public:
    AdProvidersShowChanceProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
