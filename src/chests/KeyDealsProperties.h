#pragma once
// Balancing data of the key deals (base key "keyDeals").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class KeyDealsProperties : public BaseProperties {
public:
    KeyDealsProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
