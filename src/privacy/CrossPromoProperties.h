#pragma once
// Balancing data of the cross-promotion of other games (base key "crossPromo").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class CrossPromoProperties : public BaseProperties {
public:
    CrossPromoProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
