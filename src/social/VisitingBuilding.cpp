#include "social/VisitingBuilding.h"

#include "island/BuildingProperties.h"
#include "buildings/CommercialBuildingProperties.h"

namespace Korv {

VisitingBuilding::VisitingBuilding(StorageDictionary storage, std::shared_ptr<const GridTileProperties> properties,
                                   IsometricGrid& isometricGrid, GridIndex index)
    : GridTile(storage, properties, isometricGrid, index) {
    if (auto building = std::dynamic_pointer_cast<const BuildingProperties>(properties)) {
        _maximumLevel = building->MaximumLevel();
    }
    _isCommercialBuilding = std::dynamic_pointer_cast<const CommercialBuildingProperties>(properties) != nullptr;
    _level = storage.Get<std::int32_t>(LevelKey, 0);
}

std::optional<Currency> VisitingBuilding::CollectReward() {
    std::optional<Currency> reward = std::move(_reward);
    _reward.reset();
    if (reward) RewardCollectedEvent.Fire(*this);
    return reward;
}

}  // namespace Korv
