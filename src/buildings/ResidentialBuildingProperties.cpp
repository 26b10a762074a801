/*
 * Reads the people list out of the properties once, at construction, and answers the per-level
 * lookups from that copy.
 */
#include "buildings/ResidentialBuildingProperties.h"

#include <utility>

#include "buildings/BuildingLevelLists.h"

namespace Korv {

ResidentialBuildingProperties::ResidentialBuildingProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BuildingProperties(propsDict, std::move(baseKey)),
      _peoplePerLevel(GetProperty<std::vector<int>>(PeoplePerLevelKey, {})) {
    // Needs the filled member, so it stands in the body, after the initializer list.
    BuildingLevelLists::CheckLength(*this, PeoplePerLevelKey, _peoplePerLevel.size());
}

std::vector<BuildingProperty> ResidentialBuildingProperties::GetShownProperties(bool preview) const {
    // The base's properties come first, so People is shown last.
    std::vector<BuildingProperty> shown = BuildingProperties::GetShownProperties(preview);
    shown.push_back(BuildingProperty::People);
    return shown;
}

int ResidentialBuildingProperties::PeopleAtLevel(int level) const {
    return BuildingLevelLists::AtClampedLevel(_peoplePerLevel, level);
}

}  // namespace Korv
