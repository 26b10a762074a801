/*
 * Checks two kinds of live-ops event: one that multiplies XP and one that trades one currency for
 * another. The multiplier is read from the event itself and then through a manager, whose query
 * manager reports the factor in force as the clock moves on. The exchange works on the balance in
 * the game state, so its tests first earn or spend keys and then compare the computed and the
 * traded amounts. Both kinds are also rebuilt from stored values, with keys removed to show the
 * defaults.
 */
#include <gtest/gtest.h>

#include "content/assets/RequestableAssets.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "liveops/CurrencyExchangeLiveOpsEvent.h"
#include "liveops/ExtraXPEvent.h"
#include "liveops/LiveOpsEventsManager.h"
#include "liveops/LiveOpsTestFixture.h"
#include "support/analytics/RecordingAnalyticsService.h"
#include "support/economy/EconomyTestSupport.h"

namespace Korv::Testing {
namespace {

const TimeSpan Hour = TimeSpan::FromHours(1);
const TimeSpan Day = TimeSpan::FromDays(1);

class ExtraXPEventTest : public LiveOpsTest {};

TEST_F(ExtraXPEventTest, AFetchedMultiplierIsAtLeastOnePointOneAndAStoredOneIsKept) {
    struct Case {
        const char* given;
        const char* multiplier;
    };
    // A given 1 is raised to 1.1, while 1.5 and 3 already lie above the floor and pass unchanged.
    for (Case c : {Case{"1", "1.1"}, Case{"3", "3"}, Case{"1.5", "1.5"}}) {
        SCOPED_TRACE(c.given);
        ExtraXPEvent e(TimingOf(1, Hour, Day), Services(), Decimal::Parse(c.given));
        EXPECT_EQ(e.Multiplier(), Decimal::Parse(c.multiplier));
    }
    // Saved with 2 and then overwritten with 1, a value below the floor, to show that the
    // restoring constructor does not raise it.
    StorageDictionary stored = ExtraXPEvent(TimingOf(1, Hour, Day), Services(), Decimal(2)).Serialize();
    stored.Set(ExtraXPEvent::MultiplierKey, Decimal::One);
    EXPECT_EQ(ExtraXPEvent(stored, Services()).Multiplier(), Decimal::One) << "restored as stored, no floor";
    // A missing key falls back to the floor of 1.1, not to a neutral 1.
    stored.Remove(ExtraXPEvent::MultiplierKey);
    EXPECT_EQ(ExtraXPEvent(stored, Services()).Multiplier(), Decimal::Parse("1.1"));
}

TEST_F(ExtraXPEventTest, TheMultiplierHoldsWhileTheEventIsExpiredButNotEnded) {
    // Declared before the manager so that it outlives it, since the context carries its address.
    RequestableAssets assets(StorageDictionary(), Runner());
    LiveOpsEventContext context = Context();
    context.services.requestableAssets = &assets;
    StorageDictionary entry;
    LiveOpsEventsManager manager(entry, context, types);
    EXPECT_EQ(manager.QueryManager().GetXPMultiplier(), Decimal::One);
    // Runs from an hour ago to an hour from now, so the two hours passed below end one hour after
    // its end.
    LiveOpsEventTiming t = TimingOf(1, -Hour, Hour * 2);
    // The end announcement is what keeps the event in Expired after its end time. Without an end
    // asset to wait for it would end at once and take the multiplier with it.
    t.endAnnouncementAssetKey = "xp_end";
    manager.AddLiveOpsEvent(std::make_shared<ExtraXPEvent>(t, context.services, Decimal(2)), false);
    EXPECT_EQ(manager.QueryManager().GetXPMultiplier(), Decimal(2));
    Pass(Hour * 2);
    ASSERT_EQ(manager.Timeline().LiveOpsEvents().size(), 1u);
    EXPECT_TRUE(manager.Timeline().LiveOpsEvents()[0]->HasExpired());
    EXPECT_EQ(manager.QueryManager().GetXPMultiplier(), Decimal(2));
    // Its end announcement never comes: a week after the end it is over.
    Pass(Day * 8);
    EXPECT_TRUE(manager.Timeline().LiveOpsEvents().empty());
    EXPECT_EQ(manager.QueryManager().GetXPMultiplier(), Decimal::One);
    manager.Release();
}

class CurrencyExchangeTest : public LiveOpsTest {
protected:
    // The event began an hour ago and has 23 hours left. The rate is parsed from text, so 0.1 is
    // an exact decimal and the rounding checks do not suffer from binary fractions.
    std::shared_ptr<CurrencyExchangeLiveOpsEvent> Exchange(const char* rate) {
        return std::make_shared<CurrencyExchangeLiveOpsEvent>(TimingOf(12, -Hour, Day), Services(), CurrencyType::GoldKey,
                                                              CurrencyType::DiamondKey, Decimal::Parse(rate), State());
    }
    void GiveGoldKeys(std::int64_t amount) {
        State().EarnCurrencies(Currency("GoldKey", amount), CurrenciesEarnedReason::CurrencyExchangeEvent,
                               FlyingCurrenciesData());
    }
    std::int64_t Balance(const char* currency) { return State().Balance()->GetValue(currency); }
};

TEST_F(CurrencyExchangeTest, TheShareOfTheBalanceRoundsToEvenAndTheRateRoundsDown) {
    struct Case {
        std::int64_t balance;
        const char* percent;
        const char* rate;
        std::int64_t from, to;
    };
    // The game state lives through all the cases, so this remembers the balance and each case
    // earns or spends just the difference: 0 to 7 earns 7, 7 to 5 spends 2.
    std::int64_t held = 0;
    // Half of 7 is 3.5 and goes to the even 4; half of 5 is 2.5 and goes to the even 2, where
    // rounding half up would give 3. At a rate of 0.1, 15 keys give 1.5, cut to 1, and 9 keys give
    // 0.9, cut to 0.
    for (Case c : {Case{0, "1", "1", 0, 0}, Case{7, "0.5", "1", 4, 4}, Case{5, "0.5", "1", 2, 2},
                   Case{15, "1", "0.1", 15, 1}, Case{9, "1", "0.1", 9, 0}}) {
        SCOPED_TRACE(std::to_string(c.balance) + " at " + c.percent);
        if (c.balance > held) GiveGoldKeys(c.balance - held);
        else if (c.balance < held)
            State().SpendCurrencies(Currency("GoldKey", held - c.balance), CurrenciesSpentReason::CurrencyExchangeEvent);
        held = c.balance;
        auto e = Exchange(c.rate);
        EXPECT_EQ(e->MaxFromCurrencyAmount(), c.balance);
        EXPECT_EQ(e->GetFromAmount(Decimal::Parse(c.percent)), c.from);
        // Fed with the expected amount and not with the result above, so a wrong share does not
        // hide or cause a wrong rate.
        EXPECT_EQ(e->GetToAmount(c.from), c.to);
    }
}

TEST_F(CurrencyExchangeTest, ATradeIsReportedOnlyWhenTheSpendHappened) {
    auto e = Exchange("0.5");
    EXPECT_FALSE(e->TradeCurrencies(Decimal::Parse("0.5"))) << "nothing to trade";
    GiveGoldKeys(7);
    // Half of 7 rounds to 4, so 3 gold keys stay, and 4 at a rate of 0.5 buy 2 diamond keys.
    EXPECT_TRUE(e->TradeCurrencies(Decimal::Parse("0.5")));
    EXPECT_EQ(Balance("GoldKey"), 3);
    EXPECT_EQ(Balance("DiamondKey"), 2);
    // A share of zero is refused like an empty balance, and the balance stays as it was.
    EXPECT_FALSE(e->TradeCurrencies(Decimal::Zero));
    EXPECT_EQ(Balance("GoldKey"), 3);
}

TEST_F(CurrencyExchangeTest, StoredValuesRoundTripWithTheirDefaults) {
    auto e = Exchange("0.25");
    StorageDictionary stored = e->Serialize();
    CurrencyExchangeLiveOpsEvent back(stored, Services(), State());
    EXPECT_TRUE(back.Equals(e.get()));
    EXPECT_EQ(back.ExchangeRate(), Decimal::Parse("0.25"));
    for (const char* key : {CurrencyExchangeLiveOpsEvent::FromCurrencyKey, CurrencyExchangeLiveOpsEvent::ToCurrencyKey,
                            CurrencyExchangeLiveOpsEvent::ExchangeRateKey})
        stored.Remove(key);
    CurrencyExchangeLiveOpsEvent defaults(stored, Services(), State());
    EXPECT_EQ(defaults.FromCurrency(), CurrencyType::GoldKey);
    EXPECT_EQ(defaults.ToCurrency(), CurrencyType::DiamondKey);
    EXPECT_EQ(defaults.ExchangeRate(), Decimal::One);
    // The currencies match the defaults, so the two differ in the rate alone, 1 against 0.25.
    EXPECT_FALSE(defaults.Equals(e.get()));
}

}  // namespace
}  // namespace Korv::Testing
