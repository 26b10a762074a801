/*
 * Maps quest kinds to text keys and to a function that finds the statistic to follow. Each row
 * carries a lambda, so no property is looked up until a caller passes in the game state, the
 * statistics and a building name. The QuestStatistic it returns points at the property instead of
 * holding its value. Int, Long and Of wrap the three property types, and STAT writes the lambda
 * around them.
 */
#include "quests/QuestTypeTable.h"

#include <array>
#include <string>

#include "economy/GameState.h"
#include "economy/GameStats.h"

namespace Korv {

namespace {

using T = QuestType;
using State = GameState;
using Stats = GameStats;

// The initialisers are positional and follow the field order of QuestStatistic. Int fills the
// first slot and Long the second, leaving the others null, so a reader tells the type by which
// pointer is set. Only the address is kept: the property has to outlive the result, and a
// temporary would leave it dangling.
QuestStatistic Int(const TrackedPropertyReadOnly<std::int32_t>& property) { return {&property, nullptr, nullptr, nullptr}; }
QuestStatistic Long(const TrackedPropertyReadOnly<std::int64_t>& property) { return {nullptr, &property, nullptr, nullptr}; }
// The property covers a set of currencies, so the name travels with it to say which one counts. It
// is kept as a bare pointer; the string literals used in the table last for the whole program.
QuestStatistic Of(const TrackedPropertyReadOnly<CurrenciesPtr>& property, const char* currency) {
    return {nullptr, nullptr, &property, currency};
}

// A lambda without captures converts to the plain function pointer in QuestTypeRow. The expression
// may use state, stats and building by these names; the void casts silence unused-parameter
// warnings, as no row uses all three.
#define STAT(expr) [](State & state, Stats & stats, const std::string& building) -> QuestStatistic { \
    (void)state; (void)stats; (void)building; return expr; }

// The array size must change with the number of rows: too small fails to compile, too large adds
// zeroed rows whose statistic function is null. Kinds may share a property and differ by currency:
// SpendGold and SpendGoldKeys both follow TotalCurrenciesSpent, one with "Gold", the other with
// "GoldKey". The seven surface kinds share one description key and differ by parameter key.
const std::array<QuestTypeRow, 46> Rows{{
    {T::BuildGrassBuildings, "quest_build_buildings_on", true, "surfacetype_grass", STAT(Int(stats.TotalNumberOfBuildingsBuiltOnGrass()))},
    {T::BuildBeachBuildings, "quest_build_buildings_on", true, "surfacetype_beach", STAT(Int(stats.TotalNumberOfBuildingsBuiltOnBeach()))},
    {T::BuildWaterBuildings, "quest_build_buildings_on", true, "surfacetype_water", STAT(Int(stats.TotalNumberOfBuildingsBuiltOnWater()))},
    {T::BuildSandBuildings, "quest_build_buildings_on", true, "surfacetype_sand", STAT(Int(stats.TotalNumberOfBuildingsBuiltOnSand()))},
    {T::BuildRockBuildings, "quest_build_buildings_on", true, "surfacetype_rock", STAT(Int(stats.TotalNumberOfBuildingsBuiltOnRock()))},
    {T::BuildMudBuildings, "quest_build_buildings_on", true, "surfacetype_mud", STAT(Int(stats.TotalNumberOfBuildingsBuiltOnMud()))},
    {T::BuildSnowBuildings, "quest_build_buildings_on", true, "surfacetype_snow", STAT(Int(stats.TotalNumberOfBuildingsBuiltOnSnow()))},
    {T::BuildCommercialBuildings, "quest_build_commercial", true, nullptr, STAT(Int(stats.TotalNumberOfCommercialBuildingsBuilt()))},
    {T::BuildResidentialBuildings, "quest_build_residential", true, nullptr, STAT(Int(stats.TotalNumberOfResidentialBuildingsBuilt()))},
    {T::BuildCommunityBuildings, "quest_build_community", true, nullptr, STAT(Int(stats.TotalNumberOfCommunityBuildingsBuilt()))},
    {T::BuildDecorationBuildings, "reward_build_decorations", true, nullptr, STAT(Int(stats.TotalNumberOfDecorationBuildingsBuilt()))},
    {T::BuildRoads, "quest_build_roads", true, nullptr, STAT(Int(stats.NumberOfRoadsBuilt()))},
    {T::BuildingConstruct, "reward_facilities_built", true, nullptr, STAT(Int(stats.TotalNumberOfBuildingsBuilt()))},
    {T::GoldBuildingsBuild, "quest_facilities_rare", false, nullptr, STAT(Int(stats.TotalNumberOfRareBuildingsBuilt()))},
    {T::BuildingUpgrade, "reward_upgrades", true, nullptr, STAT(Int(stats.NumberOfUpgrades()))},
    {T::BuyExpansions, "reward_buy_expansions", true, nullptr, STAT(Int(stats.NumberOfExpansionsPurchased()))},
    {T::Collect, "reward_profit_collected", true, nullptr, STAT(Int(stats.TimesCollected()))},
    {T::LevelTenUpgrades, "reward_upgrades_level10", true, nullptr, STAT(Int(stats.NumberOfLevel10Upgrades()))},
    {T::PlayDaysStreak, "reward_play_days_streak", false, nullptr, STAT(Int(stats.DaysPlayedStreak()))},
    {T::PlaySessions, "reward_play_times", true, nullptr, STAT(Int(stats.NumberOfTimesPlayed()))},
    {T::PlayFiveMinuteSessions, "reward_play_times_5_minutes", true, nullptr, STAT(Long(state.TotalFiveMinuteSessions()))},
    {T::PlayMinutes, "reward_minutes_played", true, nullptr, STAT(Long(state.TotalMinutesPlayed()))},
    {T::Speedup, "reward_speedup$n", true, nullptr, STAT(Int(stats.SpeedupsExecuted()))},
    {T::SpendGold, "reward_spend_gold", false, nullptr, STAT(Of(stats.TotalCurrenciesSpent(), "Gold"))},
    {T::SpendSilverKeys, "quest_spend_silverkeys", false, nullptr, STAT(Of(stats.TotalCurrenciesSpent(), "SilverKey"))},
    {T::SpendGoldKeys, "quest_spend_goldkeys", false, nullptr, STAT(Of(stats.TotalCurrenciesSpent(), "GoldKey"))},
    {T::SpendDiamondKeys, "quest_spend_diamondkeys", false, nullptr, STAT(Of(stats.TotalCurrenciesSpent(), "DiamondKey"))},
    {T::AllDailyQuests, "complete_all_daily_quests", false, nullptr, STAT(Int(stats.DailyQuestsCompletedToday()))},
    {T::Employees, "attract_employees$n", false, nullptr, STAT(Int(state.GlobalEmployees()))},
    {T::Population, "attract_citizens$n", false, nullptr, STAT(Int(state.GlobalPopulation()))},
    {T::FishingEvent, "fishing_quest_description", true, nullptr, STAT(Of(stats.TotalCurrenciesEarned(), "Fish"))},
    {T::LevelUp, "level_up_x_times", true, nullptr, STAT(Int(state.LevelTracker()))},
    {T::BuildSpecificBuilding, "build_x_building_y_times", true, nullptr, STAT(Int(stats.GetBuildingCountProperty(building)))},
    {T::UnlockIsland, "unlock_x_islands", true, nullptr, STAT(Int(stats.NumberOfIslandsUnlocked()))},
    {T::OpenWoodenChest, "collect_x_free_chests", true, nullptr, STAT(Int(stats.NumberOfWoodenChestsOpened()))},
    {T::OpenSilverChest, "collect_x_silver_chests", true, nullptr, STAT(Int(stats.NumberOfSilverChestsOpened()))},
    {T::OpenGoldChest, "collect_x_gold_chests", true, nullptr, STAT(Int(stats.NumberOfGoldChestsOpened()))},
    {T::OpenDiamondChest, "collect_x_diamond_chests", true, nullptr, STAT(Int(stats.NumberOfPlatinumChestsOpened()))},
    {T::VisitIslandLeaderboard, "visit_x_times_from_leaderboard", true, nullptr, STAT(Int(stats.GetVisitingCountProperty(IslandVisitingSource::Leaderboard)))},
    {T::VisitIslandFriend, "visit_x_times_from_friends", true, nullptr, STAT(Int(stats.GetVisitingCountProperty(IslandVisitingSource::Friends)))},
    {T::SendFriendGift, "send_x_friend_gifts", true, nullptr, STAT(Int(stats.NumberOfFriendGiftsSent()))},
    {T::PurchaseKeyDeal, "purchase_x_keydeals", true, nullptr, STAT(Int(stats.NumberOfKeyDealsWithoutLandmarksPurchased()))},
    {T::TapPedestrianBalloons, "tap_x_pedestrian_balloons", true, nullptr, STAT(Int(stats.GetWalkerBalloonTapCountProperty(WalkerType::Pedestrian)))},
    {T::TapCarBalloons, "tap_x_car_balloons", true, nullptr, STAT(Int(stats.GetWalkerBalloonTapCountProperty(WalkerType::Car)))},
    {T::TapBoatBalloons, "tap_x_boat_balloons", true, nullptr, STAT(Int(stats.GetWalkerBalloonTapCountProperty(WalkerType::Boat)))},
    {T::TapCitizenBalloons, "tap_x_citizen_balloons", true, nullptr, STAT(Int(stats.WalkerBalloonsTappedCount()))},
}};

#undef STAT

}  // namespace

// The span views the static array without copying it, so callers may keep it.
std::span<const QuestTypeRow> QuestTypeTable() { return Rows; }

// Scans from the top and returns the first match, so a second row for the same kind would never be
// found here. The pointer leads into the constant table; callers don't own it.
const QuestTypeRow* FindQuestType(QuestType type) {
    for (const QuestTypeRow& row : Rows) {
        if (row.type == type) return &row;
    }
    return nullptr;
}

}  // namespace Korv
