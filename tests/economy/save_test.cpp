/*
 * Pins down the saved form of the game state and the game statistics: which keys are written, in
 * which order and with which values. Each test plays a few actions, serializes the model, loads
 * the result into a new session and saves again. The two saves are compared as encoded text, so a
 * renamed, moved or retyped key shows up as well as a changed value. The key names belong to
 * existing saves, and changing one here means old saves no longer supply that value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/services/StorageController.h"
#include "support/economy/EconomyTestSupport.h"

using namespace Korv;
using Korv::Testing::EconomyTest;

namespace {

// Lists the keys in the dictionary's own iteration order, without sorting, because the order is
// part of what is tested.
std::vector<std::string> KeysOf(const StorageDictionary& s) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : *s.InternalDictionary()) keys.push_back(key);
    return keys;
}

// The encoded text stands in for equality of two dictionaries, covering keys, values and order at
// once.
std::string Encoded(const StorageDictionary& s) { return StorageController::StorageToString(s); }

// A fresh dictionary written by the model, so the key order is the model's own.
StorageDictionary Fresh(const StorageDictionary& written) {
    // Going through text cuts the link to the live model, so later changes in the session can't
    // alter the copy.
    std::string text = Encoded(written);
    StorageDictionary copy;
    // A non-fatal check, because the fatal kind can't be used in a function that returns a value.
    EXPECT_TRUE(StorageController::StringToStorage(text, copy));
    return copy;
}

}  // namespace

TEST_F(EconomyTest, GameStateSavesItsKeysInOrderAndReadsThemBack) {
    // 120 XP is enough for level 2. The reward for that level isn't paid here and waits as a
    // separate entry in the save.
    State().EarnCurrencies(Currency::XPCurrency(120), CurrenciesEarnedReason::Quest, {});
    State().EarnCurrencies(Currency::CashCurrency(900), CurrenciesEarnedReason::Quest, {});
    // Leaves 900 - 400 = 500 cash. Asserted, since the golden values below rest on this payment
    // going through.
    ASSERT_TRUE(State().SpendCurrencies(Currency::CashCurrency(400), CurrenciesSpentReason::Expansion));
    State().AddGlobalPopulation(12);
    State().AddGlobalHappiness(3);

    StorageDictionary first = Fresh(State().Serialize());
    EXPECT_EQ(KeysOf(first),
              (std::vector<std::string>{"DiamondKeysEnabled", "Level", "Balance", "CurrenciesEarned", "CurrenciesSpent",
                                        "LevelUpReward", "TotalMinutesPlayed", "TotalFiveMinuteSessions",
                                        "GlobalHappiness", "GlobalPopulation", "GlobalHousing", "GlobalEmployees",
                                        "GlobalJobs", "PopulationAbsDelta", "EmployeesAbsDelta",
                                        "shownUpdatePopupVersion", "shownUpdatePopupTimestamp"}));
    // The golden values of this session.
    EXPECT_EQ(first.Get<bool>("DiamondKeysEnabled", false), true);
    EXPECT_EQ(first.Get<std::int32_t>("Level", 0), 2);
    EXPECT_EQ(Currencies(first.GetStorageDict("Balance")).ToString(), "{[Cash, 500],[XP, 120]}");
    // Earned currencies are listed as they came in, XP before cash, while the balance above lists
    // cash first.
    EXPECT_EQ(Currencies(first.GetStorageDict("CurrenciesEarned")).ToString(), "{[XP, 120],[Cash, 900]}");
    EXPECT_EQ(Currencies(first.GetStorageDict("CurrenciesSpent")).ToString(), "{[Cash, 400]}");
    // Still pending: with these 125 included, the balance would read 625 instead of 500.
    EXPECT_EQ(Currencies(first.GetStorageDict("LevelUpReward")).ToString(), "{[Cash, 125],[Gold, 2]}");
    EXPECT_EQ(first.Get<std::int32_t>("GlobalPopulation", 0), 12);
    EXPECT_EQ(first.Get<std::int32_t>("PopulationAbsDelta", 0), 12);
    // The fallbacks here and below differ from the expected values, so a missing key can't pass as
    // an empty or zero one.
    EXPECT_EQ(first.Get<std::string>("shownUpdatePopupVersion", "x"), "");
    EXPECT_EQ(first.Get<double>("shownUpdatePopupTimestamp", 1.0), 0.0);

    // Load from that dictionary alone and save again: the same bytes.
    EndSession();
    // The old save is dropped, so the new session sees just the two entries set below.
    gameSave = StorageDictionary();
    gameSave.Set("GameState", first);
    gameSave.Set("GameStats", Fresh(Stats().Serialize()));
    StorageDictionary second = Fresh(State().Serialize());
    EXPECT_EQ(Encoded(second), Encoded(first));
}

TEST_F(EconomyTest, GameStatsSavesEveryKeyInTableOrderAndReadsThemBack) {
    Stats().BuildingFinished("house");
    Stats().WalkerBalloonTapped(WalkerType::Boat);
    Stats().IslandVisiting(IslandVisitingSource::Leaderboard);
    Stats().CurrenciesSpent(std::make_shared<Currencies>("Gold", 4), CurrenciesSpentReason::SpeedupUpgrade);
    struct Road {
        bool IsNormalRoad() const { return true; }
    };
    Stats().RoadAdded(Road{});

    StorageDictionary first = Fresh(Stats().Serialize());
    std::vector<std::string> keys = KeysOf(first);
    // Asserted, because the first five keys and the last one are read below. Adding or removing a
    // statistic changes this count.
    ASSERT_EQ(keys.size(), 93u);
    const std::vector<std::string> head{"FirstDateTimePlayed", "LastDatePlayed", "GoldVideosWatched",
                                        "NumberOfVideosOpened", "GoldVideosClicked"};
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 5), head);
    EXPECT_EQ(keys.back(), "OneTimeOfferTreasureChestsPurchased");
    // Spelt as the save has always spelt them.
    EXPECT_NE(std::find(keys.begin(), keys.end(), "NumberOfIapTabsopened"), keys.end());
    EXPECT_NE(std::find(keys.begin(), keys.end(), "NumberOfExpansionsPurchasedWithgold"), keys.end());
    EXPECT_EQ(first.Get<std::int32_t>("NumberOfTimesPlayed", 0), 1);
    EXPECT_EQ(first.Get<std::int32_t>("NumberOfRoadsBuilt", 0), 1);
    // Find gives a null pointer for a missing key, so this checks presence and not the count.
    EXPECT_EQ(first.GetDictionary<std::int32_t>("TotalBuildCountPerBuilding").Find("house") != nullptr, true);
    EXPECT_EQ(*first.GetDictionary<std::int32_t>("WalkerBalloonsTappedCountPerSource").Find("Boat"), 1);
    EXPECT_EQ(*first.GetDictionary<std::int32_t>("IslandVisitingCountPerSource").Find("Leaderboard"), 1);
    EXPECT_EQ(Currencies(first.GetStorageDict("CurrenciesSpentUpgradeSpeedups")).ToString(), "{[Gold, 4]}");

    // A load counts a session, so compare a reload's save with the first one
    // after taking that one step back.
    EndSession();
    gameSave = StorageDictionary();
    // Loading adds one session: the stored 0 becomes 1, which is then set again below before
    // comparing. Setting an existing key must keep its place, or the encoded texts would differ in
    // order.
    first.Set("NumberOfTimesPlayed", 0);
    gameSave.Set("GameStats", first);
    StorageDictionary second = Fresh(Stats().Serialize());
    first.Set("NumberOfTimesPlayed", 1);
    EXPECT_EQ(Encoded(second), Encoded(first));
}
