#pragma once
// Balancing data of a landmark (objects of type "landmark").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/localization/Localization.h"
#include "buildings/BuildingProperties.h"

namespace Korv {

class LandmarkBuildingProperties : public BuildingProperties {
public:
    LandmarkBuildingProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    Korv::BuildingType BuildingType() const override { return Korv::BuildingType::Landmark; }
    Translation::ILocalizedStringPtr CategoryName() const override { return Translation::Localization::EmptyLocalizedString(); }
    Korv::BuildingRarity BuildingRarity() const override { return Korv::BuildingRarity::Legendary; }
};

}  // namespace Korv
