#pragma once
// Balancing data of the profit multiplier offer (base key "profitMultiplier").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class ProfitMultiplierProperties : public BaseProperties {
public:
    ProfitMultiplierProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
