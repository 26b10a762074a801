/*
 * Drives a play session from a static table of rows. Construction runs each row's build function,
 * which fills one member of Game, while Serialize and Release go through the same rows in orders
 * of their own. A row with a key gets its entry of the game root through BuildOnEntry, which
 * answers damage by way of RootEntryHolding and SetAside and then builds again. Accessors hand out
 * plain references to the finished objects, usable from the moment that object is built until the
 * session ends. Release has to run while the managers still exist, because it unhooks them from
 * objects that live longer.
 */
#pragma once
// The root of one play session: builds every manager of the session in one
// fixed order, hands each its entry of the game save and what it needs of
// the managers built before it, and is afterwards the locator through which
// scenes, views and popups reach them. It fans out saving, pausing,
// quitting and release, and reacts to the web service reporting an update.
//
// The session is one table (Game.cpp), a row per object in the order it is
// built: its entry, how it is made from the objects before it, and how it is
// saved and released; a row whose object lacks the Serialize or Release it
// names does not compile.
//
// A stored value of the wrong kind costs only the game-root entry that holds
// it (a manager's own, or an island's that the islands manager reads): the
// entry is kept aside under a new key, logged, and its reader starts afresh,
// so one damaged entry never keeps the player out of the game. Any other
// error while building is a fault and is raised.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analytics/AdProviderPool.h"
#include "analytics/DeviceAnalytics.h"
#include "analytics/EngagementTracker.h"
#include "analytics/GameEventSequenceManager.h"
#include "analytics/GameTuneManager.h"
#include "analytics/HUDVideoButtonManager.h"
#include "analytics/InterstitialAdsManager.h"
#include "analytics/VideoAds1Manager.h"
#include "analytics/VideoAds2Manager.h"
#include "analytics/VideoAds3Manager.h"
#include "backend/DeepLinkingManager.h"
#include "backend/FacebookLinkRewarder.h"
#include "backend/FacebookManager.h"
#include "backend/GameSparksAutoSyncer.h"
#include "backend/GiftCodeIssuer.h"
#include "backend/ServerGifts.h"
#include "backend/SocialLoginManager.h"
#include "backend/WebService.h"
#include "buildings/BuildingWarehouseManager.h"
#include "buildings/BuildingsManager.h"
#include "buildings/CraneManager.h"
#include "chests/FreeKeysRewarder.h"
#include "chests/KeyDealsManager.h"
#include "chests/TreasureChestManager.h"
#include "content/LegacyFeatureFlags.h"
#include "content/assets/RequestableAssets.h"
#include "content/properties/Properties.h"
#include "core/GameVersion.h"
#include "core/performance/PerformanceMonitor.h"
#include "core/services/RoutineRunner.h"
#include "core/warnings/StorageWarningHandler.h"
#include "core/services/Timing.h"
#include "core/storage/StorageDictionary.h"
#include "economy/CurrenciesTrader.h"
#include "economy/CurrencyConversionManager.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "economy/city/ProfitMultiplier.h"
#include "economy/SpecialRewardDistributor.h"
#include "economy/StartingCurrenciesManager.h"
#include "game/services/CriticalProcesses.h"
#include "game/UpdateCheckManager.h"
#include "island/ExpansionCostManager.h"
#include "island/types/IslandSetup.h"
#include "island/IslandsManager.h"
#include "liveops/BuildingPackLiveOpsEvent.h"
#include "liveops/DiamondKeysCurrencyExchangeEventTrigger.h"
#include "liveops/GoldProfitBuildingIAPConsumer.h"
#include "liveops/LiveOpsEventsManager.h"
#include "liveops/LiveOpsEventsWebManager.h"
#include "liveops/QuillonServerIAPSaleEventTrigger.h"
#include "liveops/weekly/WeeklyChallengesEventManager.h"
#include "minigames/ArcadeManager.h"
#include "minigames/daily/DailyRewardsManager.h"
#include "minigames/FishingEvent.h"
#include "minigames/PresentsEventManager.h"
#include "privacy/AboutYouData.h"
#include "privacy/AppleATTManager.h"
#include "privacy/ComeBackNotificationsManager.h"
#include "privacy/ConsentManager.h"
#include "privacy/CrossPromoPopupScheduler.h"
#include "privacy/FeatureAnnouncementManager.h"
#include "privacy/LocalNotificationManager.h"
#include "privacy/LocalNotificationPermissionRequester.h"
#include "privacy/NewsletterManager.h"
#include "privacy/RatingRequester.h"
#include "quests/QuestFactory.h"
#include "quests/QuestsManager.h"
#include "quests/TutorialIntermediary.h"
#include "quests/TutorialManager.h"
#include "shop/CraneOfferManager.h"
#include "shop/FlyingStartDealManager.h"
#include "shop/LegacyStarterDealProductConsumer.h"
#include "shop/OneTimeOfferManager.h"
#include "shop/ProductConsumers.h"
#include "shop/ShopManager.h"
#include "shop/TemporaryGoldSubscriptionManager.h"
#include "shop/types/VIPGameManager.h"
#include "social/FriendsManager.h"
#include "social/IslandVisitingCurrencyManager.h"
#include "social/IslandVisitingManager.h"
#include "social/LeaderboardsManager.h"
#include "social/LikeRegistrar.h"
#include "ui/popups/PopupManager.h"
#include "worldmap/WorldMap.h"

