#pragma once
// Not a balancing object of its own: the island connections, gathered from their balancing objects.
// The registry builds it once.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <memory>
#include <vector>

namespace Korv {

class IslandConnectionProperties;

class IslandConnectionGraphProperties {
public:
    IslandConnectionGraphProperties(
        std::vector<std::shared_ptr<Korv::IslandConnectionProperties>> islandConnectionProperties);

    const std::vector<std::shared_ptr<Korv::IslandConnectionProperties>>& IslandConnectionsProperties() const {
        return _islandConnectionProperties;
    }

private:
    std::vector<std::shared_ptr<Korv::IslandConnectionProperties>> _islandConnectionProperties;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view IslandConnectionPropertiesTypeKey = "islandConnection";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct IslandConnectionGraphProperties : FixedSlot<Korv::IslandConnectionGraphProperties> {};
}  // namespace Slots

}  // namespace Korv
