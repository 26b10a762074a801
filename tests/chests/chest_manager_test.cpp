// The chest manager in a play session on the shipped data: the wooden
// chest's timer and video gate, the free first chest, buying with keys,
// earned and bought chests, which popups close, and what the save keeps.
#include <gtest/gtest.h>

#include "analytics/VideoAds3Manager.h"
#include "backend/GameServer.h"
#include "backend/WebService.h"
#include "chests/TreasureChestGeneratorV2.h"
#include "chests/TreasureChestManager.h"
#include "game/Forever.h"
#include "chests/TreasureChestPopupRequest.h"
#include "chests/TreasureChestProperties.h"
#include "core/services/AntiCheatDateTime.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "game/Game.h"
#include "game/Model.h"
#include "quests/Tutorial.h"
#include "quests/TutorialIntermediary.h"
#include "quests/TutorialManager.h"
#include "shop/types/Korv5StoreProduct.h"
#include "support/engine/TrustedClockTestSupport.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"

using namespace Korv;

namespace {

// Runs the chest manager inside a whole game built on storage that the test owns. Start builds the
// model and starts the game, and Restart saves, destroys and rebuilds it on the same storage,
// which is how the tests see what survives. Time moves only by the seconds given to Frames or
// Pass, so timers can be compared to the instant. Results are read from three places: the
// manager's own state, the stored dictionary behind Saved, and the popup requests gathered by
// ChestRequests.
class ChestManagerTest : public Testing::TrustedClockTest {
protected:
    ChestManagerTest() : TrustedClockTest(WithoutTimeServer{}) { Frames(1, 0.0); }
    ~ChestManagerTest() override { model.reset(); }

    Game& Start(const WebService::PropertiesMap& serverProperties = {}) {
        model = std::make_unique<Model>(roots, std::vector<IslandSetupPtr>{});
        // The server's properties go in between building the model and starting the game, because
        // the manager picks its generator from them as the game is built.
        if (!serverProperties.empty()) model->Forever().GameServer().WebService().SetProperties(serverProperties);
        model->StartGame();
        Frames(1, 0.0);
        return *model->Game();
    }
    // Saving comes first, since whatever is only in memory goes with the model. References to the
    // old game or its managers are invalid afterwards. Server properties are not carried over: the
    // new start gets none.
    Game& Restart() {
        model->Game()->Serialize();
        model.reset();
        return Start();
    }
    TreasureChestManager& Chests() { return model->Game()->TreasureChestManager(); }
    // The dictionary comes back by value but shares its contents with the storage root, so a Set
    // through it is seen by the next start.
    StorageDictionary Saved() { return roots.game.GetStorageDict("TreasureChestManager"); }
    // When several chests are earned at once, some requests are open and others still wait in the
    // active sequence. Both places are searched, and the sequence can be null when nothing is
    // queued.
    std::vector<std::shared_ptr<TreasureChestPopupRequest>> ChestRequests() {
        std::vector<std::shared_ptr<TreasureChestPopupRequest>> found;
        PopupManager& p = model->Game()->PopupManager();
        for (const auto& r : p.OpenedPopupRequests())
            if (auto c = std::dynamic_pointer_cast<TreasureChestPopupRequest>(r)) found.push_back(c);
        if (p.ActivePopupSequence())
            for (const auto& r : p.ActivePopupSequence()->Queue())
                if (auto c = std::dynamic_pointer_cast<TreasureChestPopupRequest>(r)) found.push_back(c);
        return found;
    }
    // The whole span passes in one frame, so a timer that ends within it is seen only after its
    // end, not at it.
    void Pass(double seconds) { Frames(1, seconds); }
    // Goes through the regular earning call, so the balance changes as it would in play.
    void Give(const char* currency, std::int64_t amount) {
        model->Game()->GameState().EarnCurrencies(Currency(currency, amount), CurrenciesEarnedReason::Unknown, FlyingCurrenciesData{});
    }

