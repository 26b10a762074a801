/*
 * Turns the running session's economy, statistics, island and device values into one flat list of
 * name and text pairs for a web form. It changes nothing in the objects it reads: each call takes
 * the values as they stand at that moment and copies them into strings, so the result stays valid
 * after the sources change. Currency amounts go through one helper that copes with a missing
 * currency set, and plain counters are converted directly. The list has the same names in the same
 * order on each call, whatever the values are.
 */
#include "game/ServerSyncFigures.h"

#include <string>

#include "core/performance/PerformanceMonitor.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "game/Device.h"
#include "island/IslandsManager.h"

namespace Korv {

namespace {

// Writes one currency of a set as decimal text. A null set counts as zero, so its field is still
// sent: 250 Cash becomes "250", and no set at all becomes "0". The currency name is the key for
// the lookup and is separate from the form's field name, as with "Token" for the field "tokens".
std::string Amount(const CurrenciesPtr& currencies, const char* currency) {
    return std::to_string(currencies ? currencies->GetValue(currency) : 0);
}

}  // namespace

// The arguments are needed only during the call, as no reference to them is kept in the returned
// fields. Several fields may read the same set under different currency names: the total spent
// set, for instance, supplies both goldKeysSpent and silverKeysSpent. A new currency in such a set
// is therefore not sent until it gets a row of its own.
Http::FormFields ExtendedSyncFigures(const GameState& state, const GameStats& stats,
                                     const IslandsManager& islands, const Device& device) {
    // May be null; the weather field at the end of the list tests the pointer before asking it,
    // and then reports "False" just as for an inactive feature.
    const PerformanceListener* weather = islands.WeatherSystemPerformanceListener();
    // The rows form an ordered list, so moving one changes the order in which the fields are sent.
    // Values are all text: numbers in decimal, and the one yes or no value as "True" or "False"
    // with a capital, unlike the 1 or 0 that std::to_string would give for a bool.
    return {
        {"xp", Amount(state.Balance(), "XP")},
        {"level", std::to_string(state.Level())},
        {"cash", Amount(state.Balance(), "Cash")},
        {"gold", Amount(state.Balance(), "Gold")},
        {"tokens", Amount(state.Balance(), "Token")},
        {"cashspent", Amount(state.CurrenciesSpent(), "Cash")},
        {"goldspent", Amount(state.CurrenciesSpent(), "Gold")},
        {"minutesplayed", std::to_string(state.TotalMinutesPlayed().Value())},
        {"sessions", std::to_string(stats.NumberOfTimesPlayed().Value())},
        {"gold_CashBuildings", Amount(stats.CurrenciesSpentCashBuildings(), "Gold")},
        {"gold_CashExchange", Amount(stats.CurrenciesSpentMoreCashGoldPopup(), "Gold")},
        {"gold_CraneHire", Amount(stats.CurrenciesSpentCraneHire(), "Gold")},
        {"gold_Expansions", Amount(stats.CurrenciesSpentExpansions(), "Gold")},
        {"gold_GoldBuildings", Amount(stats.CurrenciesSpentGoldBuildings(), "Gold")},
        {"gold_Speedups", Amount(stats.CurrenciesSpentSpeedups(), "Gold")},
        {"gold_SpeedupsUpgrade", Amount(stats.CurrenciesSpentUpgradeSpeedups(), "Gold")},
        {"gold_SpeedupsBuild", Amount(stats.CurrenciesSpentBuildSpeedups(), "Gold")},
        {"gold_SpeedupsAirship", Amount(stats.CurrenciesSpentAirshipSpeedups(), "Gold")},
        {"gold_SpeedupsDemolish", Amount(stats.CurrenciesSpentDemolishSpeedups(), "Gold")},
        {"gold_ImmediateBuild", Amount(stats.CurrenciesSpentInstantBuild(), "Gold")},
        {"gold_ImmediateUpgrades", Amount(stats.CurrenciesSpentInstantUpgrades(), "Gold")},
        {"expansions_BoughtWithGold", std::to_string(stats.NumberOfExpansionsPurchasedWithGold())},
        {"expansions_BoughtWithCash", std::to_string(stats.NumberOfExpansionsPurchasedWithCash())},
        {"goldKeysSpent", Amount(stats.TotalCurrenciesSpent().Value(), "GoldKey")},
        {"goldKeysReceived", Amount(stats.TotalCurrenciesEarned().Value(), "GoldKey")},
        {"goldKeysReceived_Upgrades", Amount(stats.CurrenciesEarnedUpgrades(), "GoldKey")},
        {"silverKeysSpent", Amount(stats.TotalCurrenciesSpent().Value(), "SilverKey")},
        {"silverKeysReceived", Amount(stats.TotalCurrenciesEarned().Value(), "SilverKey")},
        {"silverKeysReceived_Upgrades", Amount(stats.CurrenciesEarnedUpgrades(), "SilverKey")},
        {"cashSpentCurrencyConversion", Amount(stats.CurrenciesSpentCurrencyConversions(), "Cash")},
        {"silverKeysSpentCurrencyConversion", Amount(stats.CurrenciesSpentCurrencyConversions(), "SilverKey")},
        {"goldKeysSpentCurrencyConversion", Amount(stats.CurrenciesSpentCurrencyConversions(), "GoldKey")},
        {"silverKeysEarnedCurrencyConversion", Amount(stats.CurrenciesEarnedCurrencyConversions(), "SilverKey")},
        {"goldKeysEarnedCurrencyConversion", Amount(stats.CurrenciesEarnedCurrencyConversions(), "GoldKey")},
        {"goldEarnedCurrencyConversion", Amount(stats.CurrenciesEarnedCurrencyConversions(), "Gold")},
        {"keyDealsPurchased_NoLandmarks", std::to_string(stats.NumberOfKeyDealsWithoutLandmarksPurchased().Value())},
        {"videos_watched", std::to_string(stats.NumberOfVideosWatched())},
        {"wooden_chests_opened", std::to_string(stats.NumberOfWoodenChestsOpened().Value())},
        {"silver_chests_opened", std::to_string(stats.NumberOfSilverChestsOpened().Value())},
        {"gold_chests_opened", std::to_string(stats.NumberOfGoldChestsOpened().Value())},
        {"platinum_chests_opened", std::to_string(stats.NumberOfPlatinumChestsOpened().Value())},
        {"silver_keys_spent_on_silver_chests", Amount(stats.CurrenciesSpentSilverChests(), "SilverKey")},
        {"gold_keys_spent_on_gold_chests", Amount(stats.CurrenciesSpentGoldChests(), "GoldKey")},
        {"gold_keys_spent_on_platinum_chests", Amount(stats.CurrenciesSpentPlatinumChests(), "GoldKey")},
        {"tokens_spent_on_wheel_of_fortune", Amount(stats.CurrenciesSpentWheelOfFortune(), "Token")},
        {"gold_spent_on_wheel_of_fortune", Amount(stats.CurrenciesSpentWheelOfFortune(), "Gold")},
        {"gold_earned_from_wheel_of_fortune", Amount(stats.CurrenciesEarnedWheelOfFortune(), "Gold")},
        {"goldkeys_earned_from_wheel_of_fortune", Amount(stats.CurrenciesEarnedWheelOfFortune(), "GoldKey")},
        {"currencies_earned_friend_island_visiting", Amount(stats.CurrenciesEarnedFriendIslandVisiting(), "SilverKey")},
        {"islands_unlocked", std::to_string(islands.IslandsUnlocked())},
        {"number_of_low_memory_warnings", std::to_string(device.NumberOfLowMemoryWarnings())},
        {"weather_enabled", weather && weather->IsFeatureActive() ? "True" : "False"},
    };
}

}  // namespace Korv
