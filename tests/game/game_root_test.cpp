// The session root: what it builds, in which order and on which entries,
// how it saves, repairs a damaged save, pauses, quits and lets go.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <type_traits>
#include <vector>

#include "analytics/EngagementTracker.h"
#include "backend/GameServer.h"
#include "buildings/CraneManager.h"
#include "core/DevicePreferences.h"
#include "core/Log.h"
#include "core/DateTime.h"
#include "core/storage/KeptAside.h"
#include "economy/GameStats.h"
#include "core/storage/Serialization.h"
#include "core/services/StorageController.h"
#include "core/storage/StoredValue.h"
#include "economy/CurrenciesTrader.h"
#include "economy/GameState.h"
#include "shop/LegacyStarterDealProductConsumer.h"
#include "shop/types/Korv5StoreProduct.h"
#include "economy/StartingCurrenciesManager.h"
#include "economy/StartingCurrenciesProperties.h"
#include "core/Givens.h"
#include "game/Forever.h"
#include "game/Game.h"
#include "shop/OneTimeOfferTreasureChest.h"
#include "chests/TreasureChestManager.h"
#include "game/Model.h"
#include "island/IslandSetupLoader.h"
#include "platform/LowMemory.h"
#include "privacy/INotificationProvider.h"
#include "support/analytics/RecordingAnalyticsService.h"
#include "support/localization/LocalizationFixture.h"
#include "support/popups/StorageSandbox.h"
#include "analytics/AdMobInterstitialAdsProperties.h"
#include "analytics/AdMobVideoAdsProperties.h"
#include "analytics/AdProvidersShowChanceProperties.h"
#include "analytics/GameEventSequenceProperties.h"
#include "analytics/GameTuneProperties.h"
#include "analytics/HUDVideoButtonProperties.h"
#include "analytics/InterstitialAdsProperties.h"
#include "analytics/VideoAdsProperties.h"
#include "backend/FacebookProperties.h"
#include "backend/GameSparksProperties.h"
#include "island/BuildingProperties.h"
#include "chests/FreeKeysRewarderProperties.h"
#include "content/FeatureFlagProperties.h"
#include "content/IOSDeviceProperties.h"
#include "economy/GameStateProperties.h"
#include "liveops/DiamondKeysCurrencyExchangeEventTriggerProperties.h"
#include "liveops/QuillonServerIAPSaleEventTriggerProperties.h"
#include "minigames/DailyRewardsProperties.h"
#include "minigames/FishingEventProperties.h"
#include "minigames/WheelOfFortuneProperties.h"
#include "privacy/CrossPromoProperties.h"
#include "privacy/NewsletterProperties.h"
#include "privacy/RatingRequesterProperties.h"
#include "quests/QuestsManagerProperties.h"
#include "shop/CraneOfferManagerProperties.h"
#include "shop/FlyingStartDealProperties.h"
#include "shop/TemporaryGoldSubscriptionProperties.h"
#include "social/FriendsManagerProperties.h"
#include "social/IslandVisitingCurrencyProperties.h"
#include "worldmap/IslandConnectionGraphProperties.h"

namespace Korv {
namespace {

// One expected row of the session's table: the name an object is logged under and the key of its
// entry in the game root. The two often differ, as with HUDVideoButtonManager, which is stored
// under HUDVideoManager, so neither may be derived from the other.
struct Row {
    std::string object;
    // Empty when the object has no entry of its own; the checks on saved entries skip such rows.
    // Keys need not be unique: LiveOpsEventsManager and LiveOpsEventsWebManager name the same
    // entry.
    std::string storageKey;
};

// The construction table: one row per object, in order, with its entry.
const std::vector<Row>& ConstructionTable() {
    // The order is part of the expectation, as the tests compare by index with the log of a real
    // start and with the order the game declares. The trailing numbers count from one, like the
    // "row N" in a failure's trace, so a row put in the middle means renumbering those after it.
    static const std::vector<Row> rows{
        {"FirstVersion", "FirstVersion"},  // 1
        {"LegacyFeatureFlags", ""},  // 2
        {"TutorialIntermediary", ""},  // 3
        {"GameRoutineRunner", ""},  // 4
        {"Properties", ""},  // 5
        {"Timing", "Timing"},  // 6
        {"PerformanceMonitor", ""},  // 7
        {"CriticalProcesses", ""},  // 8
        {"GameSparksAutoSyncer", "GameSparksAutoSyncer"},  // 9
        {"RequestableAssets", "RequestableAssets"},  // 10
        {"PopupManager", ""},  // 11
        {"GameEventSequenceManager", "GameEventSequenceManager"},  // 12
        {"AboutYouData", "AboutYouData"},  // 13
        {"ConsentManager", ""},  // 14
        {"FacebookManager", ""},  // 15
        {"GameStats", "GameStats"},  // 16
        {"GameState", "GameState"},  // 17
        {"CraneManager", "CraneManager"},  // 18
        {"StorageWarningHandler", ""},  // 19
        {"LocalNotificationManager", ""},  // 20
        {"AdProviderPool", "AdProviderPool"},  // 21
        {"VideoAds1Manager", "VideoAds1Manager"},  // 22
        {"VideoAds2Manager", "VideoAds2Manager"},  // 23
        {"VideoAds3Manager", "VideoAds3Manager"},  // 24
        {"HUDVideoButtonManager", "HUDVideoManager"},  // 25
        {"StartingCurrenciesManager", "StartingCurrenciesManagerStorageKey"},  // 26
        {"FreeKeysRewarder", ""},  // 27
        {"BuildingWarehouseManager", "BuildingWarehouseManager"},  // 28
        {"GoldProfitBuildingIAPConsumer", ""},  // 29
        {"ExpansionCostManager", "ExpansionCostManager"},  // 30
        {"FriendsManager", "FriendsManager"},  // 31
        {"LikeRegistrar", "LikeRegistrar"},  // 32
        {"IslandVisitingManager", "OtherIslandsData"},  // 33
        {"VIPGameManager", "VIPGameManager"},  // 34
        {"LiveOpsEventsManager", "LiveOpsEventsManager"},  // 35
        {"LiveOpsEventsWebManager", "LiveOpsEventsManager"},  // 36
        {"QuillonServerIAPSaleEventTrigger", ""},  // 37
        {"DiamondKeysCurrencyExchangeEventTrigger", "DiamondKeysCurrencyExchangeEventTrigger"},  // 38
        {"PresentsEventManager", ""},  // 39
        {"CurrencyConversionManager", ""},  // 40
        {"ShopManager", ""},  // 41
        {"CurrenciesTrader", "CurrenciesTrader"},  // 42
        {"IslandVisitingCurrencyManager", "IslandVisitingTokenManager"},  // 43
        {"IslandsManager", "IslandsManager"},  // 44
        {"BuildingsManager", "BuildingsManager"},  // 45
        {"WorldMap", "WorldMap"},  // 46
        {"CrossPromoPopupScheduler", "CrossPromo"},  // 47
        {"ArcadeManager", "MinigamesManager"},  // 48
        {"InterstitialAdsManager", "InterstitialAdsManager"},  // 49
        {"QuestFactory", ""},  // 50
        {"QuestsManager", "QuestsManager"},  // 51
        {"TreasureChestManager", "TreasureChestManager"},  // 52
        {"WeeklyChallengesEventManager", "WeeklyChallengesEventManager"},  // 53
        {"FishingEvent", "FishingEvent"},  // 54
        {"GameTuneManager", "GameTuneManager"},  // 55
        {"KeyDealsManager", "KeyDealsManager"},  // 56
        {"ComeBackNotificationsManager", ""},  // 57
        {"OneTimeOfferManager", "OneTimeOfferManager"},  // 58
        {"ServerGifts", "ServerGifts"},  // 59
        {"LeaderboardsManager", "LeaderboardsManager"},  // 60
        {"CraneOfferManager", "CraneOfferManager"},  // 61
        {"FlyingStartDealManager", "FlyingStartDeal"},  // 62
        {"NewsletterManager", "NewsletterManager"},  // 63
        {"DailyRewardsManager", "DailyRewardsManager"},  // 64
        {"ProfitMultiplier", "ProfitMultiplier"},  // 65
        {"SpecialRewardDistributor", ""},  // 66
        {"SocialLoginManager", ""},  // 67
        {"DeviceAnalytics", "DeviceAnalytics"},  // 68
        {"RatingRequester", "RatingRequester"},  // 69
        {"EngagementTracker", ""},  // 70
        {"TemporaryGoldSubscriptionManager", "TemporaryGoldSubscriptionManager"},  // 71
        {"AppleATTManager", ""},  // 72
        {"TutorialManager", "TutorialManager"},  // 73
        {"FeatureAnnouncementManager", "FeatureAnnouncementManager"},  // 74
        {"UpdateCheckManager", "UpdateCheckManager"},  // 75
        {"FacebookLinkRewarder", ""},  // 76
        {"GiftCodeIssuer", "GiftCodeIssuer"},  // 77
        {"BuildingPackProductConsumer", ""},  // 78
        {"LocalNotificationPermissionRequester", "LocalNotificationPermissionRequester"},  // 79
        {"DeepLinkingManager", "DeepLinkingManager"},  // 80
        {"LegacyStarterDealProductConsumer", ""},  // 81
        {"ProductConsumers", ""},  // 82
    };
    return rows;
}

// GoogleTest builds a new fixture for each test, so each one begins with empty in-memory device
// preferences and the shipped texts. The models are locals of the test bodies and are gone before
// the fixture's destructor takes the shared preferences away again.
class GameRootTest : public ::testing::Test {
protected:
    GameRootTest() {
        // Has to come before a test makes its model: the preferences are shared state that
        // whatever is built later reads, and the in-memory ones keep a run from depending on what
        // an earlier run left on the machine.
        DevicePreferences::SetShared(DevicePreferences::InMemory());
        Testing::UseShippedLocalization();
    }
    // The shared preferences outlive the fixture unless they are reset, and the next test in the
    // same process would otherwise start with the values of this one.
    ~GameRootTest() override { DevicePreferences::SetShared(nullptr); }

