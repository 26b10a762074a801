#pragma once
// Balancing data of a community building (objects of type "community").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/localization/Localization.h"
#include "buildings/HappinessBuildingProperties.h"

namespace Korv {

class CommunityBuildingProperties : public HappinessBuildingProperties {
public:
    CommunityBuildingProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    Korv::BuildingType BuildingType() const override { return Korv::BuildingType::Community; }
    Translation::ILocalizedStringPtr CategoryName() const override { return Translation::Localization::Key("shop_community"); }
};

}  // namespace Korv
