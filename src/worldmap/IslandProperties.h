#pragma once
// Balancing data of one island (objects of type "island").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class IslandProperties : public BaseProperties {
public:
    IslandProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
