#pragma once
// Balancing data of a residential building (objects of type "residential").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/localization/Localization.h"
#include "buildings/BuildingProperties.h"

namespace Korv {

class ResidentialBuildingProperties : public BuildingProperties {
public:
    ResidentialBuildingProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    Korv::BuildingType BuildingType() const override { return Korv::BuildingType::Residential; }
    Translation::ILocalizedStringPtr CategoryName() const override { return Translation::Localization::Key("residential"); }
};

}  // namespace Korv
