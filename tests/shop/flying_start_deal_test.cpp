// The flying start deal: offered once per city a few seconds of real time
// after the initial tutorial, for an hour of trusted time (which also passes
// while the game is closed); buying it grants the pack and ends it.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/properties/PropertiesDictionary.h"
#include "core/Log.h"
#include "core/services/AntiCheatDateTime.h"
#include "economy/GameState.h"
#include "quests/TutorialIntermediary.h"
#include "quests/TutorialManager.h"
#include "shop/FlyingStartDealManager.h"
#include "shop/FlyingStartDealPopupRequest.h"
#include "shop/FlyingStartDealProperties.h"
#include "shop/types/IAPStore.h"
#include "shop/types/Korv5StoreProduct.h"
#include "shop/types/PricePoints.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/localization/LocalizationFixture.h"
#include "support/quests/TutorialTestSupport.h"

namespace Korv {
namespace {

// Runs the real manager on a simulated clock, with storage, store and tutorial signals supplied by
// the fixture. Build makes a manager over the shared storage, so calling it again plays a new
// session that reads what the last one saved. FinishTutorial starts the delay, Pass moves time
// through delay and expiry, and each change the manager reports lands in raised, which spans
// sessions. Use has to run before Build, because the manager is made from the current properties.
// The product helper can leave the currencies out, for the refused purchase.
std::shared_ptr<Korv5StoreProduct> Deal(bool withCurrencies = true) {
    std::string text = "d.name = hf.flying\nd.dollar = 1.99\nd.available = true\nd.game_category = flyingStartDeal\n";
    if (withCurrencies) text += "d.gold_value = 500\nd.cash_value = 50000\n";
    text += "d.properties = game_product_name:flying_start_deal\n";
    auto product = std::make_shared<Korv5StoreProduct>(PricePoints::Parse(text).records.at(0));
    product->SetTitle("Flying start");
    return product;
}

class FlyingStartDealTest : public Testing::EconomyTest {
protected:
    FlyingStartDealTest() {
        Testing::UseShippedLocalization();
        Frames(1, 0.0);
        store.SetCatalogue({Deal()});
        Use(true);
    }
    ~FlyingStartDealTest() override {
        // The manager lets go before the intermediary it was built on.
        if (manager) manager->Release();
        intermediary.Release();
    }
    void Use(bool enabled) {
        PropertiesDictionary::TryCreate({std::string("flyingStartDeal.enabled = ") + (enabled ? "true" : "false")},
                                        dictionary);
        // Made anew with each dictionary, since the previous one was built from the dictionary
        // just replaced.
        properties.emplace(*dictionary, "flyingStartDeal");
    }
    FlyingStartDealManager& Build() {
        if (manager) {
            // A test that lets time pass between sessions saves, releases and resets by itself,
            // and then this block is skipped.
            manager->Serialize();
            manager->Release();
            manager.reset();
        }
        manager = std::make_unique<FlyingStartDealManager>(storage, intermediary, State(), Runner(), store, *properties);
        // Subscribed after construction, so a change raised inside the constructor would not be
        // recorded.
        changes = manager->ActiveChangedEvent.Subscribe([this](bool active) { raised.push_back(active); });
        return *manager;
    }
    // The initial tutorial ends (its last step done, the event raised).
    void FinishTutorial() {
        tutorials.emplace(Testing::InitialTutorialDone());
        // The finished tutorial is in place before the event, so a listener that asks on hearing
        // it sees the initial one done.
        intermediary.SetTutorialManager(*tutorials);
        intermediary.FireTutorialFinishedEvent(nullptr);
    }
    // The whole span arrives in a single frame, however long.
    void Pass(double seconds) { Frames(1, seconds); }

