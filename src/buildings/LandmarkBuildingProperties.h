/*
 * Both lists are filled once, at construction, and afterwards only read, so a landmark can hold
 * the object as shared const data. Type, category name and rarity are fixed in code, not read from
 * the dictionary.
 */
#pragma once
// Balancing data of a landmark (objects of type "landmark"): the boost it
// gives and its reach, per level (both required).

#include <string>
#include <string_view>
#include <vector>

#include "island/BuildingProperties.h"
#include "content/localization/Localization.h"

namespace Korv {

class LandmarkBuildingProperties : public BuildingProperties {
public:
    static constexpr std::string_view BoostPercentagePerLevelKey = "boostPercentage";
    static constexpr std::string_view BoostTilesPerLevelKey = "boostTiles";

    LandmarkBuildingProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    Korv::BuildingType BuildingType() const override { return Korv::BuildingType::Landmark; }
    Translation::ILocalizedStringPtr CategoryName() const override { return Translation::Localization::EmptyLocalizedString(); }
    Korv::BuildingRarity BuildingRarity() const override { return Korv::BuildingRarity::Legendary; }
    std::vector<BuildingProperty> GetShownProperties(bool preview) const override;

    // The list can be empty or shorter than a building's level; look entries up with a clamped
    // level.
    const std::vector<int>& BoostPercentagePerLevel() const { return _boostPercentagePerLevel; }
    const std::vector<int>& BoostTilesPerLevel() const { return _boostTilesPerLevel; }

private:
    std::vector<int> _boostPercentagePerLevel;
    // Tiles added on every side: a reach of 2 grows a 3 by 3 area to 7 by 7.
    std::vector<int> _boostTilesPerLevel;
};

}  // namespace Korv
