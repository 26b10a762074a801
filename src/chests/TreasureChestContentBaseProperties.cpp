/*
 * Gives the content tables their shared way from a balancing key to a building: the key yields a
 * building name, or the default, and that name is looked up in the properties.
 */
#include "chests/TreasureChestContentBaseProperties.h"

#include <utility>

#include "content/properties/Properties.h"
#include "core/Log.h"
#include "island/BuildingProperties.h"

namespace Korv {

TreasureChestContentBaseProperties::TreasureChestContentBaseProperties(const PropertiesDictionary& propsDict,
                                                                       std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

std::shared_ptr<const BuildingProperties> TreasureChestContentBaseProperties::GetBuildingProperties(
    Properties& properties, const std::string& buildingBaseKey) {
    if (buildingBaseKey.empty()) return nullptr;
    std::shared_ptr<const BuildingProperties> building;
    // Asking first keeps an unknown name from reaching the typed lookup; it ends as null with a
    // logged error, so one bad entry does not stop the table from loading.
    if (properties.HasProperties(buildingBaseKey)) building = properties.GetProperties<BuildingProperties>(buildingBaseKey);
    if (!building) Log::Error("Cannot find building with base key: " + buildingBaseKey);
    return building;
}

std::shared_ptr<const BuildingProperties> TreasureChestContentBaseProperties::ReadBuilding(
    Properties& properties, const char* key, const char* defaultBuilding) const {
    return GetBuildingProperties(properties, GetProperty<std::string>(key, defaultBuilding));
}

}  // namespace Korv
