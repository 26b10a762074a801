/*
 * Checks that tracked values report changes to subscribers, and that quest progress is derived
 * from those reports. A property holds a value and passes the old and new one to its handlers on
 * each update; the currency and dictionary variants add filtering and creation on demand. A
 * progressor is built over a property that outlives it here, follows its changes and keeps what it
 * needs between sessions in a StorageDictionary. The last case covers the limits on the icon count
 * of the flying currencies data.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "economy/FlyingCurrenciesData.h"
#include "economy/TrackedProperty.h"
#include "quests/TrackedPropertyProgressors.h"

using namespace Korv;

TEST(TrackedPropertyTest, EverySetRaisesTheEventWithOldAndNewValue) {
    TrackedIntProperty counter(7);
    std::vector<std::pair<int, int>> seen;
    counter.ValueChangedEvent.Add([&](int o, int n) { seen.emplace_back(o, n); });

    counter.UpdateValue(7);  // the same value still reports
    counter.Increment(0);    // and so does a zero step
    counter.Increment(3);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{7, 7}, {7, 7}, {7, 10}}));
    EXPECT_EQ(counter.ToString(), "10");

    // Five billion does not fit in 32 bits, so a sum that passed through an int anywhere would
    // come out wrong here.
    TrackedLongProperty minutes(5'000'000'000LL);
    minutes.Increment(1);
    EXPECT_EQ(minutes.Value(), 5'000'000'001LL);

    // 24.99 + 0.01 must print as "25.00": decimal arithmetic is exact and keeps the two places,
    // which a double would not promise.
    TrackedDecimalProperty dollars(Decimal::Parse("24.99"));
    dollars.Increment(Decimal::Parse("0.01"));
    EXPECT_EQ(dollars.ToString(), "25.00");
}

TEST(TrackedPropertyTest, ConstructionSetsTheValueWithoutAnEvent) {
    TrackedIntProperty counter(4);
    int calls = 0;
    counter.ValueChangedEvent.Add([&](int, int) { ++calls; });
    EXPECT_EQ(counter.Value(), 4);
    EXPECT_EQ(calls, 0);
}

TEST(TrackedPropertyTest, AHandlerMayUnsubscribeItselfDuringDispatch) {
    TrackedIntProperty counter;
    int first = 0, second = 0;
    // Declared before the handler because the lambda captures it by reference. It is read at
    // dispatch, after Add has returned and the assignment has stored the real token.
    EventToken token = 0;
    token = counter.ValueChangedEvent.Add([&](int, int) {
        ++first;
        counter.ValueChangedEvent.Remove(token);
    });
    counter.ValueChangedEvent.Add([&](int, int) { ++second; });
    // Both handlers run on this step although the first removes itself midway; the next step
    // reaches only the second. That gives 1 and 2 calls, and a removal that disturbed the running
    // dispatch could skip the second handler.
    counter.Increment(1);
    counter.Increment(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST(TrackedPropertyTest, CurrenciesNeverHoldInvalidAndSubscribersSeeTheFilteredSet) {
    TrackedCurrenciesProperty total;
    CurrenciesPtr seenNew;
    total.ValueChangedEvent.Add([&](CurrenciesPtr, CurrenciesPtr n) { seenNew = n; });

    auto withInvalid = std::make_shared<Currencies>();
    withInvalid->SetValue("Gold", 3);
    withInvalid->SetValue("Invalid", 0);
    total.Increment(withInvalid);
    // Cash is a new key for the total, so it is added behind Gold, which fixes the order in the
    // printed text.
    total.Increment(Currency::CashCurrency(5));

    EXPECT_FALSE(total.Value()->ContainsInvalid());
    EXPECT_FALSE(seenNew->ContainsInvalid());
    EXPECT_EQ(total.Value()->GetValue("Gold"), 3);
    EXPECT_EQ(total.Value()->GetValue("Cash"), 5);
    EXPECT_EQ(total.ToString(), "{[Gold, 3],[Cash, 5]}");
}

TEST(TrackedPropertyTest, DictionaryCreatesUnknownKeysAtZeroAndKeepsHandedOutProperties) {
    OrderedMap<std::string, std::int32_t> stored;
    stored.Set("House", 2);
    TrackedDictionaryIntProperty perBuilding(stored);

    TrackedIntProperty& farm = perBuilding.GetValue("Farm");
    EXPECT_EQ(farm.Value(), 0);
    int changes = 0;
    farm.ValueChangedEvent.Add([&](int, int) { ++changes; });
    // Looks the key up again instead of using farm: the handler added through the earlier
    // reference fires only if both calls return the same property.
    perBuilding.GetValue("Farm").Increment(1);
    EXPECT_EQ(changes, 1);

    auto out = perBuilding.ToDictionary();
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(*out.Find("House"), 2);
    EXPECT_EQ(*out.Find("Farm"), 1);
}

TEST(TrackedPropertyProgressorTest, CurrenciesProgressorCountsOnlyItsCurrency) {
    TrackedCurrenciesProperty earned;
    StorageDictionary storage;
    TrackedCurrenciesPropertyProgressor gold(storage, earned, 0, earned.Value(), "Gold");
    auto gain = std::make_shared<Currencies>();
    gain->SetValue("Cash", 5);
    gain->SetValue("Gold", 3);
    earned.Increment(gain);
    EXPECT_EQ(gold.Progress(), 3);
}

TEST(TrackedPropertyProgressorTest, ChangesWhileUnloadedCountAtTheNextStart) {
    TrackedIntProperty upgrades(10);
    StorageDictionary storage;
    {
        TrackedIntPropertyProgressor quest(storage, upgrades, 0, upgrades.Value());
        upgrades.Increment(2);
        EXPECT_EQ(quest.Progress(), 2);
        quest.Serialize();
    }
    upgrades.Increment(5);  // while no quest follows
    // The property already stands at 17 when this one is built, so the 5 gained in between can be
    // found only through what Serialize left in storage: 2 + (17 - 12) = 7.
    TrackedIntPropertyProgressor reloaded(storage, upgrades, 2, upgrades.Value());
    EXPECT_EQ(reloaded.Progress(), 7);
    reloaded.Release();
    upgrades.Increment(1);
    EXPECT_EQ(reloaded.Progress(), 7);

    TrackedLongProperty minutes(100);
    StorageDictionary longStorage;
    TrackedLongPropertyProgressor played(longStorage, minutes, 0, minutes.Value());
    minutes.Increment(30);
    EXPECT_EQ(played.Progress(), 30);
}

TEST(FlyingCurrenciesDataTest, IconCountIsClampedToZeroToThirty) {
    struct Case {
        int given, held;
    };
    for (Case c : {Case{45, 30}, Case{-2, 0}, Case{1, 1}, Case{30, 30}, Case{0, 0}}) {
        FlyingCurrenciesData data(nullptr, c.given, 1.5f);
        EXPECT_EQ(data.AmountOfFlyingCurrencies(), c.held) << c.given;
        EXPECT_EQ(data.Multiplier(), 1.5f);
    }
}
