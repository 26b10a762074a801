#pragma once
// Balancing data of one kind of walker balloon (objects of type "walkerBalloon").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class WalkerBalloonProperties : public BaseProperties {
public:
    WalkerBalloonProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
