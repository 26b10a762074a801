// Key deals (which buildings, their price, buying, the set's lifetime) and
// the free keys for a watched video.
#include <gtest/gtest.h>

#include "analytics/VideoAds1Manager.h"
#include "island/BuildingProperties.h"
#include "buildings/BuildingWarehouseManager.h"
#include "chests/FreeKeysRewarder.h"
#include "chests/KeyDealsManager.h"
#include "ChestFixture.h"
#include "support/economy/EconomyTestSupport.h"
#include "core/services/AntiCheatDateTime.h"
#include "economy/city/ReceiveRewardPopup.h"
#include "game/Game.h"
#include "game/Model.h"
#include "island/IslandSetupLoader.h"
#include "support/popups/StorageSandbox.h"
#include "ui/popups/GenericPopupRequest.h"
#include "support/utilities/RecordingRandom.h"
#include "chests/FreeKeysRewarderProperties.h"
#include "content/FeatureFlagProperties.h"

using namespace Korv;
using namespace Korv::Testing;

namespace {

class KeyDealTest : public ChestTest {
protected:
    KeyDealTest() {
        Add(BuildingLines("rare30", "decoration", "Gold,5", 0, 5, "[30]"));
        Add(BuildingLines("rare31", "decoration", "Gold,5", 0, 5, "[31]"));
        Add(BuildingLines("freeCommon", "residential", "Cash,10", 0, 3, "[1]"));
        Add(BuildingLines("gold10", "decoration", "Gold,5", 0, 10, "[1]"));
    }
    KeyDealServices Services() {
        KeyDealServices s;
        s.gameState = &State();
        s.gameStats = &Stats();
        s.multipliers = &Multipliers();
        return s;
    }
    std::shared_ptr<const BuildingProperties> Building(const std::string& key) {
        return Properties().GetProperties<BuildingProperties>(key);
    }
};

TEST_F(KeyDealTest, WhichBuildingsAreOfferedAndAsWhat) {
    GameStateStorage().Set(GameState::LevelKey, 10);
    using T = KeyDeal::KeyDealType;
    struct Case {
        const char* building;
        T type;
    } cases[] = {{"rare30", T::GoldLocked},   // 10 + 20 >= 30
                 {"rare31", T::Invalid},      // one level too far
                 {"freeCommon", T::Invalid},  // a silver key price of 0
                 {"landmark1", T::Invalid},   // never a landmark
                 {"common0", T::CashUnlocked},
                 {"rare1", T::GoldUnlocked}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.building);
        EXPECT_EQ(KeyDeal::DetermineKeyDealType(Services(), Building(c.building).get(), true), c.type);
    }
}

TEST_F(KeyDealTest, APriceRoundsHalvesToEven) {
    struct Case {
        const char* factor;
        std::int64_t keys;
    } cases[] = {{"1.25", 12}, {"1.15", 12}, {"0.75", 8}};
    for (const Case& c : cases) {
        KeyDeal deal(Building("gold10"), KeyDeal::KeyDealType::GoldUnlocked, Decimal::Parse(c.factor), Services());
        SCOPED_TRACE(c.factor);
        EXPECT_EQ(deal.Price(), Currency::GoldKeyCurrency(c.keys));
    }
}

TEST_F(KeyDealTest, AnInvalidDealHasNoPriceAndIsSavedEmpty) {
    StorageDictionary stored;
    stored.Set(KeyDeal::BuildingNameKey, std::string("noSuchBuilding"));
    KeyDeal deal(stored, Properties(), Services());
    EXPECT_EQ(deal.Type(), KeyDeal::KeyDealType::Invalid);
    EXPECT_EQ(deal.Price(), Currency::Invalid);
    EXPECT_TRUE(deal.Serialize().InternalDictionary()->empty());
}