namespace Korv {

// The session takes and keeps these three by reference only, so a declaration is enough here. Code
// that calls into them needs their full definitions.
class Device;
class FacebookStateManager;
class GameServer;

// The popup named by the push message that opened the game (claimed, so it
// opens once), or null: what the session's popup queue starts with.
PopupRequestPtr ClaimOpeningPushMessagePopup();

// Most accessors bear the name of the class they return, and inside this class that name means the
// method. The type therefore has to be written with its namespace, as in Korv::Timing, in the
// accessors and in the members alike; a bare Timing would not name the type there.
class Game {
public:
    static constexpr const char* RoutineRunnerName = "GameRoutineRunner";
    // The answer key of the web service that reports a newer version.
    static constexpr const char* UpdateAvailableKey = "update_available";
    // A damaged entry is kept under its key followed by this and a number.
    static constexpr const char* SetAsideSuffix = "_Unreadable";

    // These texts are part of the save format: an entry is found in the game root by its text
    // alone. Changing one makes the object start afresh and leaves its old entry behind unread,
    // while renaming only the constant changes nothing in the save. Each text must stay different
    // from all the others, or two objects would read and overwrite the same entry.
    static constexpr const char* FirstVersionStorageKey = "FirstVersion";
    static constexpr const char* TimingStorageKey = "Timing";
    static constexpr const char* GameSparksAutoSyncerStorageKey = "GameSparksAutoSyncer";
    static constexpr const char* RequestableAssetsStorageKey = "RequestableAssets";
    static constexpr const char* GameEventSequenceManagerStorageKey = "GameEventSequenceManager";
    static constexpr const char* AboutYouDataStorageKey = "AboutYouData";
    static constexpr const char* GameStatsStorageKey = "GameStats";
    static constexpr const char* GameStateStorageKey = "GameState";
    static constexpr const char* CraneManagerStorageKey = "CraneManager";
    static constexpr const char* AdProviderPoolStorageKey = "AdProviderPool";
    static constexpr const char* VideoAds1ManagerStorageKey = "VideoAds1Manager";
    static constexpr const char* VideoAds2ManagerStorageKey = "VideoAds2Manager";
    static constexpr const char* VideoAds3ManagerStorageKey = "VideoAds3Manager";
    // The class held by the session is called HUDVideoButtonManager. Entry texts and class names
    // need not agree, so renaming a class is no reason to touch its key.
    static constexpr const char* HUDVideoManagerStorageKey = "HUDVideoManager";
    // Here the text itself ends in StorageKey, unlike its neighbours. Shortening it to match them
    // would lose the entry in existing saves.
    static constexpr const char* StartingCurrenciesManagerStorageKey = "StartingCurrenciesManagerStorageKey";
    static constexpr const char* BuildingWarehouseManagerStorageKey = "BuildingWarehouseManager";
    static constexpr const char* ExpansionCostManagerStorageKey = "ExpansionCostManager";
    static constexpr const char* FriendsManagerStorageKey = "FriendsManager";
    static constexpr const char* LikeRegistrarStorageKey = "LikeRegistrar";
    // No class held by the session has this name, nor the names IslandVisitingTokenManager and
    // MinigamesManager further down. To find out who owns such an entry, look up which row of the
    // table uses the constant.
    static constexpr const char* OtherIslandsDataStorageKey = "OtherIslandsData";
    static constexpr const char* VIPGameManagerStorageKey = "VIPGameManager";
    static constexpr const char* LiveOpsEventsManagerStorageKey = "LiveOpsEventsManager";
    static constexpr const char* DiamondKeysCurrencyExchangeEventTriggerStorageKey = "DiamondKeysCurrencyExchangeEventTrigger";
    static constexpr const char* CurrenciesTraderStorageKey = "CurrenciesTrader";
    static constexpr const char* IslandVisitingTokenManagerStorageKey = "IslandVisitingTokenManager";
    static constexpr const char* IslandsManagerStorageKey = "IslandsManager";
    static constexpr const char* BuildingsManagerStorageKey = "BuildingsManager";
    static constexpr const char* WorldMapStorageKey = "WorldMap";
    static constexpr const char* CrossPromoStorageKey = "CrossPromo";
    static constexpr const char* MinigamesManagerStorageKey = "MinigamesManager";
    static constexpr const char* InterstitialAdsManagerStorageKey = "InterstitialAdsManager";
    static constexpr const char* QuestsManagerStorageKey = "QuestsManager";
    static constexpr const char* TreasureChestManagerStorageKey = "TreasureChestManager";
    static constexpr const char* WeeklyChallengesEventManagerStorageKey = "WeeklyChallengesEventManager";
    static constexpr const char* FishingEventStorageKey = "FishingEvent";
    static constexpr const char* GameTuneManagerStorageKey = "GameTuneManager";
    static constexpr const char* KeyDealsManagerStorageKey = "KeyDealsManager";
    static constexpr const char* OneTimeOfferManagerStorageKey = "OneTimeOfferManager";
    static constexpr const char* ServerGiftsStorageKey = "ServerGifts";
    static constexpr const char* LeaderboardsManagerStorageKey = "LeaderboardsManager";
    static constexpr const char* CraneOfferManagerStorageKey = "CraneOfferManager";
    static constexpr const char* FlyingStartDealStorageKey = "FlyingStartDeal";
    static constexpr const char* NewsletterManagerStorageKey = "NewsletterManager";
    static constexpr const char* DailyRewardsManagerStorageKey = "DailyRewardsManager";
    static constexpr const char* ProfitMultiplierStorageKey = "ProfitMultiplier";
    static constexpr const char* DeviceAnalyticsStorageKey = "DeviceAnalytics";
    static constexpr const char* RatingRequesterStorageKey = "RatingRequester";
    // The constant lacks the word Storage that the others carry, so a search for names ending in
    // StorageKey misses it. It is a key of the game root like them.
    static constexpr const char* TemporaryGoldSubscriptionManagerKey = "TemporaryGoldSubscriptionManager";
    static constexpr const char* TutorialManagerStorageKey = "TutorialManager";
    static constexpr const char* FeatureAnnouncementManagerStorageKey = "FeatureAnnouncementManager";
    static constexpr const char* UpdateCheckManagerStorageKey = "UpdateCheckManager";
    static constexpr const char* GiftCodeIssuerStorageKey = "GiftCodeIssuer";
    static constexpr const char* LocalNotificationPermissionRequesterStorageKey = "LocalNotificationPermissionRequester";
    static constexpr const char* DeepLinkingManagerStorageKey = "DeepLinkingManager";

