#pragma once
// One-time offers after a level-up. Until the shop exists none is offered.
#include "core/Givens.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class BuildingWarehouseManager;
class BuildingsManager;
class GameState;
class GameStats;
class GameTuneManager;
class IAPStore;
class Properties;
class TreasureChestManager;

class OneTimeOfferManager
    : public UntouchedEntry,
      public Givens<GameState, GameStats, BuildingWarehouseManager, TreasureChestManager, IAPStore, GameTuneManager,
                    Properties, BuildingsManager> {
public:
    OneTimeOfferManager(StorageDictionary storage, GameState& gameState, GameStats& gameStats,
                        BuildingWarehouseManager& buildingWarehouseManager, TreasureChestManager& treasureChestManager,
                        IAPStore& iapStore, GameTuneManager& gameTuneManager, Properties& properties,
                        BuildingsManager& buildingsManager)
        : UntouchedEntry(std::move(storage)),
          Givens(gameState, gameStats, buildingWarehouseManager, treasureChestManager, iapStore, gameTuneManager,
                 properties, buildingsManager) {}
};

}  // namespace Korv
