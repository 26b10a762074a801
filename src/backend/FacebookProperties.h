#pragma once
// Balancing data of the social-network link (base key "facebook").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class FacebookProperties : public BaseProperties {
public:
    FacebookProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
