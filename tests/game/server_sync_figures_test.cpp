// The play figures of the in-game web sync: every field in the server's
// order, each read from its own total and currency, so a swapped source or
// currency shows as a wrong number.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DevicePreferences.h"
#include "core/storage/StorageDictionary.h"
#include "core/performance/PerformanceMonitor.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "game/Game.h"
#include "game/Model.h"
#include "game/ServerSyncFigures.h"
#include "island/IslandSetupLoader.h"
#include "support/localization/LocalizationFixture.h"

namespace Korv {
namespace {

// The position in this list is part of each test amount: XP adds 1, Cash 2, Gold 3, Token 4,
// GoldKey 5 and SilverKey 6. With fewer than 100 currencies, amounts of two entries cannot
// coincide.
const std::vector<std::string> Currencies = {"XP", "Cash", "Gold", "Token", "GoldKey", "SilverKey"};

// A stored currencies entry whose every amount names its entry and currency:
// entry n, currency c holds n * 100 + c + 1.
StorageDictionary Amounts(int entry) {
    StorageDictionary amounts;
    // Entry 10 becomes XP 1001, Cash 1002, Gold 1003 and so on up to SilverKey 1006. The cast
    // stores the amounts as 64-bit integers.
    for (std::size_t c = 0; c < Currencies.size(); ++c)
        amounts.Set(Currencies[c], static_cast<std::int64_t>(entry * 100 + static_cast<int>(c) + 1));
    return amounts;
}

// Computes the text a figure must show when it reads the given currency of the given entry, with
// the formula of Amounts: Expected(2, "Gold") is 2 * 100 + 2 + 1, so "203".
std::string Expected(int entry, const std::string& currency) {
    for (std::size_t c = 0; c < Currencies.size(); ++c)
        if (Currencies[c] == currency) return std::to_string(entry * 100 + static_cast<int>(c) + 1);
    // An unlisted currency gives a text that no number prints as, so a misspelt name in the
    // expected list fails the comparison instead of passing by chance.
    return "?";
}

// Gives each test its own in-memory device preferences and the shipped texts, and takes the
// preferences down again afterwards.
class ServerSyncFiguresTest : public ::testing::Test {
protected:
    ServerSyncFiguresTest() {
        // Runs before a model exists, so that the model and the game started from it see
        // preferences held in memory.
        DevicePreferences::SetShared(DevicePreferences::InMemory());
        Testing::UseShippedLocalization();
    }
    // The shared preferences outlive a single test; clearing them keeps this test's values out of
    // tests that run later in the same process.
    ~ServerSyncFiguresTest() override { DevicePreferences::SetShared(nullptr); }
};

// Works in three steps: fill a save with numbers that identify their source, start a real game
// from it, then compare the figures with a list built from the same numbers. A wrong total changes
// the hundreds, a wrong currency the last digit.
TEST_F(ServerSyncFiguresTest, EveryFigureInOrderFromItsOwnTotalAndCurrency) {
    // The currency totals, numbered so that each figure's source is known.
    const std::vector<std::string> statsTotals = {
        GameStats::CurrenciesSpentCashBuildingsKey,        GameStats::CurrenciesSpentMoreCashGoldPopupKey,
        GameStats::CurrenciesSpentCraneHireKey,            GameStats::CurrenciesSpentExpansionsKey,
        GameStats::CurrenciesSpentGoldBuildingsKey,        GameStats::CurrenciesSpentSpeedupsKey,
        GameStats::CurrenciesSpentUpgradeSpeedupsKey,      GameStats::CurrenciesSpentBuildSpeedupsKey,
        GameStats::CurrenciesSpentAirshipSpeedupsKey,      GameStats::CurrenciesSpentDemolishSpeedupsKey,
        GameStats::CurrenciesSpentInstantBuildKey,         GameStats::CurrenciesSpentInstantUpgradesKey,
        GameStats::TotalCurrenciesSpentKey,                GameStats::TotalCurrenciesEarnedKey,
        GameStats::CurrenciesEarnedUpgradesKey,            GameStats::CurrenciesSpentCurrencyConversionsKey,
        GameStats::CurrenciesEarnedCurrencyConversionsKey, GameStats::CurrenciesSpentSilverChestsKey,
        GameStats::CurrenciesSpentGoldChestsKey,           GameStats::CurrenciesSpentPlatinumChestsKey,
        GameStats::CurrenciesSpentWheelOfFortuneKey,       GameStats::CurrenciesEarnedWheelOfFortuneKey,
        GameStats::CurrenciesEarnedFriendIslandVisitingKey,
    };
    // Turns a totals key into its entry number, its index plus 10, which leaves 1 and 2 free for
    // the two currency entries of the game state. TotalCurrenciesSpentKey has index 12, so entry
    // 22, and its GoldKey amount is 2205.
    auto entry = [&](const std::string& key) {
        for (std::size_t i = 0; i < statsTotals.size(); ++i)
            if (statsTotals[i] == key) return static_cast<int>(i) + 10;
        // A key absent from statsTotals gets -1, whose amounts are negative, Gold being -97 for
        // instance, so it matches no seeded amount.
        return -1;
    };
    StorageDictionary root;
    // Only root goes to the model, so the values set on stats below count only because this
    // dictionary writes through to root.
    StorageDictionary stats = root.GetStorageDict("GameStats");
    for (const std::string& key : statsTotals) stats.Set(key, Amounts(entry(key)));
    // Plain counters with a different number each, so two swapped counters show. They stay below
    // the currency amounts, which start at 101.
    const std::vector<std::pair<const char*, int>> counts = {
        {GameStats::NumberOfExpansionsPurchasedWithGoldKey, 71}, {GameStats::NumberOfExpansionsPurchasedWithCashKey, 72},
        {GameStats::NumberOfKeyDealsWithoutLandmarksPurchasedKey, 73}, {GameStats::NumberOfVideosWatchedKey, 74},
        {GameStats::NumberOfWoodenChestsOpenedKey, 75}, {GameStats::NumberOfSilverChestsOpenedKey, 76},
        {GameStats::NumberOfGoldChestsOpenedKey, 77}, {GameStats::NumberOfPlatinumChestsOpenedKey, 78},
        {GameStats::NumberOfTimesPlayedKey, 79},
    };
    for (const auto& [key, value] : counts) stats.Set(key, value);
    StorageDictionary state = root.GetStorageDict("GameState");
    // Gold is 103 in the balance and 203 in the spent currencies, so a goldspent figure taken from
    // the balance is noticed.
    state.Set(GameState::BalanceKey, Amounts(1));
    state.Set(GameState::CurrenciesSpentKey, Amounts(2));
    state.Set(GameState::TotalMinutesPlayedKey, std::int64_t{4321});

    // The filled root is the first of the four roots; the other three are empty, and no island
    // setups are passed.
    Model model(Model::Roots{root, {}, {}, {}}, std::vector<IslandSetupPtr>{});
    model.Device().SetNumberOfLowMemoryWarnings(3);
    // Starting the game counts a session, so values that depend on the start are read from the
    // game after this call, not computed from the save.
    Game& game = model.StartGame();
    // The starting gift may have been paid into the balance at the start.
    auto balance = [&](const char* currency) {
        // Reading the live balance keeps the expectation right whether or not a gift was added.
        return std::to_string(game.GameState().Balance()->GetValue(currency));
    };
    const std::string sessions = std::to_string(game.GameStats().NumberOfTimesPlayed().Value());
    const std::string level = std::to_string(game.GameState().Level());
    const std::string islands = std::to_string(game.IslandsManager().IslandsUnlocked());
    const PerformanceListener* weather = game.IslandsManager().WeatherSystemPerformanceListener();
    // The listener may be null; a missing listener and an inactive feature both count as False.
    const std::string weatherOn = weather && weather->IsFeatureActive() ? "True" : "False";

    // Shorthand for the amount seeded for one total and one currency:
    // s(K::CurrenciesSpentCraneHireKey, "Gold") is entry 12, so "1203".
    auto s = [&](const char* key, const char* currency) { return Expected(entry(key), currency); };
    using K = GameStats;
    // The order of this list is checked as well as its contents, so a new or moved figure in
    // ExtendedSyncFigures needs the same change here. One total can feed several figures, as
    // TotalCurrenciesSpentKey does with 2205 for gold keys and 2206 for silver keys.
    const Http::FormFields expected = {
        {"xp", balance("XP")},
        {"level", level},
        {"cash", balance("Cash")},
        {"gold", balance("Gold")},
        {"tokens", balance("Token")},
        {"cashspent", Expected(2, "Cash")},
        {"goldspent", Expected(2, "Gold")},
        {"minutesplayed", "4321"},
        {"sessions", sessions},
        {"gold_CashBuildings", s(K::CurrenciesSpentCashBuildingsKey, "Gold")},
        {"gold_CashExchange", s(K::CurrenciesSpentMoreCashGoldPopupKey, "Gold")},
        {"gold_CraneHire", s(K::CurrenciesSpentCraneHireKey, "Gold")},
        {"gold_Expansions", s(K::CurrenciesSpentExpansionsKey, "Gold")},
        {"gold_GoldBuildings", s(K::CurrenciesSpentGoldBuildingsKey, "Gold")},
        {"gold_Speedups", s(K::CurrenciesSpentSpeedupsKey, "Gold")},
        {"gold_SpeedupsUpgrade", s(K::CurrenciesSpentUpgradeSpeedupsKey, "Gold")},
        {"gold_SpeedupsBuild", s(K::CurrenciesSpentBuildSpeedupsKey, "Gold")},
        {"gold_SpeedupsAirship", s(K::CurrenciesSpentAirshipSpeedupsKey, "Gold")},
        {"gold_SpeedupsDemolish", s(K::CurrenciesSpentDemolishSpeedupsKey, "Gold")},
        {"gold_ImmediateBuild", s(K::CurrenciesSpentInstantBuildKey, "Gold")},
        {"gold_ImmediateUpgrades", s(K::CurrenciesSpentInstantUpgradesKey, "Gold")},
        {"expansions_BoughtWithGold", "71"},
        {"expansions_BoughtWithCash", "72"},
        {"goldKeysSpent", s(K::TotalCurrenciesSpentKey, "GoldKey")},
        {"goldKeysReceived", s(K::TotalCurrenciesEarnedKey, "GoldKey")},
        {"goldKeysReceived_Upgrades", s(K::CurrenciesEarnedUpgradesKey, "GoldKey")},
        {"silverKeysSpent", s(K::TotalCurrenciesSpentKey, "SilverKey")},
        {"silverKeysReceived", s(K::TotalCurrenciesEarnedKey, "SilverKey")},
        {"silverKeysReceived_Upgrades", s(K::CurrenciesEarnedUpgradesKey, "SilverKey")},
        {"cashSpentCurrencyConversion", s(K::CurrenciesSpentCurrencyConversionsKey, "Cash")},
        {"silverKeysSpentCurrencyConversion", s(K::CurrenciesSpentCurrencyConversionsKey, "SilverKey")},
        {"goldKeysSpentCurrencyConversion", s(K::CurrenciesSpentCurrencyConversionsKey, "GoldKey")},
        {"silverKeysEarnedCurrencyConversion", s(K::CurrenciesEarnedCurrencyConversionsKey, "SilverKey")},
        {"goldKeysEarnedCurrencyConversion", s(K::CurrenciesEarnedCurrencyConversionsKey, "GoldKey")},
        {"goldEarnedCurrencyConversion", s(K::CurrenciesEarnedCurrencyConversionsKey, "Gold")},
        {"keyDealsPurchased_NoLandmarks", "73"},
        {"videos_watched", "74"},
        {"wooden_chests_opened", "75"},
        {"silver_chests_opened", "76"},
        {"gold_chests_opened", "77"},
        {"platinum_chests_opened", "78"},
        {"silver_keys_spent_on_silver_chests", s(K::CurrenciesSpentSilverChestsKey, "SilverKey")},
        {"gold_keys_spent_on_gold_chests", s(K::CurrenciesSpentGoldChestsKey, "GoldKey")},
        {"gold_keys_spent_on_platinum_chests", s(K::CurrenciesSpentPlatinumChestsKey, "GoldKey")},
        {"tokens_spent_on_wheel_of_fortune", s(K::CurrenciesSpentWheelOfFortuneKey, "Token")},
        {"gold_spent_on_wheel_of_fortune", s(K::CurrenciesSpentWheelOfFortuneKey, "Gold")},
        {"gold_earned_from_wheel_of_fortune", s(K::CurrenciesEarnedWheelOfFortuneKey, "Gold")},
        {"goldkeys_earned_from_wheel_of_fortune", s(K::CurrenciesEarnedWheelOfFortuneKey, "GoldKey")},
        {"currencies_earned_friend_island_visiting", s(K::CurrenciesEarnedFriendIslandVisitingKey, "SilverKey")},
        {"islands_unlocked", islands},
        {"number_of_low_memory_warnings", "3"},
        {"weather_enabled", weatherOn},
    };
    // The expected balances are read back from the game, so they would agree even if the save had
    // been ignored. This check ties one of them to the save: Token of entry 1 is 104.
    ASSERT_EQ(balance("Token"), Expected(1, "Token"));
    const Http::FormFields figures =
        ExtendedSyncFigures(game.GameState(), game.GameStats(), game.IslandsManager(), model.Device());
    // Has to stop the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(figures.size(), expected.size());
    for (std::size_t i = 0; i < figures.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        // Compares field name and value together; the trace adds the expected name to a failure.
        EXPECT_EQ(figures[i], expected[i]);
    }
    // The session counted at the start is the stored count and this one.
    EXPECT_EQ(sessions, "80");
}

}  // namespace
}  // namespace Korv
