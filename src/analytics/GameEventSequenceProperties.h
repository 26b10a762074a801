#pragma once
// Balancing data of the game-event telemetry (base key "gameEventSequence").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class GameEventSequenceProperties : public BaseProperties {
public:
    GameEventSequenceProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