class KeyDealsSessionTest : public TrustedClockTest {
protected:
    KeyDealsSessionTest() : TrustedClockTest(WithoutTimeServer{}) { Frames(1, 0.0); }
    ~KeyDealsSessionTest() override { model.reset(); }
    Game& Start() {
        auto layout = IslandSetupLoader::LoadFile(std::string(HF_DATA_DIR) + "/IslandSetups/Island01.json");
        model = std::make_unique<Model>(roots, std::vector<IslandSetupPtr>{layout.setup});
        model->StartGame();
        Frames(1, 0.0);
        return *model->Game();
    }
    StorageSandbox store;  // the islands' expansions keep a counter in the store's game root
    Model::Roots roots;
    std::unique_ptr<Model> model;
};

TEST_F(KeyDealsSessionTest, ASetOfFourLivesTwoHoursAndSurvivesARestart) {
    Game& game = Start();
    KeyDealsManager& deals = game.KeyDealsManager();
    ASSERT_EQ(deals.KeyDeals().size(), 4u);
    const DateTime end = deals.NextUpdateTime();
    EXPECT_NEAR((end - AntiCheatDateTime::UtcNow()).TotalSeconds(), 7200, 1);
    game.Serialize();
    const auto saved = roots.game.GetStorageDict("KeyDealsManager");
    EXPECT_EQ(saved.GetList<MapPtr>(KeyDealsManager::KeyDealsListKey).size(), 4u);
    model.reset();

    KeyDealsManager& again = Start().KeyDealsManager();
    EXPECT_EQ(again.NextUpdateTime(), end) << "the stored set is kept";
    std::vector<std::string> changed;
    auto sub = again.OnKeyDealsChangedEvent.Subscribe([&](const std::vector<KeyDealPtr>&) { changed.push_back("x"); });
    Frames(1, 7201);
    Frames(2, 0.0);
    EXPECT_EQ(changed.size(), 1u) << "a new set after two hours";
    EXPECT_GT(again.NextUpdateTime(), end);
}

TEST_F(KeyDealsSessionTest, ASaveWhoseSetHasEndedDrawsANewOneAtOnce) {
    Start().Serialize();
    model.reset();
    const DateTime past = AntiCheatDateTime::UtcNow().AddSeconds(-60);
    roots.game.GetStorageDict("KeyDealsManager").Set(KeyDealsManager::NextUpdateTimeKey, past);
    KeyDealsManager& deals = Start().KeyDealsManager();
    EXPECT_NEAR(deals.DealTimeRemaining().TotalSeconds(), 7200, 1);
    EXPECT_EQ(deals.KeyDeals().size(), 4u);
}

TEST_F(KeyDealsSessionTest, ABoughtDealGoesToTheWarehouseOnce) {
    Game& game = Start();
    game.GameState().EarnCurrencies(Currencies::Parse("[SilverKey,500,GoldKey,500]"), CurrenciesEarnedReason::Unknown, FlyingCurrenciesData{});
    KeyDealPtr deal = game.KeyDealsManager().KeyDeals()[0];
    const Currency price = deal->Price();
    const int before = game.BuildingWarehouseManager().NewBuildingCount();
    deal->Purchase();
    deal->Purchase();
    EXPECT_TRUE(deal->Purchased());
    EXPECT_EQ(game.BuildingWarehouseManager().NewBuildingCount(), before + 1) << "a second tap buys nothing";
    EXPECT_EQ(game.GameState().Balance()->GetValue(*price.Name), 500 - price.Value);
}

TEST_F(KeyDealsSessionTest, APaidRefreshDrawsANewSetForAFullPeriod) {
    Game& game = Start();
    game.GameState().EarnCurrencies(Currency::GoldCurrency(5), CurrenciesEarnedReason::Unknown, FlyingCurrenciesData{});
    Frames(1, 3600);
    game.KeyDealsManager().BuyKeyDealsRefresh();
    EXPECT_NEAR(game.KeyDealsManager().DealTimeRemaining().TotalSeconds(), 7200, 1);
}

// ---- free keys ----