    // One construction step: the object built and the entry it was given
    // (empty for objects that keep nothing).
    struct ConstructionStep {
        // The name given in the row, copied into a string, so a step stays usable independently of
        // the table.
        std::string object;
        // A row marks the same case with a null pointer. It has to be turned into an empty string
        // on the way here, since building a std::string from a null pointer is undefined.
        std::string storageKey;
    };

    // Only declared here, as rows take it by reference. It is passed to build but not to save,
    // release or prepare, so those can work only with what the session itself has kept.
    struct Outside;
    using ReleaseFunction = void (*)(Game&);
    // One object of the session (the table is in Game.cpp): its entry, its
    // steps in Serialize and Release (0: none), how it is built on what was
    // built before it, saved and released.
    struct Row {
        // The name used for reporting: it fills ConstructionStep and serves as the object argument
        // when an entry is set aside. Rows keep the bare pointer, so it must point to text that
        // lasts as long as the table, such as a literal.
        const char* object;
        const char* storageKey;  // null: keeps nothing in the game root
        // Gives the place in Serialize, independent of the place in the table. Three rows in table
        // order with steps 2, 0 and 1 are saved as third, then first; the second is left out,
        // because 0 means not saved and not first. Steps in use should differ, or the numbers no
        // longer fix the order.
        int saveStep;
        // Counted separately from saveStep, so an object can be saved early and released late, or
        // take part in only one of the two. Again 0 leaves the row out.
        int releaseStep;
        // Returns nothing: the result is stored in the session, where later rows find it. The row
        // is passed in because a plain function pointer carries no state and needs the name and
        // key from somewhere.
        void (*build)(Game&, const Outside&, const Row&);
        // Gets the row as well, since saving needs the key under which the entry is written.
        void (*save)(Game&, const Row&);
        // Takes the session alone, as releasing touches neither the entry nor its key.
        ReleaseFunction release;
        // Runs ahead of the read, so whatever it changes in the game root is already in place when
        // the entry is fetched. It can rely only on objects from earlier rows.
        void (*prepare)(Game&);  // run before the entry is read, or null
    };

