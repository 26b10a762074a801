#pragma once
// Balancing data of one player level (objects of type "level").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class LevelProperties : public BaseProperties {
public:
    LevelProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
