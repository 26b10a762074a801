#pragma once
// Balancing data of friends and friend gifts (base key "friends").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class FriendsManagerProperties : public BaseProperties {
public:
    FriendsManagerProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