    // The table's three orders, as the session runs them.
    static std::vector<ConstructionStep> ConstructionOrder();
    // Follows saveStep and not the order of the table, so it may differ from ConstructionOrder and
    // lists only rows that are saved. It is static and returns a copy: it can be asked without a
    // session, and changing the result does not touch the table.
    static std::vector<std::string> SerializeOrder();
    // Follows releaseStep in the same way. Moving a row in the table changes when its object is
    // built but leaves its place here alone.
    static std::vector<std::string> ReleaseOrder();

    // storage is the game root; device, gameServer and facebookStateManager
    // outlive the session.
    Game(StorageDictionary storage, Device& device, GameServer& gameServer,
         Korv::FacebookStateManager& facebookStateManager, std::vector<IslandSetupPtr> islandSetups);
    // The language does not run this destructor when a constructor fails before any constructor of
    // the object has completed. If a build fault is raised in the middle of the table, the members
    // built so far are still destroyed, but nothing written here happens for them.
    ~Game();
    // Declaring the copy operations, even as deleted, also keeps the compiler from supplying
    // moves. A session therefore stays at one address for its whole life, which code holding a
    // Game reference or pointer depends on.
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Returns a member held by value, so unlike the accessors below it can never meet a null
    // pointer. Before its row has run it gives the default version and not the stored one.
    const KorvGameVersion& FirstVersion() const { return _firstVersion; }
    // This accessor and those after it dereference a unique_ptr without a check. During
    // construction the pointer is null until the object's row has run, so a row may use only
    // accessors of objects from rows above it. Moving a row up past something it needs still
    // compiles and then fails while running, with undefined behaviour.
    Korv::LegacyFeatureFlags& LegacyFeatureFlags() { return *_legacyFeatureFlags; }
    Korv::RoutineRunner& GameRoutineRunner() { return *_gameRoutineRunner; }
    Korv::Properties& Properties() { return *_properties; }
    Korv::Timing& Timing() { return *_timing; }
    Korv::PerformanceMonitor& PerformanceMonitor() { return *_performanceMonitor; }
    Korv::CriticalProcesses& CriticalProcesses() { return *_criticalProcesses; }
    Korv::GameSparksAutoSyncer& GameSparksAutoSyncer() { return *_gameSparksAutoSyncer; }
    Korv::RequestableAssets& RequestableAssets() { return *_requestableAssets; }
    Korv::PopupManager& PopupManager() { return *_popupManager; }
    Korv::GameEventSequenceManager& GameEventSequenceManager() { return *_gameEventSequenceManager; }
    Korv::AboutYouData& AboutYouData() { return *_aboutYouData; }
    Korv::ConsentManager& ConsentManager() { return *_consentManager; }
    Korv::FacebookManager& FacebookManager() { return *_facebookManager; }
    Korv::GameStats& GameStats() { return *_gameStats; }
    Korv::GameState& GameState() { return *_gameState; }
    Korv::CraneManager& CraneManager() { return *_craneManager; }
    Korv::StorageWarningHandler& StorageWarningHandler() { return *_storageWarningHandler; }
    Korv::LocalNotificationManager& LocalNotificationManager() { return *_localNotificationManager; }
    Korv::AdProviderPool& AdProviderPool() { return *_adProviderPool; }
    Korv::VideoAds1Manager& VideoAds1Manager() { return *_videoAds1Manager; }
    Korv::VideoAds2Manager& VideoAds2Manager() { return *_videoAds2Manager; }
    Korv::VideoAds3Manager& VideoAds3Manager() { return *_videoAds3Manager; }
    Korv::HUDVideoButtonManager& HUDVideoButtonManager() { return *_hUDVideoButtonManager; }
    Korv::StartingCurrenciesManager& StartingCurrenciesManager() { return *_startingCurrenciesManager; }
    Korv::FreeKeysRewarder& FreeKeysRewarder() { return *_freeKeysRewarder; }
    Korv::BuildingWarehouseManager& BuildingWarehouseManager() { return *_buildingWarehouseManager; }
    Korv::GoldProfitBuildingIAPConsumer& GoldProfitBuildingIAPConsumer() { return *_goldProfitBuildingIAPConsumer; }
    Korv::ExpansionCostManager& ExpansionCostManager() { return *_expansionCostManager; }
    Korv::FriendsManager& FriendsManager() { return *_friendsManager; }
    Korv::LikeRegistrar& LikeRegistrar() { return *_likeRegistrar; }
    Korv::IslandVisitingManager& IslandVisitingManager() { return *_islandVisitingManager; }
    Korv::VIPGameManager& VIPGameManager() { return *_vIPGameManager; }
    Korv::LiveOpsEventsManager& LiveOpsEventsManager() { return *_liveOpsEventsManager; }
    Korv::LiveOpsEventsWebManager& LiveOpsEventsWebManager() { return *_liveOpsEventsWebManager; }
    Korv::QuillonServerIAPSaleEventTrigger& QuillonServerIAPSaleEventTrigger() { return *_quillonServerIAPSaleEventTrigger; }
    Korv::DiamondKeysCurrencyExchangeEventTrigger& DiamondKeysCurrencyExchangeEventTrigger() { return *_diamondKeysCurrencyExchangeEventTrigger; }
    Korv::PresentsEventManager& PresentsEventManager() { return *_presentsEventManager; }
    Korv::CurrencyConversionManager& CurrencyConversionManager() { return *_currencyConversionManager; }
    Korv::ShopManager& ShopManager() { return *_shopManager; }
    Korv::CurrenciesTrader& CurrenciesTrader() { return *_currenciesTrader; }
    Korv::IslandVisitingCurrencyManager& IslandVisitingCurrencyManager() { return *_islandVisitingCurrencyManager; }
    Korv::IslandsManager& IslandsManager() { return *_islandsManager; }
    Korv::BuildingsManager& BuildingsManager() { return *_buildingsManager; }
    Korv::WorldMap& WorldMap() { return *_worldMap; }
    Korv::CrossPromoPopupScheduler& CrossPromoPopupScheduler() { return *_crossPromoPopupScheduler; }
    Korv::ArcadeManager& ArcadeManager() { return *_arcadeManager; }
    Korv::InterstitialAdsManager& InterstitialAdsManager() { return *_interstitialAdsManager; }
    Korv::QuestsManager& QuestsManager() { return *_questsManager; }
    Korv::TreasureChestManager& TreasureChestManager() { return *_treasureChestManager; }
    Korv::WeeklyChallengesEventManager& WeeklyChallengesEventManager() { return *_weeklyChallengesEventManager; }
    Korv::FishingEvent& FishingEvent() { return *_fishingEvent; }
    Korv::GameTuneManager& GameTuneManager() { return *_gameTuneManager; }
    Korv::KeyDealsManager& KeyDealsManager() { return *_keyDealsManager; }
    Korv::ComeBackNotificationsManager& ComeBackNotificationsManager() { return *_comeBackNotificationsManager; }
    Korv::OneTimeOfferManager& OneTimeOfferManager() { return *_oneTimeOfferManager; }
    Korv::ServerGifts& ServerGifts() { return *_serverGifts; }
    Korv::LeaderboardsManager& LeaderboardsManager() { return *_leaderboardsManager; }
    Korv::CraneOfferManager& CraneOfferManager() { return *_craneOfferManager; }
    Korv::FlyingStartDealManager& FlyingStartDealManager() { return *_flyingStartDealManager; }
    Korv::NewsletterManager& NewsletterManager() { return *_newsletterManager; }
    Korv::DailyRewardsManager& DailyRewardsManager() { return *_dailyRewardsManager; }
    Korv::ProfitMultiplier& ProfitMultiplier() { return *_profitMultiplier; }
    Korv::SpecialRewardDistributor& SpecialRewardDistributor() { return *_specialRewardDistributor; }
    Korv::SocialLoginManager& SocialLoginManager() { return *_socialLoginManager; }
    Korv::DeviceAnalytics& DeviceAnalytics() { return *_deviceAnalytics; }
    Korv::RatingRequester& RatingRequester() { return *_ratingRequester; }
    Korv::EngagementTracker& EngagementTracker() { return *_engagementTracker; }
    Korv::TemporaryGoldSubscriptionManager& TemporaryGoldSubscriptionManager() { return *_temporaryGoldSubscriptionManager; }
    Korv::AppleATTManager& AppleATTManager() { return *_appleATTManager; }
    Korv::TutorialManager& TutorialManager() { return *_tutorialManager; }
    Korv::FeatureAnnouncementManager& FeatureAnnouncementManager() { return *_featureAnnouncementManager; }
    Korv::UpdateCheckManager& UpdateCheckManager() { return *_updateCheckManager; }
    Korv::FacebookLinkRewarder& FacebookLinkRewarder() { return *_facebookLinkRewarder; }
    Korv::GiftCodeIssuer& GiftCodeIssuer() { return *_giftCodeIssuer; }
    Korv::BuildingPackProductConsumer& BuildingPackProductConsumer() { return *_buildingPackProductConsumer; }
    Korv::LocalNotificationPermissionRequester& LocalNotificationPermissionRequester() { return *_localNotificationPermissionRequester; }
    Korv::DeepLinkingManager& DeepLinkingManager() { return *_deepLinkingManager; }
    Korv::ProductConsumers& ProductConsumers() { return *_productConsumers; }

