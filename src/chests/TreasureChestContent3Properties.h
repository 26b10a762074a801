#pragma once
// Balancing data of the third chest-content table (base key "treasureChestContent3").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <string>

#include "chests/TreasureChestContentBaseProperties.h"

namespace Korv {

class Properties;

class TreasureChestContent3Properties : public TreasureChestContentBaseProperties {
public:
    TreasureChestContent3Properties(const PropertiesDictionary& propsDict, std::string baseKey, Properties& properties);
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view TreasureChestContent3PropertiesBaseKey = "treasureChestContent3";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct TreasureChestContent3Properties : FixedSlot<Korv::TreasureChestContent3Properties> {};
}  // namespace Slots

}  // namespace Korv