    // Declared before the model, which is built on it, and therefore destroyed after it.
    Model::Roots roots;
    std::unique_ptr<Model> model;
};

TEST_F(ChestManagerTest, ANewPlayersWoodenChestWaitsAFullPeriodBehindAVideo) {
    Start();
    ASSERT_TRUE(Saved().Contains(TreasureChestManager::LastWoodenChestCollectTimeKey)) << "written at once";
    EXPECT_TRUE(Chests().ShouldWatchVideoToOpenWoodenChest()) << "installed after 1.8.0";
    EXPECT_FALSE(Chests().HasOpenableWoodenChest());
    EXPECT_TRUE(Chests().IsWaitingForWoodenChest());
    ASSERT_EQ(Chests().GetNotifications().size(), 1u) << "a reminder while time remains, video or not";
    EXPECT_EQ(Chests().GetNotifications()[0].NotificationId(), static_cast<int>(NotificationId::TreasureChests));

    // One second more than the eight-hour period. From here the timer no longer holds the chest
    // back, and the video is the only condition left.
    Pass(8 * 3600 + 1);
    Frames(2, 0.0);
    EXPECT_FALSE(Chests().IsWaitingForWoodenChest());
    // Not waiting and not openable hold together here: the first looks at the timer alone, the
    // second needs the video as well.
    EXPECT_FALSE(Chests().HasOpenableWoodenChest()) << "no video is ready";
    EXPECT_TRUE(Chests().GetNotifications().empty());
    model->Game()->VideoAds3Manager().SetVideoReady(true);
    EXPECT_TRUE(Chests().HasOpenableWoodenChest()) << "the video's availability change opens it";
}

TEST_F(ChestManagerTest, TheFreeFirstChestComesOnceAtLevelTwo) {
    Game& game = Start();
    // One level takes the new player from level 1 to 2, which triggers the grant. It moves the
    // last collect time a period back, so the chest becomes due through the ordinary timer.
    game.GameState().EarnLevels(Decimal(1));
    ASSERT_EQ(game.GameState().Level(), 2);
    EXPECT_TRUE(Chests().WoodenChestTimeExpired()) << "the timer has just run out";
    game.Serialize();
    // Exact equality works because no frame runs between the grant and this check, so the present
    // time is still the one used by the grant.
    EXPECT_EQ(Saved().GetDateTime(TreasureChestManager::LastWoodenChestCollectTimeKey, DateTime()),
              AntiCheatDateTime::UtcNow().AddHours(-8))
        << "saved a period back";
    game.VideoAds3Manager().SetVideoReady(true);
    ASSERT_TRUE(Chests().HasOpenableWoodenChest());

    Chests().OpenWoodenChest(game.PopupManager().ActivePopupSequence());
    EXPECT_EQ(game.VideoAds3Manager().ShownSources().back(), VideoSource::OpenWoodenChest);
    EXPECT_EQ(ChestRequests().size(), 1u);
    // Opening starts the period anew, which uses up the free chest.
    EXPECT_FALSE(Chests().WoodenChestTimeExpired());
    EXPECT_EQ(game.GameStats().NumberOfWoodenChestsOpened().Value(), 1);

    // Once a wooden chest was opened the grant never comes again.
    Tutorial& aboutYou = *game.TutorialManager().GetTutorial(TutorialType::AboutYou);
    // The end of the tutorial is relayed by hand, as it is another trigger of the grant. The one
    // opening already in the statistics must hold it back.
    Chests().Given<TutorialIntermediary>()->FireTutorialFinishedEvent(&aboutYou);
    EXPECT_FALSE(Chests().WoodenChestTimeExpired());
}

// A player past level two who left just before About you starts again:
// About you ends while the game is built, before the tutorials are relayed,
// and the free chest must still come, once, and never to a city that
// already opened a wooden chest. A city whose About you ended in an earlier
// session still has it only from a relayed About you end.
TEST_F(ChestManagerTest, AboutYouEndedWhileTheGameLoadsStillBringsTheFreeChestOnce) {
    // aboutYouLeft means that the tutorial is still unfinished in the save and ends during the
    // next load. opened means that the statistics already count a wooden chest.
    struct Case {
        const char* name;
        bool aboutYouLeft;
        bool opened;
    };
    for (const Case& c : {Case{"About you ends as the game loads", true, false},
                          Case{"the same on a city that opened a wooden chest", true, true},
                          Case{"About you ended in an earlier session", false, false}}) {
        SCOPED_TRACE(c.name);
        // The model goes before the storage it was built on is replaced. Each case then starts
        // from an empty save.
        model.reset();
        roots = Model::Roots{};
        Game& first = Start();
        first.GameState().EarnLevels(Decimal(1));
        ASSERT_EQ(first.GameState().Level(), 2);
        if (c.opened) {
            first.VideoAds3Manager().SetVideoReady(true);
            Chests().OpenWoodenChest(nullptr);
            ASSERT_EQ(first.GameStats().NumberOfWoodenChestsOpened().Value(), 1);
        }
        first.Serialize();
        model.reset();
        // Saved as before the grant.
        Saved().Set(TreasureChestManager::LastWoodenChestCollectTimeKey, AntiCheatDateTime::UtcNow());
        // Marks the last of the initial tutorials as unfinished or finished directly in the save,
        // which decides whether it ends during the coming load.
        roots.game.GetStorageDict(Game::TutorialManagerStorageKey)
            .GetStorageDict(std::to_string(static_cast<int>(TutorialManager::FinalInitialTutorial)))
            .Set(Tutorial::IsCompletedKey, !c.aboutYouLeft);

        Game& game = Start();
        TutorialIntermediary& tutorials = *Chests().Given<TutorialIntermediary>();
        // Checks that the setup really produced the intended order. If the tutorial ended after
        // the relay was linked, the next expectations would pass without testing the load.
        ASSERT_EQ(tutorials.InitialTutorialFinishedBeforeLink(), c.aboutYouLeft) << "the order this is about";
        // Only the first case is granted here. The second is held back by its earlier opening, and
        // the third has seen no tutorial end in this session yet.
        EXPECT_EQ(Chests().WoodenChestTimeExpired(), c.aboutYouLeft && !c.opened) << "granted at the load";
        if (!c.aboutYouLeft) {
            tutorials.FireTutorialFinishedEvent(game.TutorialManager().GetTutorial(TutorialType::AboutYou));
            EXPECT_TRUE(Chests().WoodenChestTimeExpired()) << "granted at a relayed end";
        }
        // The remaining steps open the granted chest, and this case has none.
        if (c.opened) continue;
        game.Serialize();
        EXPECT_EQ(Saved().GetDateTime(TreasureChestManager::LastWoodenChestCollectTimeKey, DateTime()),
                  AntiCheatDateTime::UtcNow().AddHours(-8))
            << "saved a period back";

        // Opened, it is not granted again at the next start.
        game.VideoAds3Manager().SetVideoReady(true);
        Chests().OpenWoodenChest(nullptr);
        ASSERT_EQ(game.GameStats().NumberOfWoodenChestsOpened().Value(), 1);
        // The tutorial is now saved as finished and one opening is counted, so neither trigger
        // applies. The game and tutorials references above are invalid from here on.
        Restart();
        EXPECT_FALSE(Chests().Given<TutorialIntermediary>()->InitialTutorialFinishedBeforeLink());
        EXPECT_FALSE(Chests().WoodenChestTimeExpired());
    }
}

TEST_F(ChestManagerTest, ALateVideoCallbackOrASecondTapGrantsNoSecondWoodenChest) {
    Game& game = Start();
    game.GameState().EarnLevels(Decimal(1));
    game.VideoAds3Manager().SetVideoReady(true);
    // Holds the video's result back until CompletePending, so that a second tap can arrive while
    // the first video is still open.
    game.VideoAds3Manager().SetOutcome(BaseVideoAdsManager::Outcome::Pending);
    Chests().OpenWoodenChest(nullptr);
    Chests().OpenWoodenChest(nullptr);
    // Two taps and two completions are four chances for a double grant; a single request and a
    // single stored reward must remain.
    game.VideoAds3Manager().CompletePending(true);
    game.VideoAds3Manager().CompletePending(true);
    EXPECT_EQ(ChestRequests().size(), 1u);
    // The grant has restarted the timer, so this direct call finds no chest due.
    Chests().OpenWoodenChest(false);
    EXPECT_EQ(ChestRequests().size(), 1u) << "not due: nothing";
    EXPECT_EQ(Chests().UnconsumedRewards().size(), 1u);
}

TEST_F(ChestManagerTest, ACancelledVideoLeavesTheWoodenChestOpenable) {
    Game& game = Start();
    game.GameState().EarnLevels(Decimal(1));
    game.VideoAds3Manager().SetVideoReady(true);
    game.VideoAds3Manager().SetOutcome(BaseVideoAdsManager::Outcome::Cancelled);
    Chests().OpenWoodenChest(nullptr);
    EXPECT_TRUE(ChestRequests().empty());
    // The timer restarts only with a grant and not when the video is started, so a player who
    // cancels can try again at once.
    EXPECT_TRUE(Chests().HasOpenableWoodenChest());
}

TEST_F(ChestManagerTest, EarnedChestsAreRolledAndShownEachOnItsOwnAndSurviveARestart) {
    Start();
    // The contents are rolled when the chests are earned and not when they are consumed. That is
    // why three separate rewards exist already and can be stored.
    Chests().EarnTreasureChest(TreasureChestType::Gold, 3, false, false, true);
    ASSERT_EQ(Chests().UnconsumedRewards().size(), 3u);
    EXPECT_EQ(ChestRequests().size(), 3u);
    Restart();
    ASSERT_EQ(Chests().UnconsumedRewards().size(), 3u);
    EXPECT_EQ(Chests().UnconsumedRewards()[0]->TreasureChestType(), TreasureChestType::Gold);
    EXPECT_EQ(ChestRequests().size(), 3u) << "shown again at start";

    const std::int64_t gold = model->Game()->GameState().Balance()->GetValue("Gold");
    // Holds its own shared pointer, because consuming removes the entry from the manager's list.
    const TreasureChestRewardsPtr first = Chests().UnconsumedRewards()[0];
    const std::int64_t inChest = first->Reward().Currencies->GetValue("Gold");
    Chests().ConsumeRewards(first);
    // Exactly the gold read beforehand is credited: consuming pays out the stored roll and does
    // not roll again.
    EXPECT_EQ(model->Game()->GameState().Balance()->GetValue("Gold"), gold + inChest);
    EXPECT_EQ(Chests().UnconsumedRewards().size(), 2u);
    // The second restart shows that the removal was saved too. A consumed chest that came back
    // would pay out twice.
    Restart();
    EXPECT_EQ(Chests().UnconsumedRewards().size(), 2u);
}

// The record holds only a reward with 5 cash and no chest type. Loading must keep it and consuming
// must still pay it, so that the player does not lose it.
TEST_F(ChestManagerTest, AStoredRecordWithoutAKindIsGivenAsUnknown) {
    StorageDictionary record;
    StorageDictionary reward;
    reward.GetStorageDict("Currencies").Set("Cash", std::int64_t{5});
    record.Set("Reward", reward);
    // Storing a list needs elements with a Serialize method. This wrapper returns the prepared
    // dictionary unchanged, which allows a record the real class would write differently.
    struct Stored {
        StorageDictionary record;
        StorageDictionary Serialize() const { return record; }
    };
    // Written before Start, since the manager reads its stored rewards while the game starts.
    roots.game.GetStorageDict("TreasureChestManager").Set(TreasureChestManager::UnconsumedRewardsKey,
                                                           std::vector<Stored>{{record}});
    Start();
    ASSERT_EQ(Chests().UnconsumedRewards().size(), 1u);
    const std::int64_t cash = model->Game()->GameState().Balance()->GetValue("Cash");
    Chests().ConsumeRewards(Chests().UnconsumedRewards()[0]);
    EXPECT_EQ(model->Game()->GameState().Balance()->GetValue("Cash"), cash + 5);
    EXPECT_TRUE(Chests().UnconsumedRewards().empty());
}

TEST_F(ChestManagerTest, BuyingWithKeysClosesOtherPopupsButNoChestPopup) {
    Game& game = Start();
    Give("GoldKey", 100);
    ASSERT_TRUE(Chests().CanOpenChest(TreasureChestType::Gold));
    auto other = GenericPopupRequest::Create("test");
    game.PopupManager().RequestSinglePopup(other);
    // The request needs a frame before the popup is on top, and only then does the purchase have
    // something to close.
    Frames(1, 0.0);
    ASSERT_EQ(game.PopupManager().TopPopupRequest(), other);

    std::vector<TreasureChestType> bought;
    auto sub = Chests().ChestPurchasedWithKeysEvent.Subscribe([&](TreasureChestType t) { bought.push_back(t); });
    Chests().BuyChestWithKeys(*Chests().GetTreasureChest(TreasureChestType::Gold), false);
    // The price is 10 keys, so 100 - 10 = 90 remain, which also shows that a new player starts
    // without gold keys.
    EXPECT_EQ(game.GameState().Balance()->GetValue("GoldKey"), 90);
    EXPECT_EQ(bought, (std::vector<TreasureChestType>{TreasureChestType::Gold}));
    EXPECT_FALSE(game.PopupManager().IsPopupRequested(other)) << "the other popup is closed";
}

// The counterpart of the test above: a chest popup on top stays requested, and the second chest
// adds its own request beside it, giving 2.
TEST_F(ChestManagerTest, AChestPopupOnTopIsNotClosedByTheNextChest) {
    Game& game = Start();
    Chests().EarnTreasureChest(TreasureChestType::Silver, 1, false, false, true);
    Frames(1, 0.0);
    ASSERT_TRUE(std::dynamic_pointer_cast<TreasureChestPopupRequest>(game.PopupManager().TopPopupRequest()));
    const PopupRequestPtr shown = game.PopupManager().TopPopupRequest();
    Chests().EarnTreasureChest(TreasureChestType::Silver, 1, false, false, true);
    EXPECT_TRUE(game.PopupManager().IsPopupRequested(shown));
    EXPECT_EQ(ChestRequests().size(), 2u);
}

TEST_F(ChestManagerTest, TooFewKeysRollNothing) {
    Start();
    EXPECT_FALSE(Chests().CanOpenChest(TreasureChestType::Platinum));
    // Called although CanOpenChest has just refused, because the purchase has to check the balance
    // itself and must not rely on its caller.
    Chests().BuyChestWithKeys(*Chests().GetTreasureChest(TreasureChestType::Platinum), false);
    EXPECT_TRUE(Chests().UnconsumedRewards().empty());
}

TEST_F(ChestManagerTest, StoreProductsOpenTheirChestByCategory) {
    Start();
    struct Case {
        StoreProductCategory category;
        bool consumed;
    } cases[] = {{StoreProductCategory::Chest, true},
                 {StoreProductCategory::ChestOTO, true},
                 {StoreProductCategory::ChestBonusLandmarkChance, true},
                 {StoreProductCategory::ChestSaleBonusLandmarkChance, true},
                 {StoreProductCategory::Cranes, false}};
    std::size_t opened = 0;
    for (const Case& c : cases) {
        Korv5StoreProduct product("chest", Decimal(1), "$1");
        product.SetCategory(c.category);
        // The name comes from the manager's own mapping, so the product names a real chest in each
        // case. Cranes is therefore refused for its category alone.
        product.SetGameProductName(Chests().GetIAPGameProductNameFromChestType(TreasureChestType::Platinum));
        SCOPED_TRACE(static_cast<int>(c.category));
        EXPECT_EQ(Chests().CanConsumeProduct(product), c.consumed);
        if (!c.consumed) continue;
        EXPECT_TRUE(Chests().ConsumeProduct(product));
        // The expected total grows by one with each consumed product, since the rewards of earlier
        // cases are still unconsumed.
        EXPECT_EQ(Chests().UnconsumedRewards().size(), ++opened) << "one chest per product";
    }
    Korv5StoreProduct unknown("x", Decimal(1), "$1");
    unknown.SetCategory(StoreProductCategory::Chest);
    unknown.SetGameProductName("no_such_chest");
    // The category is right but the name maps to no chest, so consuming must report failure
    // instead of opening some default.
    EXPECT_FALSE(Chests().ConsumeProduct(unknown));
}

TEST_F(ChestManagerTest, EachOpeningUsesTheGeneratorTheFlagSelects) {
    struct Case {
        const char* flag;
        // Switching to the loot table and back covers both directions, with the rewards of each
        // generator read back under the other.
        bool lootTable;
    } cases[] = {{"false", false}, {"true", true}, {"false", false}};
    std::size_t kept = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        // Saves and ends the previous case's game, if there is one. Restart would not do, as it
        // starts without server properties and would lose the flag.
        if (model) {
            model->Game()->Serialize();
            model.reset();
        }
        Start({{"property.featureFlags.useAlternativeTreasureChestGeneration", c.flag}});
        EXPECT_EQ(dynamic_cast<TreasureChestGeneratorV2*>(&Chests().ActiveTreasureChestGenerator()) != nullptr,
                  c.lootTable);
        // Grows 0, 1, 2 over the cases: stored rewards do not depend on the generator that is
        // active when they are loaded.
        EXPECT_EQ(Chests().UnconsumedRewards().size(), kept) << "openings of the other generator are kept";
        Chests().EarnTreasureChest(TreasureChestType::Gold, 1, false, false, true);
        EXPECT_EQ(Chests().UnconsumedRewards().size(), ++kept);
    }
}

TEST_F(ChestManagerTest, TheManagerIsTheThirdProductConsumer) {
    Game& game = Start();
    // Guards the index below, which would otherwise read past the end of a shorter list.
    // Registering another consumer before the chest manager makes this test fail.
    ASSERT_GE(game.ProductConsumers().Consumers().size(), 3u);
    EXPECT_EQ(game.ProductConsumers().Consumers()[2], &Chests());
}

}  // namespace
