#include "buildings/BuildingProperties.h"

#include <utility>

#include "content/localization/Localization.h"

namespace Korv {

BuildingProperties::BuildingProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : GridTileProperties(propsDict, std::move(baseKey)),
      _baseConstructionCost(GetProperty<Currency>(ConstructionCostKey, Currency::Invalid, true)),
      _stringReference(GetProperty<std::string>(StringReferenceKey, std::string(UnknownString))) {}

Korv::BuildingRarity BuildingProperties::BuildingRarity() const {
    return _baseConstructionCost.IsMatchingName("Cash") ? BuildingRarity::Common : BuildingRarity::Rare;
}

Translation::ILocalizedStringPtr BuildingProperties::LocalizedName() const {
    return Translation::Localization::Key(_stringReference);
}

}  // namespace Korv
