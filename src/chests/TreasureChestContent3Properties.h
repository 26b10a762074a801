#pragma once
// Balancing data of the third chest-content table (base key "treasureChestContent3").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "chests/TreasureChestContentBaseProperties.h"

namespace Korv {

class Properties;

class TreasureChestContent3Properties : public TreasureChestContentBaseProperties {
public:
    TreasureChestContent3Properties(const PropertiesDictionary& propsDict, std::string baseKey, Properties& properties);
};

}  // namespace Korv
