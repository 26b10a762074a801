#pragma once
// Balancing data of the fishing minigame (base key "fishingMinigame").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class FishingMinigameProperties : public BaseProperties {
public:
    FishingMinigameProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
