/*
 * Checks the two ways a building's profit is collected: all at once with a multiplier, or in small
 * portions one tap at a time. Each test builds a behaviour from a currency set or from a stored
 * dictionary, drives it through Collect, and compares what was paid out with what is left.
 * Counters subscribed to the change and collect events show that steps which alter nothing stay
 * silent. The last test sends both behaviours through Serialize and back, and pins the defaults
 * that missing keys read as.
 */
#include <gtest/gtest.h>

#include <memory>

#include "buildings/FullProfitCollectBehaviour.h"
#include "buildings/MultiTapProfitCollectBehaviour.h"
#include "core/storage/StorageDictionary.h"

using namespace Korv;

namespace {

// Entries are set in the order written, which the test that walks the currencies relies on.
CurrenciesPtr Of(std::initializer_list<std::pair<const char*, std::int64_t>> entries) {
    auto c = std::make_shared<Currencies>();
    for (const auto& [name, value] : entries) c->SetValue(name, value);
    return c;
}

}  // namespace

TEST(FullProfitCollectBehaviourTest, CollectsOnceWithTheMultiplierOnEverythingButXP) {
    FullProfitCollectBehaviour full(Of({{"Cash", 100}, {"XP", 8}}), CurrenciesEarnedReason::BuildingCollect, true);
    int raised = 0;
    // The handler captures the counter by reference, so the counter is declared first and outlives
    // the subscription.
    Subscription s = full.CollectTimesRemainingChangedEvent.Subscribe([&] { ++raised; });
    full.ApplyCollectMultiplier(3);
    full.ApplyCollectMultiplier(2);  // only rises
    full.ApplyCollectMultiplier(3);
    // Only the step from 1 to 3 raises the event; the lower 2 and the repeated 3 change nothing.
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(full.ProfitMultiplier(), 3);
    // Cash becomes 100 * 3 = 300, while XP stays at 8 whatever the multiplier is.
    EXPECT_TRUE(full.TotalProfit()->Equals(*Of({{"Cash", 300}, {"XP", 8}})));
    // The stored and reported profit stays the unmultiplied one.
    EXPECT_TRUE(full.Profit()->Equals(*Of({{"Cash", 100}, {"XP", 8}})));

    ASSERT_TRUE(full.CanCollect());
    EXPECT_TRUE(full.Collect()->Equals(*Of({{"Cash", 300}, {"XP", 8}})));
    EXPECT_FALSE(full.CanCollect());
    // A second collect hands back an empty set, not null, so callers can read the result without a
    // check.
    EXPECT_TRUE(full.Collect()->IsEmpty());
    // Collecting leaves the multiplier as it was; only the collected state changes.
    EXPECT_EQ(full.ProfitMultiplier(), 3);
}

TEST(FullProfitCollectBehaviourTest, TotalProfitAlwaysHoldsAnXPEntry) {
    FullProfitCollectBehaviour full(Of({{"Cash", 7}}), CurrenciesEarnedReason::BuildingCollect, false);
    CurrenciesPtr total = full.TotalProfit();
    // The entry itself must be there, with value 0, even though the profit passed in names no XP.
    EXPECT_TRUE(total->Contains("XP"));
    EXPECT_EQ(total->GetValue("XP"), 0);
    EXPECT_EQ(total->GetValue("Cash"), 7);
}

TEST(FullProfitCollectBehaviourTest, TheSetterRaisesOnlyOnAChange) {
    FullProfitCollectBehaviour full(Of({{"Cash", 7}}), CurrenciesEarnedReason::BuildingCollect, false);
    int raised = 0;
    Subscription s = full.CollectTimesRemainingChangedEvent.Subscribe([&] { ++raised; });
    full.SetProfitMultiplier(1);
    full.SetProfitMultiplier(4);
    full.SetProfitMultiplier(2);  // the setter may lower it
    // Setting 1 on a fresh behaviour is no change; 1 to 4 and 4 to 2 give the two events.
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(full.ProfitMultiplier(), 2);
}

