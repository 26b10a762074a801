#pragma once
// Balancing data of the prices of expansion blocks (base key "expansionCost").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class ExpansionCostProperties : public BaseProperties {
public:
    ExpansionCostProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
