#pragma once
// Balancing data of a residential building (objects of type "residential"):
// the people it houses per level (required).

#include <string>
#include <string_view>
#include <vector>

#include "island/BuildingProperties.h"
#include "content/localization/Localization.h"

namespace Korv {

class ResidentialBuildingProperties : public BuildingProperties {
public:
    static constexpr std::string_view PeoplePerLevelKey = "people";

    ResidentialBuildingProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    Korv::BuildingType BuildingType() const override { return Korv::BuildingType::Residential; }
    Translation::ILocalizedStringPtr CategoryName() const override { return Translation::Localization::Key("residential"); }
    std::vector<BuildingProperty> GetShownProperties(bool preview) const override;

    const std::vector<int>& PeoplePerLevel() const { return _peoplePerLevel; }
    // At the level clamped to the list; 0 for an empty list.
    int PeopleAtLevel(int level) const;

private:
    std::vector<int> _peoplePerLevel;
};

}  // namespace Korv
