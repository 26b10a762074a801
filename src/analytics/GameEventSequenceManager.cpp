#include "analytics/GameEventSequenceManager.h"

namespace Korv {

void GameEventSequenceManager::LogEvent(const std::string& name, OrderedMap<std::string, std::string> parameters) {
    if (!_active) return;
    _steps.push_back({name, std::move(parameters)});
}

void GameEventSequenceManager::LogExpansionBought(int u, int v, IslandId islandId) {
    LogEvent("expansion_bought", {{"island", EnumNames<IslandId>::Name(islandId)},
                                  {"pos_u", std::to_string(u)},
                                  {"pos_v", std::to_string(v)}});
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

void GameEventSequenceManager::LogCurrencyEarned(const Currency& currency, CurrenciesEarnedReason earnedReason) {
    if (!_active) return;
    LogEvent("currency_earned", {{"from_currency", currency.Name.value_or("")},
                                 {"currency_amount", std::to_string(currency.Value)},
                                 {"currency_earned_reason", EnumNames<CurrenciesEarnedReason>::Name(earnedReason)}});
}

void GameEventSequenceManager::LogCurrencySpent(const Currency& currency, CurrenciesSpentReason spentReason) {
    if (!_active) return;
    LogEvent("currency_spent", {{"from_currency", currency.Name.value_or("")},
                                {"currency_amount", std::to_string(currency.Value)},
                                {"currency_spent_reason", EnumNames<CurrenciesSpentReason>::Name(spentReason)}});
}

void GameEventSequenceManager::LogCraneBoughtOrHired(bool hired) {
    LogEvent("crane_bought_or_hired", {{"bought_or_hired", hired ? "hired" : "bought"}});
}

void GameEventSequenceManager::LogCranesAcquired(std::int32_t amount) {
    LogEvent("cranes_acquired", {{"crane_count", std::to_string(amount)}});
}

void GameEventSequenceManager::MinutePlayed() {
    if (_active) ++_ageMinutes;
}

}  // namespace Korv
