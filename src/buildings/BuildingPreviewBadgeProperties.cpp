#include "buildings/BuildingPreviewBadgeProperties.h"

#include <utility>

namespace Korv {

BuildingPreviewBadgeProperties::BuildingPreviewBadgeProperties(const PropertiesDictionary& propsDict,
                                                               std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