class FreeKeysTest : public ChestTest {
protected:
    FreeKeysTest() {
        Add({"freeKeysRewarder.minSilverKeys = 2", "freeKeysRewarder.maxSilverKeys = 2",
             "freeKeysRewarder.minGoldKeys = 1", "freeKeysRewarder.maxGoldKeys = 2"});
    }
    FreeKeysRewarder& Rewarder(bool enabled, float goldChance) {
        Set("featureFlags.freeKeysVideoEnabled", enabled ? "true" : "false");
        Set("freeKeysRewarder.goldKeysChance", std::to_string(goldChance));
        rewarder = std::make_unique<FreeKeysRewarder>(Popups(), video, telemetry,
                                                      *Properties().Fixed<Slots::FreeKeysRewarderProperties>(),
                                                      *Properties().Fixed<Slots::FeatureFlagProperties>());
        return *rewarder;
    }
    std::vector<std::shared_ptr<ReceiveRewardPopupRequest>> Prizes() { return RequestsOf<ReceiveRewardPopupRequest>(); }
    VideoAds1Manager video;
    std::unique_ptr<FreeKeysRewarder> rewarder;
};

TEST_F(FreeKeysTest, WithTheFlagOffNoAvailabilityIsAnnounced) {
    FreeKeysRewarder& r = Rewarder(false, 0.0f);
    int raised = 0;
    auto sub = r.AvailableChangedEvent.Subscribe([&] { ++raised; });
    video.SetVideoReady(true);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(r.IsEnabled());
}

TEST_F(FreeKeysTest, NoVideoOrACancelledOneGrantsNothing) {
    FreeKeysRewarder& r = Rewarder(true, 0.0f);
    r.WatchVideoForKeys(nullptr);
    EXPECT_TRUE(video.ShownSources().empty()) << "no video ready: nothing";
    video.SetVideoReady(true);
    video.SetOutcome(BaseVideoAdsManager::Outcome::Cancelled);
    r.WatchVideoForKeys(nullptr);
    EXPECT_TRUE(Prizes().empty());
}

TEST_F(FreeKeysTest, TheChanceAndTheRangeDecideThePrize) {
    struct Case {
        float chance;
        const char* currency;
    } cases[] = {{1.0f, "GoldKey"}, {0.0f, "SilverKey"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.currency);
        EndSession();
        ResetProperties();
        FreeKeysRewarder& r = Rewarder(true, c.chance);
        video.SetVideoReady(true);
        video.SetOutcome(BaseVideoAdsManager::Outcome::Watched);
        RecordingRandom random;
        random.QueueFloat(c.chance == 1.0f ? 1.0f : 0.5f);
        r.WatchVideoForKeys(nullptr);
        ASSERT_EQ(Prizes().size(), 1u);
        const Currencies& prize = *Prizes()[0]->Reward->Currencies;
        EXPECT_TRUE(prize.Contains(c.currency));
        if (std::string(c.currency) == "SilverKey") {
            EXPECT_EQ(prize.GetValue("SilverKey"), 2) << "2 to 2 is 2";
        }
        EXPECT_EQ(Prizes()[0]->EarnedReason, CurrenciesEarnedReason::FreeKeysVideo);
    }
}

TEST_F(KeyDealsSessionTest, FreeKeysAskForConfirmationBeforeTheVideo) {
    Game& game = Start();
    game.VideoAds1Manager().SetVideoReady(true);
    game.FreeKeysRewarder().WatchVideoForKeys(nullptr);
    EXPECT_TRUE(game.VideoAds1Manager().ShownSources().empty()) << "asked first";
    std::shared_ptr<GenericPopupRequest> confirm;
    for (const auto& r : game.PopupManager().OpenedPopupRequests())
        if (auto g = std::dynamic_pointer_cast<GenericPopupRequest>(r)) confirm = g;
    if (!confirm && game.PopupManager().ActivePopupSequence())
        for (const auto& r : game.PopupManager().ActivePopupSequence()->Queue())
            if (auto g = std::dynamic_pointer_cast<GenericPopupRequest>(r)) confirm = g;
    ASSERT_TRUE(confirm);
    confirm->GreenButton()->Action()();
    ASSERT_EQ(game.VideoAds1Manager().ShownSources().size(), 1u);
    EXPECT_EQ(game.VideoAds1Manager().ShownSources()[0], VideoSource::FreeKeys);
}

}  // namespace
