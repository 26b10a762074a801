#pragma once
// Balancing data of a group of walker balloons (objects of type "walkerBalloonGroup").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class WalkerBalloonGroupProperties : public BaseProperties {
public:
    WalkerBalloonGroupProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
