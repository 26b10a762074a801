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
    _gameSparksAutoSyncer = Keyed<Korv::GameSparksAutoSyncer>(
        "GameSparksAutoSyncer", GameSparksAutoSyncerStorageKey,
        [](StorageDictionary d) { return std::make_unique<Korv::GameSparksAutoSyncer>(d); });
    _requestableAssets = Keyed<Korv::RequestableAssets>(
        "RequestableAssets", RequestableAssetsStorageKey,
        [&](StorageDictionary d) { return std::make_unique<Korv::RequestableAssets>(d, *_gameRoutineRunner); });
    _popupManager = Unkeyed<Korv::PopupManager>(
        "PopupManager", [] { return std::make_unique<Korv::PopupManager>(&ClaimOpeningPushMessagePopup); });
    // The telemetry keeps its sequence in memory so far; its entry stays as saved.
    _gameEventSequenceManager = Keyed<Korv::GameEventSequenceManager>(
        "GameEventSequenceManager", GameEventSequenceManagerStorageKey,
        [](StorageDictionary) { return std::make_unique<Korv::GameEventSequenceManager>(); });
    _aboutYouData = Keyed<Korv::AboutYouData>(
        "AboutYouData", AboutYouDataStorageKey,
        [](StorageDictionary d) { return std::make_unique<Korv::AboutYouData>(d); });
    _consentManager = Unkeyed<Korv::ConsentManager>(
        "ConsentManager", [] { return std::make_unique<Korv::ConsentManager>(); });
    _facebookManager = Unkeyed<Korv::FacebookManager>(
        "FacebookManager", [] { return std::make_unique<Korv::FacebookManager>(); });
    _gameStats = Keyed<Korv::GameStats>("GameStats", GameStatsStorageKey, [&](StorageDictionary d) {
        return std::make_unique<Korv::GameStats>(d, _facebookManager.get());
    });
    _gameState = Keyed<Korv::GameState>("GameState", GameStateStorageKey, [&](StorageDictionary d) {
        return std::make_unique<Korv::GameState>(d, _webService->Multipliers(), *_popupManager, *_gameRoutineRunner,
                                                 properties.GameStateProperties(),
                                                 *properties.FeatureFlagProperties(), _gameEventSequenceManager.get(),
                                                 *_legacyFeatureFlags, *_gameStats);
    });
    _craneManager = Keyed<Korv::CraneManager>("CraneManager", CraneManagerStorageKey, [&](StorageDictionary d) {
        return std::make_unique<Korv::CraneManager>(d, *_timing, *_popupManager, _gameEventSequenceManager.get());
    });
    _storageWarningHandler = Unkeyed<Korv::StorageWarningHandler>("StorageWarningHandler", [&] {
        return std::make_unique<Korv::StorageWarningHandler>(_popupManager.get());
    });
    _localNotificationManager = Unkeyed<Korv::LocalNotificationManager>(
        "LocalNotificationManager", [] { return std::make_unique<Korv::LocalNotificationManager>(); });
    _adProviderPool = Keyed<Korv::AdProviderPool>(
        "AdProviderPool", AdProviderPoolStorageKey,
        [](StorageDictionary d) { return std::make_unique<Korv::AdProviderPool>(d); });
    _videoAds1Manager = Keyed<Korv::VideoAds1Manager>(
        "VideoAds1Manager", VideoAds1ManagerStorageKey,
        [](StorageDictionary d) { return std::make_unique<Korv::VideoAds1Manager>(d); });
    _videoAds2Manager = Keyed<Korv::VideoAds2Manager>(
        "VideoAds2Manager", VideoAds2ManagerStorageKey,
        [](StorageDictionary d) { return std::make_unique<Korv::VideoAds2Manager>(d); });
    // The third placement keeps its own entry (so what it records survives
    // the session); a save from before starts it from a copy of the second's.
    if (!_storage.Contains(VideoAds3ManagerStorageKey)) {
        if (const StoredValue* second = _storage.Find(VideoAds2ManagerStorageKey))
            _storage.SetValue(VideoAds3ManagerStorageKey, CloneValue(*second));
    }
    _videoAds3Manager = Keyed<Korv::VideoAds3Manager>(
        "VideoAds3Manager", VideoAds3ManagerStorageKey,
        [](StorageDictionary d) { return std::make_unique<Korv::VideoAds3Manager>(d); });
    _hUDVideoButtonManager = Keyed<Korv::HUDVideoButtonManager>(
        "HUDVideoButtonManager", HUDVideoManagerStorageKey,
        [](StorageDictionary d) { return std::make_unique<Korv::HUDVideoButtonManager>(d); });
    _startingCurrenciesManager = Keyed<Korv::StartingCurrenciesManager>(
        "StartingCurrenciesManager", StartingCurrenciesManagerStorageKey,
        [&](StorageDictionary d) {
            return std::make_unique<Korv::StartingCurrenciesManager>(
                d, *_gameState, *_videoAds3Manager, _gameEventSequenceManager.get(),
                *properties.StartingCurrenciesProperties(), _device.LocalAbTestManager(), *_legacyFeatureFlags);
        });
    _freeKeysRewarder = Unkeyed<Korv::FreeKeysRewarder>(
        "FreeKeysRewarder", [] { return std::make_unique<Korv::FreeKeysRewarder>(); });
    _buildingWarehouseManager = Keyed<Korv::BuildingWarehouseManager>(
        "BuildingWarehouseManager", BuildingWarehouseManagerStorageKey,
        [&](StorageDictionary d) {
            return std::make_unique<Korv::BuildingWarehouseManager>(d, *_gameState, properties, *_popupManager,
                                                                    _gameEventSequenceManager.get());
        });
    _goldProfitBuildingIAPConsumer = Unkeyed<Korv::GoldProfitBuildingIAPConsumer>(
        "GoldProfitBuildingIAPConsumer", [] { return std::make_unique<Korv::GoldProfitBuildingIAPConsumer>(); });
    _expansionCostManager = Keyed<Korv::ExpansionCostManager>(
        "ExpansionCostManager", ExpansionCostManagerStorageKey, [&](StorageDictionary d) {
            return std::make_unique<Korv::ExpansionCostManager>(d, *properties.ExpansionCostProperties());
        });
    _friendsManager = Keyed<Korv::FriendsManager>(
        "FriendsManager", FriendsManagerStorageKey,
        [](StorageDictionary d) { return std::make_unique<Korv::FriendsManager>(d); });
    _likeRegistrar = Keyed<Korv::LikeRegistrar>(
        "LikeRegistrar", LikeRegistrarStorageKey,
        [](StorageDictionary d) { return std::make_unique<Korv::LikeRegistrar>(d); });
    // Visiting keeps nothing of its own yet; its entry stays as saved.
    _islandVisitingManager = Keyed<Korv::IslandVisitingManager>(
        "IslandVisitingManager", OtherIslandsDataStorageKey,
        [](StorageDictionary) { return std::make_unique<Korv::IslandVisitingManager>(); });
    _vIPGameManager = Keyed<Korv::VIPGameManager>(
        "VIPGameManager", VIPGameManagerStorageKey,
        [](StorageDictionary d) { return std::make_unique<Korv::VIPGameManager>(d); });
    _liveOpsEventsManager = Keyed<Korv::LiveOpsEventsManager>(
        "LiveOpsEventsManager", LiveOpsEventsManagerStorageKey,
        [](StorageDictionary d) { return std::make_unique<Korv::LiveOpsEventsManager>(d); });
    _liveOpsEventsWebManager = Keyed<Korv::LiveOpsEventsWebManager>(
        "LiveOpsEventsWebManager", LiveOpsEventsManagerStorageKey,
        [](StorageDictionary d) { return std::make_unique<Korv::LiveOpsEventsWebManager>(d); });
    _quillonServerIAPSaleEventTrigger = Unkeyed<Korv::QuillonServerIAPSaleEventTrigger>(
        "QuillonServerIAPSaleEventTrigger", [] { return std::make_unique<Korv::QuillonServerIAPSaleEventTrigger>(); });
    _diamondKeysCurrencyExchangeEventTrigger = Keyed<Korv::DiamondKeysCurrencyExchangeEventTrigger>(
        "DiamondKeysCurrencyExchangeEventTrigger", DiamondKeysCurrencyExchangeEventTriggerStorageKey,
        [](StorageDictionary d) { return std::make_unique<Korv::DiamondKeysCurrencyExchangeEventTrigger>(d); });
    _presentsEventManager = Unkeyed<Korv::PresentsEventManager>(
        "PresentsEventManager", [] { return std::make_unique<Korv::PresentsEventManager>(); });
    _currencyConversionManager = Unkeyed<Korv::CurrencyConversionManager>("CurrencyConversionManager", [&] {
        return std::make_unique<Korv::CurrencyConversionManager>(
            *_gameState, properties.CurrencyConversionsProperties(), _presentsEventManager.get(),
            *properties.FeatureFlagProperties(), *_legacyFeatureFlags);
    });
    _shopManager = Unkeyed<Korv::ShopManager>("ShopManager", [] { return std::make_unique<Korv::ShopManager>(); });
    _currenciesTrader = Keyed<Korv::CurrenciesTrader>(
        "CurrenciesTrader", CurrenciesTraderStorageKey,
        [&](StorageDictionary d) {
            return std::make_unique<Korv::CurrenciesTrader>(d, properties.CurrenciesTraderProperties(), *_gameState,
                                                            *_gameRoutineRunner, *properties.FeatureFlagProperties());
        });
    _islandVisitingCurrencyManager = Keyed<Korv::IslandVisitingCurrencyManager>(
        "IslandVisitingCurrencyManager", IslandVisitingTokenManagerStorageKey,
        [](StorageDictionary d) { return std::make_unique<Korv::IslandVisitingCurrencyManager>(d); });
    _islandsManager = Keyed<Korv::IslandsManager>("IslandsManager", IslandsManagerStorageKey, [&](StorageDictionary d) {
        return std::make_unique<Korv::IslandsManager>(
            d, _storage, islandSetups, _gameStats.get(), _islandVisitingManager.get(), properties,
            _gameRoutineRunner.get(), _timing.get(), &_webService->Multipliers(), _gameState.get(),
            _craneManager.get(), _popupManager.get(), _localNotificationManager.get(), _expansionCostManager.get(),
            _webService, _tutorialIntermediary.get(), _performanceMonitor.get(), _islandVisitingCurrencyManager.get(),
            _presentsEventManager.get(), _gameEventSequenceManager.get(), &_liveOpsEventsManager->QueryManager(),
            _currenciesTrader.get());
    });
    _buildingsManager = Keyed<Korv::BuildingsManager>(
        "BuildingsManager", BuildingsManagerStorageKey,
        [&](StorageDictionary d) {
            return std::make_unique<Korv::BuildingsManager>(d, *_gameState, *_islandsManager,
                                                            *_buildingWarehouseManager, _webService->Multipliers(),
                                                            properties);
        });
    _worldMap = Keyed<Korv::WorldMap>("WorldMap", WorldMapStorageKey,
                                      [](StorageDictionary d) { return std::make_unique<Korv::WorldMap>(d); });
    _crossPromoPopupScheduler = Keyed<Korv::CrossPromoPopupScheduler>(
        "CrossPromoPopupScheduler", CrossPromoStorageKey,
        [](StorageDictionary d) { return std::make_unique<Korv::CrossPromoPopupScheduler>(d); });
    _arcadeManager = Keyed<Korv::ArcadeManager>(
        "ArcadeManager", MinigamesManagerStorageKey,
        [](StorageDictionary d) { return std::make_unique<Korv::ArcadeManager>(d); });
    _interstitialAdsManager = Keyed<Korv::InterstitialAdsManager>(
        "InterstitialAdsManager", InterstitialAdsManagerStorageKey,
        [](StorageDictionary d) { return std::make_unique<Korv::InterstitialAdsManager>(d); });
    _questFactory =
        Unkeyed<Korv::QuestFactory>("QuestFactory", [] { return std::make_unique<Korv::QuestFactory>(); });
    _questsManager = Keyed<Korv::QuestsManager>(
        "QuestsManager", QuestsManagerStorageKey,
        [](StorageDictionary d) { return std::make_unique<Korv::QuestsManager>(d); });
    _treasureChestManager = Keyed<Korv::TreasureChestManager>(
        "TreasureChestManager", TreasureChestManagerStorageKey,
        [](StorageDictionary d) { return std::make_unique<Korv::TreasureChestManager>(d); });
    _weeklyChallengesEventManager = Keyed<Korv::WeeklyChallengesEventManager>(
        "WeeklyChallengesEventManager", WeeklyChallengesEventManagerStorageKey,
        [](StorageDictionary d) { return std::make_unique<Korv::WeeklyChallengesEventManager>(d); });
    _fishingEvent = Keyed<Korv::FishingEvent>("FishingEvent", FishingEventStorageKey,
                                              [](StorageDictionary d) { return std::make_unique<Korv::FishingEvent>(d); });
    _gameTuneManager = Keyed<Korv::GameTuneManager>(
        "GameTuneManager", GameTuneManagerStorageKey,
        [](StorageDictionary d) { return std::make_unique<Korv::GameTuneManager>(d); });
    _keyDealsManager = Keyed<Korv::KeyDealsManager>(
        "KeyDealsManager", KeyDealsManagerStorageKey,
        [](StorageDictionary d) { return std::make_unique<Korv::KeyDealsManager>(d); });
    _comeBackNotificationsManager = Unkeyed<Korv::ComeBackNotificationsManager>(
        "ComeBackNotificationsManager", [] { return std::make_unique<Korv::ComeBackNotificationsManager>(); });
    _oneTimeOfferManager = Keyed<Korv::OneTimeOfferManager>(
        "OneTimeOfferManager", OneTimeOfferManagerStorageKey,
        [](StorageDictionary d) { return std::make_unique<Korv::OneTimeOfferManager>(d); });
    _serverGifts = Keyed<Korv::ServerGifts>("ServerGifts", ServerGiftsStorageKey,
                                            [](StorageDictionary d) { return std::make_unique<Korv::ServerGifts>(d); });
    _leaderboardsManager = Keyed<Korv::LeaderboardsManager>(
        "LeaderboardsManager", LeaderboardsManagerStorageKey,
        [](StorageDictionary d) { return std::make_unique<Korv::LeaderboardsManager>(d); });
    _craneOfferManager = Keyed<Korv::CraneOfferManager>(
        "CraneOfferManager", CraneOfferManagerStorageKey,
        [](StorageDictionary d) { return std::make_unique<Korv::CraneOfferManager>(d); });
    _flyingStartDealManager = Keyed<Korv::FlyingStartDealManager>(
        "FlyingStartDealManager", FlyingStartDealStorageKey,
        [](StorageDictionary d) { return std::make_unique<Korv::FlyingStartDealManager>(d); });
    _newsletterManager = Keyed<Korv::NewsletterManager>(
        "NewsletterManager", NewsletterManagerStorageKey,
        [](StorageDictionary d) { return std::make_unique<Korv::NewsletterManager>(d); });
    _dailyRewardsManager = Keyed<Korv::DailyRewardsManager>(
        "DailyRewardsManager", DailyRewardsManagerStorageKey,
        [](StorageDictionary d) { return std::make_unique<Korv::DailyRewardsManager>(d); });
    _profitMultiplier = Keyed<Korv::ProfitMultiplier>(
        "ProfitMultiplier", ProfitMultiplierStorageKey,
        [&](StorageDictionary d) {
            return std::make_unique<Korv::ProfitMultiplier>(d, *_islandsManager, *_popupManager,
                                                            properties.ProfitMultiplierProperties(),
                                                            *_videoAds3Manager, *_gameState,
                                                            *properties.FeatureFlagProperties());
        });
    _specialRewardDistributor = Unkeyed<Korv::SpecialRewardDistributor>("SpecialRewardDistributor", [&] {
        return std::make_unique<Korv::SpecialRewardDistributor>(*_gameState, *_craneManager, *_treasureChestManager,
                                                                *_weeklyChallengesEventManager);
    });
    _socialLoginManager = Unkeyed<Korv::SocialLoginManager>(
        "SocialLoginManager", [] { return std::make_unique<Korv::SocialLoginManager>(); });
    _deviceAnalytics = Keyed<Korv::DeviceAnalytics>(
        "DeviceAnalytics", DeviceAnalyticsStorageKey,
        [](StorageDictionary d) { return std::make_unique<Korv::DeviceAnalytics>(d); });
    _ratingRequester = Keyed<Korv::RatingRequester>(
        "RatingRequester", RatingRequesterStorageKey,
        [](StorageDictionary d) { return std::make_unique<Korv::RatingRequester>(d); });
    _engagementTracker = Unkeyed<Korv::EngagementTracker>(
        "EngagementTracker", [] { return std::make_unique<Korv::EngagementTracker>(); });
    _temporaryGoldSubscriptionManager = Keyed<Korv::TemporaryGoldSubscriptionManager>(
        "TemporaryGoldSubscriptionManager", TemporaryGoldSubscriptionManagerKey,
        [](StorageDictionary d) { return std::make_unique<Korv::TemporaryGoldSubscriptionManager>(d); });
    _appleATTManager = Unkeyed<Korv::AppleATTManager>(
        "AppleATTManager", [] { return std::make_unique<Korv::AppleATTManager>(); });
    _tutorialManager = Keyed<Korv::TutorialManager>(
        "TutorialManager", TutorialManagerStorageKey,
        [&](StorageDictionary d) {
            // The wheel of fortune and the ongoing quests are not built yet.
            return std::make_unique<Korv::TutorialManager>(
                d, _gameState.get(), _gameStats.get(), _worldMap.get(), _popupManager.get(), _islandsManager.get(),
                _craneManager.get(), _buildingWarehouseManager.get(), _treasureChestManager.get(),
                _currencyConversionManager.get(), _fishingEvent.get(), _aboutYouData.get(),
                properties.FeatureFlagProperties().get(), properties.AboutYouProperties().get(), nullptr,
                _startingCurrenciesManager.get(), _presentsEventManager.get(), nullptr, _interstitialAdsManager.get(),
                _legacyFeatureFlags.get(), _facebookManager.get(), _weeklyChallengesEventManager.get(),
                _buildingsManager.get(), _appleATTManager.get());
        });
    _tutorialIntermediary->SetTutorialManager(*_tutorialManager);
    _featureAnnouncementManager = Keyed<Korv::FeatureAnnouncementManager>(
        "FeatureAnnouncementManager", FeatureAnnouncementManagerStorageKey,
        [](StorageDictionary d) { return std::make_unique<Korv::FeatureAnnouncementManager>(d); });
    _updateCheckManager = Keyed<Korv::UpdateCheckManager>(
        "UpdateCheckManager", UpdateCheckManagerStorageKey, [&](StorageDictionary d) {
            return std::make_unique<Korv::UpdateCheckManager>(d, *_gameRoutineRunner, *_criticalProcesses,
                                                              *_popupManager);
        });
    _facebookLinkRewarder = Unkeyed<Korv::FacebookLinkRewarder>(
        "FacebookLinkRewarder", [] { return std::make_unique<Korv::FacebookLinkRewarder>(); });
    _giftCodeIssuer = Keyed<Korv::GiftCodeIssuer>(
        "GiftCodeIssuer", GiftCodeIssuerStorageKey,
        [](StorageDictionary d) { return std::make_unique<Korv::GiftCodeIssuer>(d); });
    _buildingPackProductConsumer = Unkeyed<Korv::BuildingPackProductConsumer>(
        "BuildingPackProductConsumer", [] { return std::make_unique<Korv::BuildingPackProductConsumer>(); });
    _localNotificationPermissionRequester = Keyed<Korv::LocalNotificationPermissionRequester>(
        "LocalNotificationPermissionRequester", LocalNotificationPermissionRequesterStorageKey,
        [](StorageDictionary d) { return std::make_unique<Korv::LocalNotificationPermissionRequester>(d); });
    _deepLinkingManager = Keyed<Korv::DeepLinkingManager>(
        "DeepLinkingManager", DeepLinkingManagerStorageKey,
        [](StorageDictionary d) { return std::make_unique<Korv::DeepLinkingManager>(d); });
    _legacyStarterDealProductConsumer = Unkeyed<Korv::LegacyStarterDealProductConsumer>(
        "LegacyStarterDealProductConsumer", [] { return std::make_unique<Korv::LegacyStarterDealProductConsumer>(); });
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
