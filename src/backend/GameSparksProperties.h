#pragma once
// Balancing data of the backend connection (base key "gameSparks").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class GameSparksProperties : public BaseProperties {
public:
    GameSparksProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
