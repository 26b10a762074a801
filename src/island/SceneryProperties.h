#pragma once
// Balancing data of a scenery object (objects of type "scenery").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "island/GridTileProperties.h"

namespace Korv {

class SceneryProperties : public GridTileProperties {
public:
    bool CanShowOnReadOnlyGrid() const override { return true; }
    SceneryProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
