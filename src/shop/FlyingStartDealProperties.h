#pragma once
// Balancing data of the flying start deal (base key "flyingStartDeal").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class FlyingStartDealProperties : public BaseProperties {
public:
    FlyingStartDealProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
