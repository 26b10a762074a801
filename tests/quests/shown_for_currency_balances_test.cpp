// The recorded key balances of the paid chest tutorial.
#include <gtest/gtest.h>

#include "quests/ShownForCurrencyBalances.h"

namespace Korv {
namespace {

// Takes one balances object through setting, storing and loading: each chest and currency pair
// sits under a key joined from the two enum numbers, a pair never set reads as zero, and a load
// drops a pair whose chest is not a paid one.
TEST(ShownForCurrencyBalancesTest, PairsAreStoredUnderTheirNumbersAndRoundTrip) {
    EXPECT_EQ(ShownForCurrencyBalances::GetStorageKey(TreasureChestType::Gold, CurrencyType::GoldKey), "2_4");
    ShownForCurrencyBalances balances;
    EXPECT_EQ(balances.Get(TreasureChestType::Gold, CurrencyType::GoldKey), 0);
    EXPECT_FALSE(balances.ChestTypeHasCurrencies(TreasureChestType::Gold));
    balances.Set(TreasureChestType::Gold, CurrencyType::GoldKey, 7);
    balances.Set(TreasureChestType::Silver, CurrencyType::SilverKey, 3);
    EXPECT_TRUE(balances.ChestTypeHasCurrencies(TreasureChestType::Gold));
    const StorageDictionary stored = balances.Serialize();
    EXPECT_EQ(stored.Get<std::int64_t>("2_4", 0), 7);

    stored.Set("0_4", std::int64_t{9});  // the free chest is not one of the paid ones
    const ShownForCurrencyBalances loaded(stored);
    EXPECT_EQ(loaded.Get(TreasureChestType::Gold, CurrencyType::GoldKey), 7);
    EXPECT_EQ(loaded.Get(TreasureChestType::Silver, CurrencyType::SilverKey), 3);
    EXPECT_FALSE(loaded.ChestTypeHasCurrencies(TreasureChestType::Wooden));
    // Silver prints before Gold although Gold was set first, so the text does not follow the order
    // of the calls.
    EXPECT_EQ(loaded.ToString(), "Silver\nSilverKey: 3\n\nGold\nGoldKey: 7\n\n");
}

}  // namespace
}  // namespace Korv
