/*
 * Ties the ways a chest can be gained to one place where its rewards wait. A wooden opening, a key
 * purchase, a gift or a consumed store product enters through its own method, and the outcome is
 * held in _unconsumedRewards, which the popup empties one record at a time through ConsumeRewards.
 * Whether a kind can be opened is kept per type in _canOpenChest and announced through
 * ChestOpenableChangedEvent, so listeners need not poll. The wooden chest adds a routine that
 * waits for its timer.
 */
#pragma once
// The treasure chests of a session: one offer per chest balancing entry,
// which kinds can be opened now, the free wooden chest's timer (behind a
// video for players who installed 1.8.0 or later), paid chests bought with
// keys or as store products, and the rolled rewards kept in the save until
// the player collects them in the chest popup. Every opening is rolled at
// once and shown again after a restart.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chests/TreasureChest.h"
#include "chests/TreasureChestRewards.h"
#include "chests/types/TreasureChestType.h"
#include "core/DateTime.h"
#include "core/Event.h"
#include "core/Givens.h"
#include "engine/Routine.h"
#include "core/storage/StorageDictionary.h"
#include "economy/money/Currency.h"
#include "privacy/INotificationProvider.h"
#include "shop/IChestIAPNames.h"
#include "shop/types/IProductConsumer.h"