    // Writes every saved object into the game root.
    void Serialize();
    // Stops the session's routines and unhooks every manager from whatever
    // outlives the session.
    void Release();
    // One entry point serves both directions, told apart by the flag, so a change here has to
    // consider leaving the game as well as coming back to it.
    void ApplicationPaused(bool paused);
    void ApplicationQuit();
    // Handles an answer of the web service, in which UpdateAvailableKey marks a newer version. The
    // map is only borrowed for the call, so anything needed later has to be copied out of it.
    // Being public, it can also be called directly with a prepared map, without a request.
    void OnPullRequestCompleted(const WebService::PropertiesMap& properties);

    // The objects in the order they were built.
    const std::vector<ConstructionStep>& ConstructionLog() const { return _constructionLog; }
    // The keys damaged entries were kept under in this session.
    const std::vector<std::string>& SetAsideEntries() const { return _setAsideEntries; }

private:
    // The order of this vector is the order of building, so a new row belongs below every object
    // it uses. The table is shared by all sessions and constant, so nothing about one session may
    // be kept in it.
    static const std::vector<Row>& Rows();
    // Holds pointers to rows and not copies. The rows they point to must stay where they are for
    // as long as this list is used, so the table cannot be allowed to grow or be rebuilt after the
    // list is made.
    static const std::vector<const Row*>& SaveRows();
    // The counterpart for releaseStep, under the same condition on the rows it points to.
    static const std::vector<const Row*>& ReleaseRows();
    // Makes the row of an object that has an entry. Member is a template argument because the row
    // stores plain function pointers, which cannot capture anything: the member to fill is thus
    // fixed in the function itself at compile time. The forms for saving and releasing are types
    // of their own, so each row picks its way at compile time too. As only the declaration stands
    // here, the template can be used just where its body is visible.
    template <auto Member, typename SaveForm, typename ReleaseForm, typename Make>
    static Row Keyed(const char* object, const char* key, SaveForm save, ReleaseForm release, Make make,
                     void (*prepare)(Game&) = nullptr);
    // Makes the row of an object without an entry. It accepts neither a key nor a save form, so
    // such an object cannot be given a place in Serialize by mistake; one that starts to keep data
    // has to move to Keyed.
    template <auto Member, typename ReleaseForm, typename Make>
    static Row Unkeyed(const char* object, ReleaseForm release, Make make);
    // Turns a release form into the plain function a row stores. Member is again fixed at compile
    // time, since the resulting function receives nothing but the session.
    template <auto Member, typename ReleaseForm>
    static ReleaseFunction ReleaseOf(ReleaseForm release);
    // A row of its own, because the first version is held by value in the session, while the other
    // objects are held through a unique_ptr.
    static Row FirstVersionRow();

