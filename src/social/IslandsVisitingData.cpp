#include "social/IslandsVisitingData.h"

#include "core/Log.h"
#include "core/services/StorageController.h"
#include "island/types/IslandExtensions.h"

namespace Korv {

void IslandsVisitingData::SetIslandText(IslandId islandId, std::string text) {
    if (!IslandExtensions::IsValid(islandId)) return;
    _islands[static_cast<std::size_t>(islandId)] = std::move(text);
}

void IslandsVisitingData::SetIslandGrid(IslandId islandId, const StorageDictionary& grid) {
    SetIslandText(islandId, grid.InternalDictionary()->empty() ? std::string() : StorageController::StorageToString(grid));
}

bool IslandsVisitingData::IsIslandUnlocked(IslandId islandId) const {
    return IslandExtensions::IsValid(islandId) && !_islands[static_cast<std::size_t>(islandId)].empty();
}

StorageDictionary IslandsVisitingData::GetIsometricGridData(IslandId islandId) const {
    if (!IsIslandUnlocked(islandId)) return StorageDictionary();
    StorageDictionary grid;
    if (StorageController::StringToStorage(_islands[static_cast<std::size_t>(islandId)], grid)) return grid;
    Log::Warning("Cannot deserialize island string!");
    return StorageDictionary();
}

}  // namespace Korv
