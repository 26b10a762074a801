// The currencies trader: its offer computation from balance and level, its
// schedule on the trusted clock (which moves with frames here), purchase,
// viewing and its saved entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "content/properties/Properties.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/FileSystem.h"
#include "core/Log.h"
#include "economy/CurrenciesTrader.h"
#include "economy/CurrenciesTraderProperties.h"
#include "economy/trader/CurrenciesTraderViews.h"
#include "engine/GameObject.h"
#include "ui/KorvText.h"
#include "content/localization/Localization.h"
#include "support/analytics/RecordingAnalyticsService.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/utilities/RecordingRandom.h"
#include "content/FeatureFlagProperties.h"

namespace Korv {
namespace {

using Testing::CurrenciesOf;
using Testing::TraderWorkedExampleLines;

// Turns offers into text, so that a whole list, its order included, is compared in one expectation
// and a mismatch is readable.
std::vector<std::string> Texts(const std::vector<CurrenciesTraderOfferCurrencies>& offers) {
    std::vector<std::string> texts;
    for (const auto& o : offers) texts.push_back(o.ToString());
    return texts;
}

// Runs the trader on the economy fixture without any popups. The trader is made on first use, so a
// test sets its balancing, level and currencies first and then calls Trader. Change events are
// collected in offersSeen, where a null entry means that the trader was left without an offer.
class CurrenciesTraderTest : public Testing::EconomyTest {
protected:
    CurrenciesTraderTest() {
        for (const std::string& line : TraderWorkedExampleLines()) balancing.push_back(line);
        // Level 3 lies above the starting level, so a test sees a locked trader until it calls
        // ReachLevel.
        balancing.push_back("currenciesTrader.unlockLevel = 3");
        balancing.push_back("featureFlags.currenciesTraderEnabled = true");
        AntiCheatDateTime::UtcNow();
        Frames(1, 0.0);
    }
    // Members are destroyed in reverse order, which would take the subscription and offersSeen
    // before the trader. Resetting it here lets it go while both still exist.
    ~CurrenciesTraderTest() override { trader.reset(); }

    // Sets one balancing value, replacing the line of that key.
    void Balance(const std::string& key, const std::string& value) {
        // Matches the key up to its equals sign, with exactly one space between. A longer key that
        // merely starts the same way is kept: setting scaleFactor doesn't remove a line for
        // scaleFactorLevel.
        std::erase_if(balancing, [&](const std::string& l) { return l.rfind(key + " =", 0) == 0; });
        balancing.push_back(key + " = " + value);
        ResetProperties();
        // The old trader was built on the old properties, so it is dropped and the next Trader
        // call makes one on the new values. It is not serialized here; a test that needs its state
        // calls Reload before.
        trader.reset();
    }
    // Counts the warnings that carry the trader's tag, so warnings from other code don't disturb a
    // test.
    static std::size_t TraderWarnings(const LogCapture& log) {
        std::size_t n = 0;
        for (const std::string& m : log.Messages(LogLevel::Warning))
            if (m.find("[CurrenciesTrader]") != std::string::npos) ++n;
        return n;
    }

    // Fetches the trader's entry in the game save. Writes through the returned dictionary reach
    // the save, which the tests use to plant an offer.
    StorageDictionary TraderStorage() { return gameSave.GetStorageDict("CurrenciesTrader"); }
    CurrenciesTrader& Trader() {
        if (!trader) {
            // Brings the game state up before the arguments below are evaluated, since C++ leaves
            // the order among them open.
            State();
            trader = std::make_unique<CurrenciesTrader>(TraderStorage(), Properties().Fixed<Slots::CurrenciesTraderProperties>(),
                                                        State(), Runner(), *Properties().Fixed<Slots::FeatureFlagProperties>());
            // Subscribing after construction means that an offer loaded from the save isn't
            // recorded, only later changes. Assigning also replaces the subscription to an earlier
            // trader.
            changes = trader->CurrentOfferChangedEvent.Subscribe([this](CurrenciesTraderOfferPtr o) {
                offersSeen.push_back(o);
            });
        }
        return *trader;
    }
    void Reload() {
        // The result can be dropped because Serialize writes into the save's entry, from which the
        // next trader loads.
        Trader().Serialize();
        // The subscription is released before the trader that owns the event.
        changes.Reset();
        trader.reset();
        Trader();
    }
    void Earn(std::initializer_list<std::pair<const char*, std::int64_t>> amounts) {
        State().EarnCurrencies(CurrenciesOf(amounts), CurrenciesEarnedReason::Unknown, FlyingCurrenciesData());
    }
    // XP for level 3 (250) or level 4 (500) of the default level table.
    void ReachLevel(int level) {
        // The index is the level, so levels up to 4 are valid and a higher one would read past the
        // end. Only the difference is earned: with 100 XP held, level 3 adds 150. Experience
        // already above the mark is left alone.
        const std::int64_t xp[] = {0, 0, 100, 250, 500};
        const std::int64_t have = State().Balance()->GetValue("XP");
        if (xp[level] > have) Earn({{"XP", xp[level] - have}});
    }
    // Positive for a time still to come, negative for one that has passed, measured on the trusted
    // clock.
    double SecondsFromNow(DateTime t) const { return (t - AntiCheatDateTime::UtcNow()).TotalSeconds(); }
    // Lets seconds of trusted time pass in one frame.
    void Pass(double seconds) { Frames(1, seconds); }

