#pragma once
// Balancing data of the one-time building offer (base key "oneTimeOfferBuilding").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "shop/OneTimeOfferBaseProperties.h"

namespace Korv {

class OneTimeOfferBuildingProperties : public OneTimeOfferBaseProperties {
public:
    OneTimeOfferBuildingProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
