#pragma once
// Balancing data of one kind of walker, car or boat (objects of type
// "walker"): the road kinds it may use, whether it exists at all, and the
// buildings of which one must stand on the island before it appears.
#include "content/properties/FixedSlot.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/properties/BaseProperties.h"
#include "island/types/RoadType.h"

namespace Korv {

class BuildingProperties;
class Properties;

class WalkerProperties : public BaseProperties {
public:
    static constexpr std::string_view AllowedRoadTypeKey = "allowedRoadType";
    static constexpr std::string_view EnabledKey = "enabled";
    static constexpr std::string_view UnlockBuildingsKey = "unlockBuildings";

    WalkerProperties(const PropertiesDictionary& propsDict, Properties& properties, std::string baseKey);

    Korv::RoadType AllowedRoadType() const { return _allowedRoadType; }
    bool Enabled() const { return _enabled; }
    // Empty: the walker needs no building. A key the store did not know is a null entry.
    const std::vector<std::shared_ptr<BuildingProperties>>& UnlockBuildings() const { return _unlockBuildings; }

private:
    Korv::RoadType _allowedRoadType;
    bool _enabled;
    std::vector<std::shared_ptr<BuildingProperties>> _unlockBuildings;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view WalkerPropertiesTypeKey = "walker";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct AllWalkerProperties : FixedListSlot<Korv::WalkerProperties> {};
}  // namespace Slots

}  // namespace Korv
