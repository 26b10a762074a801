#pragma once
// Balancing data of one treasure chest (objects of type "treasureChest").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class TreasureChestProperties : public BaseProperties {
public:
    TreasureChestProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
