/*
 * Exercises the game state's balance: earning, spending, the totals and events that follow, and
 * the rules for diamond keys. Earned or spent currencies go through State(), which updates the
 * balance, informs listeners and feeds the statistics and telemetry that the tests read back. A
 * spend that can't be covered leaves the balance alone and, where the price allows it, requests a
 * popup instead. Tests that run several cases in a loop call EndSession() and replace the save
 * before touching State() again, so that no case inherits the balance of the one before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Log.h"
#include "core/StringFormat.h"
#include "economy/LevelUpPopupSequence.h"
#include "economy/MoreCashGoldPopupRequest.h"
#include "ui/popups/GenericPopupRequest.h"
#include "support/economy/EconomyTestSupport.h"

using namespace Korv;
using Korv::Testing::CurrenciesOf;
using Korv::Testing::EconomyTest;

namespace {

const FlyingCurrenciesData Fly{};

class GameStateTest : public EconomyTest {
protected:
    // Records the order in which the game state's listeners hear of a change.
    void Journal() {
        // Tests that need money first earn it before calling Journal(), so the list holds only the
        // events of the action under test.
        State().BalanceChangedEvent.Add([this](CurrenciesPtr, CurrenciesPtr, FlyingCurrenciesData) {
            journal.push_back("balance");
        });
        State().CurrenciesSpentEvent.Add([this](CurrenciesPtr) { journal.push_back("spent"); });
        State().CurrenciesEarnedEvent.Add([this](CurrenciesPtr, CurrenciesEarnedReason) { journal.push_back("earned"); });
        State().LevelUpEvent.Add([this](int o, int n) { journal.push_back(Fmt("level {0}->{1}", o, n)); });
        // Listens to the total of spent currencies only, so earning never adds a "stats" entry.
        Stats().TotalCurrenciesSpent().ValueChangedEvent.Add(
            [this](CurrenciesPtr, CurrenciesPtr) { journal.push_back("stats"); });
    }
};

}  // namespace

TEST_F(GameStateTest, EarningAnEmptyOrZeroSetChangesNothingButStillReports) {
    Journal();
    // One set has no entries and the other has entries of amount zero; the balance must treat both
    // alike.
    for (CurrenciesPtr input : {CurrenciesOf({}), CurrenciesOf({{"Cash", 0}, {"Gold", 0}})}) {
        journal.clear();
        State().EarnCurrencies(input, CurrenciesEarnedReason::Quest, Fly);
        EXPECT_EQ(journal, (std::vector<std::string>{"earned"})) << input->ToString();
        EXPECT_TRUE(State().CurrenciesEarned()->IsEmpty());
    }
    // Zero amounts don't create entries in the balance, though the statistics below do keep them.
    EXPECT_EQ(State().Balance()->KeyCount(), 0);
    // The statistics and the telemetry heard the zero entries.
    EXPECT_EQ(Stats().TotalCurrenciesEarned().Value()->KeyCount(), 2);
    // One step for each entry: none from the empty set, and two from Cash and Gold.
    EXPECT_EQ(telemetry.Steps().size(), 2u);
}

TEST_F(GameStateTest, NegativeEntriesAreDroppedExceptFromTheCheatMenu) {
    struct Case {
        CurrenciesEarnedReason reason;
        std::int64_t cash, gold;
        bool logged;
    };
    // The same input runs twice. As a quest reward the -5 Cash is dropped and logged, leaving Cash
    // at 0; from the cheat menu it is applied without a log entry and leaves Cash at -5.
    for (Case c : {Case{CurrenciesEarnedReason::Quest, 0, 3, true}, Case{CurrenciesEarnedReason::CheatMenu, -5, 3, false}}) {
        LogCapture log;
        EndSession();
        gameSave = StorageDictionary();
        CurrenciesPtr heard;
        // Has to be added after EndSession(), in each round, so that it listens to the state that
        // does the earning.
        State().CurrenciesEarnedEvent.Add([&](CurrenciesPtr in, CurrenciesEarnedReason) { heard = in; });
        State().EarnCurrencies(CurrenciesOf({{"Gold", 3}, {"Cash", -5}}), c.reason, Fly);

        EXPECT_EQ(State().Balance()->GetValue("Gold"), c.gold);
        EXPECT_EQ(State().Balance()->GetValue("Cash"), c.cash);
        EXPECT_EQ(log.Contains(LogLevel::Error, "Earned a negative currency ({[Gold, 3],[Cash, -5]} from Quest. The "
                                                 "negative currency will be removed."),
                  c.logged);
        // The event keeps the input; the statistics hear only what was accepted.
        EXPECT_EQ(heard->GetValue("Cash"), -5);
        EXPECT_EQ(Stats().TotalCurrenciesEarned().Value()->GetValue("Cash"), c.cash);
    }
}

TEST_F(GameStateTest, InvalidCurrenciesAreRefused) {
    LogCapture log;
    // A single invalid currency is refused as a whole, so not even the statistics see it.
    State().EarnCurrencies(Currency::Invalid, CurrenciesEarnedReason::Quest, Fly);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Earned an invalid currency (Invalid:0) from Quest."));
    EXPECT_EQ(Stats().TotalCurrenciesEarned().Value()->KeyCount(), 0) << "no statistics for a refused single currency";

    // In a set only the invalid entry is removed; the 10 Cash next to it is still credited.
    State().EarnCurrencies(CurrenciesOf({{"Invalid", 4}, {"Cash", 10}}), CurrenciesEarnedReason::Quest, Fly);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Invalid' will be removed."));
    EXPECT_EQ(State().Balance()->GetValue("Cash"), 10);
    EXPECT_FALSE(State().Balance()->ContainsInvalid());
}

TEST_F(GameStateTest, ABalanceNeverWrapsPastTheLimit) {
    LogCapture log;
    const auto max = std::numeric_limits<std::int64_t>::max();
    State().EarnCurrencies(Currency::CashCurrency(max - 10), CurrenciesEarnedReason::CheatMenu, Fly);
    // The sum would be 90 above the 64-bit maximum. The balance stops at the maximum and logs an
    // error, unlike the plain Currency addition, which wraps.
    State().EarnCurrencies(Currency::CashCurrency(100), CurrenciesEarnedReason::Quest, Fly);
    EXPECT_EQ(State().Balance()->GetValue("Cash"), max);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "would pass the 64-bit limit"));
}

TEST_F(GameStateTest, ShortSpendsRequestTheMoreCashOrGoldPopupOrFail) {
    struct Case {
        const char* name;
        CurrenciesPtr price;
        std::int32_t maxGoldPrice;
        bool popup;
        bool notSupported;
    };
    // All three cases start with 60 Cash. A Cash price can lead to the popup even with a maximum
    // gold price of 0, while a silver key needs a maximum above 0 and otherwise fails with a log
    // entry.
    const Case cases[] = {
        {"100 cash with 60", CurrenciesOf({{"Cash", 100}}), 0, true, false},
        {"silver key, max gold 0", CurrenciesOf({{"SilverKey", 1}}), 0, false, true},
        {"silver key, max gold 10", CurrenciesOf({{"SilverKey", 1}}), 10, true, false},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EndSession();
        gameSave = StorageDictionary();
        State().EarnCurrencies(Currency::CashCurrency(60), CurrenciesEarnedReason::Quest, Fly);
        // The callback must stay silent when the spend falls short. In the popup cases the request
        // carries a purchase callback instead.
        bool called = false;
        bool ok = State().SpendCurrencies(c.price, c.maxGoldPrice, true, CurrenciesSpentReason::Expansion,
                                          [&](bool, CurrenciesPtr, StorePurchasePtr) { called = true; });
        EXPECT_FALSE(ok) << c.name;
        EXPECT_FALSE(called) << c.name;
        EXPECT_EQ(State().Balance()->GetValue("Cash"), 60) << c.name;
        auto requests = MoreCashGoldRequests();
        // An ASSERT, because the checks below index requests[0].
        ASSERT_EQ(requests.size(), c.popup ? 1u : 0u) << c.name;
        if (c.popup) {
            EXPECT_TRUE(requests[0]->PurchasePrice()->Equals(*c.price)) << "the whole price, not the missing part";
            EXPECT_EQ(requests[0]->MaxGoldPrice(), c.maxGoldPrice);
            EXPECT_TRUE(requests[0]->ShowBankButton());
            EXPECT_TRUE(requests[0]->GetPurchaseCallback() != nullptr);
        }
        EXPECT_EQ(log.Contains(LogLevel::Error, "Missing currencies is not supported for currency '{[SilverKey, 1]}'."),
                  c.notSupported)
            << c.name;
    }
}

TEST_F(GameStateTest, NoBankButtonWhileALevelUpSequenceRuns) {
    // A level-up popup is open in its sequence.
    auto sequence = std::make_shared<LevelUpPopupSequence>();
    sequence->AddRequest(GenericPopupRequest::Create("level_up"));
    Popups().RequestSequence(sequence);
    // Without an active sequence the bank button check at the end would prove nothing.
    ASSERT_EQ(Popups().ActivePopupSequence(), sequence);
    // Nothing was earned in this test, so even 5 Cash is out of reach and the spend requests the
    // popup.
    EXPECT_FALSE(State().SpendCurrencies(Currency::CashCurrency(5), CurrenciesSpentReason::Expansion));
    auto requests = MoreCashGoldRequests();
    ASSERT_FALSE(requests.empty());
    EXPECT_FALSE(requests.back()->ShowBankButton());
}

TEST_F(GameStateTest, AListSpendWithANegativeSecondPairSpendsNothing) {
    LogCapture log;
    State().EarnCurrencies(CurrenciesOf({{"Cash", 500}, {"Gold", 10}}), CurrenciesEarnedReason::Quest, Fly);
    // The first pair alone could be paid. The balance staying at 500 shows that the whole list is
    // checked before anything is deducted.
    GameState::SpendList spend{{CurrenciesSpentReason::CashBuilding, CurrenciesOf({{"Cash", 100}})},
                               {CurrenciesSpentReason::CraneHire, CurrenciesOf({{"Gold", -1}})}};
    EXPECT_FALSE(State().SpendCurrencies(spend, 0, true, nullptr, nullptr));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Player is trying to spend negative currencies on CraneHire"));
    EXPECT_EQ(State().Balance()->GetValue("Cash"), 500);

    // Invalid names are refused by a check of their own, with a different message from the one for
    // negative amounts.
    EXPECT_FALSE(State().SpendCurrencies(CurrenciesOf({{"Invalid", 1}}), CurrenciesSpentReason::Expansion));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Player is trying to spent invalid currencies on Expansion"));
}

TEST_F(GameStateTest, ASuccessfulSpendReportsInOrderAndCallsBackLast) {
    State().EarnCurrencies(CurrenciesOf({{"Cash", 500}, {"Gold", 10}}), CurrenciesEarnedReason::Quest, Fly);
    Journal();
    GameState::SpendList spend{{CurrenciesSpentReason::CashBuilding, CurrenciesOf({{"Cash", 100}})},
                               {CurrenciesSpentReason::CraneHire, CurrenciesOf({{"Gold", 1}})}};
    CurrenciesPtr calledWith;
    bool ok = State().SpendCurrencies(spend, 0, true,
                                      [&](bool success, CurrenciesPtr spent, StorePurchasePtr) {
                                          EXPECT_TRUE(success);
                                          calledWith = spent;
                                          journal.push_back("callback");
                                      },
                                      nullptr);
    EXPECT_TRUE(ok);
    // The spend is announced once for the whole list, the statistics change once for each of the
    // two pairs, and the balance changes once. The callback comes last, so code in it sees the
    // finished state.
    EXPECT_EQ(journal, (std::vector<std::string>{"spent", "stats", "stats", "balance", "callback"}));
    // The callback receives the pairs merged into one set, while the statistics further down keep
    // them apart by reason.
    EXPECT_TRUE(calledWith->Equals(*CurrenciesOf({{"Cash", 100}, {"Gold", 1}})));
    EXPECT_EQ(State().Balance()->GetValue("Cash"), 400);
    EXPECT_TRUE(State().CurrenciesSpent()->Equals(*CurrenciesOf({{"Cash", 100}, {"Gold", 1}})));
    EXPECT_TRUE(Stats().CurrenciesSpentCraneHire()->Equals(*CurrenciesOf({{"Gold", 1}})));
    EXPECT_TRUE(Stats().CurrenciesSpentCashBuildings()->Equals(*CurrenciesOf({{"Cash", 100}})));
    // One telemetry step per entry, after the earn steps.
    EXPECT_EQ(telemetry.Steps().back().name, "currency_spent");
    EXPECT_EQ(*telemetry.Steps().back().parameters.Find("currency_spent_reason"), "CraneHire");
}

TEST_F(GameStateTest, SpendingXpKeepsTheXpButCountsIt) {
    LogCapture log;
    State().EarnCurrencies(CurrenciesOf({{"Cash", 50}, {"XP", 40}}), CurrenciesEarnedReason::Quest, Fly);
    // Cash falls from 50 to 40 as usual. XP would fall from 40 to 10, which is logged and not
    // applied, yet the 30 still enters the spent total.
    EXPECT_TRUE(State().SpendCurrencies(CurrenciesOf({{"Cash", 10}, {"XP", 30}}), CurrenciesSpentReason::Unknown));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "XP went down from 40 to 10."));
    EXPECT_EQ(State().Balance()->GetValue("XP"), 40);
    EXPECT_EQ(State().Balance()->GetValue("Cash"), 40);
    EXPECT_EQ(State().CurrenciesSpent()->GetValue("XP"), 30);
}

TEST_F(GameStateTest, DiamondKeysConvertToGoldKeysWhileDisabled) {
    struct Case {
        const char* rate;  // nullptr: the balancing data gives none
        bool diamondKeys;
        Currency expected;
    };
    // With diamond keys off, 3 keys at a rate of 2.5 make 7.5, which becomes 8 gold keys. A
    // missing rate acts as 0 and gives 0 gold keys, not an error. With diamond keys on, the
    // currency comes back unchanged.
    for (Case c : {Case{"2.5", false, Currency::GoldKeyCurrency(8)}, Case{nullptr, false, Currency::GoldKeyCurrency(0)},
                   Case{"2.5", true, Currency::DiamondKeyCurrency(3)}}) {
        EndSession();
        gameSave = StorageDictionary();
        // Replaces the whole balancing list, so a level entry has to be supplied again along with
        // the flag.
        balancing = {std::string("featureFlags.useDiamondKeys = ") + (c.diamondKeys ? "true" : "false"),
                     "level01.type = level", "level01.xpNeeded = 0"};
        if (c.rate) balancing.push_back(std::string("gameState.diamondKeyToGoldKeyConversionRate = ") + c.rate);
        // Makes the properties follow the new lines before State() reads the flag and the rate.
        ResetProperties();
        EXPECT_EQ(State().ConvertDiamondKeyCurrency(Currency::DiamondKeyCurrency(3)), c.expected);
        // Other currencies pass through in all three cases, whatever the flag or rate.
        EXPECT_EQ(State().ConvertDiamondKeyCurrency(Currency::CashCurrency(3)), Currency::CashCurrency(3));
    }
}

TEST_F(GameStateTest, TheDiamondKeySwitchOnlyEverTurnsOn) {
    struct Case {
        const char* name;
        // Empty means that the save has no such key, which is a different case from a stored
        // false.
        std::optional<bool> stored;
        bool legacyWithoutDiamondKeys;
        bool featureFlag;
        bool enabled, firstSession;
    };
    // A stored true wins over a flag that is off, and a stored false gives way to a flag that is
    // on. The first session is reported only when a save that had been without diamond keys gains
    // them: a brand-new save starts with them and so reports false, while one begun in an older
    // version reports true.
    const Case cases[] = {
        {"stored false, flag on", false, false, true, true, true},
        {"stored true", true, false, false, true, false},
        {"new save, flag on", std::nullopt, false, true, true, false},
        {"new save, flag off", std::nullopt, false, false, false, false},
        {"new legacy save, flag on", std::nullopt, true, true, true, true},
    };
    for (const Case& c : cases) {
        EndSession();
        gameSave = StorageDictionary();
        // The key is written only when the case has a value, before State() loads the save.
        if (c.stored) GameStateStorage().Set(GameState::DiamondKeysEnabledKey, *c.stored);
        firstVersion = c.legacyWithoutDiamondKeys ? KorvGameVersion(2, 10, 0) : KorvGameVersion(3, 6, 0);
        balancing = {std::string("featureFlags.useDiamondKeys = ") + (c.featureFlag ? "true" : "false"),
                     "level01.type = level", "level01.xpNeeded = 0"};
        ResetProperties();
        EXPECT_EQ(State().DiamondKeysEnabled(), c.enabled) << c.name;
        EXPECT_EQ(State().FirstSessionWithDiamondKeysEnabled(), c.firstSession) << c.name;
        // The next load of a save that turned them on is no longer the first session.
        SaveAndReload();
        EXPECT_EQ(State().FirstSessionWithDiamondKeysEnabled(), false) << c.name;
    }
}

TEST_F(GameStateTest, RemoveCurrencyClearsBalanceAndBothTotals) {
    // After the spend below, Token stands at 20 in the balance, 30 in the earned total and 10 in
    // the spent total, so all three have something to clear.
    State().EarnCurrencies(CurrenciesOf({{"Token", 30}, {"Cash", 5}}), CurrenciesEarnedReason::PresentsEvent, Fly);
    EXPECT_TRUE(State().SpendCurrencies(Currency::TokenCurrency(10), CurrenciesSpentReason::PresentsEvent));
    int events = 0;
    // Added after the earning and spending, so it counts only what RemoveCurrency() raises. The
    // removal is silent: listeners that show a balance are not told of it.
    State().BalanceChangedEvent.Add([&](CurrenciesPtr, CurrenciesPtr, FlyingCurrenciesData) { ++events; });
    State().RemoveCurrency("Token");
    EXPECT_FALSE(State().Balance()->Contains("Token"));
    EXPECT_FALSE(State().CurrenciesEarned()->Contains("Token"));
    EXPECT_FALSE(State().CurrenciesSpent()->Contains("Token"));
    EXPECT_EQ(State().Balance()->GetValue("Cash"), 5);
    EXPECT_EQ(events, 0);
}

TEST_F(GameStateTest, CanAffordAndCanShowMoreCashGold) {
    State().EarnCurrencies(CurrenciesOf({{"Cash", 100}, {"Gold", 3}}), CurrenciesEarnedReason::Quest, Fly);
    // Having exactly the price is enough; one more is not.
    EXPECT_TRUE(State().CanAfford(Currency::CashCurrency(100)));
    EXPECT_FALSE(State().CanAfford(Currency::CashCurrency(101)));
    EXPECT_TRUE(State().CanAfford(CurrenciesOf({{"Cash", 100}, {"Gold", 3}})));
    // Each entry must be covered: the Cash would do, but the balance has no SilverKey.
    EXPECT_FALSE(State().CanAfford(CurrenciesOf({{"Cash", 1}, {"SilverKey", 1}})));
    // Called on the class, so the answer depends on the price alone and not on the balance. An
    // empty price qualifies.
    EXPECT_TRUE(GameState::CanShowMoreCashGold(CurrenciesOf({})));
    EXPECT_TRUE(GameState::CanShowMoreCashGold(CurrenciesOf({{"Gold", 1}, {"Cash", 2}})));
    // The names must match exactly, so lower-case "gold" doesn't count as Gold.
    EXPECT_FALSE(GameState::CanShowMoreCashGold(CurrenciesOf({{"gold", 1}})));
    EXPECT_FALSE(GameState::CanShowMoreCashGold(Currency::SilverKeyCurrency(1)));
}
