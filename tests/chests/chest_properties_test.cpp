// Chest balancing (kinds, conversion tables, odds), the chest offer's lists
// and the stored form of one opening.
#include <gtest/gtest.h>

#include "chests/TreasureChest.h"
#include "chests/TreasureChestRewards.h"
#include "ChestFixture.h"
#include "support/economy/EconomyTestSupport.h"
#include "analytics/VideoAds3Manager.h"
#include "core/Log.h"
#include "support/utilities/RecordingRandom.h"
#include "island/BuildingProperties.h"
#include "chests/TreasureChestManagerProperties.h"

using namespace Korv;
using namespace Korv::Testing;

namespace {

// Turns chest data text into typed properties, and drives one opening's record through doubling,
// storing and reading back. The property cases write their entries first, with Set or Chest, and
// only then read them through ChestProperties, Of or a TreasureChest, so a value set after the
// read is not what they check. The record cases build TreasureChestRewards directly and use the
// building list just to have real entries to carry. Missing or unreadable input is expected to
// give a fallback value, not to stop the read.
class ChestPropertiesTest : public ChestTest {};

TEST_F(ChestPropertiesTest, ConversionTablesKeepPositiveKeyValuesAndReplaceTheRest) {
    struct Case {
        const char* goldKeyEntry;
        const char* expected;
    } cases[] = {{"GoldKey,0", "0.32"}, {"GoldKey,-1", "0.32"}, {"GoldKey,0.5", "0.5"}, {nullptr, "0.32"}};
    for (const Case& c : cases) {
        // Writes the whole table anew for each row: the first gives [Cash,2,GoldKey,0] and the
        // last, with no entry, [Cash,2]. Cash keeps the table filled, so the last row tests a
        // missing key and not an empty list.
        Set("treasureChests.silverKeyValues",
            std::string("[Cash,2") + (c.goldKeyEntry ? std::string(",") + c.goldKeyEntry : "") + "]");
        // Fetched inside the loop, after Set, so that each row reads the table it has just
        // written.
        const auto& p = ChestProperties();
        SCOPED_TRACE(c.goldKeyEntry ? c.goldKeyEntry : "absent");
        EXPECT_EQ(p.GetSilverKeyValue("GoldKey"), Decimal::Parse(c.expected));
        EXPECT_EQ(p.GetSilverKeyValue("SilverKey"), Decimal(1));
        EXPECT_EQ(p.GetGoldKeyValue("SilverKey"), Decimal(2)) << "a positive value from the data stays";
        EXPECT_EQ(p.GetGoldKeyValue("GoldKey"), Decimal(1));
        EXPECT_EQ(p.GetSilverKeyValue("Crane"), Decimal::Zero) << "other missing entries read as 0";
        EXPECT_DOUBLE_EQ(p.WoodenChestRefreshTimerHours(), 8.0);
        EXPECT_TRUE(p.PresentsEnabled());
    }
}

TEST_F(ChestPropertiesTest, AChestReadsItsEntriesAndFallsBackWhereTheyAreMissing) {
    // The odd spacing around 0.2 and the sign behind the 1 are deliberate input for the number
    // parsing checked below.
    Chest("Gold", {"cost = GoldKey,10", "value = GoldKey,20", "contains = [Gold,Cash]", "fallbackCurrencies = []",
                   "containsChance = [Crane, 0.2 ,LevelUp,1-]", "guaranteedBuildings = [BuildingGold,1]",
                   "visibleOdds = [Gold,1,Landmark,0.999]", "minGoldBuildings = 1"});
    Chest("Bronze", {"cost = SilverKey,1"});
    // The capture has to start before the first read below: the warning about Bronze is logged
    // while the properties are read, not when Chest writes them.
    LogCapture log;
    const TreasureChestProperties& gold = Of(TreasureChestType::Gold);
    EXPECT_EQ(gold.GetCost(true), gold.GetCost(false)) << "no costAlternative: the cost stands in";
    EXPECT_EQ(gold.GetCost(false), Currency::GoldKeyCurrency(10));
    EXPECT_EQ(gold.IAPGameProductName(), "unknown");
    EXPECT_FLOAT_EQ(gold.ContainsChance("Crane"), 0.2f);
    EXPECT_FLOAT_EQ(gold.ContainsChance("LevelUp"), -1.0f) << "a trailing sign";
    EXPECT_FLOAT_EQ(gold.ContainsChance("Landmark"), 0.0f);
    EXPECT_EQ(gold.ContainsGuaranteed("BuildingGold"), 1);
    EXPECT_EQ(gold.ContainsGuaranteed("BuildingCash"), 0);
    // Counts the contains list alone: Gold and Cash make 2, and the entries of containsChance add
    // nothing.
    EXPECT_EQ(gold.ContainsCurrenciesCount(), 2);
    {
        RecordingRandom random;
        EXPECT_EQ(gold.GetRandomFallbackCurrency(), nullptr);
        EXPECT_TRUE(random.Draws().empty()) << "an empty list draws nothing";
    }
    ASSERT_EQ(gold.VisibleOdds().size(), 2u);
    EXPECT_TRUE(gold.VisibleOdds()[0].IsGuaranteed()) << "odds of exactly 1";
    EXPECT_FALSE(gold.VisibleOdds()[1].IsGuaranteed()) << "0.999 is a chance";

    bool warned = false;
    // The kind is checked only when a Bronze entry turns up, so the warning tested after the loop
    // is what shows that the unknown name was really met. It falls back to Wooden and the chest
    // stays in the list.
    for (const auto& p : ChestProperties().TreasureChestProperties()) {
        if (p->BaseKey() == "Bronze") {
            EXPECT_EQ(p->TreasureChestType(), TreasureChestType::Wooden);
        }
    }
    warned = log.Contains(LogLevel::Warning, "Cannot parse 'Bronze.Bronze' to TreasureChestType");
    EXPECT_TRUE(warned);
}

TEST_F(ChestPropertiesTest, TheOddsListsFollowDiamondKeysAndThePresentsEvent) {
    // Present has odds of 1 and DiamondKey 0.5, so without the filter the first would appear among
    // the guaranteed rewards and the second among the rare ones.
    Chest("Silver", {"cost = SilverKey,20", "visibleOdds = [Gold,1.0,Landmark,0.05,DiamondKey,0.5,Present,1]"});
    TreasureChest chest(State(), Properties().Fixed<Slots::TreasureChestManagerProperties>()->TreasureChestProperties()[0], nullptr,
                        nullptr, nullptr, ChestProperties());
    // Keys are compared as vectors, so the order of the odds counts as well as their presence.
    auto keys = [](const std::vector<TreasureChestOdds>& odds) {
        std::vector<std::string> k;
        for (const auto& o : odds) k.push_back(o.Key());
        return k;
    };
    EXPECT_EQ(keys(chest.GetAllRewards()), (std::vector<std::string>{"Gold", "Landmark"}));
    EXPECT_EQ(keys(chest.GetGuaranteedRewards()), (std::vector<std::string>{"Gold"}));
    EXPECT_EQ(keys(chest.GetRareRewards()), (std::vector<std::string>{"Landmark"}));
    EXPECT_TRUE(chest.ContainsRareRewards());
    EXPECT_EQ(chest.ShopProductBundle() != nullptr, true) << "a paid kind builds its bundle";
    EXPECT_EQ(chest.GetContentsLocalization(true, false, false)->Translate(),
              chest.GetCurrencyLocalization("Gold")->Translate())
        << "only the guaranteed line";
}

TEST_F(ChestPropertiesTest, TheWoodenChestHasNoShopBundle) {
    // A cost of 0 is still a complete cost entry, so the null bundle does not come from a missing
    // price.
    Chest("Wooden", {"cost = SilverKey,0"});
    TreasureChest chest(State(), Properties().Fixed<Slots::TreasureChestManagerProperties>()->TreasureChestProperties()[0], nullptr,
                        nullptr, nullptr, ChestProperties());
    EXPECT_EQ(chest.ShopProductBundle(), nullptr);
}

TEST_F(ChestPropertiesTest, ARecordWithoutAKindReadsAsNoKind) {
    StorageDictionary stored;
    stored.Set(TreasureChestRewards::IsVIPKey, true);
    TreasureChestRewards rewards(stored, Properties(), &telemetry);
    // Compared as a number because -1 stands for no kind at all. The VIP flag beside it must still
    // be read, and the reward is empty but usable.
    EXPECT_EQ(static_cast<int>(rewards.TreasureChestType()), -1);
    EXPECT_TRUE(rewards.IsVIP());
    EXPECT_TRUE(rewards.Reward().IsEmpty());
}

TEST_F(ChestPropertiesTest, DoublingDoublesTheCurrenciesOnceAndNotTheBuildings) {
    TreasureChestRewards rewards(TreasureChestType::Wooden, false, &telemetry);
    rewards.Reward().Currencies->SetValue("Cash", 3);
    rewards.Reward().Currencies->SetValue("LevelUp", 1);
    rewards.Reward().Buildings = {Properties().Fixed<Slots::AllBuildingProperties>()[0], Properties().Fixed<Slots::AllBuildingProperties>()[1]};
    std::vector<bool> events;
    auto sub = rewards.VideoWatchedForDoubleRewardEvent.Subscribe([&](bool s) { events.push_back(s); });
    // The first call turns Cash 3 into 6 and LevelUp 1 into 2. The second changes no amount, or
    // Cash would be 12, yet it still reports true to subscribers.
    rewards.MultiplyRewardsWithoutVideo();
    rewards.MultiplyRewardsWithoutVideo();
    VideoAds3Manager video;
    // With a video ready, the false event and the empty list of shown sources can only come from
    // the record being doubled already.
    video.SetVideoReady(true);
    rewards.MultiplyRewardsWithVideo(video, nullptr);
    EXPECT_EQ(Amount(rewards, "Cash"), 6);
    EXPECT_EQ(Amount(rewards, "LevelUp"), 2);
    EXPECT_EQ(rewards.Reward().Buildings.size(), 2u);
    EXPECT_TRUE(rewards.IsDoubled());
    EXPECT_EQ(events, (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(video.ShownSources().empty()) << "a doubled record plays no video";
}

TEST_F(ChestPropertiesTest, ARecordRoundTripsThroughItsStoredForm) {
    TreasureChestRewards rewards(TreasureChestType::Gold, true, &telemetry);
    rewards.Reward().Currencies->SetValue("Gold", 7);
    rewards.Reward().Buildings = {Properties().Fixed<Slots::AllBuildingProperties>()[2]};
    // Doubled before it is stored, so 7 becomes 14 in the record itself. Reading it back must not
    // apply the flag again, which would give 28.
    rewards.DoubleRewards();
    const StorageDictionary stored = rewards.Serialize();
    TreasureChestRewards back(stored, Properties(), &telemetry);
    EXPECT_EQ(back.TreasureChestType(), TreasureChestType::Gold);
    EXPECT_TRUE(back.IsVIP());
    EXPECT_TRUE(back.IsDoubled());
    EXPECT_EQ(Amount(back, "Gold"), 14);
    EXPECT_EQ(BuildingKeys(back), BuildingKeys(rewards));
    // Holds the stored names and their order fixed. A renamed key would not be found in a record
    // saved under the old name.
    std::vector<std::string> keys;
    for (const auto& entry : *stored.InternalDictionary()) keys.push_back(entry.first);
    EXPECT_EQ(keys, (std::vector<std::string>{"TreasureChestType", "IsDoubled", "IsVIP", "Reward"}));
}

TEST_F(ChestPropertiesTest, AWrongTypedKindCostsOnlyItself) {
    StorageDictionary stored = TreasureChestRewards(TreasureChestType::Silver, false, &telemetry).Serialize();
    // Starts from a complete record and spoils one field with text. The VIP flag was stored as
    // false and is set to true here, so reading true shows that the bad kind did not stop the
    // other fields.
    stored.Set(TreasureChestRewards::TreasureChestTypeKey, std::string("silver"));
    stored.Set(TreasureChestRewards::IsVIPKey, true);
    TreasureChestRewards back(stored, Properties(), &telemetry);
    EXPECT_EQ(static_cast<int>(back.TreasureChestType()), -1);
    EXPECT_TRUE(back.IsVIP());
}

}  // namespace
