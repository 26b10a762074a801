#pragma once
// Balancing data of the treasure chests (base key "treasureChests").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <memory>
#include <string>
#include <vector>

#include "content/properties/BaseProperties.h"

namespace Korv {

class TreasureChestProperties;

class TreasureChestManagerProperties : public BaseProperties {
public:
    TreasureChestManagerProperties(const PropertiesDictionary& propsDict, std::string baseKey,
                                   std::vector<std::shared_ptr<Korv::TreasureChestProperties>> treasureChestProperties);

    const std::vector<std::shared_ptr<Korv::TreasureChestProperties>>& TreasureChestProperties() const {
        return _treasureChestProperties;
    }

private:
    std::vector<std::shared_ptr<Korv::TreasureChestProperties>> _treasureChestProperties;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view TreasureChestManagerPropertiesBaseKey = "treasureChests";
inline constexpr std::string_view TreasureChestPropertiesTypeKey = "treasureChest";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct TreasureChestManagerProperties : FixedSlot<Korv::TreasureChestManagerProperties> {};
}  // namespace Slots

}  // namespace Korv
