#pragma once
// Balancing data of the second chest-content table (base key "treasureChestContent2").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <string>

#include "chests/TreasureChestContentBaseProperties.h"

namespace Korv {

class Properties;

class TreasureChestContent2Properties : public TreasureChestContentBaseProperties {
public:
    TreasureChestContent2Properties(const PropertiesDictionary& propsDict, std::string baseKey, Properties& properties);
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view TreasureChestContent2PropertiesBaseKey = "treasureChestContent2";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct TreasureChestContent2Properties : FixedSlot<Korv::TreasureChestContent2Properties> {};
}  // namespace Slots

}  // namespace Korv
