// The new player's gift of cash and gold: granted silently outside the
// listed countries, waiting for the popup inside them, each half doubled by
// a video, collected once, and kept as saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "analytics/BaseVideoAdsManager.h"
#include "analytics/LocalAbTest.h"
#include "content/LegacyFeatureFlags.h"
#include "analytics/LocalAbTestManager.h"
#include "content/properties/Properties.h"
#include "economy/StartingCurrenciesManager.h"
#include "economy/StartingCurrenciesPopup.h"
#include "economy/StartingCurrenciesProperties.h"
#include "platform/NativeBindings.h"
#include "support/analytics/RecordingAnalyticsService.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/platform/FixedBindings.h"

namespace Korv {
namespace {

using CountryBindings = Testing::FixedBindings;

// Tests the manager without opening the popup. The manager is built on the first call to
// Manager(), so a test can still change the country, the balancing lines, the first version or the
// stored test assignment before that call; later changes need a reset or Reload() to be seen.
class StartingCurrenciesTest : public Testing::EconomyTest {
protected:
    StartingCurrenciesTest() {
        // An odd amount, so that halving loses a unit and the tests can tell the configured 1001
        // from twice the half, which would be 1000.
        balancing.push_back("startingCurrencies.cashValue = 1001");
        balancing.push_back("startingCurrencies.doubleWithVideoActiveInCountries = [SE,NO]");
        balancing.push_back("startingGoldAbTest.testId = -1");
        balancing.push_back("startingGoldAbTest.abValues = [25]");
        SetCountry("SE");
    }
    // The manager goes while the country bindings are still in place; clearing them keeps this
    // country out of the next test.
    ~StartingCurrenciesTest() override {
        manager.reset();
        NativeBindings::SetInstance(nullptr);
    }

    void SetCountry(const std::string& country) { NativeBindings::SetInstance(std::make_shared<CountryBindings>(country)); }
    // Builds the manager from the game save when there is none, and otherwise returns the one at
    // hand. After manager.reset() the next call therefore loads whatever the save holds under the
    // same key.
    StartingCurrenciesManager& Manager() {
        if (!manager) {
            // The result is dropped on purpose: State() has then run once before the constructor's
            // arguments are worked out, whose order of evaluation the language leaves open.
            State();
            legacy = std::make_unique<LegacyFeatureFlags>(firstVersion);
            manager = std::make_unique<StartingCurrenciesManager>(
                gameSave.GetStorageDict("StartingCurrenciesManagerStorageKey"), State(), ads, &telemetry,
                *Properties().Fixed<Slots::StartingCurrenciesProperties>(), abTests, *legacy);
            // The subscription starts after construction, so an award raised by the constructor
            // itself is not counted in awards.
            awarded = manager->AwardedAllCurrenciesEvent.Subscribe([this] { ++awards; });
        }
        return *manager;
    }
    // Acts as a restart of the game. The dictionary that Serialize() returns is not used; the new
    // manager reads the game save's own storage.
    void Reload() {
        Manager().Serialize();
        manager.reset();
        Manager();
    }
    std::int64_t Held(const char* currency) { return State().Balance()->GetValue(currency); }
    long DoubleSteps() const {
        return std::count_if(telemetry.Steps().begin(), telemetry.Steps().end(),
                             [](const auto& step) { return step.name == VideoMultipliedReward::DoubleRewardStep; });
    }
    // Gives the first matching analytics line, or an empty string when the event was not sent, in
    // which case the searches for its fields fail as they should.
    std::string CollectedEvent() const {
        for (const std::string& l : analytics.service.lines)
            if (l.find("collected_starting_currencies") != std::string::npos) return l;
        return {};
    }

