#pragma once
// The one-time offers after a level-up: it owns the chest and the building
// offer, keeps their state in the save and picks the one to show, by the
// offers' own rules or, when the offer-decision service answers, by its
// one-time-offer question.
#include <memory>

#include "core/Event.h"
#include "core/storage/StorageDictionary.h"

namespace Korv {

class BuildingWarehouseManager;
class BuildingsManager;
class GameState;
class GameStats;
class GameTuneManager;
class IAPStore;
class OneTimeOfferBase;
class OneTimeOfferBuilding;
class OneTimeOfferTreasureChest;
class Properties;
class TreasureChestManager;

class OneTimeOfferManager {
public:
    static constexpr const char* BuildingOfferKey = "OneTimeOfferBuilding";
    static constexpr const char* ChestOfferKey = "OneTimeOfferTreasureChest";

    OneTimeOfferManager(StorageDictionary storage, GameState& gameState, GameStats& gameStats,
                        BuildingWarehouseManager& buildingWarehouseManager, TreasureChestManager& treasureChestManager,
                        IAPStore& iapStore, GameTuneManager& gameTuneManager, Properties& properties,
                        BuildingsManager& buildingsManager);
    ~OneTimeOfferManager();

    // The offer to show after reaching that level, or null; with
    // sendUseEvent the offer-decision question hears which option was used.
    OneTimeOfferBase* GetAvailableOffer(int level, bool sendUseEvent);

    OneTimeOfferBuilding& BuildingOffer() { return *_buildingOffer; }
    OneTimeOfferTreasureChest& ChestOffer() { return *_chestOffer; }

    void Serialize() const;
    void Release();

private:
    void FollowPurchase(OneTimeOfferBase& offer);

    StorageDictionary _storage;
    GameTuneManager* _gameTune;
    std::unique_ptr<OneTimeOfferBuilding> _buildingOffer;
    std::unique_ptr<OneTimeOfferTreasureChest> _chestOffer;
    Subscription _offerPurchased;
};

}  // namespace Korv
