#pragma once
// Balancing data of the free keys reward (base key "freeKeysRewarder").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class FreeKeysRewarderProperties : public BaseProperties {
public:
    FreeKeysRewarderProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
