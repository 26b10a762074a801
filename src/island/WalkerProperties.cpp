#include "island/WalkerProperties.h"

#include <utility>

#include "island/BuildingProperties.h"
#include "content/properties/Properties.h"

namespace Korv {

WalkerProperties::WalkerProperties(const PropertiesDictionary& propsDict, Properties& properties,
                                   std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _allowedRoadType(GetProperty<Korv::RoadType>(AllowedRoadTypeKey, Korv::RoadType::None)),
      _enabled(GetProperty<bool>(EnabledKey, true)) {
    const auto keys = GetProperty<std::vector<std::string>>(UnlockBuildingsKey, {}, true);
    for (const std::string& key : keys) {
        // A misspelt key is logged by the lookup and stays as an entry that
        // no building matches, so the walker does not appear unlocked.
        _unlockBuildings.push_back(properties.GetProperties<BuildingProperties>(key));
    }
}

}  // namespace Korv