    std::unique_ptr<CurrenciesTrader> trader;
    Subscription changes;
    std::vector<CurrenciesTraderOfferPtr> offersSeen;
};

TEST_F(CurrenciesTraderTest, RoundCurrencyAmountKeepsTwoSignificantDigits) {
    struct Case {
        const char* input;
        std::int64_t expected;
    };
    // The step grows with the amount: 47 and 123 go to tens, 1250 to hundreds, 98765 to thousands.
    // A tie goes to the even neighbour, so 45 becomes 40 but 55 becomes 60, and 1250 becomes 1200.
    // Below ten the result is a whole number, which can be zero, as for 0.4; negative amounts
    // mirror positive ones.
    for (const Case& c : {Case{"7", 7}, {"47", 50}, {"45", 40}, {"55", 60}, {"9.5", 10}, {"123", 120}, {"150", 150},
                          {"999", 1000}, {"1250", 1200}, {"98765", 99000}, {"0.4", 0}, {"-47", -50}}) {
        SCOPED_TRACE(c.input);
        // Parsing from text keeps inputs such as 9.5 exact, so the ties are real ties.
        EXPECT_EQ(CurrenciesTrader::RoundCurrencyAmount(Decimal::Parse(c.input)), c.expected);
    }
}

TEST_F(CurrenciesTraderTest, TheWorkedExampleGivesItsFourCandidatesInOrder) {
    auto balance = CurrenciesOf({{"Cash", 40000}, {"Gold", 900}, {"GoldKey", 2}});
    // Both levels must give the same list: the worked example's amounts don't move with the level.
    for (int level : {1, 30}) {
        SCOPED_TRACE(level);
        // The order is part of the contract here, because tests choose an offer by queueing its
        // index in this list, from 0 for the first to 3 for the last.
        EXPECT_EQ(Texts(Trader().CollectAvailableOffers(*balance, level)),
                  (std::vector<std::string>{"{[Gold, 300]} -> {[GoldKey, 30]}",
                                            "{[Gold, 150],[Cash, 1500]} -> {[GoldKey, 20]}",
                                            "{[Gold, 220]} -> {[GoldKey, 20]}",
                                            "{[Gold, 110],[Cash, 1100]} -> {[GoldKey, 10]}"}));
    }
}

TEST_F(CurrenciesTraderTest, TheShippedBalancingIsTheWorkedExampleAndStaysSwitchedOff) {
    // Throws away the fixture's own lines, so that the values under test come from the properties
    // file alone.
    balancing.clear();
    std::istringstream file(FileSystem::ReadFile(std::string(HF_DATA_DIR) + "/korv5.objects.properties"));
    for (std::string line; std::getline(file, line);) balancing.push_back(line);
    // Properties built from the old lines must go before the first Trader call, which then reads
    // the file's values.
    ResetProperties();
    auto balance = CurrenciesOf({{"Cash", 40000}, {"Gold", 900}, {"GoldKey", 2}});
    EXPECT_EQ(Texts(Trader().CollectAvailableOffers(*balance, 20)).size(), 4u);
    EXPECT_EQ(Trader().UnlockAtLevel(), 20);
    EXPECT_FALSE(Trader().IsCurrenciesTraderEnabled());
    // Both bounds are 86400 seconds, so the pause is exactly one day and needs no random draw.
    EXPECT_EQ(Trader().Properties()->RefreshIntervalSecondsMin(), 86400);
    EXPECT_EQ(Trader().Properties()->RefreshIntervalSecondsMax(), 86400);
}

TEST_F(CurrenciesTraderTest, ShortHierarchiesGiveNoCandidates) {
    // A trade needs two currencies, one to give and one to get, which neither of these lists
    // offers.
    for (const char* hierarchy : {"[]", "[Gold]"}) {
        SCOPED_TRACE(hierarchy);
        Balance("currenciesTrader.currencyHierarchy", hierarchy);
        // Plenty of both currencies, so the empty result can't be put down to a poor balance.
        auto balance = CurrenciesOf({{"Cash", 1000000}, {"Gold", 100000}});
        EXPECT_TRUE(Trader().CollectAvailableOffers(*balance, 5).empty());
    }
}

TEST_F(CurrenciesTraderTest, AMissingConversionMultiplierStopsTheChainAtItsCurrency) {
    // Gold converts into nothing: no missing-key price (it would be in gold),
    // a split ends with its gold part, and gold is worth one key however much.
    Balance("currenciesTrader.Gold.conversionMultiplier", "0");
    auto balance = CurrenciesOf({{"Cash", 40000}, {"Gold", 900}, {"GoldKey", 2}});
    // The first two gold amounts, 300 and 150, stay as in the worked example, but each now buys 1
    // key instead of 30 and 20. The split has lost its Cash part, and the two candidates priced
    // from the missing keys are gone.
    EXPECT_EQ(Texts(Trader().CollectAvailableOffers(*balance, 1)),
              (std::vector<std::string>{"{[Gold, 300]} -> {[GoldKey, 1]}", "{[Gold, 150]} -> {[GoldKey, 1]}"}));
}

TEST_F(CurrenciesTraderTest, HugeScalesAreClampedOnceLoggedAndNeverThrow) {
    // e^(60 x 1.2) is about 1.9e31, beyond any decimal; cash far beyond the
    // 64-bit range once scaled.
    Balance("currenciesTrader.Cash.scaleFactor", "1.2");
    Balance("currenciesTrader.Cash.maxScaleFactorLevel", "60");
    // Gold's scale, e^(60 x 0.9), is about 2.8e23: smaller than that of Cash, yet already past the
    // 64-bit limit of about 9.2e18.
    Balance("currenciesTrader.Gold.scaleFactor", "0.9");
    Balance("currenciesTrader.Gold.maxScaleFactorLevel", "60");
    // Capturing starts before the first computation, since the warning is logged once and would
    // otherwise be missed.
    LogCapture log;
    auto balance = CurrenciesOf({{"Cash", INT64_MAX}, {"Gold", INT64_MAX}, {"GoldKey", 0}});
    std::vector<CurrenciesTraderOfferCurrencies> offers;
    ASSERT_NO_THROW(offers = Trader().CollectAvailableOffers(*balance, 60));
    // The second run overflows in the same way, which shows that the warning isn't repeated for
    // each computation.
    ASSERT_NO_THROW(Trader().CollectAvailableOffers(*balance, 60));
    for (const auto& o : offers) {
        // An overflow that wrapped around would show up as a negative or zero price; a clamped one
        // stays positive.
        for (const std::string& name : o.FromCurrencies->Keys()) EXPECT_GT(o.FromCurrencies->GetValue(name), 0);
        EXPECT_GE(o.ToCurrencies->GetValue("GoldKey"), 1);
    }
    EXPECT_EQ(TraderWarnings(log), 1u);
}

// ---- the schedule --------------------------------------------------------------------

TEST_F(CurrenciesTraderTest, PausesAreDrawnInWholeSecondsBetweenTheBounds) {
    struct Case {
        const char* min;
        const char* max;
        // The random draws expected, in the recorder's own notation; an empty list means that the
        // pause is settled without drawing.
        std::vector<std::string> draws;
        int lowest, highest;
    };
    // The upper bound is excluded, so 10 to 20 gives 10 through 19. Fractions are cut off first:
    // 10.9 and 20.9 draw from the same range. Equal bounds need no draw, and with a minimum of 500
    // above a maximum of 100 the minimum is used.
    for (const Case& c : {Case{"10", "20", {"int[10,20)"}, 10, 19}, Case{"86400", "86400", {}, 86400, 86400},
                          Case{"10.9", "20.9", {"int[10,20)"}, 10, 19}, Case{"500", "100", {}, 500, 500}}) {
        SCOPED_TRACE(std::string(c.min) + ".." + c.max);
        // Each call drops the trader, so the loop below starts with a new one that reads both
        // bounds.
        Balance("currenciesTrader.refreshIntervalSecondsMin", c.min);
        Balance("currenciesTrader.refreshIntervalSecondsMax", c.max);
        Testing::RecordingRandom random;
        // Repeats the draw so that a value outside the bounds has many chances to appear.
        for (int i = 0; i < 30; ++i) {
            Trader().UpdateRefreshTime();
            const double pause = SecondsFromNow(Trader().RefreshTime());
            EXPECT_GE(pause, c.lowest);
            EXPECT_LE(pause, c.highest);
            // Setting the refresh time also records the present as the end of the previous offer,
            // so the pause is measured from here.
            EXPECT_EQ(Trader().PreviousOfferEndTime(), AntiCheatDateTime::UtcNow());
        }
        // One draw for each of the 30 updates, or none: making the trader must not use up a number
        // itself.
        EXPECT_EQ(random.Described().size(), c.draws.empty() ? 0u : 30u);
        if (!c.draws.empty()) { EXPECT_EQ(random.Described().front(), c.draws.front()); }
    }
}

TEST_F(CurrenciesTraderTest, AnUnlockedTraderMakesAnOfferAtOnceAndAgainAfterThePause) {
    ReachLevel(3);
    Earn({{"Cash", 40000}, {"Gold", 900}, {"GoldKey", 2}});
    Testing::RecordingRandom random;
    // Picks the third candidate, Gold 220 for GoldKey 20.
    random.QueueInt(2);
    Trader();
    Frames(2);
    ASSERT_NE(Trader().CurrentOffer(), nullptr);
    EXPECT_EQ(Trader().CurrentOffer()->FromCurrencies->ToString(), "{[Gold, 220]}");
    EXPECT_TRUE(Trader().CurrentOffer()->CouldAffordOfferImmediately);
    // An offer lasts 172800 seconds, which is two days.
    EXPECT_NEAR(SecondsFromNow(Trader().CurrentOffer()->EndTime), 172800, 1);
    ASSERT_EQ(offersSeen.size(), 1u);

    // Past the end it goes, on the next frame, and a new one comes after the pause.
    Pass(172801);
    Frames(1);
    EXPECT_EQ(Trader().CurrentOffer(), nullptr);
    EXPECT_NEAR(SecondsFromNow(Trader().RefreshTime()), 86400, 1);
    Pass(86401);
    Frames(1);
    EXPECT_NE(Trader().CurrentOffer(), nullptr);
    // The three changes are the first offer, the null when it ended, and the second offer.
    EXPECT_EQ(offersSeen.size(), 3u);
    // The routine goes on after an offer is made, or the trader would stop after one cycle.
    EXPECT_TRUE(Trader().IsRefreshRoutineRunning());
}

TEST_F(CurrenciesTraderTest, WithoutACandidateTheTraderTriesAgainAfterANewPause) {
    ReachLevel(3);
    Earn({{"GoldKey", 20}});  // nothing missing, nothing in excess
    Trader();
    Frames(2);
    EXPECT_EQ(Trader().CurrentOffer(), nullptr);
    // A try that finds nothing still raises the change event, with null, so listeners hear about
    // it.
    ASSERT_EQ(offersSeen.size(), 1u);
    EXPECT_EQ(offersSeen[0], nullptr);
    EXPECT_NEAR(SecondsFromNow(Trader().RefreshTime()), 86400, 1);
}

TEST_F(CurrenciesTraderTest, AnOfferExpiresWhileTheGameIsClosed) {
    ReachLevel(3);
    Earn({{"Gold", 900}});
    Trader();
    Frames(2);
    ASSERT_NE(Trader().CurrentOffer(), nullptr);
    // The state is saved before the trader goes, and the time passes with no trader alive, as it
    // does when the game is closed.
    Trader().Serialize();
    changes.Reset();
    trader.reset();

    Pass(3 * 86400.0);  // closed for three days
    // Forgets the first trader's events, so the first entry below comes from the loaded one.
    offersSeen.clear();
    Trader();
    ASSERT_NE(Trader().CurrentOffer(), nullptr);  // loaded, ends on the first frame
    Frames(1);
    ASSERT_FALSE(offersSeen.empty());
    EXPECT_EQ(offersSeen[0], nullptr);
    // The end is recorded as the moment it was noticed, not the time a day earlier at which the
    // two-day offer ran out.
    EXPECT_EQ(Trader().PreviousOfferEndTime(), AntiCheatDateTime::UtcNow());
}

TEST_F(CurrenciesTraderTest, AnOfferStaysWhileItsEndingIsBlockedAndEndsOnTheNextFrameAfter) {
    ReachLevel(3);
    Earn({{"Gold", 900}});
    Trader();
    Frames(2);
    ASSERT_NE(Trader().CurrentOffer(), nullptr);
    Trader().BlockOfferEnding(true);
    // One second past the two-day end, so nothing but the block keeps the offer.
    Pass(172801);
    Frames(5);
    EXPECT_NE(Trader().CurrentOffer(), nullptr);
    Trader().BlockOfferEnding(false);
    // Lifting the block doesn't end the offer by itself; the routine does that when it next runs.
    EXPECT_NE(Trader().CurrentOffer(), nullptr);
    Frames(1);
    EXPECT_EQ(Trader().CurrentOffer(), nullptr);
}

TEST_F(CurrenciesTraderTest, ALevelUpAcrossTheUnlockLevelUnlocksOnceEvenBySeveralLevels) {
    Earn({{"Gold", 900}});
    int unlocks = 0;
    Trader();
    // Subscribed while the trader is still locked, so the unlocking can't be missed.
    Subscription s = Trader().UnlockedEvent.Subscribe([&] { ++unlocks; });
    Frames(2);
    EXPECT_FALSE(Trader().IsUnlocked());
    EXPECT_FALSE(Trader().IsRefreshRoutineRunning());
    ReachLevel(4);  // 1 -> 4 in one go
    // The event comes during the earning itself, before any frame has run, and once for the jump
    // over level 3 rather than once for each level gained.
    EXPECT_EQ(unlocks, 1);
    Frames(2);
    // The refresh time of the load has long passed: the offer comes at once.
    EXPECT_NE(Trader().CurrentOffer(), nullptr);
    EXPECT_EQ(unlocks, 1);
}

TEST_F(CurrenciesTraderTest, OnceEnabledInASaveTheTraderStaysEnabled) {
    ReachLevel(3);
    Trader();
    // Saving records that the trader was enabled, and that record is what outweighs the flag
    // below.
    Reload();
    changes.Reset();
    Balance("featureFlags.currenciesTraderEnabled", "false");
    EXPECT_TRUE(Trader().IsCurrenciesTraderEnabled());

    // A save that never had it enabled stays disabled, and drops a stored offer.
    gameSave.Remove("CurrenciesTrader");
    StorageDictionary offer = TraderStorage().GetStorageDict(CurrenciesTrader::CurrentOfferKey);
    // The planted offer ends tomorrow, so if it disappears, that is because the trader is disabled
    // and not because it expired.
    offer.Set(CurrenciesTraderOffer::EndTimeKey, AntiCheatDateTime::UtcNow().AddDays(1));
    // Dropped without serializing, so the old trader can't write its enabled state back into the
    // emptied entry.
    trader.reset();
    EXPECT_FALSE(Trader().IsCurrenciesTraderEnabled());
    EXPECT_EQ(Trader().CurrentOffer(), nullptr);
    EXPECT_FALSE(Trader().Serialize().Contains(CurrenciesTrader::CurrentOfferKey));
    // The default is true, so a missing key would fail the check: false has to be written out.
    EXPECT_FALSE(Trader().Serialize().Get<bool>(CurrenciesTrader::WasCurrenciesTraderEnabledKey, true));
}

TEST_F(CurrenciesTraderTest, BuyingPaysGrantsEndsTheOfferAndReportsTheOfferBought) {
    Testing::AnalyticsTestScope analytics;
    ReachLevel(3);
    Earn({{"Cash", 40000}, {"Gold", 900}, {"GoldKey", 2}});
    Testing::RecordingRandom random;
    random.QueueInt(0);  // Gold 300 for GoldKey 30
    Trader();
    Frames(2);
    CurrenciesTraderOfferPtr shown = Trader().CurrentOffer();
    ASSERT_NE(shown, nullptr);
    // Moves the clock on, so the offer made next starts later than the one shown.
    Pass(100);

    // The trader moved on to another offer before the player's tap landed.
    random.QueueInt(3);
    // Replaces the current offer with the fourth candidate, Gold 110 and Cash 1100 for GoldKey 10,
    // while the test still holds the first.
    Trader().RefreshCurrentOffer();
    ASSERT_NE(Trader().CurrentOffer(), shown);
    analytics.service.lines.clear();

    // The offer passed in is the one paid for, not the current one: 900 - 300 leaves 600 Gold, and
    // 2 + 30 makes 32 GoldKey. The current offer is ended by it all the same.
    Trader().PurchaseOffer(shown, nullptr);
    EXPECT_EQ(State().Balance()->GetValue("Gold"), 600);
    EXPECT_EQ(State().Balance()->GetValue("GoldKey"), 32);
    EXPECT_EQ(Trader().CurrentOffer(), nullptr);
    EXPECT_EQ(Trader().PreviousOfferEndTime(), AntiCheatDateTime::UtcNow());
    const auto accepted = std::find_if(analytics.service.lines.begin(), analytics.service.lines.end(),
                                       [](const std::string& l) { return l.find("trader_accepted_offer") != std::string::npos; });
    ASSERT_NE(accepted, analytics.service.lines.end());
    // The report has to name the offer that was bought, although another one was current at that
    // moment.
    EXPECT_NE(accepted->find("{[Gold, 300]} -> {[GoldKey, 30]}"), std::string::npos) << *accepted;

    // Nothing to buy: nothing happens.
    Trader().PurchaseOffer(shown, nullptr);
    // With no current offer the second purchase is refused, even though 600 Gold would cover the
    // price of 300 again.
    EXPECT_EQ(State().Balance()->GetValue("Gold"), 600);
}

TEST_F(CurrenciesTraderTest, AFailedPaymentKeepsTheOffer) {
    ReachLevel(3);
    Earn({{"Gold", 900}});
    Trader();
    Frames(2);
    CurrenciesTraderOfferPtr offer = Trader().CurrentOffer();
    ASSERT_NE(offer, nullptr);
    // Changes the trader's own offer through the shared pointer, raising the price to 5000 against
    // 900 held.
    offer->FromCurrencies = CurrenciesOf({{"Gold", 5000}});
    EXPECT_FALSE(Trader().CanAffordOffer());
    Trader().PurchaseOffer(offer, nullptr);
    // Compares pointers: the same offer object must remain, not an equal copy or a fresh one.
    EXPECT_EQ(Trader().CurrentOffer(), offer);
    EXPECT_EQ(State().Balance()->GetValue("Gold"), 900);
}

TEST_F(CurrenciesTraderTest, ViewingMarksTheOfferOnceAndReportsEveryTime) {
    Testing::AnalyticsTestScope analytics;
    ReachLevel(3);
    Earn({{"Gold", 900}});
    Trader();
    Frames(2);
    int viewed = 0;
    Subscription s = Trader().CurrentOfferViewedEvent.Subscribe([&] { ++viewed; });
    // Removes the reports made during setup, so that the count below starts at zero.
    analytics.service.lines.clear();
    Trader().SetCurrentOfferViewed();
    Trader().SetCurrentOfferViewed();
    // The second viewing finds the offer already marked and raises no event, though it is still
    // reported.
    EXPECT_EQ(viewed, 1);
    EXPECT_TRUE(Trader().CurrentOffer()->DidViewOffer);
    EXPECT_EQ(std::count_if(analytics.service.lines.begin(), analytics.service.lines.end(),
                            [](const std::string& l) { return l.find("trader_offer_viewed") != std::string::npos; }),
              2);
}

TEST_F(CurrenciesTraderTest, TheSavedEntryRoundTripsWithItsOfferUnderTheOldSpelling) {
    ReachLevel(3);
    Earn({{"Cash", 40000}, {"Gold", 900}, {"GoldKey", 2}});
    Trader();
    Frames(2);
    Trader().SetHasVisitedTrader();
    Trader().SetCurrentOfferViewed();
    // The shared pointer keeps this offer alive after Reload has destroyed its trader, so the two
    // can be compared.
    CurrenciesTraderOfferPtr before = Trader().CurrentOffer();
    ASSERT_NE(before, nullptr);
    const DateTime refresh = Trader().RefreshTime();

    StorageDictionary saved = Trader().Serialize();
    StorageDictionary offer = saved.GetStorageDict(CurrenciesTrader::CurrentOfferKey);
    // The keys are written out as literals to pin the stored format: this one is spelled
    // differently from the member, and the two below are singular where the members are plural.
    // Renaming a member must not change them. The default false makes a missing key fail.
    EXPECT_TRUE(offer.Get<bool>("CouldAffordOfferImmedietly", false));
    EXPECT_TRUE(offer.Contains("FromCurrency"));
    EXPECT_TRUE(offer.Contains("ToCurrency"));
    EXPECT_TRUE(saved.Get<bool>(CurrenciesTrader::WasCurrenciesTraderEnabledKey, false));

    Reload();
    ASSERT_NE(Trader().CurrentOffer(), nullptr);
    EXPECT_EQ(Trader().CurrentOffer()->ToString(), before->ToString());
    EXPECT_TRUE(Trader().CurrentOffer()->DidViewOffer);
    EXPECT_TRUE(Trader().CurrentOffer()->CouldAffordOfferImmediately);
    EXPECT_TRUE(Trader().HasVisitedTrader());
    // The pending refresh time has to survive too, or each restart would begin a new pause.
    EXPECT_EQ(Trader().RefreshTime(), refresh);
}

TEST_F(CurrenciesTraderTest, AServicelessTraderKeepsItsEntryAsLoaded) {
    StorageDictionary stored;
    // A key the trader knows nothing about, which must come back out unchanged.
    stored.Set("Future", std::string("kept"));
    // Built from storage alone, without properties, game state, runner or flags, so it must report
    // itself disabled and locked rather than reach for them.
    CurrenciesTrader idle(stored);
    EXPECT_FALSE(idle.IsCurrenciesTraderEnabled());
    EXPECT_FALSE(idle.IsUnlocked());
    EXPECT_EQ(idle.Serialize().Get<std::string>("Future", std::string()), "kept");
    // An idle trader adds no keys of its own, so it can't overwrite a real schedule with defaults.
    EXPECT_FALSE(idle.Serialize().Contains(CurrenciesTrader::RefreshTimeKey));
}

// ---- the boat ------------------------------------------------------------------------

using Boat = CurrenciesTraderBoatBaseView;

// Leaves the image alone, so the boat's movement can be tested without any sprites.
class TestBoat final : public CurrenciesTraderBoatBaseView {
protected:
    void UpdateImage(const DirectionalSprite&) override {}
};

TEST_F(CurrenciesTraderTest, TheBoatIsSpeedTimesTimeBackAlongItsPaths) {
    // The path for arriving ends at the dock, so the boat's place is measured back from the last
    // point by the time left.
    const std::vector<Vector3> in{{0, 0, 0}, {0, 100, 0}};
    // 1.5 s left at 30 units a second: 45 units before the dock end.
    auto arriving = Boat::Arriving(in, 30, 1.5);
    ASSERT_TRUE(arriving);
    EXPECT_NEAR(arriving->position.y, 55, 1e-3);
    EXPECT_NEAR(arriving->angle, 0, 1e-3);
    // Longer ago than the path: waiting at its first point; past the refresh: at its last.
    EXPECT_NEAR(Boat::Arriving(in, 30, 100)->position.y, 0, 1e-3);
    EXPECT_NEAR(Boat::Arriving(in, 30, -2)->position.y, 100, 1e-3);
    const std::vector<Vector3> out{{0, 0, 0}, {50, 0, 0}, {50, 50, 0}};
    // Six seconds at speed 10 make 60 units: 50 along the first stretch, then 10 up the second,
    // which gives (50, 10).
    auto leaving = Boat::Leaving(out, 10, 6);
    EXPECT_NEAR(leaving->position.x, 50, 1e-3);
    EXPECT_NEAR(leaving->position.y, 10, 1e-3);
    // After the end of the path the boat stays at its last point instead of running on.
    EXPECT_NEAR(Boat::Leaving(out, 10, 1000)->position.y, 50, 1e-3);
    // A single point gives no direction to travel in, so there is no placement at all.
    EXPECT_FALSE(Boat::Arriving({{1, 1, 0}}, 30, 1));
}

TEST_F(CurrenciesTraderTest, RepeatedPathPointsAreSkippedSoTheBoatNeverVanishes) {
    // The repeats make stretches of length zero, at the start and at the end. Dividing by such a
    // length would give NaN for the position.
    const std::vector<Vector3> in{{0, 0, 0}, {0, 0, 0}, {0, 100, 0}, {0, 100, 0}};
    // At 30 units a second these times cover 0, 30, 90 and 300 units of a path of 100, so both
    // ends and the space beyond are reached.
    for (double t : {0.0, 1.0, 3.0, 10.0}) {
        auto a = Boat::Arriving(in, 30, t);
        ASSERT_TRUE(a) << t;
        EXPECT_FALSE(std::isnan(a->position.y)) << t;
        auto l = Boat::Leaving(in, 30, t);
        ASSERT_TRUE(l) << t;
        EXPECT_FALSE(std::isnan(l->position.y)) << t;
    }
}

TEST_F(CurrenciesTraderTest, ThroughADayLongPauseTheBoatLeavesForTwelveHoursThenArrives) {
    ReachLevel(3);
    Earn({{"GoldKey", 20}});  // no offer: the trader keeps pausing
    Trader();
    Frames(2);
    ASSERT_EQ(Trader().CurrentOffer(), nullptr);
    GameObject* object = GameObject::Create("Boat");
    auto* boat = object->AddComponent<TestBoat>();
    boat->_boatObject = GameObject::Create("BoatObject", object);
    // At speed 1 a unit of distance is a second of time, and paths of 1e7 units are far longer
    // than a day's 86400, so the boat never comes to rest at an outer end.
    boat->_boatPathOut = {{0, 0, 0}, {1e7f, 0, 0}};
    boat->_boatPathIn = {{-1e7f, 0, 0}, {0, 0, 0}};
    boat->_boatMovementSpeed = 1;
    boat->Initialize(&Trader());
    ASSERT_NEAR(SecondsFromNow(Trader().RefreshTime()), 86400, 0.1);
    Pass(6 * 3600.0);
    Frames(1);
    ASSERT_TRUE(boat->LastPlacement());
    // Six hours into the pause the boat is on the outward path, where x is positive.
    EXPECT_GT(boat->LastPlacement()->position.x, 0);  // leaving
    Pass(12 * 3600.0);
    Frames(1);
    EXPECT_LT(boat->LastPlacement()->position.x, 0);  // arriving
    // Eighteen of the 24 hours are over, so six are left and the boat is 21600 units short of the
    // dock at 0. The tolerance leaves room for coordinates of 1e7, where neighbouring float values
    // are 1 apart.
    EXPECT_NEAR(boat->LastPlacement()->position.x, -6 * 3600.0, 2);
    GameObject::Destroy(object);
}

TEST_F(CurrenciesTraderTest, TheDockShowsTheLockTheTraderAndTheBadgeAsTheTraderStands) {
    Earn({{"Gold", 900}});
    GameObject* dock = GameObject::Create("Dock");
    auto* view = dock->AddComponent<CurrenciesTraderBuildingView>();
    // Plain objects stand in for the view's parts, since the test asks only whether each is
    // active.
    for (auto* ref : {&view->_badge, &view->_characterObject, &view->_lockedBalloon, &view->_countdownBalloon})
        *ref = GameObject::Create("Part", dock);
    view->_countdownText = GameObject::Create("Countdown", view->_countdownBalloon.Get())->AddComponent<KorvText>();
    // Initialized while the trader is still locked, so the changes further down have to reach the
    // view through the trader's events or later frames.
    view->Initialize(&Trader());
    EXPECT_TRUE(view->_lockedBalloon.Get()->ActiveSelf());
    EXPECT_FALSE(view->_characterObject.Get()->ActiveSelf());

    ReachLevel(3);
    Frames(2);
    ASSERT_NE(Trader().CurrentOffer(), nullptr);
    EXPECT_FALSE(view->_lockedBalloon.Get()->ActiveSelf());
    EXPECT_TRUE(view->_characterObject.Get()->ActiveSelf());
    EXPECT_TRUE(view->_countdownBalloon.Get()->ActiveSelf());
    // The badge marks an offer that hasn't been viewed yet; it goes as soon as the viewing is
    // reported, with no frame in between.
    EXPECT_TRUE(view->_badge.Get()->ActiveSelf());
    Trader().SetCurrentOfferViewed();
    EXPECT_FALSE(view->_badge.Get()->ActiveSelf());

    // The balloon counts down to the offer's end as frames pass.
    auto shown = [&] { return view->_countdownText.Get()->GetText(); };
    // Computed anew at each call, so the expected text follows the clock just as the balloon
    // should.
    auto left = [&] {
        return Translation::Localization::ShortTimeSpan(Trader().CurrentOffer()->EndTime - AntiCheatDateTime::UtcNow())->Translate();
    };
    EXPECT_EQ(shown(), left());
    const std::string before = shown();
    // To five hours before the end, so the shown unit changes.
    Pass((Trader().CurrentOffer()->EndTime - AntiCheatDateTime::UtcNow()).TotalSeconds() - 5 * 3600.0);
    Frames(1);
    ASSERT_NE(Trader().CurrentOffer(), nullptr);
    EXPECT_EQ(shown(), left());
    EXPECT_NE(shown(), before) << "near the end the balloon shows less time";
    // The view goes before the fixture drops the trader it watches.
    GameObject::Destroy(dock);

    // Not enabled: the whole dock view is off.
    CurrenciesTrader idle{StorageDictionary()};
    GameObject* other = GameObject::Create("OtherDock");
    other->AddComponent<CurrenciesTraderBuildingView>()->Initialize(&idle);
    EXPECT_FALSE(other->ActiveSelf());
    GameObject::Destroy(other);
}

}  // namespace
}  // namespace Korv
