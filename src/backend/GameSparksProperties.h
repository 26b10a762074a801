#pragma once
// Balancing data of the backend connection (base key "gameSparks").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class GameSparksProperties : public BaseProperties {
public:
    GameSparksProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view GameSparksPropertiesBaseKey = "gameSparks";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct GameSparksProperties : FixedSlot<Korv::GameSparksProperties> {};
}  // namespace Slots

}  // namespace Korv