    // Builds the row's object on its entry. A stored value of the wrong
    // kind sets aside the game-root entry that holds it (which may be
    // another than the object's own, as for an island) and builds again; a
    // fault that is not damage to the save, or the same damage met twice,
    // is raised.
    void BuildOnEntry(const Row& row, const std::function<void(StorageDictionary)>& build);
    // The game-root key whose entry holds the map (or is the key, when the
    // map is the root itself); empty when the map is not in the game root.
    std::string RootEntryHolding(const void* map, const std::string& key) const;
    // Moves the entry under key to a free set-aside key.
    void SetAside(const std::string& key, const std::string& object, const std::string& reason);

    // The game root. Entries of keyed objects sit directly in it under their keys, beside the
    // entries set aside. Damage is contained at this level: a bad value deep inside an island's
    // data costs the whole root entry around it, but not its neighbours.
    StorageDictionary _storage;
    // This reference and the two after it are not owned. They cannot be pointed elsewhere later,
    // so a different device or server needs a new session.
    Device& _device;
    GameServer& _gameServer;
    Korv::FacebookStateManager& _facebookStateManager;
    // A raw pointer, so the session's end does not delete the web service. It has no initial value
    // here, and the constructor has to set it before anything reads it.
    WebService* _webService;
    KorvGameVersion _firstVersion;
    // Records what was really built, whereas ConstructionOrder tells what the table plans. After a
    // complete construction the two can be compared step by step.
    std::vector<ConstructionStep> _constructionLog;
    // Holds the new keys and not the original ones: damage in WorldMap could appear as
    // WorldMap_Unreadable1. The list begins empty with each session, so entries set aside earlier
    // remain in the game root without being listed.
    std::vector<std::string> _setAsideEntries;
    Subscription _pullRequestCompleted;
    bool _released = false;

