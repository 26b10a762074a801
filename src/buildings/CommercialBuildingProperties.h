#pragma once
// Balancing data of a commercial building (objects of type "commercial").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/localization/Localization.h"
#include "buildings/BuildingProperties.h"

namespace Korv {

class CommercialBuildingProperties : public BuildingProperties {
public:
    CommercialBuildingProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    Korv::BuildingType BuildingType() const override { return Korv::BuildingType::Commercial; }
    Translation::ILocalizedStringPtr CategoryName() const override { return Translation::Localization::Key("shop_commercial"); }
};

}  // namespace Korv