    StorageDictionary storage;
    IAPStore store;
    TutorialIntermediary intermediary;
    std::optional<TutorialManager> tutorials;
    std::unique_ptr<PropertiesDictionary> dictionary;
    std::optional<FlyingStartDealProperties> properties;
    // Declared after what it is built from, so it is destroyed before them.
    std::unique_ptr<FlyingStartDealManager> manager;
    std::vector<bool> raised;
    Subscription changes;
};

TEST_F(FlyingStartDealTest, WithTheDefaultsTheDealIsNeverOffered) {
    PropertiesDictionary::TryCreate({}, dictionary);
    properties.emplace(*dictionary, "flyingStartDeal");
    EXPECT_EQ(properties->DurationSeconds(), 3600);
    EXPECT_EQ(properties->StartDelaySeconds(), 10);
    EXPECT_FALSE(properties->Enabled());
    auto& deal = Build();
    FinishTutorial();
    // Twice the ten-second delay, so the deal being off by default is what holds it back.
    Pass(20);
    EXPECT_FALSE(deal.IsActive());
    EXPECT_TRUE(raised.empty());
}

TEST_F(FlyingStartDealTest, TheDealStartsTenSecondsAfterTheTutorialAndEndsAnHourLaterOnce) {
    auto& deal = Build();
    intermediary.FireTutorialFinishedEvent(nullptr);
    Pass(20);
    EXPECT_FALSE(deal.IsActive()) << "a tutorial before the initial one ends starts nothing";
    FinishTutorial();
    Pass(9);
    EXPECT_FALSE(deal.IsActive());
    // 9 + 1.5 makes 10.5 seconds, just past the delay of 10.
    Pass(1.5);
    ASSERT_TRUE(deal.IsActive());
    EXPECT_NEAR(deal.TimeLeft().TotalSeconds(), 3600.0, 2.0);
    EXPECT_TRUE(FlyingStartDealPopupRequest(&deal).IsValid());
    intermediary.FireTutorialFinishedEvent(nullptr);
    // The repeated event must not start a second run: 3590 seconds stay inside the hour, and 20
    // more make 3610, past 3600.
    Pass(3590);
    EXPECT_TRUE(deal.IsActive());
    Pass(20);
    EXPECT_FALSE(deal.IsActive());
    EXPECT_EQ(raised, (std::vector<bool>{true, false})) << "one event each way";
    EXPECT_FALSE(FlyingStartDealPopupRequest(&deal).IsValid());

    // Once per city: a later tutorial, a later session, nothing again.
    FinishTutorial();
    // Saves and rebuilds, so the deal having run must be known from storage.
    Build();
    FinishTutorial();
    Pass(20);
    EXPECT_EQ(raised.size(), 2u);
}

TEST_F(FlyingStartDealTest, ADealThatExpiredWhileClosedStopsRightAfterTheStart) {
    auto& deal = Build();
    FinishTutorial();
    Pass(11);
    ASSERT_TRUE(deal.IsActive());
    deal.Serialize();
    deal.Release();
    // Reset here so that Build does not save a second time after the two hours.
    manager.reset();
    Pass(7200);  // the game closed for two hours
    auto& again = Build();
    Pass(0.1);
    EXPECT_FALSE(again.IsActive()) << "its expiry passed while the game was closed";
    EXPECT_FALSE(FlyingStartDealPopupRequest(&again).IsValid());
    again.Serialize();
    // Each default is the opposite of the expected value, so a key that was not stored fails the
    // check.
    EXPECT_FALSE(storage.Get<bool>(FlyingStartDealManager::IsActiveKey, true));
    EXPECT_TRUE(storage.Get<bool>(FlyingStartDealManager::HasActivatedKey, false));
}

TEST_F(FlyingStartDealTest, ASaveDuringTheDelayKeepsTheDealForTheNextStart) {
    auto& deal = Build();
    FinishTutorial();
    Pass(4);
    deal.Serialize();
    EXPECT_TRUE(storage.Get<bool>(FlyingStartDealManager::IsActiveKey, false)) << "stored as the save always had it";
    EXPECT_FALSE(storage.Get<bool>(FlyingStartDealManager::HasActivatedKey, true));
    deal.Release();
    manager.reset();
    // No manager exists during this minute, so it does not start the deal; the delay is run
    // through again after the next Build.
    Pass(60);

    // The next start finds active with no end: a pending start, run again.
    auto& again = Build();
    EXPECT_FALSE(again.IsActive());
    Pass(11);
    ASSERT_TRUE(again.IsActive()) << "the once-per-city deal is not lost";
    EXPECT_NEAR(again.TimeLeft().TotalSeconds(), 3600.0, 2.0);
    EXPECT_EQ(raised, std::vector<bool>{true});
}

TEST_F(FlyingStartDealTest, BuyingGrantsThePackAndStopsTheDeal) {
    auto& deal = Build();
    const auto pack = Deal();
    ASSERT_TRUE(deal.CanConsumeProduct(*pack));
    // Read first and compared as differences, so the starting balance does not matter.
    const std::int64_t gold = State().Balance()->GetValue("Gold");
    const std::int64_t cash = State().Balance()->GetValue("Cash");
    // Not running: only the currencies.
    EXPECT_TRUE(deal.ConsumeProduct(*pack));
    EXPECT_EQ(State().Balance()->GetValue("Gold"), gold + 500);
    EXPECT_EQ(State().Balance()->GetValue("Cash"), cash + 50000);
    // Nothing was running, so the purchase had no deal to end and no change to report.
    EXPECT_TRUE(raised.empty());

    FinishTutorial();
    Pass(11);
    ASSERT_TRUE(deal.IsActive());
    // A product without currencies is refused and the deal runs on.
    LogCapture capture;
    EXPECT_FALSE(deal.ConsumeProduct(*Deal(false)));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Can't consume product 'Flying start' because it has no currencies"));
    EXPECT_TRUE(deal.IsActive());
    EXPECT_NE(deal.GetConsumeSuccessPopupBodyText(*pack)->Translate().find("500"), std::string::npos);
    EXPECT_TRUE(deal.ConsumeProduct(*pack));
    EXPECT_FALSE(deal.IsActive());
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace Korv
