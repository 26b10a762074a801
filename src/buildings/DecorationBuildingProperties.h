#pragma once
// Balancing data of a decoration (objects of type "decoration").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/localization/Localization.h"
#include "buildings/HappinessBuildingProperties.h"

namespace Korv {

class DecorationBuildingProperties : public HappinessBuildingProperties {
public:
    DecorationBuildingProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    Korv::BuildingType BuildingType() const override { return Korv::BuildingType::Decoration; }
    Translation::ILocalizedStringPtr CategoryName() const override { return Translation::Localization::Key("shop_decorations"); }
};

}  // namespace Korv
