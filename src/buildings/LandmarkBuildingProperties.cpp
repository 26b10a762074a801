/*
 * Reads a landmark's two per-level lists out of the properties dictionary and adds the matching
 * boost entries to the properties shown for a building.
 */
#include "buildings/LandmarkBuildingProperties.h"

#include <utility>

#include "buildings/BuildingLevelLists.h"

namespace Korv {

LandmarkBuildingProperties::LandmarkBuildingProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BuildingProperties(propsDict, std::move(baseKey)),
      _boostPercentagePerLevel(GetProperty<std::vector<int>>(BoostPercentagePerLevelKey, {})),
      _boostTilesPerLevel(GetProperty<std::vector<int>>(BoostTilesPerLevelKey, {})) {
    // Done in the body because the check receives this whole object, so the base part and both
    // lists must exist first.
    BuildingLevelLists::CheckLength(*this, BoostPercentagePerLevelKey, _boostPercentagePerLevel.size());
    BuildingLevelLists::CheckLength(*this, BoostTilesPerLevelKey, _boostTilesPerLevel.size());
}

std::vector<BuildingProperty> LandmarkBuildingProperties::GetShownProperties(bool preview) const {
    // The base entries come first, so the boost entries end the list whatever preview is.
    std::vector<BuildingProperty> shown = BuildingProperties::GetShownProperties(preview);
    shown.push_back(BuildingProperty::BoostPercentage);
    shown.push_back(BuildingProperty::BoostReach);
    return shown;
}

}  // namespace Korv
