#pragma once
// Balancing data of the chest on an expansion block (type "expansionChest", base key "ExpansionChest").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "island/GridTileProperties.h"

namespace Korv {

class ExpansionChestProperties : public GridTileProperties {
public:
    bool CanShowOnReadOnlyGrid() const override { return false; }
    ExpansionChestProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
