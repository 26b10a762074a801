/*
 * Resolves three landmark names from the balancing into building entries during construction,
 * through the base class's reader, with a default building for each; a name that cannot be
 * resolved leaves its pointer null.
 */
#include "chests/TreasureChestContent2Properties.h"

#include <utility>

#include "island/BuildingProperties.h"

namespace Korv {

TreasureChestContent2Properties::TreasureChestContent2Properties(const PropertiesDictionary& propsDict, std::string baseKey, Properties& properties)
    : TreasureChestContentBaseProperties(propsDict, std::move(baseKey)),
      _visibleLandmark1(ReadBuilding(properties, VisibleLandmark1Key, "famousJapan")),
      _visibleLandmark2(ReadBuilding(properties, VisibleLandmark2Key, "famousRussia")),
      _visibleLandmark3(ReadBuilding(properties, VisibleLandmark3Key, "famousMexico")) {}

}  // namespace Korv
