#include "game/Game.h"

#include <exception>
#include <utility>

#include "backend/FacebookStateManager.h"
#include "backend/FirebaseManager.h"
#include "backend/GameServer.h"
#include "core/Log.h"
#include "core/ParsingUtility.h"
#include "core/storage/StoredValue.h"
#include "game/Device.h"
#include "game/SpecialRewardGrants.h"
#include "liveops/LiveOpsEventQueryManager.h"

namespace Korv {

PopupRequestPtr ClaimOpeningPushMessagePopup() {
    IFirebaseMessagingPopupRequest& pushMessage = FirebaseManager::MessagingPopupRequest();
    return pushMessage.HasPopupRequest() ? pushMessage.ClaimPopupRequest() : nullptr;
}

namespace {

// The calls below reach the objects that have them: a stand-in with no state
// or nothing to release has no such member, and its real class, once it
// has one, is called without a change here.
template <typename T>
void SerializeObject(T& object) {
    if constexpr (requires { object.Serialize(); }) object.Serialize();
}
template <typename T>
void ReleaseObject(T* object) {
    if constexpr (requires { object->Release(); })
        if (object) object->Release();
}

// All islands' buildings; none while the islands manager has no islands.
template <typename M>
int TotalBuildingCount(M& islandsManager) {
    if constexpr (requires { islandsManager.GetTotalBuildingCount(); })
        return islandsManager.GetTotalBuildingCount();
    else
        return 0;
}

}  // namespace

StorageDictionary Game::Entry(const std::string& key) {
    try {
        return _storage.GetStorageDict(key);
    } catch (const InvalidOperationError& e) {
        SetAside(key, key, e.what());
        return _storage.GetStorageDict(key);
    }
}

void Game::SetAside(const std::string& key, const std::string& object, const std::string& reason) {
    const StoredValue* value = _storage.Find(key);
    if (!value) return;
    std::string asideKey;
    for (int n = 1;; ++n) {
        asideKey = key + SetAsideSuffix + std::to_string(n);
        if (!_storage.Contains(asideKey)) break;
    }
    _storage.SetValue(asideKey, *value);
    _storage.Remove(key);
    _setAsideEntries.push_back(asideKey);
    Log::Error("[Korv] The saved entry \"" + key + "\" could not be read (" + reason + "); it is kept as \"" +
               asideKey + "\" and " + object + " starts afresh.");
}

template <typename T, typename Make>
std::unique_ptr<T> Game::Keyed(const char* object, const std::string& key, Make make) {
    _constructionLog.push_back({object, key});
    try {
        return make(Entry(key));
    } catch (const std::exception& e) {
        SetAside(key, object, e.what());
        return make(Entry(key));
    }
}

template <typename T, typename Make>
std::unique_ptr<T> Game::Unkeyed(const char* object, Make make) {
    _constructionLog.push_back({object, ""});
    return make();
}

Game::Game(StorageDictionary storage, Device& device, GameServer& gameServer,
           Korv::FacebookStateManager& facebookStateManager, std::vector<IslandSetupPtr> islandSetups)
    : _storage(std::move(storage)),
      _device(device),
      _gameServer(gameServer),
      _facebookStateManager(facebookStateManager),
      _webService(&gameServer.WebService()) {
    BuildObjects(std::move(islandSetups));

    _gameStats->CountSession(_gameState->Level(), _gameState->Balance()->GetValue("Gold"),
                             TotalBuildingCount(*_islandsManager));
    _pullRequestCompleted = _webService->PullRequestCompletedEvent.Subscribe(
        [this](const WebService::PropertiesMap& properties) { OnPullRequestCompleted(properties); });
    OnPullRequestCompleted(_webService->Properties());
}

void Game::BuildObjects(std::vector<IslandSetupPtr> islandSetups) {
    // 1: absent, the save starts now, in this version.
    _constructionLog.push_back({"FirstVersion", FirstVersionStorageKey});
    _firstVersion = KorvGameVersion::GetCurrentVersion();
    if (_storage.Contains(FirstVersionStorageKey)) {
        try {
            _firstVersion = KorvGameVersion(Entry(FirstVersionStorageKey));
        } catch (const std::exception& e) {
            SetAside(FirstVersionStorageKey, "FirstVersion", e.what());
        }
    }
    _legacyFeatureFlags = Unkeyed<Korv::LegacyFeatureFlags>(
        "LegacyFeatureFlags", [&] { return std::make_unique<Korv::LegacyFeatureFlags>(_firstVersion); });
    _tutorialIntermediary = Unkeyed<Korv::TutorialIntermediary>(
        "TutorialIntermediary", [] { return std::make_unique<Korv::TutorialIntermediary>(); });
    _gameRoutineRunner = Unkeyed<Korv::RoutineRunner>(
        "GameRoutineRunner", [] { return std::make_unique<Korv::RoutineRunner>(RoutineRunnerName); });
    _properties = Unkeyed<Korv::Properties>(
        "Properties", [&] { return std::make_unique<Korv::Properties>(_gameServer.OverriddenGameProperties()); });
    Korv::Properties& properties = *_properties;
    _timing = Keyed<Korv::Timing>("Timing", TimingStorageKey,
                                  [](StorageDictionary d) { return std::make_unique<Korv::Timing>(d); });
    _performanceMonitor = Unkeyed<Korv::PerformanceMonitor>("PerformanceMonitor", [&] {
        return std::make_unique<Korv::PerformanceMonitor>(properties.PerformanceMonitorProperties());
    });
    _criticalProcesses = Unkeyed<Korv::CriticalProcesses>(
        "CriticalProcesses", [] { return std::make_unique<Korv::CriticalProcesses>(); });
    // What outlives the session and is handed to its managers.
    Korv::GameSparksServer& gameSparksServer = _gameServer.GameSparksServer();
    Korv::User& user = _device.User();
    Korv::RoutineRunner& runner = *_gameRoutineRunner;
    Korv::IAPStore& iapStore = _gameServer.IAPStore();
    Korv::Multipliers& multipliers = _webService->Multipliers();
    Korv::FeatureFlagProperties& featureFlags = *properties.FeatureFlagProperties();
    Korv::TutorialIntermediary& tutorialIntermediary = *_tutorialIntermediary;

    _gameSparksAutoSyncer = Keyed<Korv::GameSparksAutoSyncer>(
        "GameSparksAutoSyncer", GameSparksAutoSyncerStorageKey, [&](StorageDictionary d) {
            return std::make_unique<Korv::GameSparksAutoSyncer>(d, runner, gameSparksServer.Authenticator(),
                                                                *properties.GameSparksProperties());
        });
    _requestableAssets = Keyed<Korv::RequestableAssets>(
        "RequestableAssets", RequestableAssetsStorageKey,
        [&](StorageDictionary d) { return std::make_unique<Korv::RequestableAssets>(d, runner); });
    _popupManager = Unkeyed<Korv::PopupManager>(
        "PopupManager", [] { return std::make_unique<Korv::PopupManager>(&ClaimOpeningPushMessagePopup); });
    Korv::PopupManager& popups = *_popupManager;
    _gameEventSequenceManager = Keyed<Korv::GameEventSequenceManager>(
        "GameEventSequenceManager", GameEventSequenceManagerStorageKey, [&](StorageDictionary d) {
            return std::make_unique<Korv::GameEventSequenceManager>(
                d, *_timing, *properties.GameEventSequenceProperties(), runner, user.UserKey(),
                gameSparksServer.AuthenticationController());
        });
    Korv::GameEventSequenceManager& telemetry = *_gameEventSequenceManager;
    _aboutYouData = Keyed<Korv::AboutYouData>("AboutYouData", AboutYouDataStorageKey, [&](StorageDictionary d) {
        return std::make_unique<Korv::AboutYouData>(d, telemetry);
    });
    _consentManager = Unkeyed<Korv::ConsentManager>("ConsentManager", [&] {
        return std::make_unique<Korv::ConsentManager>(
            gameSparksServer.CloudStorage(), user, gameSparksServer.GooglePlayGamesService(),
            gameSparksServer.GameCenterService(), _facebookStateManager, popups, tutorialIntermediary, featureFlags,
            *_aboutYouData);
    });
    _facebookManager = Unkeyed<Korv::FacebookManager>("FacebookManager", [&] {
        return std::make_unique<Korv::FacebookManager>(_facebookStateManager, *_consentManager,
                                                       gameSparksServer.AuthenticationController());
    });
    _gameStats = Keyed<Korv::GameStats>("GameStats", GameStatsStorageKey, [&](StorageDictionary d) {
        // The app-event reporter lives as long as the social network's connection.
        return std::make_unique<Korv::GameStats>(d, _facebookManager ? &_facebookManager->EventsImplementation() : nullptr);
    });
    _gameState = Keyed<Korv::GameState>("GameState", GameStateStorageKey, [&](StorageDictionary d) {
        return std::make_unique<Korv::GameState>(d, multipliers, popups, runner, properties.GameStateProperties(),
                                                 featureFlags, &telemetry, *_legacyFeatureFlags, *_gameStats);
    });
    Korv::GameState& gameState = *_gameState;
    Korv::GameStats& gameStats = *_gameStats;
    _craneManager = Keyed<Korv::CraneManager>("CraneManager", CraneManagerStorageKey, [&](StorageDictionary d) {
        return std::make_unique<Korv::CraneManager>(d, *_timing, popups, &telemetry);
    });
    _storageWarningHandler = Unkeyed<Korv::StorageWarningHandler>(
        "StorageWarningHandler", [&] { return std::make_unique<Korv::StorageWarningHandler>(&popups); });
    _localNotificationManager = Unkeyed<Korv::LocalNotificationManager>(
        "LocalNotificationManager", [&] { return std::make_unique<Korv::LocalNotificationManager>(_device.Settings()); });
    Korv::LocalNotificationManager& notifications = *_localNotificationManager;
    _adProviderPool = Keyed<Korv::AdProviderPool>("AdProviderPool", AdProviderPoolStorageKey, [&](StorageDictionary d) {
        return std::make_unique<Korv::AdProviderPool>(d, runner, user, *_criticalProcesses, gameStats,
                                                      *properties.AdMobInterstitialAdsProperties(),
                                                      *properties.AdMobVideoAdsProperties(), *_aboutYouData,
                                                      *_consentManager);
    });
    // Each placement has its own balancing; the show chances are shared.
    Korv::AdProvidersShowChanceProperties& showChances = *properties.AdProvidersShowChanceProperties();
    _videoAds1Manager = Keyed<Korv::VideoAds1Manager>(
        "VideoAds1Manager", VideoAds1ManagerStorageKey, [&](StorageDictionary d) {
            return std::make_unique<Korv::VideoAds1Manager>(d, *_adProviderPool, *_criticalProcesses, runner,
                                                            *properties.VideoAds1Properties(), showChances,
                                                            *_consentManager, popups);
        });
    _videoAds2Manager = Keyed<Korv::VideoAds2Manager>(
        "VideoAds2Manager", VideoAds2ManagerStorageKey, [&](StorageDictionary d) {
            return std::make_unique<Korv::VideoAds2Manager>(d, *_adProviderPool, *_criticalProcesses, runner,
                                                            *properties.VideoAds2Properties(), showChances,
                                                            *_consentManager, popups);
        });
    // The third placement keeps its own entry (so what it records survives
    // the session); a save from before starts it from a copy of the second's.
    if (!_storage.Contains(VideoAds3ManagerStorageKey)) {
        if (const StoredValue* second = _storage.Find(VideoAds2ManagerStorageKey))
            _storage.SetValue(VideoAds3ManagerStorageKey, CloneValue(*second));
    }
    _videoAds3Manager = Keyed<Korv::VideoAds3Manager>(
        "VideoAds3Manager", VideoAds3ManagerStorageKey, [&](StorageDictionary d) {
            return std::make_unique<Korv::VideoAds3Manager>(d, *_adProviderPool, *_criticalProcesses, runner,
                                                            *properties.VideoAds3Properties(), showChances,
                                                            *_consentManager, popups);
        });
    _hUDVideoButtonManager = Keyed<Korv::HUDVideoButtonManager>(
        "HUDVideoButtonManager", HUDVideoManagerStorageKey, [&](StorageDictionary d) {
            return std::make_unique<Korv::HUDVideoButtonManager>(d, *properties.HUDVideoButtonProperties(),
                                                                 *_videoAds1Manager, gameState, runner, popups,
                                                                 featureFlags);
        });
    _startingCurrenciesManager = Keyed<Korv::StartingCurrenciesManager>(
        "StartingCurrenciesManager", StartingCurrenciesManagerStorageKey,
        [&](StorageDictionary d) {
            return std::make_unique<Korv::StartingCurrenciesManager>(
                d, gameState, *_videoAds3Manager, &telemetry, *properties.StartingCurrenciesProperties(),
                _device.LocalAbTestManager(), *_legacyFeatureFlags);
        });
    _freeKeysRewarder = Unkeyed<Korv::FreeKeysRewarder>("FreeKeysRewarder", [&] {
        return std::make_unique<Korv::FreeKeysRewarder>(popups, *_videoAds1Manager, telemetry,
                                                        *properties.FreeKeysRewarderProperties(), featureFlags);
    });
    _buildingWarehouseManager = Keyed<Korv::BuildingWarehouseManager>(
        "BuildingWarehouseManager", BuildingWarehouseManagerStorageKey,
        [&](StorageDictionary d) {
            return std::make_unique<Korv::BuildingWarehouseManager>(d, gameState, properties, popups, &telemetry);
        });
    Korv::BuildingWarehouseManager& warehouse = *_buildingWarehouseManager;
    _goldProfitBuildingIAPConsumer = Unkeyed<Korv::GoldProfitBuildingIAPConsumer>("GoldProfitBuildingIAPConsumer", [&] {
        return std::make_unique<Korv::GoldProfitBuildingIAPConsumer>(warehouse, properties.AllCommercialBuildings());
    });
    _expansionCostManager = Keyed<Korv::ExpansionCostManager>(
        "ExpansionCostManager", ExpansionCostManagerStorageKey, [&](StorageDictionary d) {
            return std::make_unique<Korv::ExpansionCostManager>(d, *properties.ExpansionCostProperties());
        });
    _friendsManager = Keyed<Korv::FriendsManager>("FriendsManager", FriendsManagerStorageKey, [&](StorageDictionary d) {
        return std::make_unique<Korv::FriendsManager>(d, gameState, gameSparksServer.Friends(),
                                                      gameSparksServer.Authenticator(),
                                                      *properties.FriendsManagerProperties(), telemetry, gameStats,
                                                      runner, *_legacyFeatureFlags);
    });
    _likeRegistrar = Keyed<Korv::LikeRegistrar>("LikeRegistrar", LikeRegistrarStorageKey, [&](StorageDictionary d) {
        return std::make_unique<Korv::LikeRegistrar>(d, gameSparksServer.Likes(), *_friendsManager, gameStats,
                                                     telemetry);
    });
    _islandVisitingManager = Keyed<Korv::IslandVisitingManager>(
        "IslandVisitingManager", OtherIslandsDataStorageKey, [&](StorageDictionary d) {
            return std::make_unique<Korv::IslandVisitingManager>(d, gameSparksServer.IslandVisiting(), gameState,
                                                                 *_likeRegistrar, *_gameSparksAutoSyncer);
        });
    _vIPGameManager = Keyed<Korv::VIPGameManager>("VIPGameManager", VIPGameManagerStorageKey, [&](StorageDictionary d) {
        return std::make_unique<Korv::VIPGameManager>(d, _gameServer.VIPSubscriptionManager(), *_timing, featureFlags,
                                                      runner, gameState);
    });
    _liveOpsEventsManager = Keyed<Korv::LiveOpsEventsManager>(
        "LiveOpsEventsManager", LiveOpsEventsManagerStorageKey, [&](StorageDictionary d) {
            return std::make_unique<Korv::LiveOpsEventsManager>(
                d, iapStore, *_requestableAssets, popups, runner, *_goldProfitBuildingIAPConsumer, gameStats, gameState,
                *_vIPGameManager, notifications, properties, tutorialIntermediary);
        });
    Korv::LiveOpsEventQueryManager& queries = _liveOpsEventsManager->QueryManager();
    _liveOpsEventsWebManager = Keyed<Korv::LiveOpsEventsWebManager>(
        "LiveOpsEventsWebManager", LiveOpsEventsManagerStorageKey, [&](StorageDictionary d) {
            return std::make_unique<Korv::LiveOpsEventsWebManager>(
                d, *_liveOpsEventsManager, iapStore, *_requestableAssets, popups, runner,
                *_goldProfitBuildingIAPConsumer, gameStats, user, *_vIPGameManager, gameState, notifications,
                properties, tutorialIntermediary);
        });
    _quillonServerIAPSaleEventTrigger =
        Unkeyed<Korv::QuillonServerIAPSaleEventTrigger>("QuillonServerIAPSaleEventTrigger", [&] {
            return std::make_unique<Korv::QuillonServerIAPSaleEventTrigger>(
                *_webService, *_liveOpsEventsManager, queries, *_requestableAssets, popups, runner,
                *properties.QuillonServerIAPSaleEventTriggerProperties(), tutorialIntermediary);
        });
    _diamondKeysCurrencyExchangeEventTrigger = Keyed<Korv::DiamondKeysCurrencyExchangeEventTrigger>(
        "DiamondKeysCurrencyExchangeEventTrigger", DiamondKeysCurrencyExchangeEventTriggerStorageKey,
        [&](StorageDictionary d) {
            return std::make_unique<Korv::DiamondKeysCurrencyExchangeEventTrigger>(
                d, *_liveOpsEventsManager, gameState, *_requestableAssets, popups, runner,
                *properties.DiamondKeysCurrencyExchangeEventTriggerProperties(), *properties.GameStateProperties(),
                tutorialIntermediary);
        });
    _presentsEventManager = Unkeyed<Korv::PresentsEventManager>(
        "PresentsEventManager", [&] { return std::make_unique<Korv::PresentsEventManager>(queries); });
    _currencyConversionManager = Unkeyed<Korv::CurrencyConversionManager>("CurrencyConversionManager", [&] {
        return std::make_unique<Korv::CurrencyConversionManager>(gameState, properties.CurrencyConversionsProperties(),
                                                                 _presentsEventManager.get(), featureFlags,
                                                                 *_legacyFeatureFlags);
    });
    _shopManager = Unkeyed<Korv::ShopManager>(
        "ShopManager", [&] { return std::make_unique<Korv::ShopManager>(gameState, iapStore, queries); });
    _currenciesTrader = Keyed<Korv::CurrenciesTrader>(
        "CurrenciesTrader", CurrenciesTraderStorageKey,
        [&](StorageDictionary d) {
            return std::make_unique<Korv::CurrenciesTrader>(d, properties.CurrenciesTraderProperties(), gameState,
                                                            runner, featureFlags);
        });
    _islandVisitingCurrencyManager = Keyed<Korv::IslandVisitingCurrencyManager>(
        "IslandVisitingCurrencyManager", IslandVisitingTokenManagerStorageKey, [&](StorageDictionary d) {
            return std::make_unique<Korv::IslandVisitingCurrencyManager>(d, *_friendsManager,
                                                                         *properties.IslandVisitingCurrencyProperties());
        });
    _islandsManager = Keyed<Korv::IslandsManager>("IslandsManager", IslandsManagerStorageKey, [&](StorageDictionary d) {
        return std::make_unique<Korv::IslandsManager>(
            d, _storage, islandSetups, &gameStats, _islandVisitingManager.get(), properties, &runner, _timing.get(),
            &multipliers, &gameState, _craneManager.get(), &popups, &notifications, _expansionCostManager.get(),
            &_webService->Multipliers(), &tutorialIntermediary, _performanceMonitor.get(), _islandVisitingCurrencyManager.get(),
            _presentsEventManager.get(), &telemetry, &queries, _currenciesTrader.get());
    });
    Korv::IslandsManager& islands = *_islandsManager;
    _buildingsManager = Keyed<Korv::BuildingsManager>(
        "BuildingsManager", BuildingsManagerStorageKey,
        [&](StorageDictionary d) {
            return std::make_unique<Korv::BuildingsManager>(d, gameState, islands, warehouse, multipliers, properties);
        });
    Korv::BuildingsManager& buildings = *_buildingsManager;
    _worldMap = Keyed<Korv::WorldMap>("WorldMap", WorldMapStorageKey, [&](StorageDictionary d) {
        return std::make_unique<Korv::WorldMap>(d, *_timing, runner, multipliers, gameState, islands,
                                                *properties.IslandConnectionGraphProperties(), tutorialIntermediary,
                                                telemetry);
    });
    _crossPromoPopupScheduler = Keyed<Korv::CrossPromoPopupScheduler>(
        "CrossPromoPopupScheduler", CrossPromoStorageKey, [&](StorageDictionary d) {
            return std::make_unique<Korv::CrossPromoPopupScheduler>(d, popups, *_worldMap, gameState,
                                                                    _gameServer.CrossPromo(),
                                                                    *properties.CrossPromoProperties());
        });
    _arcadeManager = Keyed<Korv::ArcadeManager>("ArcadeManager", MinigamesManagerStorageKey, [&](StorageDictionary d) {
        return std::make_unique<Korv::ArcadeManager>(d, *_webService, gameState, telemetry,
                                                     *properties.WheelOfFortuneProperties(), *_presentsEventManager,
                                                     queries);
    });
    _interstitialAdsManager = Keyed<Korv::InterstitialAdsManager>(
        "InterstitialAdsManager", InterstitialAdsManagerStorageKey, [&](StorageDictionary d) {
            return std::make_unique<Korv::InterstitialAdsManager>(d, gameState, popups, islands, *_adProviderPool,
                                                                  *_criticalProcesses, iapStore,
                                                                  *properties.InterstitialAdsProperties());
        });
    _questFactory = Unkeyed<Korv::QuestFactory>("QuestFactory", [&] {
        return std::make_unique<Korv::QuestFactory>(gameState, gameStats, telemetry, *_videoAds3Manager, queries,
                                                    *_facebookManager, islands, runner, popups, properties,
                                                    *_worldMap);
    });
    _questsManager = Keyed<Korv::QuestsManager>("QuestsManager", QuestsManagerStorageKey, [&](StorageDictionary d) {
        return std::make_unique<Korv::QuestsManager>(d, gameStats, runner, *_questFactory,
                                                     *properties.QuestsManagerProperties());
    });
    _treasureChestManager = Keyed<Korv::TreasureChestManager>(
        "TreasureChestManager", TreasureChestManagerStorageKey, [&](StorageDictionary d) {
            return std::make_unique<Korv::TreasureChestManager>(
                d, gameState, notifications, warehouse, runner, popups, gameStats, properties, *_videoAds3Manager,
                tutorialIntermediary, telemetry, *_presentsEventManager, queries, *_legacyFeatureFlags, buildings,
                iapStore);
        });
    _weeklyChallengesEventManager = Keyed<Korv::WeeklyChallengesEventManager>(
        "WeeklyChallengesEventManager", WeeklyChallengesEventManagerStorageKey, [&](StorageDictionary d) {
            return std::make_unique<Korv::WeeklyChallengesEventManager>(d, queries, *_questFactory, popups, runner,
                                                                        *_videoAds3Manager, properties,
                                                                        *_treasureChestManager, notifications,
                                                                        gameStats);
        });
    _fishingEvent = Keyed<Korv::FishingEvent>("FishingEvent", FishingEventStorageKey, [&](StorageDictionary d) {
        return std::make_unique<Korv::FishingEvent>(d, *properties.FishingEventProperties(), *_questFactory, gameState,
                                                    telemetry, notifications, popups, runner, *_timing);
    });
    _gameTuneManager = Keyed<Korv::GameTuneManager>(
        "GameTuneManager", GameTuneManagerStorageKey, [&](StorageDictionary d) {
            return std::make_unique<Korv::GameTuneManager>(d, gameState, gameSparksServer.CloudStorage(),
                                                           *properties.GameTuneProperties(), featureFlags,
                                                           *_consentManager);
        });
    _keyDealsManager = Keyed<Korv::KeyDealsManager>(
        "KeyDealsManager", KeyDealsManagerStorageKey, [&](StorageDictionary d) {
            return std::make_unique<Korv::KeyDealsManager>(d, gameState, gameStats, multipliers, warehouse, telemetry,
                                                           islands, runner, properties, buildings);
        });
    _comeBackNotificationsManager = Unkeyed<Korv::ComeBackNotificationsManager>(
        "ComeBackNotificationsManager",
        [&] { return std::make_unique<Korv::ComeBackNotificationsManager>(notifications); });
    _oneTimeOfferManager = Keyed<Korv::OneTimeOfferManager>(
        "OneTimeOfferManager", OneTimeOfferManagerStorageKey, [&](StorageDictionary d) {
            return std::make_unique<Korv::OneTimeOfferManager>(d, gameState, gameStats, warehouse,
                                                               *_treasureChestManager, iapStore, *_gameTuneManager,
                                                               properties, buildings);
        });
    _serverGifts = Keyed<Korv::ServerGifts>("ServerGifts", ServerGiftsStorageKey, [&](StorageDictionary d) {
        return std::make_unique<Korv::ServerGifts>(d, *_webService, popups, properties);
    });
    _leaderboardsManager = Keyed<Korv::LeaderboardsManager>(
        "LeaderboardsManager", LeaderboardsManagerStorageKey, [&](StorageDictionary d) {
            return std::make_unique<Korv::LeaderboardsManager>(d, gameState, gameSparksServer.Leaderboards(),
                                                               *_likeRegistrar, *_gameSparksAutoSyncer, islands);
        });
    _craneOfferManager = Keyed<Korv::CraneOfferManager>(
        "CraneOfferManager", CraneOfferManagerStorageKey, [&](StorageDictionary d) {
            return std::make_unique<Korv::CraneOfferManager>(d, *_craneManager, popups, runner, iapStore,
                                                             *properties.CraneManagerOfferProperties());
        });
    _flyingStartDealManager = Keyed<Korv::FlyingStartDealManager>(
        "FlyingStartDealManager", FlyingStartDealStorageKey, [&](StorageDictionary d) {
            return std::make_unique<Korv::FlyingStartDealManager>(d, tutorialIntermediary, gameState, runner, iapStore,
                                                                  *properties.FlyingStartDealProperties());
        });
    _newsletterManager = Keyed<Korv::NewsletterManager>(
        "NewsletterManager", NewsletterManagerStorageKey, [&](StorageDictionary d) {
            return std::make_unique<Korv::NewsletterManager>(d, *_webService, popups, *_serverGifts, runner,
                                                             *properties.NewsletterProperties(), telemetry);
        });
    _dailyRewardsManager = Keyed<Korv::DailyRewardsManager>(
        "DailyRewardsManager", DailyRewardsManagerStorageKey, [&](StorageDictionary d) {
            return std::make_unique<Korv::DailyRewardsManager>(d, gameState, notifications, popups, gameStats,
                                                               *properties.DailyRewardsProperties(),
                                                               *_videoAds3Manager, telemetry);
        });
    _profitMultiplier = Keyed<Korv::ProfitMultiplier>(
        "ProfitMultiplier", ProfitMultiplierStorageKey,
        [&](StorageDictionary d) {
            return std::make_unique<Korv::ProfitMultiplier>(d, islands, popups, properties.ProfitMultiplierProperties(),
                                                            *_videoAds3Manager, gameState, featureFlags);
        });
    _specialRewardDistributor = Unkeyed<Korv::SpecialRewardDistributor>("SpecialRewardDistributor", [&] {
        return std::make_unique<Korv::SpecialRewardDistributor>(
            gameState, SessionSpecialRewardGrants(*_craneManager, *_treasureChestManager, *_weeklyChallengesEventManager));
    });
    _socialLoginManager = Unkeyed<Korv::SocialLoginManager>("SocialLoginManager", [&] {
        return std::make_unique<Korv::SocialLoginManager>(popups, _device.Settings(), gameSparksServer,
                                                          *_consentManager);
    });
    _deviceAnalytics = Keyed<Korv::DeviceAnalytics>(
        "DeviceAnalytics", DeviceAnalyticsStorageKey, [&](StorageDictionary d) {
            return std::make_unique<Korv::DeviceAnalytics>(d, *properties.IOSDeviceProperties());
        });
    _ratingRequester = Keyed<Korv::RatingRequester>(
        "RatingRequester", RatingRequesterStorageKey, [&](StorageDictionary d) {
            return std::make_unique<Korv::RatingRequester>(d, *_webService, popups, gameState, featureFlags,
                                                           *properties.RatingRequesterProperties());
        });
    _engagementTracker = Unkeyed<Korv::EngagementTracker>(
        "EngagementTracker", [&] { return std::make_unique<Korv::EngagementTracker>(runner); });
    _temporaryGoldSubscriptionManager = Keyed<Korv::TemporaryGoldSubscriptionManager>(
        "TemporaryGoldSubscriptionManager", TemporaryGoldSubscriptionManagerKey, [&](StorageDictionary d) {
            return std::make_unique<Korv::TemporaryGoldSubscriptionManager>(
                d, gameState, popups, *properties.TemporaryGoldSubscriptionProperties(), iapStore);
        });
    _appleATTManager = Unkeyed<Korv::AppleATTManager>(
        "AppleATTManager", [&] { return std::make_unique<Korv::AppleATTManager>(popups, featureFlags, runner); });
    _tutorialManager = Keyed<Korv::TutorialManager>(
        "TutorialManager", TutorialManagerStorageKey,
        [&](StorageDictionary d) {
            return std::make_unique<Korv::TutorialManager>(
                d, &gameState, &gameStats, _worldMap.get(), &popups, &islands, _craneManager.get(), &warehouse,
                _treasureChestManager.get(), _currencyConversionManager.get(), _fishingEvent.get(),
                _aboutYouData.get(), &featureFlags, properties.AboutYouProperties().get(),
                &_arcadeManager->WheelOfFortune(),
                _startingCurrenciesManager.get(), _presentsEventManager.get(),
                &_questsManager->OngoingQuestsManager(), _interstitialAdsManager.get(),
                _legacyFeatureFlags.get(), _facebookManager.get(), _weeklyChallengesEventManager.get(), &buildings,
                _appleATTManager.get());
        });
    _tutorialIntermediary->SetTutorialManager(*_tutorialManager);
    _featureAnnouncementManager = Keyed<Korv::FeatureAnnouncementManager>(
        "FeatureAnnouncementManager", FeatureAnnouncementManagerStorageKey, [&](StorageDictionary d) {
            return std::make_unique<Korv::FeatureAnnouncementManager>(d, popups, *_webService, runner, _firstVersion);
        });
    _updateCheckManager = Keyed<Korv::UpdateCheckManager>(
        "UpdateCheckManager", UpdateCheckManagerStorageKey, [&](StorageDictionary d) {
            return std::make_unique<Korv::UpdateCheckManager>(d, runner, *_criticalProcesses, popups);
        });
    _facebookLinkRewarder = Unkeyed<Korv::FacebookLinkRewarder>("FacebookLinkRewarder", [&] {
        return std::make_unique<Korv::FacebookLinkRewarder>(_facebookStateManager, popups,
                                                            *properties.FacebookProperties());
    });
    _giftCodeIssuer = Keyed<Korv::GiftCodeIssuer>("GiftCodeIssuer", GiftCodeIssuerStorageKey, [&](StorageDictionary d) {
        return std::make_unique<Korv::GiftCodeIssuer>(d, popups, user);
    });
    _buildingPackProductConsumer = Unkeyed<Korv::BuildingPackProductConsumer>("BuildingPackProductConsumer", [&] {
        return std::make_unique<Korv::BuildingPackProductConsumer>(properties, gameState, warehouse);
    });
    _localNotificationPermissionRequester = Keyed<Korv::LocalNotificationPermissionRequester>(
        "LocalNotificationPermissionRequester", LocalNotificationPermissionRequesterStorageKey,
        [&](StorageDictionary d) {
            return std::make_unique<Korv::LocalNotificationPermissionRequester>(
                d, notifications, popups, *_dailyRewardsManager, *_treasureChestManager, islands);
        });
    _deepLinkingManager = Keyed<Korv::DeepLinkingManager>(
        "DeepLinkingManager", DeepLinkingManagerStorageKey,
        [&](StorageDictionary d) { return std::make_unique<Korv::DeepLinkingManager>(d, popups, properties); });
    _legacyStarterDealProductConsumer = Unkeyed<Korv::LegacyStarterDealProductConsumer>(
        "LegacyStarterDealProductConsumer",
        [&] { return std::make_unique<Korv::LegacyStarterDealProductConsumer>(gameState, *_craneManager); });
    _productConsumers = Unkeyed<Korv::ProductConsumers>("ProductConsumers", [&] {
        return std::make_unique<Korv::ProductConsumers>(std::vector<IProductConsumer*>{
            _shopManager.get(), _craneManager.get(), _treasureChestManager.get(), _flyingStartDealManager.get(),
            _buildingWarehouseManager.get(), _buildingPackProductConsumer.get(), _goldProfitBuildingIAPConsumer.get(),
            _temporaryGoldSubscriptionManager.get(), _craneOfferManager.get(), _legacyStarterDealProductConsumer.get()});
    });
}

Game::~Game() { Release(); }

void Game::OnPullRequestCompleted(const WebService::PropertiesMap& properties) {
    if (ParsingUtility::Get(properties, UpdateAvailableKey, false)) _gameState->ShowUpdate();
}

void Game::Serialize() {
    _storage.Set(FirstVersionStorageKey, _firstVersion);
    SerializeObject(*_adProviderPool);
    SerializeObject(*_videoAds1Manager);
    SerializeObject(*_videoAds2Manager);
    SerializeObject(*_videoAds3Manager);
    SerializeObject(*_interstitialAdsManager);
    _storage.Set(TimingStorageKey, *_timing);
    _storage.Set(GameStateStorageKey, *_gameState);
    _storage.Set(GameStatsStorageKey, *_gameStats);
    _storage.Set(HUDVideoManagerStorageKey, *_hUDVideoButtonManager);
    SerializeObject(*_liveOpsEventsManager);
    SerializeObject(*_diamondKeysCurrencyExchangeEventTrigger);
    SerializeObject(*_expansionCostManager);
    SerializeObject(*_friendsManager);
    SerializeObject(*_likeRegistrar);
    SerializeObject(*_islandVisitingManager);
    SerializeObject(*_craneManager);
    SerializeObject(*_buildingWarehouseManager);
    SerializeObject(*_buildingsManager);
    SerializeObject(*_treasureChestManager);
    SerializeObject(*_islandsManager);
    SerializeObject(*_worldMap);
    SerializeObject(*_vIPGameManager);
    SerializeObject(*_islandVisitingCurrencyManager);
    SerializeObject(*_fishingEvent);
    SerializeObject(*_arcadeManager);
    SerializeObject(*_keyDealsManager);
    SerializeObject(*_dailyRewardsManager);
    SerializeObject(*_profitMultiplier);
    SerializeObject(*_oneTimeOfferManager);
    SerializeObject(*_serverGifts);
    _storage.Set(LeaderboardsManagerStorageKey, *_leaderboardsManager);
    SerializeObject(*_questsManager);
    SerializeObject(*_craneOfferManager);
    SerializeObject(*_crossPromoPopupScheduler);
    SerializeObject(*_flyingStartDealManager);
    SerializeObject(*_newsletterManager);
    SerializeObject(*_ratingRequester);
    SerializeObject(*_aboutYouData);
    SerializeObject(*_startingCurrenciesManager);
    SerializeObject(*_featureAnnouncementManager);
    SerializeObject(*_requestableAssets);
    SerializeObject(*_gameEventSequenceManager);
    SerializeObject(*_temporaryGoldSubscriptionManager);
    SerializeObject(*_deviceAnalytics);
    SerializeObject(_gameTuneManager->Implementation());
    SerializeObject(*_updateCheckManager);
    SerializeObject(*_liveOpsEventsWebManager);
    SerializeObject(*_currenciesTrader);
    SerializeObject(*_gameSparksAutoSyncer);
    _storage.Set(WeeklyChallengesEventManagerStorageKey, *_weeklyChallengesEventManager);
    SerializeObject(*_giftCodeIssuer);
    SerializeObject(*_localNotificationPermissionRequester);
    SerializeObject(*_deepLinkingManager);
}

void Game::Release() {
    if (_released) return;
    _released = true;
    _gameRoutineRunner->Release();
    ReleaseObject(_serverGifts.get());
    ReleaseObject(_adProviderPool.get());
    ReleaseObject(_ratingRequester.get());
    ReleaseObject(_interstitialAdsManager.get());
    ReleaseObject(_friendsManager.get());
    ReleaseObject(_oneTimeOfferManager.get());
    ReleaseObject(_arcadeManager.get());
    ReleaseObject(_islandsManager.get());
    ReleaseObject(_gameEventSequenceManager.get());
    ReleaseObject(_liveOpsEventsManager.get());
    ReleaseObject(_quillonServerIAPSaleEventTrigger.get());
    ReleaseObject(_vIPGameManager.get());
    ReleaseObject(_updateCheckManager.get());
    ReleaseObject(_socialLoginManager.get());
    ReleaseObject(_facebookLinkRewarder.get());
    ReleaseObject(_crossPromoPopupScheduler.get());
    ReleaseObject(_consentManager.get());
    ReleaseObject(_storageWarningHandler.get());
    ReleaseObject(_treasureChestManager.get());
    ReleaseObject(_shopManager.get());
    ReleaseObject(_facebookManager.get());
    ReleaseObject(_deepLinkingManager.get());
    _pullRequestCompleted.Reset();
    // Every other object with a release gets it too, so no manager of an
    // ended session still follows anything that outlives it.
    ReleaseObject(_tutorialIntermediary.get());
    ReleaseObject(_requestableAssets.get());
    ReleaseObject(_gameState.get());
    ReleaseObject(_gameStats.get());
    ReleaseObject(_craneManager.get());
    ReleaseObject(_liveOpsEventsWebManager.get());
    ReleaseObject(_diamondKeysCurrencyExchangeEventTrigger.get());
    ReleaseObject(_buildingWarehouseManager.get());
    ReleaseObject(_buildingsManager.get());
    ReleaseObject(_worldMap.get());
    ReleaseObject(_questsManager.get());
    ReleaseObject(_weeklyChallengesEventManager.get());
    ReleaseObject(_fishingEvent.get());
    ReleaseObject(_dailyRewardsManager.get());
    ReleaseObject(_profitMultiplier.get());
    ReleaseObject(_specialRewardDistributor.get());
    ReleaseObject(_flyingStartDealManager.get());
    ReleaseObject(_craneOfferManager.get());
    ReleaseObject(_tutorialManager.get());
    ReleaseObject(_popupManager.get());
}

void Game::ApplicationPaused(bool paused) {
    _adProviderPool->ApplicationPaused(paused);
    _engagementTracker->ApplicationPaused(paused);
    _localNotificationManager->ApplicationPaused(paused);
    _facebookManager->OnApplicationPause(paused);
    _friendsManager->ApplicationPaused(paused);
}

void Game::ApplicationQuit() {
    _engagementTracker->ApplicationQuit();
    _localNotificationManager->ApplicationQuit();
}

}  // namespace Korv
