/*
 * Builds a visited building from its stored fields and its properties, and pays out the currency
 * piece it may carry. SetReward puts a piece on and tells the listeners; CollectReward takes it
 * off by the same route, hands it to the game state and then raises the collected event. The
 * landmark kind adds one stored list, read through a field table once its base part is built.
 */
#include "social/VisitingBuilding.h"

#include "buildings/CommercialBuildingProperties.h"
#include "core/storage/StoredFields.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "island/BuildingProperties.h"

namespace Korv {

VisitingBuilding::VisitingBuilding(StorageDictionary storage, std::shared_ptr<const GridTileProperties> properties,
                                   IsometricGrid& isometricGrid, GameState* gameState, GridIndex index)
    : GridTile(storage, properties, isometricGrid, index), _gameState(gameState) {
    // When the cast fails the maximum stays 0, and the view then makes no level sign.
    if (auto building = std::dynamic_pointer_cast<const BuildingProperties>(properties)) {
        _maximumLevel = building->MaximumLevel();
    }
    _isCommercialBuilding = std::dynamic_pointer_cast<const CommercialBuildingProperties>(properties) != nullptr;
    _level = storage.Get<std::int32_t>(LevelKey, 0);
}

void VisitingBuilding::SetReward(std::optional<Currency> reward) {
    if (reward == _reward) return;
    _reward = std::move(reward);
    FireRewardChangedEvent();
}

void VisitingBuilding::CollectReward(const void* earnSource) {
    if (!_reward) return;
    // A copy, because SetReward empties _reward while the payment and the event still need the
    // amount. A second call made from a listener finds no piece and returns at the top.
    const Currency reward = *_reward;
    // Dropped before paying: whatever the payment sets off, the piece is gone.
    SetReward(std::nullopt);
    if (_gameState)
        _gameState->EarnCurrencies(reward, CurrenciesEarnedReason::FriendIslandVisiting,
                                   FlyingCurrenciesData(earnSource, 1, 1.0f));
    FireRewardCollectedEvent(reward, 1.0f);
}

const StoredFields<VisitingLandmarkBuilding>& VisitingLandmarkBuilding::Fields() {
    static const StoredFields<VisitingLandmarkBuilding> fields{
        Stored(BoostedBuildingsIDsKey, &VisitingLandmarkBuilding::_boostedBuildingsIDs),
    };
    return fields;
}

VisitingLandmarkBuilding::VisitingLandmarkBuilding(StorageDictionary storage,
                                                   std::shared_ptr<const GridTileProperties> properties,
                                                   IsometricGrid& isometricGrid, GameState* gameState, GridIndex index)
    : VisitingBuilding(storage, std::move(properties), isometricGrid, gameState, index) {
    Fields().Read(*this, storage);
}

}  // namespace Korv
