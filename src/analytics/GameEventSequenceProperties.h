#pragma once
// Balancing data of the game-event telemetry (base key "gameEventSequence").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class GameEventSequenceProperties : public BaseProperties {
public:
    GameEventSequenceProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view GameEventSequencePropertiesBaseKey = "gameEventSequence";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct GameEventSequenceProperties : FixedSlot<Korv::GameEventSequenceProperties> {};
}  // namespace Slots

}  // namespace Korv
