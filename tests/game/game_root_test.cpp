// The session root: what it builds, in which order and on which entries,
// how it saves, repairs a damaged save, pauses, quits and lets go.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "analytics/EngagementTracker.h"
#include "backend/GameServer.h"
#include "core/DevicePreferences.h"
#include "core/Log.h"
#include "core/storage/StorageController.h"
#include "core/storage/StoredValue.h"
#include "economy/CurrenciesTrader.h"
#include "economy/GameState.h"
#include "economy/StartingCurrenciesManager.h"
#include "economy/StartingCurrenciesProperties.h"
#include "game/Game.h"
#include "game/Model.h"
#include "platform/LowMemory.h"
#include "privacy/INotificationProvider.h"
#include "support/analytics/RecordingAnalyticsService.h"
#include "support/localization/LocalizationFixture.h"

namespace Korv {
namespace {

struct Row {
    std::string object;
    std::string storageKey;
};

// The construction table: one row per object, in order, with its entry.
const std::vector<Row>& ConstructionTable() {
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

class GameRootTest : public ::testing::Test {
protected:
    GameRootTest() {
        DevicePreferences::SetShared(DevicePreferences::InMemory());
        Testing::UseShippedLocalization();
    }
    ~GameRootTest() override { DevicePreferences::SetShared(nullptr); }

    // A model on the given game root, with nothing else saved.
    std::unique_ptr<Model> MakeModel(StorageDictionary gameRoot = StorageDictionary()) {
        return std::make_unique<Model>(Model::Roots{gameRoot, {}, {}, {}}, std::vector<IslandSetupPtr>{});
    }
};

TEST_F(GameRootTest, BuildsTheObjectsOfTheTableInOrderOnTheirEntries) {
    auto model = MakeModel();
    Game& game = model->StartGame();
    const auto& log = game.ConstructionLog();
    ASSERT_EQ(log.size(), ConstructionTable().size());
    for (std::size_t i = 0; i < log.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        EXPECT_EQ(log[i].object, ConstructionTable()[i].object);
        EXPECT_EQ(log[i].storageKey, ConstructionTable()[i].storageKey);
    }
}

TEST_F(GameRootTest, ANewSaveGetsEveryEntryAndRoundTrips) {
    StorageDictionary root;
    // Others (migration, cloud save) may keep keys of their own here.
    root.Set("SomeoneElsesKey", std::string("kept"));
    auto model = MakeModel(root);
    Game& game = model->StartGame();
    EXPECT_EQ(game.FirstVersion().ToString(), "3.6.0");
    game.Serialize();

    for (const Row& row : ConstructionTable()) {
        if (row.storageKey.empty()) continue;
        SCOPED_TRACE(row.storageKey);
        ASSERT_NE(root.Find(row.storageKey), nullptr);
        EXPECT_NO_THROW(root.GetStorageDict(row.storageKey));
    }
    EXPECT_EQ(KorvGameVersion(root.GetStorageDict("FirstVersion")).ToString(), "3.6.0");
    EXPECT_EQ(root.Get<std::string>("SomeoneElsesKey", ""), "kept");

    // A second session on that save reads back what the first wrote; only
    // the count of sessions played moves on.
    auto gameStatsPlayed = [&] { return root.GetStorageDict("GameStats").Get<std::int32_t>("NumberOfTimesPlayed", 0); };
    EXPECT_EQ(gameStatsPlayed(), 1);
    StorageDictionary first(CloneMap(root.InternalDictionary()));
    model->StopGame();
    model->StartGame().Serialize();
    EXPECT_EQ(gameStatsPlayed(), 2);
    root.GetStorageDict("GameStats").Set("NumberOfTimesPlayed", 1);
    EXPECT_EQ(StorageController::StorageToString(root), StorageController::StorageToString(first));
}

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
    EXPECT_EQ(model->StartGame().VideoAds3Manager().Storage().Get<std::int64_t>("UnlockStartTime", 0), 7);
}

// The gift is the game root's to hand out: a new save holds the shipped
// starting cash and gold after its first start, and never gets them twice.
TEST_F(GameRootTest, ANewSaveGetsTheStartingGiftOnceAndALegacySaveNever) {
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
        const std::int64_t cash = game.Properties().StartingCurrenciesProperties()->CashValue();
        const std::int64_t gold = game.StartingCurrenciesManager().StartingGoldReward()->MultipliedCurrency().Value;
        ASSERT_GT(cash, 0);
        ASSERT_GT(gold, 0);
        auto held = [&](const char* currency) { return model->Game()->GameState().Balance()->GetValue(currency); };
        EXPECT_EQ(held("Cash"), c.gift ? cash : 0);
        EXPECT_EQ(held("Gold"), c.gift ? gold : 0);
        EXPECT_TRUE(game.StartingCurrenciesManager().HasCollectedAllCurrencies());

        // Saved and started again, twice: the balance stays where the gift left it.
        for (int session = 0; session < 2; ++session) {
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
    root.GetStorageDict("CurrenciesTrader").Set("WasCurrenciesTraderEnabled", true);
    auto model = MakeModel(root);
    Game& game = model->StartGame();
    CurrenciesTrader& trader = game.CurrenciesTrader();
    ASSERT_TRUE(trader.IsCurrenciesTraderEnabled());
    ASSERT_FALSE(trader.IsUnlocked());
    int unlocked = 0;
    Subscription s = trader.UnlockedEvent.Subscribe([&] { ++unlocked; });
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
    struct Case {
        const char* name;
        const char* key;
        std::function<void(const StorageDictionary&)> damage;
    };
    const std::vector<Case> cases{
        {"a number instead of the game state", "GameState", [](const StorageDictionary& r) { r.Set("GameState", 5); }},
        {"a text instead of the crane entry", "CraneManager",
         [](const StorageDictionary& r) { r.Set("CraneManager", std::string("cranes")); }},
        {"a text inside the statistics", "GameStats",
         [](const StorageDictionary& r) { r.GetStorageDict("GameStats").Set("NumberOfTimesPlayed", std::string("x")); }},
        {"a number instead of the first version", "FirstVersion",
         [](const StorageDictionary& r) { r.Set("FirstVersion", 3); }},
        {"a number instead of a stand-in's entry", "WorldMap", [](const StorageDictionary& r) { r.Set("WorldMap", 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StorageDictionary root;
        root.GetStorageDict("ExpansionCostManager").Set("CurrentPosition", 3);
        c.damage(root);
        LogCapture log;
        auto model = MakeModel(root);
        Game* game = nullptr;
        ASSERT_NO_THROW(game = &model->StartGame());
        ASSERT_EQ(game->SetAsideEntries().size(), 1u);
        const std::string aside = std::string(c.key) + "_Unreadable1";
        EXPECT_EQ(game->SetAsideEntries()[0], aside);
        EXPECT_TRUE(log.Contains(LogLevel::Error, aside));
        EXPECT_NE(root.Find(aside), nullptr);
        // The rest of the save loads as it was.
        EXPECT_EQ(root.GetStorageDict("ExpansionCostManager").Get<std::int32_t>("CurrentPosition", 0), 3);
        EXPECT_EQ(game->ConstructionLog().size(), ConstructionTable().size());
        game->Serialize();
        EXPECT_NO_THROW(root.GetStorageDict(c.key));
    }
}

TEST_F(GameRootTest, ReleasingTheSessionLeavesNothingSubscribedOutsideIt) {
    auto model = MakeModel();
    GameServer& server = model->Forever().GameServer();
    auto counts = [&] {
        return std::vector<std::size_t>{server.WebService().PullRequestCompletedEvent.Count(),
                                        server.VIPSubscriptionManager().VIPSubscriptionChangedEvent.Count(),
                                        StorageController::SaveFailedEvent.Count(),
                                        StorageController::SerializeEvent.Count(),
                                        StorageController::SerializedEvent.Count(),
                                        Platform::LowMemoryEvent().Count()};
    };
    const auto before = counts();
    Game& first = model->StartGame();
    EXPECT_NE(counts(), before);
    first.Release();
    auto afterRelease = counts();
    // The model's own save hooks stay until it stops the session.
    afterRelease[3] = before[3];
    afterRelease[4] = before[4];
    EXPECT_EQ(afterRelease, before);
    EXPECT_EQ(first.GameRoutineRunner().RunningCount(), 0u);

    // A second start releases the first session: one set of managers follows.
    model->StartGame();
    const auto once = counts();
    model->StartGame();
    EXPECT_EQ(counts(), once);
    model->StopGame();
    EXPECT_EQ(counts(), before);
}

TEST_F(GameRootTest, AStoredUpdateNoticeShowsTheUpdateOnlyForTheTextTrue) {
    struct Case {
        std::string value;
        bool shows;
    };
    for (const Case& c : {Case{"true", true}, Case{"TRUE", true}, Case{"True", true}, Case{"false", false},
                          Case{"1", false}, Case{"yes", false}}) {
        SCOPED_TRACE(c.value);
        StorageDictionary root;
        auto model = MakeModel(root);
        model->Forever().GameServer().WebService().SetProperties({{"update_available", c.value}});
        Game& game = model->StartGame();
        const bool shown =
            game.GameState().Serialize().Get<std::string>(GameState::ShownUpdatePopupVersionKey, "") == "3.6.0";
        EXPECT_EQ(shown, c.shows);
    }
}

// Marks in the analytics log when the notifications are planned, so the
// order against the engagement events shows.
class MarkingProvider final : public INotificationProvider {
public:
    std::vector<NotificationData> GetNotifications() const override {
        Analytics::LogEvent("notifications_planned");
        return {};
    }
};

TEST_F(GameRootTest, PauseAndQuitReachTheManagersInOrder) {
    Testing::AnalyticsTestScope analytics;
    auto model = MakeModel();
    Game& game = model->StartGame();
    MarkingProvider provider;
    game.LocalNotificationManager().RegisterNotificationProvider(&provider);
    analytics.service.lines.clear();

    auto names = [&] {
        std::vector<std::string> out;
        for (const std::string& line : analytics.service.TakeLines())
            for (const char* name : {"app_to_background", "app_to_foreground", "notifications_planned",
                                     "fb_mobile_activate_app"})
                if (line.find(std::string("\"") + name + "\"") != std::string::npos) out.push_back(name);
        return out;
    };
    model->ApplicationPaused(true);
    EXPECT_EQ(names(), (std::vector<std::string>{"app_to_background", "notifications_planned"}));
    model->ApplicationPaused(false);
    EXPECT_EQ(names().front(), "app_to_foreground");
    model->ApplicationQuit();
    EXPECT_EQ(names(), (std::vector<std::string>{"notifications_planned"}));
    game.LocalNotificationManager().UnregisterNotificationProvider(&provider);
}

}  // namespace
}  // namespace Korv
