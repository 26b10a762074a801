#pragma once
// Balancing data of the second chest-content table (base key "treasureChestContent2").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "chests/TreasureChestContentBaseProperties.h"

namespace Korv {

class Properties;

class TreasureChestContent2Properties : public TreasureChestContentBaseProperties {
public:
    TreasureChestContent2Properties(const PropertiesDictionary& propsDict, std::string baseKey, Properties& properties);
};

}  // namespace Korv
