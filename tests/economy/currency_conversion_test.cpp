/*
 * Checks which currency conversions the manager offers for a given level, event state and set of
 * flags, and that a running conversion keeps its time and contents through a save. Conversion()
 * writes text lines into the fixture's balancing list, Manager() builds the manager on first use,
 * and Offered() returns the base keys in the order the manager gives them. Tests that add
 * balancing lines do so before they first read the properties or the manager. The last test leaves
 * the manager out and drives a CurrencyConversionProcess directly with engine time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/FeatureFlagProperties.h"
#include "content/LegacyFeatureFlags.h"
#include "core/services/Timing.h"
#include "economy/CurrencyConversionManager.h"
#include "economy/CurrencyConversionProcess.h"
#include "economy/CurrencyConversionProperties.h"
#include "economy/CurrencyConversionsProperties.h"
#include "minigames/PresentsEventManager.h"
#include "support/economy/EconomyTestSupport.h"

using namespace Korv;
using Korv::Testing::CurrenciesOf;
using Korv::Testing::EconomyTest;

namespace {

// The manager is given a pointer to this object, so a test can change the state between two
// Offered() calls and see the effect without building a new manager.
struct FixedPresents : PresentsEventManager {
    PresentsEvent::State CurrentState() const override { return state; }
    PresentsEvent::State state = PresentsEvent::State::None;
};

class CurrencyConversionTest : public EconomyTest {
protected:
    CurrencyConversionTest() {
        // Levels up to 15, so the default unlock level can be reached.
        for (int level = 5; level <= 15; ++level) {
            const std::string key = "level" + std::to_string(level);
            balancing.push_back(key + ".type = level");
            // Thresholds rise by 1000 a level: level 5 needs 5000 XP and level 15 needs 15000.
            balancing.push_back(key + ".xpNeeded = " + std::to_string(level * 1000));
            balancing.push_back(key + ".reward = []");
        }
    }

    // One conversion object per (name, from, to).
    void Conversion(const std::string& type, const std::string& name, const std::string& from, const std::string& to,
                    const std::string& extra = "") {
        balancing.push_back(name + ".type = " + type);
        balancing.push_back(name + ".fromCurrency = " + from);
        balancing.push_back(name + ".toCurrency = " + to);
        balancing.push_back(name + ".timeInSeconds = 60");
        // The extra text is a whole "key = value" pair without the object name, so "buttonStyle =
        // rectanglegold" for "styled" becomes "styled.buttonStyle = rectanglegold".
        if (!extra.empty()) balancing.push_back(name + "." + extra);
    }
    // Writes the level straight into the stored game state instead of earning XP. The tests call
    // it before Manager() is first used.
    void AtLevel(int level) { GameStateStorage().Set(GameState::LevelKey, level); }

    // The first call reads firstVersion and later calls return the same manager. A test that
    // changes firstVersion must reset manager_ first, or the old legacy flags stay in use.
    CurrencyConversionManager& Manager() {
        if (!manager_) {
            legacy_ = std::make_unique<LegacyFeatureFlags>(firstVersion);
            manager_ = std::make_unique<CurrencyConversionManager>(
                State(), Properties().Fixed<Slots::CurrencyConversionsProperties>(), &presents, *Properties().Fixed<Slots::FeatureFlagProperties>(),
                *legacy_);
        }
        return *manager_;
    }
    // Asks the manager again on each call, so the result reflects the present event state.
    std::vector<std::string> Offered() {
        std::vector<std::string> names;
        for (const auto& c : Manager().GetCurrencyConversions()) names.push_back(c->BaseKey());
        return names;
    }

    // Members are destroyed in reverse order, so the manager goes before the legacy flags and the
    // presents object it was built with.
    FixedPresents presents;
    std::unique_ptr<LegacyFeatureFlags> legacy_;
    std::unique_ptr<CurrencyConversionManager> manager_;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(CurrencyConversionTest, ThePresentsConversionIsOfferedBelowTheUnlockLevelWhileTheEventIsEnabled) {
    Conversion("currencyConversion", "cashToGold", "Cash,1000", "Gold,5");
    Conversion("currencyConversion", "presentsToTickets", "Present,10", "Ticket,3");
    // One level short of the default unlock level, 15, so cashToGold stays locked for the whole
    // test.
    AtLevel(14);
    EXPECT_TRUE(Manager().FeatureEnabled());
    EXPECT_FALSE(Manager().Unlocked());
    EXPECT_EQ(Offered(), Names{});
    presents.state = PresentsEvent::State::Enabled;
    EXPECT_EQ(Offered(), Names{"presentsToTickets"});
    // An expired event hides the conversion just as the initial None state does.
    presents.state = PresentsEvent::State::Expired;
    EXPECT_EQ(Offered(), Names{});
}

TEST_F(CurrencyConversionTest, OnlyTheFirstPresentConversionServesTheEvent) {
    Conversion("currencyConversion", "presentsA", "Present,10", "Ticket,3");
    Conversion("currencyConversion", "cashToGold", "Cash,1000", "Gold,5");
    Conversion("currencyConversion", "presentsB", "Present,20", "Cash,500");
    AtLevel(15);
    presents.state = PresentsEvent::State::Enabled;
    ASSERT_NE(Manager().PresentConversionProperties(), nullptr);
    EXPECT_EQ(Manager().PresentConversionProperties()->BaseKey(), "presentsA");
    // The event's conversion moves from first place to the end. The second Present conversion
    // counts as a regular one and keeps its place after cashToGold.
    EXPECT_EQ(Offered(), (Names{"cashToGold", "presentsB", "presentsA"}));
}

TEST_F(CurrencyConversionTest, WithoutDiamondKeysOnlyTheFirstDiamondConversionGoes) {
    // std::replace compares whole strings, so this works only if the fixture holds exactly this
    // line. The ASSERT on DiamondKeysEnabled() below stops the test if nothing was replaced.
    std::replace(balancing.begin(), balancing.end(), std::string("featureFlags.useDiamondKeys = true"),
                 std::string("featureFlags.useDiamondKeys = false"));
    Conversion("currencyConversion", "goldToDiamond", "Gold,10", "DiamondKey,1");
    Conversion("currencyConversion", "cashToGold", "Cash,1000", "Gold,5");
    Conversion("currencyConversion", "diamondToCash", "DiamondKey,1", "Cash,900");
    AtLevel(15);
    ASSERT_FALSE(State().DiamondKeysEnabled());
    // Both goldToDiamond and diamondToCash involve DiamondKey, but only the earlier one is left
    // out.
    EXPECT_EQ(Offered(), (Names{"cashToGold", "diamondToCash"}));
}

TEST_F(CurrencyConversionTest, TheAlternativeCatalogueNeedsTheFlagAndASaveBegunWithDiamondKeys) {
    Conversion("currencyConversion", "regular", "Cash,1000", "Gold,5");
    Conversion("currencyConversionAlternative", "alternative", "Cash,800", "Gold,5");
    balancing.push_back("featureFlags.alternativeCurrencyConversionsEnabled = true");
    AtLevel(15);
    EXPECT_EQ(Offered(), Names{"alternative"});

    // Dropping the manager makes the next Offered() build a new one that sees the older first
    // version.
    manager_.reset();
    firstVersion = KorvGameVersion{2, 10, 0};  // played before diamond keys existed
    EXPECT_EQ(Offered(), Names{"regular"});
}

TEST_F(CurrencyConversionTest, ConversionEntriesReadTheirKeysAndFallBackToTheGreenButton) {
    Conversion("currencyConversion", "plain", "Cash,1000", "Gold,5");
    // The style name is matched without regard to case: all lower case still yields RectangleGold.
    Conversion("currencyConversion", "styled", "Cash,10", "Gold,1", "buttonStyle = rectanglegold");
    // An unknown style name is no error; it gives the same green button as a missing key.
    Conversion("currencyConversion", "unknownStyle", "Cash,10", "Gold,1", "buttonStyle = Sparkly");
    balancing.push_back("currencyConversions.unlockLevel = 3");
    balancing.push_back("currencyConversions.enabled = false");
    const auto& all = Properties().Fixed<Slots::CurrencyConversionsProperties>();
    EXPECT_EQ(all->UnlockLevel(), 3);
    EXPECT_FALSE(all->Enabled());
    ASSERT_EQ(all->CurrencyConversionProperties().size(), 3u);
    const auto& plain = *all->CurrencyConversionProperties()[0];
    EXPECT_EQ(plain.FromCurrency(), Currency::CashCurrency(1000));
    EXPECT_EQ(plain.ToCurrency(), Currency::GoldCurrency(5));
    EXPECT_FLOAT_EQ(plain.Duration(), 60.0f);
    EXPECT_EQ(plain.ButtonStyle(), ButtonStyleType::RectangleGreen);
    EXPECT_EQ(all->CurrencyConversionProperties()[1]->ButtonStyle(), ButtonStyleType::RectangleGold);
    EXPECT_EQ(all->CurrencyConversionProperties()[2]->ButtonStyle(), ButtonStyleType::RectangleGreen);
}

TEST_F(CurrencyConversionTest, AProcessRunsOnTheGameClockAndKeepsBothSetsAcrossASave) {
    Frames(1, 0.0);
    Timing timing{StorageDictionary()};
    // The VIP clock runs at twice the speed; a conversion does not follow it.
    timing.SetTimeScale(DeltaTimeType::VIPGame, 2.0);
    auto process = std::make_shared<CurrencyConversionProcess>(timing, Multipliers(), State(),
                                                               CurrenciesOf({{"Cash", 1000}}),
                                                               CurrenciesOf({{"Gold", 6}}), 10.0);
    // Twelve steps of 0.5 s use up 6 of the 10 seconds and leave 4. On the doubled VIP clock 12
    // seconds would have passed and the process would be over.
    for (int i = 0; i < 12; ++i) engine->Advance(0.5);  // 6 s
    EXPECT_TRUE(process->IsRunning());
    EXPECT_NEAR(process->TimeLeft(), 4.0, 0.05);

    StorageDictionary stored = process->Serialize();
    EXPECT_TRUE(stored.Contains(CurrencyConversionProcess::FromCurrenciesKey));
    EXPECT_TRUE(stored.Contains(CurrencyConversionProcess::ToCurrenciesKey));
    // No duration is passed here: the end time comes from the stored data, so reloading doesn't
    // restart the conversion.
    CurrencyConversionProcess reloaded(stored, timing, Multipliers(), State());
    EXPECT_TRUE(reloaded.FromCurrencies()->Equals(*CurrenciesOf({{"Cash", 1000}})));
    EXPECT_TRUE(reloaded.ToCurrencies()->Equals(*CurrenciesOf({{"Gold", 6}})));
    EXPECT_DOUBLE_EQ(reloaded.EndTime, process->EndTime);
    EXPECT_EQ(reloaded.SpeedupCurrenciesSpentReason(), CurrenciesSpentReason::Unknown);

    // Empty storage must still give two empty sets rather than null pointers, since both are
    // dereferenced here.
    CurrencyConversionProcess bare(StorageDictionary(), timing, Multipliers(), State());
    EXPECT_TRUE(bare.FromCurrencies()->IsEmpty());
    EXPECT_TRUE(bare.ToCurrencies()->IsEmpty());
}