TEST(MultiTapProfitCollectBehaviourTest, PortionsTakeOneCurrencyAtATime) {
    struct Case {
        std::int64_t total;
        int steps;
        int collectAmount;
        int collects;
    };
    // The collect amount is the total divided by the steps, rounded down but at least 1. For 25 in
    // 10 steps it is 2, so 12 full portions and a last one of 1 make 13 collects, more than the
    // steps asked for. For 7 in 10 steps the division gives 0, which is raised to 1.
    for (Case c : {Case{100, 10, 10, 10}, Case{25, 10, 2, 13}, Case{7, 10, 1, 7}, Case{1, 10, 1, 1}}) {
        MultiTapProfitCollectBehaviour tap(Of({{"Gold", c.total}}), CurrenciesEarnedReason::CurrencyConversion,
                                           c.steps);
        EXPECT_EQ(tap.CollectAmount(), c.collectAmount) << c.total;
        int collects = 0;
        std::int64_t taken = 0;
        // The limit keeps a profit that never runs out from hanging the test; the count check
        // below then fails instead.
        while (tap.CanCollect() && collects < 1000) {
            taken += tap.Collect()->GetValue("Gold");
            ++collects;
        }
        EXPECT_EQ(collects, c.collects) << c.total;
        // The portions add up to exactly the total because the last one is cut to what remains.
        EXPECT_EQ(taken, c.total) << c.total;
        EXPECT_TRUE(tap.Collect()->IsEmpty());
    }
}

TEST(MultiTapProfitCollectBehaviourTest, WalksTheCurrenciesInOrderSkippingWhatIsNotPositive) {
    // The collect amount counts every currency: (3 + 20 - 2 + 9) / 10 = 3.
    MultiTapProfitCollectBehaviour tap(Of({{"Cash", 0}, {"Ticket", -2}, {"Gold", 3}, {"XP", 20}, {"Token", 9}}),
                                       CurrenciesEarnedReason::CurrencyConversion, 10);
    EXPECT_EQ(tap.CollectAmount(), 3);
    int events = 0;
    Subscription s = tap.CollectedEvent.Subscribe([&] { ++events; });
    // Cash at 0 and Ticket at -2 are passed over, so the first portion comes from Gold.
    CurrenciesPtr first = tap.Collect();
    EXPECT_EQ(first->KeyCount(), 1);
    EXPECT_EQ(first->GetValue("Gold"), 3);
    EXPECT_FALSE(tap.RemainingProfit()->Contains("Gold"));  // emptied entries go
    // With Gold used up, the next portion takes 3 of the 20 XP.
    EXPECT_EQ(tap.Collect()->GetValue("XP"), 3);
    EXPECT_EQ(events, 2);
}

// A leftover of only negative amounts (wrapped or stored) is nothing to
// collect: the building must drop it instead of waiting on it for ever.
TEST(MultiTapProfitCollectBehaviourTest, ANegativeLeftoverCannotBeCollected) {
    StorageDictionary stored;
    stored.Set(MultiTapProfitCollectBehaviour::RemainingProfitKey, Of({{"Gold", -5}})->Serialize());
    MultiTapProfitCollectBehaviour tap(stored);
    EXPECT_FALSE(tap.CanCollect());
    int events = 0;
    Subscription s = tap.CollectedEvent.Subscribe([&] { ++events; });
    EXPECT_TRUE(tap.Collect()->IsEmpty());
    // A collect that yields nothing raises no event, so listeners don't react to an empty payout.
    EXPECT_EQ(events, 0);
}

