/*
 * Resolves seven building names into shared building entries during construction: three for the
 * banner and one for each kind of item shown. Each has its own default name, and the same building
 * may serve twice, as the third banner and the landmark item do by default. The getters do no
 * further lookup.
 */
#include "chests/TreasureChestContent3Properties.h"

#include <utility>

#include "island/BuildingProperties.h"

namespace Korv {

TreasureChestContent3Properties::TreasureChestContent3Properties(const PropertiesDictionary& propsDict, std::string baseKey, Properties& properties)
    : TreasureChestContentBaseProperties(propsDict, std::move(baseKey)),
      _bannerLandmark1(ReadBuilding(properties, BannerLandmark1Key, "famousJapan")),
      _bannerLandmark2(ReadBuilding(properties, BannerLandmark2Key, "famousRussia")),
      _bannerLandmark3(ReadBuilding(properties, BannerLandmark3Key, "famousMexico")),
      _cashBuildingItem(ReadBuilding(properties, CashBuildingItemKey, "grassCityHall")),
      _goldBuildingItem(ReadBuilding(properties, GoldBuildingItemKey, "balloonShop")),
      _landmarkBuildingItem(ReadBuilding(properties, LandmarkBuildingItemKey, "famousMexico")),
      _bonusLandmarkItem(ReadBuilding(properties, BonusLandmarkItemKey, "famousFrance")) {}

}  // namespace Korv