    Testing::AnalyticsTestScope analytics;
    BaseVideoAdsManager ads;
    StorageDictionary device;
    LocalAbTestManager abTests{device.GetStorageDict("LocalAbTestManager")};
    std::unique_ptr<LegacyFeatureFlags> legacy;
    std::unique_ptr<StartingCurrenciesManager> manager;
    Subscription awarded;
    int awards = 0;
};

TEST_F(StartingCurrenciesTest, OutsideTheListedCountriesTheFullGiftComesSilently) {
    // Replaces the constructor's "SE" while no manager exists yet, so the manager sees the
    // unlisted country from the start.
    SetCountry("DE");
    Manager();
    EXPECT_TRUE(Manager().HasCollectedAllCurrencies());
    EXPECT_EQ(Held("Cash"), 1001);
    EXPECT_EQ(Held("Gold"), 25);
    EXPECT_EQ(awards, 0);  // raised inside the constructor, before anyone listens
    const std::string event = CollectedEvent();
    EXPECT_NE(event.find("\"cash_doubled\":\"true\""), std::string::npos) << event;
    EXPECT_NE(event.find("\"gold_doubled\":\"true\""), std::string::npos) << event;
    // Passes both when no popup sequence is active and when there is one with nothing left to
    // show.
    EXPECT_TRUE(Popups().ActivePopupSequence() == nullptr || !Popups().ActivePopupSequence()->HasNextRequest());
    // No double-reward step: nobody asked for it.
    EXPECT_EQ(DoubleSteps(), 0);
}

TEST_F(StartingCurrenciesTest, InAListedCountryTheGiftWaitsHalvedAndOneHalfCanBeDoubled) {
    Manager();
    EXPECT_FALSE(Manager().HasCollectedAllCurrencies());
    EXPECT_EQ(Held("Cash"), 0);
    // 1001 halves to 500 (rounded down); doubling gives the configured amount.
    EXPECT_EQ(Manager().StartingCashReward()->GetCurrency(), Currency::CashCurrency(500));
    EXPECT_EQ(Manager().StartingCashReward()->MultipliedCurrency(), Currency::CashCurrency(1001));
    // 25 halves to 12, rounded down like the cash.
    EXPECT_EQ(Manager().StartingGoldReward()->GetCurrency(), Currency::GoldCurrency(12));

    ads.SetVideoReady(true);
    ASSERT_TRUE(Manager().StartingCashReward()->CanMultiply());
    bool answered = false;
    Manager().StartingCashReward()->MultiplyWithVideo(nullptr, [&](bool success) { answered = success; });
    // Checked straight after the call, so this also shows that the test ads answer before
    // MultiplyWithVideo returns.
    EXPECT_TRUE(answered);
    EXPECT_FALSE(Manager().StartingCashReward()->CanMultiply());
    EXPECT_FALSE(StartingCurrenciesPopup::BothMultiplied(Manager()));

    Manager().CollectAllCurrencies();
    EXPECT_EQ(Held("Cash"), 1001);
    EXPECT_EQ(Held("Gold"), 12);
    EXPECT_EQ(awards, 1);
    const std::string event = CollectedEvent();
    EXPECT_NE(event.find("\"cash_doubled\":\"true\""), std::string::npos) << event;
    EXPECT_NE(event.find("\"gold_doubled\":\"false\""), std::string::npos) << event;
    EXPECT_EQ(DoubleSteps(), 1);

    // A second collect grants nothing and raises nothing.
    Manager().CollectAllCurrencies();
    EXPECT_EQ(Held("Cash"), 1001);
    EXPECT_EQ(awards, 1);
}

TEST_F(StartingCurrenciesTest, AFailedVideoLeavesTheRewardUndoubled) {
    Manager();
    ads.SetVideoReady(true);
    ads.SetOutcome(BaseVideoAdsManager::Outcome::Cancelled);
    // Starts as true so that the check below proves the callback ran and reported a failure; had
    // it not been called, the value would still be true.
    bool answered = true;
    Manager().StartingGoldReward()->MultiplyWithVideo(nullptr, [&](bool success) { answered = success; });
    EXPECT_FALSE(answered);
    EXPECT_FALSE(Manager().StartingGoldReward()->IsMultiplied());
    // A cancelled video does not use up the offer: the player can try again.
    EXPECT_TRUE(Manager().StartingGoldReward()->CanMultiply());
}

TEST_F(StartingCurrenciesTest, WithoutAReadyVideoThePopupGivesTheDoubledAmountsAtOnce) {
    Manager();
    // PrepareDoubling tells whether the double buttons should be offered. Without a ready video it
    // doubles both halves itself and returns false; with one it leaves them as they are and
    // returns true.
    EXPECT_FALSE(StartingCurrenciesPopup::PrepareDoubling(Manager()));
    EXPECT_TRUE(StartingCurrenciesPopup::BothMultiplied(Manager()));
    EXPECT_EQ(Manager().StartingCashReward()->GetCurrency(), Currency::CashCurrency(1001));
    EXPECT_EQ(DoubleSteps(), 0);

    manager.reset();
    // Without this the next Manager() would load the gift that was doubled above. The old manager
    // is dropped first because it was given this storage.
    gameSave.Remove("StartingCurrenciesManagerStorageKey");
    ads.SetVideoReady(true);
    EXPECT_TRUE(StartingCurrenciesPopup::PrepareDoubling(Manager()));
    EXPECT_FALSE(Manager().StartingCashReward()->IsMultiplied());
}

TEST_F(StartingCurrenciesTest, ASavedGiftKeepsItsAmountsWhateverTheBalancingSaysLater) {
    Manager();
    Reload();
    // Takes out the constructor's cash line so that the new value has no rival; rfind with
    // position 0 tests for a prefix.
    std::erase_if(balancing, [](const std::string& l) { return l.rfind("startingCurrencies.cashValue", 0) == 0; });
    balancing.push_back("startingCurrencies.cashValue = 9000");
    // The properties were already built from the old lines, so they have to be rebuilt before the
    // 9000 can count at all.
    ResetProperties();
    manager.reset();
    Manager();
    EXPECT_EQ(Manager().StartingCashReward()->MultipliedCurrency(), Currency::CashCurrency(1001));
    EXPECT_EQ(Manager().StartingCashReward()->GetCurrency(), Currency::CashCurrency(500));
    StorageDictionary saved = Manager().Serialize();
    StorageDictionary cash = saved.GetStorageDict(StartingCurrenciesManager::StartingCashKey);
    EXPECT_TRUE(cash.Contains("MultipliedCurrency"));
    EXPECT_TRUE(cash.Contains("DividedCurrency"));
    EXPECT_TRUE(cash.Contains("Multiplier"));
    // The default of true is the opposite of what is expected, so a missing key fails here too.
    EXPECT_FALSE(cash.Get<bool>("IsMultiplied", true));
    EXPECT_FALSE(saved.Get<bool>(StartingCurrenciesManager::HasCollectedAllCurrenciesKey, true));

    // Collected, it stays collected.
    Manager().CollectAllCurrencies();
    Reload();
    EXPECT_TRUE(Manager().HasCollectedAllCurrencies());
    // The undoubled 500, granted once: another grant after the reload would show as 1000.
    EXPECT_EQ(Held("Cash"), 500);
}

TEST_F(StartingCurrenciesTest, AStoredAssignmentThatIsNoIntegerGivesNoGold) {
    StorageDictionary assignment;
    // The same id as startingGoldAbTest.testId, so the manager finds this stored assignment for
    // its gold test.
    assignment.Set(LocalAbTest::IdStorageKey, -1);
    assignment.Set(LocalAbTest::GroupStorageKey, std::string("A"));
    assignment.Set(LocalAbTest::ValueStorageKey, std::string("lots"));
    StorageDictionary stored = device.GetStorageDict("Stored");
    stored.Set(LocalAbTestManager::LocalAbTestsStorageKey, std::vector<StorageDictionary>{assignment},
               [](const StorageDictionary& d) { return d; });
    abTests = LocalAbTestManager(stored);
    Manager();
    // A value that cannot be read as a number gives zero and does not fall back on the 25 from the
    // balancing.
    EXPECT_EQ(Manager().StartingGoldReward()->MultipliedCurrency(), Currency::GoldCurrency(0));
    EXPECT_EQ(Manager().StartingGoldReward()->GetCurrency(), Currency::GoldCurrency(0));
}

TEST_F(StartingCurrenciesTest, PlayersFromBeforeTheGiftNeverGetIt) {
    // Manager() builds the legacy flags from this version, so it must be set before the first
    // call.
    firstVersion = KorvGameVersion(1, 11, 0);
    // In this country the gift would be granted at once, so a balance of 0 shows that the first
    // version alone held it back. The gift still counts as collected, and no popup is left
    // waiting.
    SetCountry("DE");
    Manager();
    EXPECT_TRUE(Manager().HasCollectedAllCurrencies());
    EXPECT_EQ(Held("Cash"), 0);
}

}  // namespace
}  // namespace Korv