// Amounts beyond the 32-bit range are portioned in 64 bits: read as a
// 32-bit int, 2^32 + 2^31 would wrap to a negative portion and what is left
// would grow.
TEST(MultiTapProfitCollectBehaviourTest, AmountsAbove32BitsShrinkByTheCollectAmount) {
    // The cast comes before the shift, since shifting a 32-bit int by 32 places is undefined.
    const std::int64_t huge = (std::int64_t{1} << 32) + (std::int64_t{1} << 31);
    StorageDictionary stored;
    stored.Set(MultiTapProfitCollectBehaviour::RemainingProfitKey, Of({{"Cash", huge}})->Serialize());
    stored.Set(MultiTapProfitCollectBehaviour::CollectAmountKey, 1000);
    MultiTapProfitCollectBehaviour tap(stored);
    EXPECT_EQ(tap.Collect()->GetValue("Cash"), 1000);
    EXPECT_EQ(tap.RemainingProfit()->GetValue("Cash"), huge - 1000);
}

TEST(ProfitCollectBehaviourTest, StoredKeysRoundTripAndMissingOnesReadAsDefaults) {
    FullProfitCollectBehaviour full(Of({{"Cash", 40}, {"XP", 2}}), CurrenciesEarnedReason::BuildingCollect, true);
    full.ApplyCollectMultiplier(2);
    StorageDictionary fullStored = full.Serialize();
    // The keys are spelled out here, so a renamed one fails the test; saves holding the old name
    // would read as defaults.
    for (std::string_view key : {"TotalProfit", "CurrencyEarnedReason", "ProfitMultiplier", "IsCollected", "Maxed"}) {
        EXPECT_TRUE(fullStored.Contains(key)) << key;
    }
    FullProfitCollectBehaviour fullAgain(fullStored);
    // The unmultiplied profit and the multiplier are stored apart. Storing the multiplied amount
    // would apply the 2 twice after loading.
    EXPECT_TRUE(fullAgain.Profit()->Equals(full.Profit()));
    EXPECT_EQ(fullAgain.CurrenciesEarnedReason(), CurrenciesEarnedReason::BuildingCollect);
    EXPECT_EQ(fullAgain.ProfitMultiplier(), 2);
    EXPECT_TRUE(fullAgain.Maxed());
    EXPECT_TRUE(fullAgain.CanCollect());

    MultiTapProfitCollectBehaviour tap(Of({{"Gold", 25}}), CurrenciesEarnedReason::CurrencyConversion, 10);
    tap.Collect();
    MultiTapProfitCollectBehaviour tapAgain(tap.Serialize());
    EXPECT_EQ(tapAgain.CollectAmount(), 2);
    // One portion of 2 was taken from 25, so 23 remain, while Profit still reports the full 25.
    EXPECT_EQ(tapAgain.RemainingProfit()->GetValue("Gold"), 23);
    EXPECT_EQ(tapAgain.Profit()->GetValue("Gold"), 25);
    EXPECT_EQ(tapAgain.CurrenciesEarnedReason(), CurrenciesEarnedReason::CurrencyConversion);

    // The braces matter: with round brackets this line would declare a function instead of an
    // object.
    FullProfitCollectBehaviour emptyFull{StorageDictionary()};
    EXPECT_EQ(emptyFull.ProfitMultiplier(), 1);
    EXPECT_FALSE(emptyFull.Maxed());
    // A missing collected flag reads as not collected, so collecting is allowed even with no
    // profit stored.
    EXPECT_TRUE(emptyFull.CanCollect());
    EXPECT_EQ(emptyFull.CurrenciesEarnedReason(), CurrenciesEarnedReason::Unknown);
    StorageDictionary onlyRemaining;
    onlyRemaining.Set(MultiTapProfitCollectBehaviour::RemainingProfitKey, Of({{"Gold", 5}})->Serialize());
    MultiTapProfitCollectBehaviour noAmount(onlyRemaining);
    // A missing amount reads as 1. An amount of 0 would never use up the remaining 5.
    EXPECT_EQ(noAmount.CollectAmount(), 1);
    EXPECT_EQ(noAmount.Collect()->GetValue("Gold"), 1);
}