    // A model on the given game root, with nothing else saved.
    std::unique_ptr<Model> MakeModel(StorageDictionary gameRoot = StorageDictionary()) {
        // The roots stand in the order game, forever, device, purchase. A StorageDictionary copy
        // shares its map with the original, so a test that passes its own root sees in it what the
        // session writes. The empty list of setups gives a session without islands.
        return std::make_unique<Model>(Model::Roots{gameRoot, {}, {}, {}}, std::vector<IslandSetupPtr>{});
    }
};

// Compares what a real start logged with the expected table. The order matters because managers
// are given objects built before them, and the storage key matters because a changed key would
// leave the player's saved entry unread.
TEST_F(GameRootTest, BuildsTheObjectsOfTheTableInOrderOnTheirEntries) {
    auto model = MakeModel();
    Game& game = model->StartGame();
    const auto& log = game.ConstructionLog();
    // ASSERT and not EXPECT, because the loop uses positions of the log as indices into the table
    // and would run past its end if the log were longer.
    ASSERT_EQ(log.size(), ConstructionTable().size());
    for (std::size_t i = 0; i < log.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        EXPECT_EQ(log[i].object, ConstructionTable()[i].object);
        EXPECT_EQ(log[i].storageKey, ConstructionTable()[i].storageKey);
    }
}

// The session's own object of a class that managers are given; the classes
// of which the session holds several are checked apart (null here).
template <typename T>
const void* SessionsOwn(Model& model, Game& game) {
    // References to the long-lived server objects are taken from the model, those of the session
    // from the game. Both lead to the one instance that exists, so the pointers returned below can
    // be compared by address.
    GameServer& server = model.Forever().GameServer();
    GameSparksServer& backend = server.GameSparksServer();
    Properties& p = game.Properties();
    using U = std::remove_cv_t<T>;
    // The chain is settled at compile time, on the class without its const, so a const given finds
    // the same branch. A class with no branch reaches the static_assert at the end, whose
    // condition depends on T and so fires only when such a class is really asked for: a manager
    // with a new kind of given does not compile here until a branch is added. VideoAdsProperties
    // gives null, which leaves only the check that the given is there.
    if constexpr (std::is_same_v<U, RoutineRunner>) return &game.GameRoutineRunner();
    else if constexpr (std::is_same_v<U, Timing>) return &game.Timing();
    else if constexpr (std::is_same_v<U, PopupManager>) return &game.PopupManager();
    else if constexpr (std::is_same_v<U, CriticalProcesses>) return &game.CriticalProcesses();
    else if constexpr (std::is_same_v<U, Properties>) return &p;
    else if constexpr (std::is_same_v<U, LegacyFeatureFlags>) return &game.LegacyFeatureFlags();
    else if constexpr (std::is_same_v<U, KorvGameVersion>) return &game.FirstVersion();
    // The intermediary and the quest factory have no property: every manager
    // must hold the one the live-ops events and the quests were given.
    else if constexpr (std::is_same_v<U, TutorialIntermediary>)
        return game.LiveOpsEventsManager().Context().services.tutorialIntermediary;
    else if constexpr (std::is_same_v<U, QuestFactory>) return game.QuestsManager().Given<QuestFactory>();
    else if constexpr (std::is_same_v<U, LiveOpsEventQueryManager>) return &game.LiveOpsEventsManager().QueryManager();
    // What outlives the session.
    else if constexpr (std::is_same_v<U, User>) return &model.Device().User();
    else if constexpr (std::is_same_v<U, Settings>) return &model.Device().Settings();
    else if constexpr (std::is_same_v<U, FacebookStateManager>) return &model.Forever().FacebookStateManager();
    else if constexpr (std::is_same_v<U, WebService>) return &server.WebService();
    else if constexpr (std::is_same_v<U, Multipliers>) return &server.WebService().Multipliers();
    else if constexpr (std::is_same_v<U, IAPStore>) return &server.IAPStore();
    else if constexpr (std::is_same_v<U, CrossPromo>) return &server.CrossPromo();
    else if constexpr (std::is_same_v<U, VIPSubscriptionManager>) return &server.VIPSubscriptionManager();
    else if constexpr (std::is_same_v<U, GameSparksServer>) return &backend;
    else if constexpr (std::is_same_v<U, GameSparksAuthenticator>) return &backend.Authenticator();
    else if constexpr (std::is_same_v<U, GameSparksAuthenticationController>) return &backend.AuthenticationController();
    else if constexpr (std::is_same_v<U, CloudStorage>) return &backend.CloudStorage();
    else if constexpr (std::is_same_v<U, GooglePlayGamesService>) return &backend.GooglePlayGamesService();
    else if constexpr (std::is_same_v<U, GameCenterService>) return &backend.GameCenterService();
    else if constexpr (std::is_same_v<U, GameSparksFriends>) return &backend.Friends();
    else if constexpr (std::is_same_v<U, GameSparksLikes>) return &backend.Likes();
    else if constexpr (std::is_same_v<U, GameSparksIslandVisiting>) return &backend.IslandVisiting();
    else if constexpr (std::is_same_v<U, GameSparksLeaderboards>) return &backend.Leaderboards();
    // Managers built earlier in the session.
    else if constexpr (std::is_same_v<U, GameSparksAutoSyncer>) return &game.GameSparksAutoSyncer();
    else if constexpr (std::is_same_v<U, RequestableAssets>) return &game.RequestableAssets();
    else if constexpr (std::is_same_v<U, GameEventSequenceManager>) return &game.GameEventSequenceManager();
    else if constexpr (std::is_same_v<U, AboutYouData>) return &game.AboutYouData();
    else if constexpr (std::is_same_v<U, ConsentManager>) return &game.ConsentManager();
    else if constexpr (std::is_same_v<U, FacebookManager>) return &game.FacebookManager();
    else if constexpr (std::is_same_v<U, GameStats>) return &game.GameStats();
    else if constexpr (std::is_same_v<U, GameState>) return &game.GameState();
    else if constexpr (std::is_same_v<U, CraneManager>) return &game.CraneManager();
    else if constexpr (std::is_same_v<U, LocalNotificationManager>) return &game.LocalNotificationManager();
    else if constexpr (std::is_same_v<U, AdProviderPool>) return &game.AdProviderPool();
    else if constexpr (std::is_same_v<U, VideoAds1Manager>) return &game.VideoAds1Manager();
    else if constexpr (std::is_same_v<U, VideoAds3Manager>) return &game.VideoAds3Manager();
    else if constexpr (std::is_same_v<U, BuildingWarehouseManager>) return &game.BuildingWarehouseManager();
    // The warehouse as the live-ops sales see it.
    else if constexpr (std::is_same_v<U, ILiveOpsWarehouse>)
        return static_cast<ILiveOpsWarehouse*>(&game.BuildingWarehouseManager());
    else if constexpr (std::is_same_v<U, GoldProfitBuildingIAPConsumer>) return &game.GoldProfitBuildingIAPConsumer();
    else if constexpr (std::is_same_v<U, FriendsManager>) return &game.FriendsManager();
    else if constexpr (std::is_same_v<U, LikeRegistrar>) return &game.LikeRegistrar();
    else if constexpr (std::is_same_v<U, VIPGameManager>) return &game.VIPGameManager();
    else if constexpr (std::is_same_v<U, LiveOpsEventsManager>) return &game.LiveOpsEventsManager();
    else if constexpr (std::is_same_v<U, PresentsEventManager>) return &game.PresentsEventManager();
    else if constexpr (std::is_same_v<U, IslandsManager>) return &game.IslandsManager();
    else if constexpr (std::is_same_v<U, BuildingsManager>) return &game.BuildingsManager();
    else if constexpr (std::is_same_v<U, WorldMap>) return &game.WorldMap();
    else if constexpr (std::is_same_v<U, TreasureChestManager>) return &game.TreasureChestManager();
    else if constexpr (std::is_same_v<U, GameTuneManager>) return &game.GameTuneManager();
    else if constexpr (std::is_same_v<U, ServerGifts>) return &game.ServerGifts();
    else if constexpr (std::is_same_v<U, DailyRewardsManager>) return &game.DailyRewardsManager();
    // Balancing: the session's own, never a copy.
    else if constexpr (std::is_same_v<U, std::vector<std::shared_ptr<BuildingProperties>>>)
        return &p.Fixed<Slots::AllCommercialBuildings>();
    else if constexpr (std::is_same_v<U, VideoAdsProperties>) return nullptr;
    else if constexpr (std::is_same_v<U, GameSparksProperties>) return p.Fixed<Slots::GameSparksProperties>().get();
    else if constexpr (std::is_same_v<U, GameEventSequenceProperties>) return p.Fixed<Slots::GameEventSequenceProperties>().get();
    else if constexpr (std::is_same_v<U, FeatureFlagProperties>) return p.Fixed<Slots::FeatureFlagProperties>().get();
    else if constexpr (std::is_same_v<U, AdMobInterstitialAdsProperties>) return p.Fixed<Slots::AdMobInterstitialAdsProperties>().get();
    else if constexpr (std::is_same_v<U, AdMobVideoAdsProperties>) return p.Fixed<Slots::AdMobVideoAdsProperties>().get();
    else if constexpr (std::is_same_v<U, AdProvidersShowChanceProperties>)
        return p.Fixed<Slots::AdProvidersShowChanceProperties>().get();
    else if constexpr (std::is_same_v<U, HUDVideoButtonProperties>) return p.Fixed<Slots::HUDVideoButtonProperties>().get();
    else if constexpr (std::is_same_v<U, FreeKeysRewarderProperties>) return p.Fixed<Slots::FreeKeysRewarderProperties>().get();
    else if constexpr (std::is_same_v<U, FriendsManagerProperties>) return p.Fixed<Slots::FriendsManagerProperties>().get();
    else if constexpr (std::is_same_v<U, QuillonServerIAPSaleEventTriggerProperties>)
        return p.Fixed<Slots::QuillonServerIAPSaleEventTriggerProperties>().get();
    else if constexpr (std::is_same_v<U, DiamondKeysCurrencyExchangeEventTriggerProperties>)
        return p.Fixed<Slots::DiamondKeysCurrencyExchangeEventTriggerProperties>().get();
    else if constexpr (std::is_same_v<U, GameStateProperties>) return p.Fixed<Slots::GameStateProperties>().get();
    else if constexpr (std::is_same_v<U, IslandVisitingCurrencyProperties>)
        return p.Fixed<Slots::IslandVisitingCurrencyProperties>().get();
    else if constexpr (std::is_same_v<U, IslandConnectionGraphProperties>)
        return p.Fixed<Slots::IslandConnectionGraphProperties>().get();
    else if constexpr (std::is_same_v<U, CrossPromoProperties>) return p.Fixed<Slots::CrossPromoProperties>().get();
    else if constexpr (std::is_same_v<U, WheelOfFortuneProperties>) return p.Fixed<Slots::WheelOfFortuneProperties>().get();
    else if constexpr (std::is_same_v<U, InterstitialAdsProperties>) return p.Fixed<Slots::InterstitialAdsProperties>().get();
    else if constexpr (std::is_same_v<U, QuestsManagerProperties>) return p.Fixed<Slots::QuestsManagerProperties>().get();
    else if constexpr (std::is_same_v<U, FishingEventProperties>) return p.Fixed<Slots::FishingEventProperties>().get();
    else if constexpr (std::is_same_v<U, GameTuneProperties>) return p.Fixed<Slots::GameTuneProperties>().get();
    else if constexpr (std::is_same_v<U, CraneOfferManagerProperties>) return p.Fixed<Slots::CraneManagerOfferProperties>().get();
    else if constexpr (std::is_same_v<U, FlyingStartDealProperties>) return p.Fixed<Slots::FlyingStartDealProperties>().get();
    else if constexpr (std::is_same_v<U, NewsletterProperties>) return p.Fixed<Slots::NewsletterProperties>().get();
    else if constexpr (std::is_same_v<U, DailyRewardsProperties>) return p.Fixed<Slots::DailyRewardsProperties>().get();
    else if constexpr (std::is_same_v<U, IOSDeviceProperties>) return p.Fixed<Slots::IOSDeviceProperties>().get();
    else if constexpr (std::is_same_v<U, RatingRequesterProperties>) return p.Fixed<Slots::RatingRequesterProperties>().get();
    else if constexpr (std::is_same_v<U, TemporaryGoldSubscriptionProperties>)
        return p.Fixed<Slots::TemporaryGoldSubscriptionProperties>().get();
    else if constexpr (std::is_same_v<U, FacebookProperties>) return p.Fixed<Slots::FacebookProperties>().get();
    else static_assert(std::is_void_v<T*>, "a given of a class the session does not hold");
}

// Every object a manager was given is there and is the session's own.
template <typename... Objects>
void ExpectTheSessionsOwn(const char* object, const Givens<Objects...>& givens, Model& model, Game& game) {
    // Counts across the whole pack, so that a failure can name the given by its place. The comma
    // fold further down runs from left to right, which makes "given #1" the first object in the
    // manager's own list.
    std::size_t position = 0;
    std::apply(
        [&](auto*... given) {
            // The template parameter keeps the given's exact class, which SessionsOwn needs to
            // pick its branch. As a lambda of its own it also limits the reach of ASSERT_NE: a
            // null given ends only this call, and the remaining givens are still checked.
            auto one = [&]<typename T>(T* g) {
                SCOPED_TRACE(std::string(object) + ", given #" + std::to_string(++position));
                ASSERT_NE(g, nullptr);
                // A null answer means the class has no single instance to compare with, so the
                // check stops at "not null". Addresses are compared as void pointers, which works
                // only if both sides were converted from the same class: a base class may lie at
                // another address than the whole object. That is why the branch for
                // ILiveOpsWarehouse casts the warehouse manager to that interface first.
                if (const void* own = SessionsOwn<T>(model, game)) { EXPECT_EQ(static_cast<const void*>(g), own); }
            };
            (one(given), ...);
        },
        givens.AllGiven());
}

// Guards the wiring of the constructors: a manager handed a copy, a null or an object of another
// session would compile and start, yet listen to or change the wrong state. A manager that gains a
// list of givens needs its own call here, as nothing gathers them by itself.
TEST_F(GameRootTest, EveryManagerIsGivenTheSessionsOwnObjects) {
    auto model = MakeModel();
    Game& game = model->StartGame();
    Model& m = *model;
    ExpectTheSessionsOwn("GameSparksAutoSyncer", game.GameSparksAutoSyncer(), m, game);
    ExpectTheSessionsOwn("GameEventSequenceManager", game.GameEventSequenceManager(), m, game);
    ExpectTheSessionsOwn("ConsentManager", game.ConsentManager(), m, game);
    ExpectTheSessionsOwn("LocalNotificationManager", game.LocalNotificationManager(), m, game);
    ExpectTheSessionsOwn("AdProviderPool", game.AdProviderPool(), m, game);
    ExpectTheSessionsOwn("VideoAds1Manager", game.VideoAds1Manager(), m, game);
    ExpectTheSessionsOwn("VideoAds2Manager", game.VideoAds2Manager(), m, game);
    ExpectTheSessionsOwn("VideoAds3Manager", game.VideoAds3Manager(), m, game);
    ExpectTheSessionsOwn("HUDVideoButtonManager", game.HUDVideoButtonManager(), m, game);
    ExpectTheSessionsOwn("FreeKeysRewarder", game.FreeKeysRewarder(), m, game);
    ExpectTheSessionsOwn("GoldProfitBuildingIAPConsumer", game.GoldProfitBuildingIAPConsumer(), m, game);
    ExpectTheSessionsOwn("FriendsManager", game.FriendsManager(), m, game);
    ExpectTheSessionsOwn("LikeRegistrar", game.LikeRegistrar(), m, game);
    ExpectTheSessionsOwn("IslandVisitingManager", game.IslandVisitingManager(), m, game);
    ExpectTheSessionsOwn("VIPGameManager", game.VIPGameManager(), m, game);
    {
        // The live-ops events are built with what the manager was given.
        const LiveOpsEventContext& c = game.LiveOpsEventsManager().Context();
        // The context is a plain structure and no list of givens, so its fields are compared one
        // at a time.
        EXPECT_EQ(c.services.popupManager, &game.PopupManager());
        EXPECT_EQ(c.services.routineRunner, &game.GameRoutineRunner());
        EXPECT_EQ(c.services.requestableAssets, &game.RequestableAssets());
        // There is no property to compare this pointer with; it is itself the reference
        // SessionsOwn uses for the other holders of the intermediary. If it were null, their
        // checks would shrink to "not null", so it has to be proven here.
        EXPECT_NE(c.services.tutorialIntermediary, nullptr);
        EXPECT_EQ(c.gameState, &game.GameState());
        EXPECT_EQ(c.gameStats, &game.GameStats());
    }
    ExpectTheSessionsOwn("QuillonServerIAPSaleEventTrigger", game.QuillonServerIAPSaleEventTrigger(), m, game);
    ExpectTheSessionsOwn("DiamondKeysCurrencyExchangeEventTrigger", game.DiamondKeysCurrencyExchangeEventTrigger(), m,
                         game);
    ExpectTheSessionsOwn("PresentsEventManager", game.PresentsEventManager(), m, game);
    ExpectTheSessionsOwn("ShopManager", game.ShopManager(), m, game);
    ExpectTheSessionsOwn("IslandVisitingCurrencyManager", game.IslandVisitingCurrencyManager(), m, game);
    ExpectTheSessionsOwn("WorldMap", game.WorldMap(), m, game);
    ExpectTheSessionsOwn("CrossPromoPopupScheduler", game.CrossPromoPopupScheduler(), m, game);
    ExpectTheSessionsOwn("ArcadeManager", game.ArcadeManager(), m, game);
    ExpectTheSessionsOwn("InterstitialAdsManager", game.InterstitialAdsManager(), m, game);
    // The factory is reached through the quests manager, the only way to it from the game root.
    // Its own givens are compared here, and the manager's givens on the next line.
    ExpectTheSessionsOwn("QuestFactory", *game.QuestsManager().Given<QuestFactory>(), m, game);
    ExpectTheSessionsOwn("QuestsManager", game.QuestsManager(), m, game);
    ExpectTheSessionsOwn("TreasureChestManager", game.TreasureChestManager(), m, game);
    ExpectTheSessionsOwn("FishingEvent", game.FishingEvent(), m, game);
    ExpectTheSessionsOwn("GameTuneManager", game.GameTuneManager(), m, game);
    ExpectTheSessionsOwn("KeyDealsManager", game.KeyDealsManager(), m, game);
    ExpectTheSessionsOwn("ComeBackNotificationsManager", game.ComeBackNotificationsManager(), m, game);
    // The one-time chest offer sells the session's own chests.
    EXPECT_EQ(game.OneTimeOfferManager().ChestOffer().OfferedChest(),
              game.TreasureChestManager().GetTreasureChest(TreasureChestType::Silver));
    ExpectTheSessionsOwn("LeaderboardsManager", game.LeaderboardsManager(), m, game);
    ExpectTheSessionsOwn("CraneOfferManager", game.CraneOfferManager(), m, game);
    ExpectTheSessionsOwn("FlyingStartDealManager", game.FlyingStartDealManager(), m, game);
    ExpectTheSessionsOwn("NewsletterManager", game.NewsletterManager(), m, game);
    ExpectTheSessionsOwn("SocialLoginManager", game.SocialLoginManager(), m, game);
    ExpectTheSessionsOwn("DeviceAnalytics", game.DeviceAnalytics(), m, game);
    ExpectTheSessionsOwn("RatingRequester", game.RatingRequester(), m, game);
    ExpectTheSessionsOwn("EngagementTracker", game.EngagementTracker(), m, game);
    ExpectTheSessionsOwn("TemporaryGoldSubscriptionManager", game.TemporaryGoldSubscriptionManager(), m, game);
    ExpectTheSessionsOwn("AppleATTManager", game.AppleATTManager(), m, game);
    ExpectTheSessionsOwn("FeatureAnnouncementManager", game.FeatureAnnouncementManager(), m, game);
    ExpectTheSessionsOwn("BuildingPackProductConsumer", game.BuildingPackProductConsumer(), m, game);
    ExpectTheSessionsOwn("LocalNotificationPermissionRequester", game.LocalNotificationPermissionRequester(), m,
                         game);
    // The last consumer of the store's chain has no property of its own.
    ASSERT_EQ(game.ProductConsumers().Consumers().size(), 10u);
    // The chain holds its consumers by their common base, so the cast also proves that the last
    // place belongs to the legacy starter deal and not to another consumer.
    auto* legacyStarterDeal = dynamic_cast<LegacyStarterDealProductConsumer*>(game.ProductConsumers().Consumers()[9]);
    ASSERT_NE(legacyStarterDeal, nullptr);
    ExpectTheSessionsOwn("LegacyStarterDealProductConsumer", *legacyStarterDeal, m, game);
    // Its cranes are the session's crane manager's, reached through the game root.
    Korv5StoreProduct starter("hf.starter", Decimal::One, "$ 1.00");
    starter.SetCategory(StoreProductCategory::StarterDeal);
    starter.SetCurrencies({{CurrencyType::Gold, 1}});
    starter.SetCraneCount(2);
    // Read before the purchase, so the check rests on the difference of two and not on how many
    // cranes a new player happens to have.
    const int cranes = game.CraneManager().TotalCraneCount();
    // Consuming a real product shows what a comparison of pointers cannot: the consumer finds the
    // crane manager of this session. One tied to another crane manager would also report success,
    // but the total on the next line would not move.
    ASSERT_TRUE(legacyStarterDeal->ConsumeProduct(starter));
    EXPECT_EQ(game.CraneManager().TotalCraneCount(), cranes + 2);

    // Each video placement has its own balancing.
    Properties& p = game.Properties();
    // The three placements share one properties class, so the general check above could not tell
    // them apart. Comparing each with its own slot catches two placements that were given each
    // other's balancing.
    EXPECT_EQ(game.VideoAds1Manager().Given<VideoAdsProperties>(), p.Fixed<Slots::VideoAds1Properties>().get());
    EXPECT_EQ(game.VideoAds2Manager().Given<VideoAdsProperties>(), p.Fixed<Slots::VideoAds2Properties>().get());
    EXPECT_EQ(game.VideoAds3Manager().Given<VideoAdsProperties>(), p.Fixed<Slots::VideoAds3Properties>().get());
    // The telemetry knows the player by the device user's key.
    EXPECT_EQ(game.GameEventSequenceManager().FriendCode(), model->Device().User().UserKey());
}

// Two properties are checked on one save: after the first session each row with a key has a
// readable entry, and a second session that loads and saves again writes the same content. What
// rightly differs between the sessions is set back by hand before the comparison, so a new
// difference means a manager that does not read back what it wrote.
TEST_F(GameRootTest, ANewSaveGetsEveryEntryAndRoundTrips) {
    StorageDictionary root;
    // Others (migration, cloud save) may keep keys of their own here.
    root.Set("SomeoneElsesKey", std::string("kept"));
    auto model = MakeModel(root);
    Game& game = model->StartGame();
    // With no stored entry the first version becomes that of the running game. The literal
    // therefore has to follow the game's version, here, in the stored entry below and in the
    // update notice test.
    EXPECT_EQ(game.FirstVersion().ToString(), "3.6.0");
    game.Serialize();

    for (const Row& row : ConstructionTable()) {
        if (row.storageKey.empty()) continue;
        SCOPED_TRACE(row.storageKey);
        // Find comes before GetStorageDict on purpose, because GetStorageDict makes a missing
        // entry and would hide that nothing was saved. The call after it then shows that the entry
        // is a map and not some other kind of value.
        ASSERT_NE(root.Find(row.storageKey), nullptr);
        EXPECT_NO_THROW(root.GetStorageDict(row.storageKey));
    }
    EXPECT_EQ(KorvGameVersion(root.GetStorageDict("FirstVersion")).ToString(), "3.6.0");
    EXPECT_EQ(root.Get<std::string>("SomeoneElsesKey", ""), "kept");

    // A second session on that save reads back what the first wrote; only
    // the count of sessions played moves on.
    auto gameStatsPlayed = [&] { return root.GetStorageDict("GameStats").Get<std::int32_t>("NumberOfTimesPlayed", 0); };
    EXPECT_EQ(gameStatsPlayed(), 1);
    // A deep copy, since the second session writes into the very map that root holds. A plain copy
    // of the dictionary would change along with it, and the comparison at the end would compare
    // the save with itself.
    StorageDictionary first(CloneMap(root.InternalDictionary()));
    model->StopGame();
    model->StartGame().Serialize();
    EXPECT_EQ(gameStatsPlayed(), 2);
    // Puts the one expected change back, from 2 to 1, so that the rest of the statistics can be
    // compared with no exception.
    root.GetStorageDict("GameStats").Set("NumberOfTimesPlayed", 1);
    // The ladder of sessions played follows that count.
    auto timesPlayedLadder = [](StorageDictionary& d) {
        return d.GetStorageDict("QuestsManager").GetStorageDict("OngoingQuestsManager").GetStorageDict("OngoingQuests");
    };
    // Only this one quest is replaced by its state after the first session. The other ongoing
    // quests stay as the second session wrote them and are still compared.
    timesPlayedLadder(root).Set("ongoingTimesPlayed", StorageDictionary(CloneMap(timesPlayedLadder(first).GetStorageDict("ongoingTimesPlayed").InternalDictionary())));
    // Without islands fewer key deals than a set holds can be offered, and
    // a short set is drawn again at every start.
    ASSERT_LT(root.GetStorageDict("KeyDealsManager").GetList<MapPtr>("KeyDealsList").size(), 4u);
    root.Set("KeyDealsManager", first.GetStorageDict("KeyDealsManager"));
    // Compares the complete roots as text, the foreign key included, so an entry that was added,
    // lost or changed by the second session shows up whichever manager it belongs to.
    EXPECT_EQ(StorageController::StorageToString(root), StorageController::StorageToString(first));
}

// The counterpart to a new save: a stored 2.3.9 must not be replaced by the running version. The
// legacy flags are checked as well, because they get the first version separately and would treat
// an old player as a new one if they were given the running version.
TEST_F(GameRootTest, AStoredFirstVersionIsKept) {
    StorageDictionary root;
    root.Set("FirstVersion", KorvGameVersion(2, 3, 9));
    auto model = MakeModel(root);
    Game& game = model->StartGame();
    EXPECT_EQ(game.FirstVersion().ToString(), "2.3.9");
    EXPECT_TRUE(game.LegacyFeatureFlags().FirstVersion() == KorvGameVersion(2, 3, 9));
}

TEST_F(GameRootTest, TheThirdVideoPlacementKeepsItsOwnEntrySeededFromTheSecond) {
    StorageDictionary root;
    // Only the second placement has an entry, as in a save in which the third had none of its own
    // yet. The value 42 then follows the path of the seeding, and the later 7 that of the third
    // placement's own writes.
    root.GetStorageDict("VideoAds2Manager").Set("UnlockStartTime", std::int64_t{42});
    {
        auto model = MakeModel(root);
        Game& game = model->StartGame();
        const StorageDictionary& third = game.VideoAds3Manager().Storage();
        EXPECT_EQ(third.Get<std::int64_t>("UnlockStartTime", 0), 42);
        // Its own entry: what it records stays apart from the second's.
        third.Set("UnlockStartTime", std::int64_t{7});
        game.Serialize();
    }
    EXPECT_EQ(root.GetStorageDict("VideoAds2Manager").Get<std::int64_t>("UnlockStartTime", 0), 42);
    EXPECT_EQ(root.GetStorageDict("VideoAds3Manager").Get<std::int64_t>("UnlockStartTime", 0), 7);
    auto model = MakeModel(root);
    // In the second session both entries exist with different values. Reading 7 shows that the
    // seeding happens only when the third entry is missing; seeding at each start would bring back
    // 42.
    EXPECT_EQ(model->StartGame().VideoAds3Manager().Storage().Get<std::int64_t>("UnlockStartTime", 0), 7);
}

// The gift is the game root's to hand out: a new save holds the shipped
// starting cash and gold after its first start, and never gets them twice.
TEST_F(GameRootTest, ANewSaveGetsTheStartingGiftOnceAndALegacySaveNever) {
    // The stored first version is what sets the two cases apart. Without a value no entry is
    // written at all, which is how a new save looks to the session.
    struct Case {
        const char* name;
        std::optional<KorvGameVersion> firstVersion;
        bool gift;
    };
    for (const Case& c : {Case{"a new save", std::nullopt, true},
                          Case{"a save from before the gift existed", KorvGameVersion(1, 11, 0), false}}) {
        SCOPED_TRACE(c.name);
        StorageDictionary root;
        if (c.firstVersion) root.Set("FirstVersion", *c.firstVersion);
        auto model = MakeModel(root);
        Game& game = model->StartGame();
        // The expected amounts come from the shipped balancing and the manager's own reward, not
        // from literals, so a change of the numbers in the data does not break the test.
        const std::int64_t cash = game.Properties().Fixed<Slots::StartingCurrenciesProperties>()->CashValue();
        const std::int64_t gold = game.StartingCurrenciesManager().StartingGoldReward()->MultipliedCurrency().Value;
        // With an amount of zero the new save and the legacy save would look alike and the
        // comparisons below would prove nothing, so both amounts must be above zero first.
        ASSERT_GT(cash, 0);
        ASSERT_GT(gold, 0);
        // Goes through the model at each call, because the loop below stops and starts the
        // session. The reference named game belongs to the first session and must not be used once
        // that one is stopped.
        auto held = [&](const char* currency) { return model->Game()->GameState().Balance()->GetValue(currency); };
        EXPECT_EQ(held("Cash"), c.gift ? cash : 0);
        EXPECT_EQ(held("Gold"), c.gift ? gold : 0);
        // True in both cases: the legacy save is marked as done although it received nothing. The
        // mark, once saved, is what keeps later starts from paying, and the last check of the case
        // finds it in the stored entry.
        EXPECT_TRUE(game.StartingCurrenciesManager().HasCollectedAllCurrencies());

        // Saved and started again, twice: the balance stays where the gift left it.
        for (int session = 0; session < 2; ++session) {
            // Saving before the stop matters: the next session reads only what is in the root, and
            // an unsaved mark would let the gift be paid again. Two rounds also cover a mark that
            // would survive one start but get lost in the save after it.
            model->Game()->Serialize();
            model->StopGame();
            model->StartGame();
            EXPECT_EQ(held("Cash"), c.gift ? cash : 0);
            EXPECT_EQ(held("Gold"), c.gift ? gold : 0);
        }
        EXPECT_TRUE(root.GetStorageDict("StartingCurrenciesManagerStorageKey").Get<bool>("HasCollectedAllCurrencies", false));
    }
}

// The trader runs on the session's game state and routine runner: once
// enabled in a save, reaching its level unlocks it and starts its schedule.
TEST_F(GameRootTest, TheTraderFollowsTheSessionsLevelsOnceEnabled) {
    StorageDictionary root;
    // The saved mark alone enables the trader here, since the shipped switch is off. It has to be
    // in the root before the start, when the trader reads its entry.
    root.GetStorageDict("CurrenciesTrader").Set("WasCurrenciesTraderEnabled", true);
    auto model = MakeModel(root);
    Game& game = model->StartGame();
    CurrenciesTrader& trader = game.CurrenciesTrader();
    ASSERT_TRUE(trader.IsCurrenciesTraderEnabled());
    ASSERT_FALSE(trader.IsUnlocked());
    int unlocked = 0;
    // The subscription lasts as long as this object, so it has to be kept in a variable; its count
    // shows that the event is raised once and not again for the same unlock.
    Subscription s = trader.UnlockedEvent.Subscribe([&] { ++unlocked; });
    // Earns exactly the missing levels, computed from the trader's own unlock level. If that were
    // 12 and the player stood at 1, it would earn 11 and end on the level that unlocks, with none
    // to spare.
    game.GameState().EarnLevels(Decimal(trader.UnlockAtLevel() - game.GameState().Level()));
    EXPECT_TRUE(trader.IsUnlocked());
    EXPECT_EQ(unlocked, 1);
    EXPECT_TRUE(trader.IsRefreshRoutineRunning());

    // The shipped switch is off: a save that never had the trader keeps it idle.
    auto other = MakeModel();
    EXPECT_FALSE(other->StartGame().CurrenciesTrader().IsCurrenciesTraderEnabled());
}

// A damaged entry costs its manager its saved state, never the session.
TEST_F(GameRootTest, AnUnreadableEntryIsSetAsideAndTheRestLoads) {
    // The damage is given as a function, as each case puts a value of another kind under its key.
    // The key is kept beside it because the expected name of the set-aside entry is built from it.
    struct Case {
        const char* name;
        const char* key;
        std::function<void(const StorageDictionary&)> damage;
    };
    const std::vector<Case> cases{
        {"a number instead of the game state", "GameState", [](const StorageDictionary& r) { r.Set("GameState", 5); }},
        {"a text instead of the crane entry", "CraneManager",
         [](const StorageDictionary& r) { r.Set("CraneManager", std::string("cranes")); }},
        {"a number instead of the first version", "FirstVersion",
         [](const StorageDictionary& r) { r.Set("FirstVersion", 3); }},
        {"a number instead of a stand-in's entry", "WorldMap", [](const StorageDictionary& r) { r.Set("WorldMap", 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StorageDictionary root;
        // An undamaged entry with a value unlike the default of 0, so the later check can tell an
        // entry that was kept from one that was quietly replaced.
        root.GetStorageDict("ExpansionCostManager").Set("CurrentPosition", 3);
        c.damage(root);
        // Has to exist before the model, as the error is logged during the start.
        LogCapture log;
        auto model = MakeModel(root);
        // A pointer, because the assignment stands inside the macro's own block and a reference
        // declared there would not be visible after it.
        Game* game = nullptr;
        ASSERT_NO_THROW(game = &model->StartGame());
        ASSERT_EQ(game->SetAsideEntries().size(), 1u);
        // The name is the damaged key with a numbered suffix, so the crane entry's text ends up
        // under "CraneManager_Unreadable1". The old value stays in the save and the original key
        // is free for a new entry.
        const std::string aside = std::string(c.key) + "_Unreadable1";
        EXPECT_EQ(game->SetAsideEntries()[0], aside);
        EXPECT_TRUE(log.Contains(LogLevel::Error, aside));
        EXPECT_NE(root.Find(aside), nullptr);
        // The rest of the save loads as it was.
        EXPECT_EQ(root.GetStorageDict("ExpansionCostManager").Get<std::int32_t>("CurrentPosition", 0), 3);
        // A log of full length shows that the damaged manager was still built, with its default
        // state, and that no manager after it was left out.
        EXPECT_EQ(game->ConstructionLog().size(), ConstructionTable().size());
        game->Serialize();
        // After the save the original key holds a map again, so the next start can read it like
        // any other entry.
        EXPECT_NO_THROW(root.GetStorageDict(c.key));
    }
}

namespace {

// Where one plain value of a save lies: a root, then map keys.
struct ValuePath {
    int root;  // 0 game, 1 forever, 2 device
    // Ends with the key of the value itself, so a path that CollectValues puts out is never empty
    // and its front and back can be taken without a check. Only the starting path of the forever
    // and device roots has no keys.
    std::vector<std::string> keys;
    // Gives the trace of a failure, for example "game/GameStats/NumberOfTimesPlayed" for root 0
    // with those two keys.
    std::string Name() const {
        std::string n = root == 0 ? "game" : root == 1 ? "forever" : "device";
        for (const auto& k : keys) n += "/" + k;
        return n;
    }
};

// Every plain value held directly in a map under the given entries (lists
// are one value each); a grid's tiles are sampled, they share one table.
void CollectValues(const MapPtr& map, ValuePath path, std::vector<ValuePath>& out) {
    // Counts per call and so per map: each grid gets its own sample of tiles.
    int tiles = 0;
    for (const auto& [key, value] : *map) {
        ValuePath at = path;
        at.keys.push_back(key);
        if (const MapPtr* inner = value.AsMap()) {
            // The counter moves only inside a grid, as the conditions before it end the test early
            // elsewhere. The first three inner maps are walked; the fourth makes the counter 4 and
            // is skipped, like those after it. Without this limit a grid's many tiles would each
            // add runs of a whole session.
            if (!path.keys.empty() && path.keys.back() == "IsometricGrid" && ++tiles > 3) continue;
            CollectValues(*inner, at, out);
        } else if (!value.IsNull() && key.find(KeptAside::Suffix) == std::string::npos) {
            // Nulls are left out, as are copies an earlier read has kept aside, which are no
            // stored state of a manager. A list counts as one value here and is later replaced as
            // a whole.
            out.push_back(at);
        }
    }
}

}  // namespace

// One value of the wrong kind at each stored key of a real save: the
// session starts, the value reads as its default and is kept beside it in
// its map, and every other entry of the save comes out as it would have.
TEST_F(GameRootTest, AWrongKindAtAnyStoredKeyCostsOnlyThatValue) {
    // Must outlive the sessions played below, since the islands write a counter through the shared
    // store and not through the roots passed to the model.
    Testing::StorageSandbox store;  // the islands' expansions keep a counter in the store's game root
    auto layout = IslandSetupLoader::LoadFile(std::string(HF_DATA_DIR) + "/IslandSetups/Island01.json");
    ASSERT_TRUE(layout.setup);
    const std::vector<IslandSetupPtr> setups{layout.setup};
    // Each root is copied down to its map. Copying the structure alone would leave both copies on
    // the same maps, and the damage of one run would carry over into the next.
    auto clone = [](const Model::Roots& r) {
        auto c = [](const StorageDictionary& d) { return StorageDictionary(CloneMap(d.InternalDictionary())); };
        return Model::Roots{c(r.game), c(r.forever), c(r.device), c(r.purchase)};
    };
    // Plays one whole session: start, save, stop. The parameter is a copy, but its dictionaries
    // share the caller's maps, so the caller can read the outcome in the roots it passed in, which
    // the loop below relies on. The set-aside names are copied out before the stop, while the game
    // still exists.
    auto play = [&](Model::Roots roots, std::vector<std::string>* setAside) {
        Model model(roots, setups);
        Game& game = model.StartGame();
        if (setAside) *setAside = game.SetAsideEntries();
        model.OnSerialize();
        model.StopGame();
        return roots;
    };
    LogCapture quiet;
    // A real save: what the first session of a new game writes.
    const Model::Roots saved = play(Model::Roots{}, nullptr);
    // The save is played once more without damage, because the damaged runs are also second
    // sessions. Compared with the first save, they would show the ordinary changes of a further
    // start, such as the number of sessions played going from 1 to 2.
    const Model::Roots control = play(clone(saved), nullptr);
    auto rootOf = [](const Model::Roots& r, int i) { return i == 0 ? r.game : i == 1 ? r.forever : r.device; };

    std::vector<ValuePath> paths;
    // The game state, the statistics, the islands manager and each island
    // (its state, expansions, grid, weather and balloons).
    auto isIsland = [](const StoredValue& v) { return v.AsMap() && (*v.AsMap())->Find("IslandState") != nullptr; };
    for (const auto& [entry, value] : *saved.game.InternalDictionary()) {
        if (entry == "GameState" || entry == "GameStats" || entry == "IslandsManager" || isIsland(value))
            CollectValues(*value.AsMap(), {0, {entry}}, paths);
    }
    // The forever and device roots are small enough to be walked whole, from an empty path; in the
    // game root only the chosen entries are taken.
    CollectValues(saved.forever.InternalDictionary(), {1, {}}, paths);
    CollectValues(saved.device.InternalDictionary(), {2, {}}, paths);
    // Looks for a key anywhere along the collected paths, so it accepts the name of a map on the
    // way as well as that of a value.
    auto covers = [&](const char* part) {
        return std::any_of(paths.begin(), paths.end(), [&](const ValuePath& p) {
            return std::find(p.keys.begin(), p.keys.end(), part) != p.keys.end();
        });
    };
    // Guards the test against becoming empty: if a key were renamed or the walk stopped too early,
    // the long loop would pass while testing less than it seems to.
    for (const char* part : {"TotalMinutesPlayed", "NumberOfTimesPlayed", "IslandState", "Happiness", "Expansions",
                             "IsometricGrid", "WeatherManager"})
        EXPECT_TRUE(covers(part)) << part;
    EXPECT_FALSE(saved.forever.InternalDictionary()->empty());
    EXPECT_FALSE(saved.device.InternalDictionary()->empty());
    // Values are compared in their encoded form, which covers nested maps and lists with one
    // comparison of strings.
    auto bytes = [](const StoredValue& v) { return OBRIX::Storage::Serialization::Encode(v); };
    // One full session is played for each path, with a single damaged value, so a failure points
    // to the one key named in the trace.
    for (const ValuePath& path : paths) {
        SCOPED_TRACE(path.Name());
        Model::Roots damaged = clone(saved);
        StorageDictionary map = rootOf(damaged, path.root);
        // Steps down through all keys but the last and ends at the map that holds the value. The
        // dictionaries share their maps with the damaged roots, so the write below changes the
        // save that is about to be played, and the same variable shows the result afterwards.
        for (std::size_t i = 0; i + 1 < path.keys.size(); ++i) map = map.GetStorageDict(path.keys[i]);
        const std::string& key = path.keys.back();
        // The replacement must never have the kind the value had: a text becomes the number 7, and
        // anything else, be it a number, a flag or a list, becomes the text "x".
        const StoredValue wrong = map.Find(key)->AsText() ? StoredValue(7) : StoredValue(std::string("x"));
        map.SetValue(key, wrong);
        // The count is shared by the whole process, so it is cleared before the run; otherwise the
        // check for at least one kept value could be met by an earlier path.
        KeptAside::ResetCount();
        std::vector<std::string> setAside;
        ASSERT_NO_THROW(play(damaged, &setAside));
        // The damage sits below the top level or in another root, so setting aside a whole entry
        // of the game root would lose far more than the one bad value.
        EXPECT_TRUE(setAside.empty()) << "no whole entry is set aside";
        // Read and kept beside itself, or not read at all (then it stays).
        const StoredValue* kept = map.Find(key + KeptAside::Suffix + "1");
        // A kept copy proves that the value was read and refused. It must then be the wrong value
        // unchanged, so that nothing of the save is lost by reading its default.
        if (kept) {
            EXPECT_EQ(bytes(*kept), bytes(wrong));
            EXPECT_GE(KeptAside::Count(), 1u);
        } else {
            // Or a copy the writer makes again from its object (a grid
            // entry's flip beside its tile's own): then as the session writes it.
            StorageDictionary controlMap = rootOf(control, path.root);
            // Follows the same path in the undamaged second session, to learn what the writer puts
            // there when the value was never read.
            for (std::size_t i = 0; i + 1 < path.keys.size(); ++i) controlMap = controlMap.GetStorageDict(path.keys[i]);
            ASSERT_NE(map.Find(key), nullptr);
            const std::string now = bytes(*map.Find(key));
            // Two outcomes are allowed for a value without a kept copy: it stayed as damaged, or
            // it was written anew and equals the control. Anything else would mean that it was
            // read as something different with no trace. The lookup in the control is guarded,
            // since the key may be missing there.
            EXPECT_TRUE(now == bytes(wrong) || (controlMap.Find(key) && now == bytes(*controlMap.Find(key))));
        }
        // Every other entry of each root is what the session writes anyway.
        for (int r = 0; r < 3; ++r) {
            // Goes by the control's entries, so an entry that the damaged run lost is found too,
            // as a null below.
            for (const auto& [entry, value] : *rootOf(control, r).InternalDictionary()) {
                // The entry with the damage may differ, as it holds the default and the kept copy.
                // The root is compared as well, because two roots may use the same key for
                // different entries.
                if (r == path.root && entry == path.keys.front()) continue;
                // No island unlocked yet: the first unlocks again and adds
                // its happiness to the game state and the statistics, which
                // the quests follow.
                if (path.keys.back() == "UnlockedIslands" &&
                    (entry == "GameState" || entry == "GameStats" || entry == "QuestsManager" || isIsland(value)))
                    continue;
                // The quests follow the statistics: one read as its default
                // moves their progress.
                if (entry == "QuestsManager" && r == path.root &&
                    (path.keys.front() == "GameStats" || path.keys.front() == "GameState"))
                    continue;
                const StoredValue* other = rootOf(damaged, r).Find(entry);
                ASSERT_NE(other, nullptr) << entry;
                // Byte for byte the same as in the undamaged run, so the damage has not reached
                // any manager other than those excepted above.
                EXPECT_EQ(bytes(*other), bytes(value)) << entry;
            }
        }
    }
}

// The session is one table: building, saving and releasing run its rows in
// these orders.
TEST_F(GameRootTest, TheSessionsTableGivesTheOrdersOfBuildingSavingAndReleasing) {
    // Read from the declared table with no session started, while the first test takes the log of
    // a real start. Together they show that the start follows the declaration.
    const auto built = Game::ConstructionOrder();
    ASSERT_EQ(built.size(), ConstructionTable().size());
    for (std::size_t i = 0; i < built.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        EXPECT_EQ(built[i].object, ConstructionTable()[i].object);
        EXPECT_EQ(built[i].storageKey, ConstructionTable()[i].storageKey);
    }

    // Saving has an order of its own that does not follow building: AdProviderPool is the second
    // to be saved but the 21st to be built. A new object with an entry therefore has to be placed
    // in this list as well.
    const std::vector<std::string> saved{
        "FirstVersion", "AdProviderPool", "VideoAds1Manager", "VideoAds2Manager",
        // The third placement keeps its own entry, written beside the second's.
        "VideoAds3Manager", "InterstitialAdsManager", "Timing", "GameState", "GameStats", "HUDVideoButtonManager",
        "LiveOpsEventsManager", "DiamondKeysCurrencyExchangeEventTrigger", "ExpansionCostManager", "FriendsManager",
        "LikeRegistrar", "IslandVisitingManager", "CraneManager", "BuildingWarehouseManager", "BuildingsManager",
        "TreasureChestManager", "IslandsManager", "WorldMap", "VIPGameManager", "IslandVisitingCurrencyManager",
        "FishingEvent", "ArcadeManager", "KeyDealsManager", "DailyRewardsManager", "ProfitMultiplier",
        "OneTimeOfferManager", "ServerGifts", "LeaderboardsManager", "QuestsManager", "CraneOfferManager",
        "CrossPromoPopupScheduler", "FlyingStartDealManager", "NewsletterManager", "RatingRequester", "AboutYouData",
        "StartingCurrenciesManager", "FeatureAnnouncementManager", "RequestableAssets", "GameEventSequenceManager",
        "TemporaryGoldSubscriptionManager", "DeviceAnalytics", "GameTuneManager", "UpdateCheckManager",
        "LiveOpsEventsWebManager", "CurrenciesTrader", "GameSparksAutoSyncer", "WeeklyChallengesEventManager",
        "GiftCodeIssuer", "LocalNotificationPermissionRequester", "DeepLinkingManager"};
    EXPECT_EQ(Game::SerializeOrder(), saved);
    // Every object with an entry is saved by the game root, but the
    // tutorials, which write theirs themselves.
    for (const Row& row : ConstructionTable()) {
        if (row.storageKey.empty() || row.object == "TutorialManager") continue;
        // An object with an entry that is missing from the saving order would load its state at
        // each start but never store the changes, a loss that shows only in a later session.
        EXPECT_NE(std::find(saved.begin(), saved.end(), row.object), saved.end()) << row.object;
    }

    // Only the objects that need letting go are listed, again in an order of their own; most of
    // the table's rows do not appear.
    const std::vector<std::string> released{
        "GameRoutineRunner", "ServerGifts", "AdProviderPool", "RatingRequester", "InterstitialAdsManager",
        "FriendsManager", "OneTimeOfferManager", "ArcadeManager", "IslandsManager", "GameEventSequenceManager",
        "LiveOpsEventsManager", "QuillonServerIAPSaleEventTrigger", "VIPGameManager", "UpdateCheckManager",
        "SocialLoginManager", "FacebookLinkRewarder", "CrossPromoPopupScheduler", "ConsentManager",
        "StorageWarningHandler", "TreasureChestManager", "ShopManager", "FacebookManager", "DeepLinkingManager",
        // Then the others that follow something outside the session.
        "TutorialIntermediary", "LiveOpsEventsWebManager", "DiamondKeysCurrencyExchangeEventTrigger", "WorldMap",
        "QuestsManager", "WeeklyChallengesEventManager", "FishingEvent", "DailyRewardsManager",
        "FlyingStartDealManager", "CraneOfferManager", "TutorialManager"};
    EXPECT_EQ(Game::ReleaseOrder(), released);
}

// A wrong-typed value costs only the game-root entry that holds it, even
// when another manager's read meets it, and the next start meets it no more.
TEST_F(GameRootTest, AWrongTypedValueSetsAsideOnlyTheEntryWhoseReadFailed) {
    Testing::StorageSandbox sandbox;
    auto layout = IslandSetupLoader::LoadFile(std::string(HF_DATA_DIR) + "/IslandSetups/Island01.json");
    ASSERT_TRUE(layout.setup);
    const std::vector<IslandSetupPtr> setups{layout.setup};
    // A real save of a session with its first island.
    StorageDictionary saved;
    {
        // The session runs on saved itself, whose map the model shares, so the finished save is in
        // that variable after the block. The model is gone by then and cannot write to it again.
        Model model(Model::Roots{saved, {}, {}, {}}, setups);
        model.StartGame().Serialize();
    }
    // The first case damages this entry. Were it missing, the case would add a stray key and not
    // damage an island.
    ASSERT_NE(saved.Find("Island01"), nullptr);

    struct Case {
        const char* name;
        const char* damagedKey;
        std::string owner;  // the object whose read meets the damage
        std::function<void(const StorageDictionary&)> damage;
    };
    // The first case separates the damaged key from the object that trips over it: the islands
    // manager reads Island01, so Island01 is set aside and not the manager's own entry. In the
    // second case both are the same.
    const std::vector<Case> cases{
        {"a text where the islands manager reads an island", "Island01", "IslandsManager",
         [](const StorageDictionary& r) { r.Set("Island01", std::string("island")); }},
        {"a list where a manager's own entry belongs", "CraneManager", "CraneManager",
         [](const StorageDictionary& r) { r.Set("CraneManager", std::vector<std::int32_t>{1, 2}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case works on a deep copy, so the damage and the repairs of one case cannot reach
        // the next.
        StorageDictionary root(CloneMap(saved.InternalDictionary()));
        c.damage(root);
        // Taken after the damage and before the start, so it holds the wrong value that must turn
        // up under the new name, and the other entries as the session found them.
        const StorageDictionary before(CloneMap(root.InternalDictionary()));
        LogCapture log;
        Model model(Model::Roots{root, {}, {}, {}}, setups);
        Game* game = nullptr;
        ASSERT_NO_THROW(game = &model.StartGame());

        const std::string aside = std::string(c.damagedKey) + "_Unreadable1";
        EXPECT_EQ(game->SetAsideEntries(), std::vector<std::string>{aside});
        EXPECT_TRUE(log.Contains(LogLevel::Error, aside));
        // The log names the object that lost its state, which in the island's case is not the key
        // set aside. Both are needed to see from a log what happened.
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.owner + " starts afresh"));
        ASSERT_NE(root.Find(aside), nullptr);
        EXPECT_TRUE(root.Find(aside)->IdenticalTo(*before.Find(c.damagedKey)));
        // Every other entry is as the save held it.
        for (const auto& [key, value] : *before.InternalDictionary()) {
            if (key == c.damagedKey) continue;
            SCOPED_TRACE(key);
            ASSERT_NE(root.Find(key), nullptr);
            EXPECT_TRUE(root.Find(key)->IdenticalTo(value));
        }
        EXPECT_NO_THROW(root.GetStorageDict(c.damagedKey));

        // Saved and started again: nothing more is set aside.
        game->Serialize();
        model.StopGame();
        EXPECT_TRUE(model.StartGame().SetAsideEntries().empty());
        // A second numbered copy would mean that the repaired entry failed to read once more and
        // that the save grew with each start.
        EXPECT_EQ(root.Find(std::string(c.damagedKey) + "_Unreadable2"), nullptr);
    }
}

// An error that is no storage type error is a fault of the code or the
// content, not of the save: it leaves the start as it came, and nothing of
// the save is set aside for it. Here the first island's layout claims more
// cells than memory can hold.
TEST_F(GameRootTest, AnErrorThatIsNoStorageTypeErrorStaysAFaultAndSetsNothingAside) {
    Testing::StorageSandbox sandbox;
    auto layout = IslandSetupLoader::LoadFile(std::string(HF_DATA_DIR) + "/IslandSetups/Island01.json");
    ASSERT_TRUE(layout.setup);
    StorageDictionary saved;
    {
        Model model(Model::Roots{saved, {}, {}, {}}, {layout.setup});
        model.StartGame().Serialize();
    }
    ASSERT_NE(saved.Find("Island01"), nullptr);
    // Loaded a second time, so that the change of size touches an object of its own and not the
    // layout the first model was given. The cast is needed because the loader hands out setups as
    // const.
    auto huge = std::const_pointer_cast<IslandSetup>(
        IslandSetupLoader::LoadFile(std::string(HF_DATA_DIR) + "/IslandSetups/Island01.json").setup);
    ASSERT_TRUE(huge);
    // 2147483647 cells on each side make about 4.6 times 10 to the 18th in total, more than the
    // grid's container can take. The standard containers answer such a request with
    // std::length_error before taking any memory, so the test does not strain the machine.
    huge->SetSize({std::numeric_limits<int>::max(), std::numeric_limits<int>::max()});
    const StorageDictionary before(CloneMap(saved.InternalDictionary()));

    Model model(Model::Roots{saved, {}, {}, {}}, {huge});
    // The exact type is expected, which shows that the error was neither swallowed by the repair
    // of damaged entries nor wrapped in another one.
    EXPECT_THROW(model.StartGame(), std::length_error);
    // The equal number of entries rules out an added "_Unreadable1" key, and the loop below shows
    // that the old ones are all there unchanged. Neither check would be enough alone.
    EXPECT_EQ(saved.InternalDictionary()->size(), before.InternalDictionary()->size());
    for (const auto& [key, value] : *before.InternalDictionary()) {
        SCOPED_TRACE(key);
        ASSERT_NE(saved.Find(key), nullptr);
        EXPECT_TRUE(saved.Find(key)->IdenticalTo(value));
    }
}

// A saved date no calendar holds is damage of that one value, not a fault of
// the code: the session starts, the date reads as its default and is kept
// beside it, and nothing at the root is set aside.
TEST_F(GameRootTest, ASavedDateNoCalendarHoldsCostsOnlyItself) {
    Testing::StorageSandbox sandbox;
    StorageDictionary saved;
    {
        Model model(Model::Roots{saved, {}, {}, {}}, {});
        model.StartGame().Serialize();
    }
    const StorageDictionary stats = saved.GetStorageDict(Game::GameStatsStorageKey);
    // Makes sure the first session really wrote the date under this key; otherwise the damage
    // would be a new value rather than a changed one.
    ASSERT_TRUE(stats.Contains(GameStats::LastDatePlayedKey));
    // One tick past the largest date. The value still has the right kind, a 64-bit integer, so it
    // passes a check of the type and fails only when a date is made from it.
    stats.Set(GameStats::LastDatePlayedKey, static_cast<std::int64_t>(DateTime::MaxTicks + 1));
    const StorageDictionary before(CloneMap(saved.InternalDictionary()));

    Model model(Model::Roots{saved, {}, {}, {}}, {});
    Game* game = nullptr;
    ASSERT_NO_THROW(game = &model.StartGame());
    // An empty list is the point here: the error has to be handled at the single value, before it
    // reaches the repair that sets a whole entry aside.
    EXPECT_TRUE(game->SetAsideEntries().empty());
    const StorageDictionary read = saved.GetStorageDict(Game::GameStatsStorageKey);
    // The kept copy lies in the same map as the date, under the date's key with the suffix and the
    // number 1 for the first copy.
    const StoredValue* kept = read.Find(std::string(GameStats::LastDatePlayedKey) + KeptAside::Suffix + "1");
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->IdenticalTo(*before.GetStorageDict(Game::GameStatsStorageKey).Find(GameStats::LastDatePlayedKey)));
    for (const auto& [key, value] : *before.InternalDictionary()) {
        // The statistics are left out as a whole, since they now hold the kept copy. The other
        // entries must be identical, and the session has not been saved in between.
        if (key == Game::GameStatsStorageKey) continue;
        SCOPED_TRACE(key);
        ASSERT_NE(saved.Find(key), nullptr);
        EXPECT_TRUE(saved.Find(key)->IdenticalTo(value));
    }
}

TEST_F(GameRootTest, ReleasingTheSessionLeavesNothingSubscribedOutsideIt) {
    auto model = MakeModel();
    GameServer& server = model->Forever().GameServer();
    // Gives the number of subscribers of events that outlive the session. The order of the list
    // matters, as positions 3 and 4, the two events around saving, are replaced by index below.
    auto counts = [&] {
        return std::vector<std::size_t>{server.WebService().PullRequestCompletedEvent.Count(),
                                        server.VIPSubscriptionManager().VIPSubscriptionChangedEvent.Count(),
                                        StorageController::SaveFailedEvent.Count(),
                                        StorageController::SerializeEvent.Count(),
                                        StorageController::SerializedEvent.Count(),
                                        Platform::LowMemoryEvent().Count()};
    };
    // Taken with the model already built, so what the model and the server subscribe for
    // themselves belongs to the baseline.
    const auto before = counts();
    Game& first = model->StartGame();
    // Shows that a session does subscribe to at least one of these events. Without it the later
    // equality would also hold for a session that follows nothing.
    EXPECT_NE(counts(), before);
    // Called directly and not through StopGame, so that what the session lets go of by itself can
    // be seen apart from what the model does.
    first.Release();
    auto afterRelease = counts();
    // The model's own save hooks stay until it stops the session.
    afterRelease[3] = before[3];
    afterRelease[4] = before[4];
    EXPECT_EQ(afterRelease, before);
    // A routine still running would go on using managers that have already let go.
    EXPECT_EQ(first.GameRoutineRunner().RunningCount(), 0u);

    // A second start releases the first session: one set of managers follows.
    model->StartGame();
    const auto once = counts();
    model->StartGame();
    // Starting twice without a stop must give the same counts as starting once. Higher numbers
    // would mean that the replaced session still answers events beside the new one.
    EXPECT_EQ(counts(), once);
    model->StopGame();
    // After a stop through the model all six counts are back at the baseline, this time with the
    // two save events included and nothing put in by hand.
    EXPECT_EQ(counts(), before);
}

TEST_F(GameRootTest, AStoredUpdateNoticeShowsTheUpdateOnlyForTheTextTrue) {
    // The cases show that the letter case does not matter but the word does: "TRUE" shows the
    // update, while "1" and "yes", which other parsers often take as true, do not.
    struct Case {
        std::string value;
        bool shows;
    };
    for (const Case& c : {Case{"true", true}, Case{"TRUE", true}, Case{"True", true}, Case{"false", false},
                          Case{"1", false}, Case{"yes", false}}) {
        SCOPED_TRACE(c.value);
        StorageDictionary root;
        auto model = MakeModel(root);
        // Set before the start, so the notice is already stored when the session comes up and no
        // reply from the server is needed.
        model->Forever().GameServer().WebService().SetProperties({{"update_available", c.value}});
        Game& game = model->StartGame();
        // The popup leaves its mark in the game state as the version it was shown for, so the
        // saved state tells whether it came up without any popup being inspected.
        const bool shown =
            game.GameState().Serialize().Get<std::string>(GameState::ShownUpdatePopupVersionKey, "") == "3.6.0";
        EXPECT_EQ(shown, c.shows);
    }
}

// Marks in the analytics log when the notifications are planned, so the
// order against the engagement events shows.
class MarkingProvider final : public INotificationProvider {
public:
    // Planning asks the registered providers for their notifications, so a log line written here
    // marks the moment of planning among the other events. The empty list adds nothing to what
    // gets scheduled.
    std::vector<NotificationData> GetNotifications() const override {
        Analytics::LogEvent("notifications_planned");
        return {};
    }
};

TEST_F(GameRootTest, PauseAndQuitReachTheManagersInOrder) {
    // Set up before the model, so the events of the session land in the recording service; they
    // are cleared once the start is over.
    Testing::AnalyticsTestScope analytics;
    auto model = MakeModel();
    Game& game = model->StartGame();
    MarkingProvider provider;
    // The manager keeps the plain pointer to a local object. The provider is destroyed before the
    // model, which is declared earlier, so it has to be unregistered at the end of the test.
    game.LocalNotificationManager().RegisterNotificationProvider(&provider);
    analytics.service.lines.clear();

    // Taking the lines also empties the record, so each call shows only what happened since the
    // last one. The names keep the order of the log, other events are dropped, and the quotes
    // around a name keep it from matching inside a longer one.
    auto names = [&] {
        std::vector<std::string> out;
        for (const std::string& line : analytics.service.TakeLines())
            for (const char* name : {"app_to_background", "app_to_foreground", "notifications_planned",
                                     "fb_mobile_activate_app"})
                if (line.find(std::string("\"") + name + "\"") != std::string::npos) out.push_back(name);
        return out;
    };
    model->ApplicationPaused(true);
    // The exact list fixes the order as well as the number: the engagement event comes first, then
    // the planning, once.
    EXPECT_EQ(names(), (std::vector<std::string>{"app_to_background", "notifications_planned"}));
    model->ApplicationPaused(false);
    // Only the first event is fixed on the return to the foreground; what follows it is left open.
    EXPECT_EQ(names().front(), "app_to_foreground");
    model->ApplicationQuit();
    // Quitting plans the notifications again but logs no second move to the background, as the
    // comparison with the whole list shows.
    EXPECT_EQ(names(), (std::vector<std::string>{"notifications_planned"}));
    game.LocalNotificationManager().UnregisterNotificationProvider(&provider);
}

}  // namespace
}  // namespace Korv
