/*
 * Reads the per-level happiness list once, at construction, and adds happiness to the properties
 * shown. HappinessBuilding indexes the list by level, so its first entry is for level 0.
 */
#include "buildings/HappinessBuildingProperties.h"

#include <utility>

namespace Korv {

HappinessBuildingProperties::HappinessBuildingProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BuildingProperties(propsDict, std::move(baseKey)),
      _happinessPerLevel(GetProperty<std::vector<int>>(HappinessPerLevelKey, {}, true)) {}

// Community and decoration kinds both show their happiness.
std::vector<BuildingProperty> HappinessBuildingProperties::GetShownProperties(bool preview) const {
    // The base's entries keep their order and happiness comes last, in a preview or not.
    std::vector<BuildingProperty> shown = BuildingProperties::GetShownProperties(preview);
    shown.push_back(BuildingProperty::Happiness);
    return shown;
}

}  // namespace Korv
