/*
 * Turns game actions into named steps whose parameters are all text. Each Log method builds its
 * parameter map and hands it to LogEvent, the one place that appends to the step list, so the
 * active flag is checked there for all of them. Steps stay in call order and pile up until
 * ClearSteps empties the list. Switching the sequence off stops new steps and ageing but keeps the
 * steps and the age already there.
 */
#include "analytics/GameEventSequenceManager.h"

namespace Korv {

namespace {

// Gives the three place keys that the building and expansion steps start from; u = 3 and v = 12
// become pos_u "3" and pos_v "12". The road and commercial steps spell out the same keys
// themselves, so renaming one means changing those too.
OrderedMap<std::string, std::string> PositionParameters(int u, int v, IslandId islandId) {
    return {{"island", EnumNames<IslandId>::Name(islandId)}, {"pos_u", std::to_string(u)}, {"pos_v", std::to_string(v)}};
}

}  // namespace

void GameEventSequenceManager::LogEvent(const std::string& name, OrderedMap<std::string, std::string> parameters) {
    // An inactive sequence drops the step for good; nothing is held back for a later activation.
    if (!_active) return;
    _steps.push_back({name, std::move(parameters)});
}

void GameEventSequenceManager::LogExpansionBought(int u, int v, IslandId islandId) {
    LogEvent("expansion_bought", PositionParameters(u, v, islandId));
}

void GameEventSequenceManager::LogBuildingBuilt(int u, int v, const std::string& building, IslandId islandId,
                                                bool instant) {
    // Starts from the place keys and adds two more, so an instant build yields five parameters
    // with instant as "true".
    auto parameters = PositionParameters(u, v, islandId);
    parameters.Set("building", building);
    parameters.Set("instant", instant ? "true" : "false");
    LogEvent("building_built", std::move(parameters));
}

void GameEventSequenceManager::LogBuildingUpgrade(int u, int v, IslandId islandId, bool instant) {
    auto parameters = PositionParameters(u, v, islandId);
    parameters.Set("instant", instant ? "true" : "false");
    LogEvent("building_upgrade", std::move(parameters));
}

void GameEventSequenceManager::LogBuildingUnlock(int u, int v, IslandId islandId) {
    LogEvent("building_unlock", PositionParameters(u, v, islandId));
}

void GameEventSequenceManager::LogDemolishBuilding(int u, int v, IslandId islandId) {
    LogEvent("building_demolish", PositionParameters(u, v, islandId));
}

void GameEventSequenceManager::LogMoveBuilding(int u, int v, IslandId islandId) {
    LogEvent("building_moved", PositionParameters(u, v, islandId));
}

void GameEventSequenceManager::LogMoveBuildingToWarehouse(int u, int v, IslandId islandId) {
    LogEvent("building_to_warehouse", PositionParameters(u, v, islandId));
}

void GameEventSequenceManager::LogMoveBuildingFromWarehouse(int u, int v, IslandId islandId) {
    LogEvent("building_from_warehouse", PositionParameters(u, v, islandId));
}

void GameEventSequenceManager::LogRoadBuilt(int u, int v, IslandId island, RoadType roadType) {
    LogEvent("road_built", {{"island", EnumNames<IslandId>::Name(island)},
                            {"pos_u", std::to_string(u)},
                            {"pos_v", std::to_string(v)},
                            {"road_type", EnumNames<RoadType>::Name(roadType)}});
}

void GameEventSequenceManager::LogRoadRemoved(int u, int v, IslandId island) {
    LogEvent("road_removed", {{"island", EnumNames<IslandId>::Name(island)},
                              {"pos_u", std::to_string(u)},
                              {"pos_v", std::to_string(v)}});
}

void GameEventSequenceManager::LogUnlockIsland(IslandId islandId, bool instant) {
    LogEvent("island_unlocked", {{"island", EnumNames<IslandId>::Name(islandId)}, {"instant", instant ? "true" : "false"}});
}

// Completing and collecting are separate steps, so one quest can leave both, told apart only by
// the step name.
void GameEventSequenceManager::LogQuestCompleted(const std::string& questName) {
    LogEvent("quest_completed", {{"quest_name", questName}});
}

void GameEventSequenceManager::LogQuestCollected(const std::string& questName) {
    LogEvent("quest_collected", {{"quest_name", questName}});
}

void GameEventSequenceManager::LogCurrencyEarned(const Currency& currency, CurrenciesEarnedReason earnedReason) {
    // LogEvent would drop the step anyway; leaving here first saves building the parameters. A
    // currency without a name is still logged, with an empty from_currency, and the value goes in
    // as it is, sign included.
    if (!_active) return;
    LogEvent("currency_earned", {{"from_currency", currency.Name.value_or("")},
                                 {"currency_amount", std::to_string(currency.Value)},
                                 {"currency_earned_reason", EnumNames<CurrenciesEarnedReason>::Name(earnedReason)}});
}

void GameEventSequenceManager::LogCurrencySpent(const Currency& currency, CurrenciesSpentReason spentReason) {
    // Same early exit as for earnings. The amount is not negated here, so spending is told from
    // earning by the step name and the reason key.
    if (!_active) return;
    LogEvent("currency_spent", {{"from_currency", currency.Name.value_or("")},
                                {"currency_amount", std::to_string(currency.Value)},
                                {"currency_spent_reason", EnumNames<CurrenciesSpentReason>::Name(spentReason)}});
}

void GameEventSequenceManager::LogCraneBoughtOrHired(bool hired) {
    LogEvent("crane_bought_or_hired", {{"bought_or_hired", hired ? "hired" : "bought"}});
}

void GameEventSequenceManager::LogCranesAcquired(std::int32_t amount) {
    // The count goes in as given, so an amount of 0 still makes a step.
    LogEvent("cranes_acquired", {{"crane_count", std::to_string(amount)}});
}

void GameEventSequenceManager::LogChestWithKeys(TreasureChestType chestType) {
    LogEvent("chest_purchase_with_keys", {{"treasure_chest_type", EnumNames<TreasureChestType>::Name(chestType)}});
}

void GameEventSequenceManager::LogDoubleReward(VideoSource videoSource) {
    LogEvent("double_reward", {{"double_reward_type", EnumNames<VideoSource>::Name(videoSource)}});
}

void GameEventSequenceManager::LogKeyDealPurchase(const std::string& buildingName) {
    LogEvent("keydeal_purchased", {{"building", buildingName}});
}

void GameEventSequenceManager::MinutePlayed() {
    // Minutes count only while the sequence is active, and neither ClearSteps nor a new activation
    // sets the age back.
    if (_active) ++_ageMinutes;
}

void GameEventSequenceManager::LogProfitCollected(int u, int v, IslandId islandId) {
    LogEvent("profit_collected", {{"island", EnumNames<IslandId>::Name(islandId)},
                                  {"pos_u", std::to_string(u)},
                                  {"pos_v", std::to_string(v)}});
}

void GameEventSequenceManager::LogCurrencyConversionStarted(int u, int v, IslandId islandId, CurrencyType fromCurrency,
                                                            CurrencyType toCurrency) {
    // Here from_currency is the name of a CurrencyType value, while the earned and spent steps put
    // the currency's own name under that key, so a reader of the steps must look at the step name
    // first.
    LogEvent("currencyconversion_started", {{"island", EnumNames<IslandId>::Name(islandId)},
                                            {"pos_u", std::to_string(u)},
                                            {"pos_v", std::to_string(v)},
                                            {"from_currency", EnumNames<CurrencyType>::Name(fromCurrency)},
                                            {"to_currency", EnumNames<CurrencyType>::Name(toCurrency)}});
}

void GameEventSequenceManager::LogCurrencyConversionSpeedup(int u, int v, IslandId islandId) {
    LogEvent("currencyconversion_speedup", {{"island", EnumNames<IslandId>::Name(islandId)},
                                            {"pos_u", std::to_string(u)},
                                            {"pos_v", std::to_string(v)}});
}

}  // namespace Korv