    // Members are destroyed in reverse order of declaration, so unless they are reset sooner, the
    // last pointer below goes first and this one last. An object whose destructor uses another
    // must be declared after it. A new manager thus needs a fitting place here as well as in the
    // table, and the two orders have to be kept in step by hand.
    std::unique_ptr<Korv::LegacyFeatureFlags> _legacyFeatureFlags;
    // Has no accessor, so outside code cannot reach it through the session. Declared ahead of the
    // quests and tutorial managers, it is still there while those are destroyed.
    std::unique_ptr<Korv::TutorialIntermediary> _tutorialIntermediary;
    // Declared near the top, it outlasts most managers during destruction. Its routines therefore
    // have to be stopped by Release beforehand and not left to end with the runner, or one could
    // still refer to a manager that is already gone.
    std::unique_ptr<Korv::RoutineRunner> _gameRoutineRunner;
    std::unique_ptr<Korv::Properties> _properties;
    std::unique_ptr<Korv::Timing> _timing;
    std::unique_ptr<Korv::PerformanceMonitor> _performanceMonitor;
    std::unique_ptr<Korv::CriticalProcesses> _criticalProcesses;
    std::unique_ptr<Korv::GameSparksAutoSyncer> _gameSparksAutoSyncer;
    std::unique_ptr<Korv::RequestableAssets> _requestableAssets;
    std::unique_ptr<Korv::PopupManager> _popupManager;
    std::unique_ptr<Korv::GameEventSequenceManager> _gameEventSequenceManager;
    std::unique_ptr<Korv::AboutYouData> _aboutYouData;
    std::unique_ptr<Korv::ConsentManager> _consentManager;
    std::unique_ptr<Korv::FacebookManager> _facebookManager;
    std::unique_ptr<Korv::GameStats> _gameStats;
    std::unique_ptr<Korv::GameState> _gameState;
    std::unique_ptr<Korv::CraneManager> _craneManager;
    std::unique_ptr<Korv::StorageWarningHandler> _storageWarningHandler;
    std::unique_ptr<Korv::LocalNotificationManager> _localNotificationManager;
    std::unique_ptr<Korv::AdProviderPool> _adProviderPool;
    std::unique_ptr<Korv::VideoAds1Manager> _videoAds1Manager;
    std::unique_ptr<Korv::VideoAds2Manager> _videoAds2Manager;
    std::unique_ptr<Korv::VideoAds3Manager> _videoAds3Manager;
    std::unique_ptr<Korv::HUDVideoButtonManager> _hUDVideoButtonManager;
    std::unique_ptr<Korv::StartingCurrenciesManager> _startingCurrenciesManager;
    std::unique_ptr<Korv::FreeKeysRewarder> _freeKeysRewarder;
    std::unique_ptr<Korv::BuildingWarehouseManager> _buildingWarehouseManager;
    std::unique_ptr<Korv::GoldProfitBuildingIAPConsumer> _goldProfitBuildingIAPConsumer;
    std::unique_ptr<Korv::ExpansionCostManager> _expansionCostManager;
    std::unique_ptr<Korv::FriendsManager> _friendsManager;
    std::unique_ptr<Korv::LikeRegistrar> _likeRegistrar;
    std::unique_ptr<Korv::IslandVisitingManager> _islandVisitingManager;
    std::unique_ptr<Korv::VIPGameManager> _vIPGameManager;
    std::unique_ptr<Korv::LiveOpsEventsManager> _liveOpsEventsManager;
    std::unique_ptr<Korv::LiveOpsEventsWebManager> _liveOpsEventsWebManager;
    std::unique_ptr<Korv::QuillonServerIAPSaleEventTrigger> _quillonServerIAPSaleEventTrigger;
    std::unique_ptr<Korv::DiamondKeysCurrencyExchangeEventTrigger> _diamondKeysCurrencyExchangeEventTrigger;
    std::unique_ptr<Korv::PresentsEventManager> _presentsEventManager;
    std::unique_ptr<Korv::CurrencyConversionManager> _currencyConversionManager;
    std::unique_ptr<Korv::ShopManager> _shopManager;
    std::unique_ptr<Korv::CurrenciesTrader> _currenciesTrader;
    std::unique_ptr<Korv::IslandVisitingCurrencyManager> _islandVisitingCurrencyManager;
    std::unique_ptr<Korv::IslandsManager> _islandsManager;
    std::unique_ptr<Korv::BuildingsManager> _buildingsManager;
    std::unique_ptr<Korv::WorldMap> _worldMap;
    std::unique_ptr<Korv::CrossPromoPopupScheduler> _crossPromoPopupScheduler;
    std::unique_ptr<Korv::ArcadeManager> _arcadeManager;
    std::unique_ptr<Korv::InterstitialAdsManager> _interstitialAdsManager;
    // Also without an accessor. It stands directly before the quests manager and so is destroyed
    // after it; swapping the two lines would reverse that.
    std::unique_ptr<Korv::QuestFactory> _questFactory;
    std::unique_ptr<Korv::QuestsManager> _questsManager;
    std::unique_ptr<Korv::TreasureChestManager> _treasureChestManager;
    std::unique_ptr<Korv::WeeklyChallengesEventManager> _weeklyChallengesEventManager;
    std::unique_ptr<Korv::FishingEvent> _fishingEvent;
    std::unique_ptr<Korv::GameTuneManager> _gameTuneManager;
    std::unique_ptr<Korv::KeyDealsManager> _keyDealsManager;
    std::unique_ptr<Korv::ComeBackNotificationsManager> _comeBackNotificationsManager;
    std::unique_ptr<Korv::OneTimeOfferManager> _oneTimeOfferManager;
    std::unique_ptr<Korv::ServerGifts> _serverGifts;
    std::unique_ptr<Korv::LeaderboardsManager> _leaderboardsManager;
    std::unique_ptr<Korv::CraneOfferManager> _craneOfferManager;
    std::unique_ptr<Korv::FlyingStartDealManager> _flyingStartDealManager;
    std::unique_ptr<Korv::NewsletterManager> _newsletterManager;
    std::unique_ptr<Korv::DailyRewardsManager> _dailyRewardsManager;
    std::unique_ptr<Korv::ProfitMultiplier> _profitMultiplier;
    std::unique_ptr<Korv::SpecialRewardDistributor> _specialRewardDistributor;
    std::unique_ptr<Korv::SocialLoginManager> _socialLoginManager;
    std::unique_ptr<Korv::DeviceAnalytics> _deviceAnalytics;
    std::unique_ptr<Korv::RatingRequester> _ratingRequester;
    std::unique_ptr<Korv::EngagementTracker> _engagementTracker;
    std::unique_ptr<Korv::TemporaryGoldSubscriptionManager> _temporaryGoldSubscriptionManager;
    std::unique_ptr<Korv::AppleATTManager> _appleATTManager;
    std::unique_ptr<Korv::TutorialManager> _tutorialManager;
    std::unique_ptr<Korv::FeatureAnnouncementManager> _featureAnnouncementManager;
    std::unique_ptr<Korv::UpdateCheckManager> _updateCheckManager;
    std::unique_ptr<Korv::FacebookLinkRewarder> _facebookLinkRewarder;
    std::unique_ptr<Korv::GiftCodeIssuer> _giftCodeIssuer;
    std::unique_ptr<Korv::BuildingPackProductConsumer> _buildingPackProductConsumer;
    std::unique_ptr<Korv::LocalNotificationPermissionRequester> _localNotificationPermissionRequester;
    std::unique_ptr<Korv::DeepLinkingManager> _deepLinkingManager;
    // Kept for the session's own use, without an accessor. It is declared before the product
    // consumers and so is still alive when they are destroyed.
    std::unique_ptr<Korv::LegacyStarterDealProductConsumer> _legacyStarterDealProductConsumer;
    // As the last member it is the first to be destroyed, while all the other managers still
    // exist. A manager added below this line would go even earlier.
    std::unique_ptr<Korv::ProductConsumers> _productConsumers;
};

}  // namespace Korv
