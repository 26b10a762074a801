#pragma once
// The treasure chests. So far only the grant other features call and the
// answers of a session without chests: none can be opened, no chest
// product is granted, and the "TreasureChestManager" entry stays as saved.
// The chests themselves (generation, opening, their popups) come with the
// chests feature.
#include <cstdint>

#include "chests/types/TreasureChestType.h"
#include "core/Givens.h"
#include "core/storage/UntouchedEntry.h"
#include "shop/types/IProductConsumer.h"

namespace Korv {

class BuildingWarehouseManager;
class BuildingsManager;
class GameEventSequenceManager;
class GameState;
class GameStats;
class IAPStore;
class LegacyFeatureFlags;
class LiveOpsEventQueryManager;
class LocalNotificationManager;
class PopupManager;
class PresentsEventManager;
class Properties;
class RoutineRunner;
class TutorialIntermediary;
class VideoAds3Manager;

class TreasureChestManager
    : public UntouchedEntry,
      public IProductConsumer,
      public Givens<GameState, LocalNotificationManager, BuildingWarehouseManager, RoutineRunner, PopupManager,
                    GameStats, Properties, VideoAds3Manager, TutorialIntermediary, GameEventSequenceManager,
                    PresentsEventManager, LiveOpsEventQueryManager, LegacyFeatureFlags, BuildingsManager, IAPStore> {
public:
    // Outside a session (tests): no chests on no entry.
    TreasureChestManager() = default;
    TreasureChestManager(StorageDictionary storage, GameState& gameState,
                         LocalNotificationManager& localNotificationManager,
                         BuildingWarehouseManager& buildingWarehouseManager, RoutineRunner& routineRunner,
                         PopupManager& popupManager, GameStats& gameStats, Properties& properties,
                         VideoAds3Manager& videoAdsManager, TutorialIntermediary& tutorialManager,
                         GameEventSequenceManager& gameEventSequenceManager, PresentsEventManager& presentsEventManager,
                         LiveOpsEventQueryManager& liveOpsEventQueryManager, LegacyFeatureFlags& legacyFeatureFlags,
                         BuildingsManager& buildingsManager, IAPStore& iapStore)
        : UntouchedEntry(std::move(storage)),
          Givens(gameState, localNotificationManager, buildingWarehouseManager, routineRunner, popupManager, gameStats,
                 properties, videoAdsManager, tutorialManager, gameEventSequenceManager, presentsEventManager,
                 liveOpsEventQueryManager, legacyFeatureFlags, buildingsManager, iapStore) {}
    virtual ~TreasureChestManager() = default;
    // Grants `amount` chests of a type free of cost, each shown in turn.
    virtual void EarnTreasureChest(TreasureChestType, std::int64_t, bool, bool, bool) {}

    bool CanOpenChest(TreasureChestType) const { return false; }
    bool HasOpenableWoodenChest() const { return false; }
    bool HasOpenablePaidChest() const { return false; }

    bool CanConsumeProduct(const Korv5StoreProduct&) const override { return false; }
    Translation::ILocalizedStringPtr GetConsumeSuccessPopupBodyText(const Korv5StoreProduct&) const override {
        return nullptr;
    }
    bool ConsumeProduct(const Korv5StoreProduct&) override { return false; }
};

}  // namespace Korv
