/*
 * Reads a building kind's balancing values once, at construction, and derives its rarity and
 * translated name from them on request.
 */
#include "buildings/BuildingProperties.h"

#include <utility>

#include "content/localization/Localization.h"
#include "core/EnumExtensions.h"
#include "island/IslandEnumExtensions.h"

namespace Korv {

// The GridTileProperties part is built first, so SurfaceType() can be asked while _checkForRoad is
// set; a true flag on a surface that is not land still ends up false.
BuildingProperties::BuildingProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : GridTileProperties(propsDict, std::move(baseKey)),
      _baseConstructionCost(GetProperty<Currency>(ConstructionCostKey, Currency::Invalid, true)),
      _stringReference(GetProperty<std::string>(StringReferenceKey, std::string(UnknownString))),
      _constructionCranes(GetProperty<int>(ConstructionCranesKey, 1, true)),
      _goldCostAtMax(GetProperty<int>(GoldCostAtMaxKey, 0, true)),
      _checkForRoad(GetProperty<bool>(CheckForRoadKey, true, true) && EnumExtensions::IsLand(SurfaceType())),
      _upgradeCashCosts(GetProperty<std::vector<std::int64_t>>(UpgradeCashCostsKey, {}, true)) {}

// This base version yields just two rarities; a derived kind must override it to report another.
Korv::BuildingRarity BuildingProperties::BuildingRarity() const {
    return _baseConstructionCost.IsMatchingName("Cash") ? BuildingRarity::Common : BuildingRarity::Rare;
}

Translation::ILocalizedStringPtr BuildingProperties::LocalizedName() const {
    return Translation::Localization::Key(_stringReference);
}

}  // namespace Korv