namespace Korv {

class BuildingProperties;
class BuildingWarehouseManager;
class BuildingsManager;
class GameEventSequenceManager;
class GameState;
class GameStats;
class IAPStore;
class LegacyFeatureFlags;
class LiveOpsEvent;
class LiveOpsEventQueryManager;
class LocalNotificationManager;
class PopupManager;
class PopupSequence;
class PresentsEventManager;
class Properties;
class RoutineRunner;
class Tutorial;
class TreasureChestGeneratorBase;
class TreasureChestGenerator;
class TreasureChestGeneratorV2;
class TutorialIntermediary;
class VideoAds3Manager;

template <typename Model>
class StoredFields;

// The type list of Givens and the constructor's parameters after storage name the same fifteen
// services in the same order, so a service added to one belongs in the other at the same place.
// They arrive as references and stay owned by the caller. The three interfaces let the shop and
// the notification code use the manager without knowing this class.
class TreasureChestManager
    : public IProductConsumer,
      public INotificationProvider,
      public IChestIAPNames,
      public Givens<GameState, LocalNotificationManager, BuildingWarehouseManager, RoutineRunner, PopupManager,
                    GameStats, Properties, VideoAds3Manager, TutorialIntermediary, GameEventSequenceManager,
                    PresentsEventManager, LiveOpsEventQueryManager, LegacyFeatureFlags, BuildingsManager, IAPStore> {
public:
    // Wooden is left out on purpose: it has a timer and a video instead of a price. A new kind
    // bought with keys has to be added here as well as to the enum.
    static constexpr TreasureChestType PaidChestTypes[] = {TreasureChestType::Silver, TreasureChestType::Gold,
                                                           TreasureChestType::Platinum};
    // Each variant has a name of its own, so a VIP silver chest is "VIPSilverTreasureChest" and
    // never "SilverTreasureChest". The set is not symmetrical: VIP names exist for silver and
    // platinum, bonus landmark names for gold and platinum, so code cannot build a name by adding
    // a prefix or suffix to any kind.
    static constexpr const char* WoodenTreasureChestCurrency = "WoodenTreasureChest";
    static constexpr const char* SilverTreasureChestCurrency = "SilverTreasureChest";
    static constexpr const char* GoldTreasureChestCurrency = "GoldTreasureChest";
    static constexpr const char* PlatinumTreasureChestCurrency = "PlatinumTreasureChest";
    static constexpr const char* VIPSilverTreasureChestCurrency = "VIPSilverTreasureChest";
    static constexpr const char* VIPPlatinumTreasureChestCurrency = "VIPPlatinumTreasureChest";
    static constexpr const char* GoldTreasureChestBonusLandmarkChanceCurrency = "GoldTreasureChestBonusLandmarkChance";
    static constexpr const char* PlatinumTreasureChestBonusLandmarkChanceCurrency =
        "PlatinumTreasureChestBonusLandmarkChance";
    // These two are keys rather than display texts. Rename the constants freely, but keep the
    // strings, or values stored under the old spelling are no longer found.
    static constexpr const char* LastWoodenChestCollectTimeKey = "LastWoodenChestCollectTime";
    static constexpr const char* UnconsumedRewardsKey = "UnconsumedRewards";

    // Outside a session (tests of the callers): no chests on no entry.
    TreasureChestManager();
    TreasureChestManager(StorageDictionary storage, GameState& gameState,
                         LocalNotificationManager& localNotificationManager,
                         BuildingWarehouseManager& buildingWarehouseManager, RoutineRunner& routineRunner,
                         PopupManager& popupManager, GameStats& gameStats, Properties& properties,
                         VideoAds3Manager& videoAdsManager, TutorialIntermediary& tutorialManager,
                         GameEventSequenceManager& gameEventSequenceManager, PresentsEventManager& presentsEventManager,
                         LiveOpsEventQueryManager& liveOpsEventQueryManager, LegacyFeatureFlags& legacyFeatureFlags,
                         BuildingsManager& buildingsManager, IAPStore& iapStore);
    // Has to be defined in a source file that includes the generator header: _generators holds
    // unique_ptrs to a class that is only forward-declared here, and deleting through them needs
    // the complete type.
    ~TreasureChestManager() override;
    TreasureChestManager(const TreasureChestManager&) = delete;
    TreasureChestManager& operator=(const TreasureChestManager&) = delete;

    // Carries the kind whose state changed but not the new state; a listener asks CanOpenChest for
    // that.
    Event<TreasureChestType> ChestOpenableChangedEvent;
    Event<> ChestOpenIntentEvent;
    Event<TreasureChestType> ChestPurchasedWithKeysEvent;
    Event<> OpenedWoodenChestEvent;

    void Release();
    void Serialize();

    // The pointer is borrowed: _treasureChests owns the chest, so a caller must neither delete it
    // nor keep it beyond the manager's life. Check it for null before use.
    TreasureChest* GetTreasureChest(TreasureChestType type) const;
    const std::vector<std::unique_ptr<TreasureChest>>& TreasureChests() const { return _treasureChests; }
    bool CanOpenChest(TreasureChestType type) const;
    bool HasOpenableWoodenChest() const { return CanOpenChest(TreasureChestType::Wooden); }
    bool HasOpenablePaidChest() const;
    int OpenableChestCount() const;

    DateTime LastWoodenChestCollectTime() const { return _lastWoodenChestCollectTime; }
    DateTime WoodenChestRefreshTime() const;
    TimeSpan WoodenChestTimeRemaining() const;
    bool WoodenChestTimeExpired() const;
    bool ShouldWatchVideoToOpenWoodenChest() const { return _shouldWatchVideoToOpenWoodenChest; }
    // Waiting is defined by the optional holding a routine, not by the clock. Whoever ends the
    // wait must therefore reset _waitForWoodenChestRoutine, or this keeps answering true after the
    // timer has run out.
    bool IsWaitingForWoodenChest() const { return _waitForWoodenChestRoutine.has_value(); }
    TreasureChestGeneratorBase& ActiveTreasureChestGenerator() const;
    // Hands out the live list without a copy. ConsumeRewards changes it, so do not collect records
    // while iterating over this reference.
    const std::vector<TreasureChestRewardsPtr>& UnconsumedRewards() const { return _unconsumedRewards; }

    // Opens the wooden chest, behind a video where the player needs one.
    void OpenWoodenChest(const std::shared_ptr<PopupSequence>& popupSequence);
    // Does nothing before the timer has run out: a second tap or a late
    // video callback must not grant another chest.
    void OpenWoodenChest(bool watchedVideo);
    void BuyChestWithKeys(TreasureChest& treasureChest, bool hasBonusLandmarkChance);
    // amount chests of the kind, free of cost, each rolled and shown on its own.
    virtual void EarnTreasureChest(TreasureChestType type, std::int64_t amount, bool isVIP, bool hasBonusLandmarkChance,
                                   bool canCloseOtherPopups);
    void EarnTreasureChest(TreasureChest& treasureChest, bool isVIP, bool hasBonusLandmarkChance,
                           bool canCloseOtherPopups, const Currency& cost, bool watchedVideo);
    // Grants a collected opening and forgets it.
    void ConsumeRewards(const TreasureChestRewardsPtr& rewards);
    std::string GetIAPGameProductNameFromChestType(TreasureChestType type) const;
    std::string PlatinumChestIAPGameProductName() const override {
        return GetIAPGameProductNameFromChestType(TreasureChestType::Platinum);
    }
    std::string SilverChestIAPGameProductName() const override {
        return GetIAPGameProductNameFromChestType(TreasureChestType::Silver);
    }
    // The bool is the answer and the pointer reference is the second result; read liveOpsEvent
    // only after true. The event is not handed over to the caller.
    bool TryGetActiveChestSale(LiveOpsEvent*& liveOpsEvent) const;

    bool CanConsumeProduct(const Korv5StoreProduct& product) const override;
    Translation::ILocalizedStringPtr GetConsumeSuccessPopupBodyText(const Korv5StoreProduct& product) const override;
    bool ConsumeProduct(const Korv5StoreProduct& product) override;

    std::vector<NotificationData> GetNotifications() const override;

private:
    static const StoredFields<TreasureChestManager>& Fields();

    void UpdateOpenableChest(TreasureChestType type, bool canOpen);
    void UpdatePaidOpenableChests();
    void UpdateOpenableWoodenChest();
    void StartWaitForWoodenChest();
    Routine WaitForWoodenChestRoutine();
    void ShowPopup(const TreasureChestRewardsPtr& rewards, bool canCloseOtherPopups);
    void OnLevelUp(std::int32_t oldLevel, std::int32_t newLevel);
    void OnTutorialFinished(Tutorial* tutorial);
    void TryGiveFreeWoodenChest();
    bool IsWoodenVideoReady() const;

    bool _inSession = false;
    StorageDictionary _storage;
    // The key-budget generator, then the loot-table one; built on first use.
    mutable std::unique_ptr<TreasureChestGeneratorBase> _generators[2];
    std::vector<std::shared_ptr<const BuildingProperties>> _allLandmarkBuildings;
    std::vector<std::shared_ptr<const BuildingProperties>> _allBuildings;
    // The same 8 hours that TreasureChestManagerProperties falls back to when the balancing has no
    // entry, so change both defaults together.
    double _woodenChestRefreshTimeHours = 8.0;
    std::map<TreasureChestType, bool> _canOpenChest;
    // Held by unique_ptr, so the addresses given out by GetTreasureChest stay valid even if the
    // vector grows.
    std::vector<std::unique_ptr<TreasureChest>> _treasureChests;
    // Shared with the popup, which keeps its own pointer to the record it is showing; removing a
    // record here does not destroy it under an open popup.
    std::vector<TreasureChestRewardsPtr> _unconsumedRewards;
    DateTime _lastWoodenChestCollectTime;
    std::optional<Routine> _waitForWoodenChestRoutine;
    bool _shouldWatchVideoToOpenWoodenChest = false;
    // A subscription ends when its object is destroyed, so clearing this vector detaches the
    // manager's handlers.
    std::vector<Subscription> _subscriptions;
    bool _registeredForNotifications = false;
};

}  // namespace Korv
