/*
 * Hands the property dictionary and base key to HappinessBuildingProperties, adding no values
 * itself.
 */
#include "buildings/CommunityBuildingProperties.h"

#include <utility>

namespace Korv {

CommunityBuildingProperties::CommunityBuildingProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : HappinessBuildingProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
