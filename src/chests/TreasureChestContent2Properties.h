#pragma once
// Balancing data of the second chest-content table (base key "treasureChestContent2").
// Every value names a building, resolved once when the entry is read.

#include <memory>
#include <string>
#include <string_view>

#include "content/properties/FixedSlot.h"

#include "chests/TreasureChestContentBaseProperties.h"

namespace Korv {

class Properties;

class TreasureChestContent2Properties : public TreasureChestContentBaseProperties {
public:
    static constexpr const char* VisibleLandmark1Key = "visibleLandmark1";
    static constexpr const char* VisibleLandmark2Key = "visibleLandmark2";
    static constexpr const char* VisibleLandmark3Key = "visibleLandmark3";

    TreasureChestContent2Properties(const PropertiesDictionary& propsDict, std::string baseKey, Properties& properties);
    // None where the key names no building.
    const std::shared_ptr<const BuildingProperties>& VisibleLandmark1() const { return _visibleLandmark1; }
    const std::shared_ptr<const BuildingProperties>& VisibleLandmark2() const { return _visibleLandmark2; }
    const std::shared_ptr<const BuildingProperties>& VisibleLandmark3() const { return _visibleLandmark3; }

private:
    std::shared_ptr<const BuildingProperties> _visibleLandmark1;
    std::shared_ptr<const BuildingProperties> _visibleLandmark2;
    std::shared_ptr<const BuildingProperties> _visibleLandmark3;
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
