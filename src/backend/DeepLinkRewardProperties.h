#pragma once
// Balancing data of one deep-link reward (objects of type "deepLinkReward").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class DeepLinkRewardProperties : public BaseProperties {
public:
    DeepLinkRewardProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
