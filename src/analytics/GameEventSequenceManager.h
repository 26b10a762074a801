#pragma once
// Game-event telemetry: named steps appended to the active sequence, which
// the upload sends to the maker's server. So far the sequence lives in
// memory only; the upload and its settings come with the telemetry service.
#include <cstdint>
#include <string>
#include <vector>

#include "analytics/types/VideoSource.h"
#include "chests/types/TreasureChestType.h"
#include "core/Givens.h"
#include "core/OrderedMap.h"
#include "core/storage/StorageDictionary.h"
#include "core/storage/UntouchedEntry.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "economy/types/CurrenciesSpentReason.h"
#include "economy/money/Currency.h"
#include "economy/types/CurrencyType.h"
#include "island/types/IslandId.h"
#include "island/types/RoadType.h"

namespace Korv {

class GameEventSequenceProperties;
class GameSparksAuthenticationController;
class RoutineRunner;
class Timing;

class GameEventSequenceManager
    : public UntouchedEntry,
      public Givens<Timing, GameEventSequenceProperties, RoutineRunner, GameSparksAuthenticationController> {
public:
    // Outside a session (tests, tools): a sequence with nothing to send it.
    GameEventSequenceManager() = default;
    // storage: its "GameEventSequenceManager" entry, kept as saved until
    // the upload exists; friendCode: the device user's key.
    GameEventSequenceManager(StorageDictionary storage, Timing& timing, GameEventSequenceProperties& properties,
                             RoutineRunner& routineRunner, std::string friendCode,
                             GameSparksAuthenticationController& gsAuthController)
        : UntouchedEntry(std::move(storage)),
          Givens(timing, properties, routineRunner, gsAuthController),
          _friendCode(std::move(friendCode)) {}

    const std::string& FriendCode() const { return _friendCode; }

    struct Step {
        std::string name;
        OrderedMap<std::string, std::string> parameters;
    };

    // Appends a step to the active sequence; nothing when none is active.
    void LogEvent(const std::string& name, OrderedMap<std::string, std::string> parameters);
    // "currency_earned" / "currency_spent" with "from_currency",
    // "currency_amount" and the reason.
    void LogCurrencyEarned(const Currency& currency, CurrenciesEarnedReason earnedReason);
    void LogCurrencySpent(const Currency& currency, CurrenciesSpentReason spentReason);
    // Commercial buildings, with "island", "pos_u" and "pos_v" of the far
    // corner: "profit_collected", "currencyconversion_started" (also
    // "from_currency" and "to_currency", as currency types) and
    // "currencyconversion_speedup".
    void LogProfitCollected(int u, int v, IslandId islandId);
    void LogCurrencyConversionStarted(int u, int v, IslandId islandId, CurrencyType fromCurrency,
                                      CurrencyType toCurrency);
    void LogCurrencyConversionSpeedup(int u, int v, IslandId islandId);
    // "crane_bought_or_hired" with "bought_or_hired": "hired" or "bought".
    void LogCraneBoughtOrHired(bool hired);
    // "cranes_acquired" with "crane_count".
    void LogCranesAcquired(std::int32_t amount);
    // A paid chest bought with keys, a reward doubled for a video, a key deal
    // bought (by the building's base key).
    void LogChestWithKeys(TreasureChestType chestType);
    void LogDoubleReward(VideoSource videoSource);
    void LogKeyDealPurchase(const std::string& buildingName);
    // "expansion_bought" with "island", "pos_u" and "pos_v".
    void LogExpansionBought(int u, int v, IslandId islandId);
    // Building steps, each with "island", "pos_u" and "pos_v" of the
    // building's far corner: "building_built" (also "building" and
    // "instant"), "building_upgrade" (also "instant"), "building_unlock",
    // "building_demolish", "building_moved", "building_to_warehouse" and
    // "building_from_warehouse".
    void LogBuildingBuilt(int u, int v, const std::string& building, IslandId islandId, bool instant);
    void LogBuildingUpgrade(int u, int v, IslandId islandId, bool instant);
    void LogBuildingUnlock(int u, int v, IslandId islandId);
    void LogDemolishBuilding(int u, int v, IslandId islandId);
    void LogMoveBuilding(int u, int v, IslandId islandId);
    void LogMoveBuildingToWarehouse(int u, int v, IslandId islandId);
    void LogMoveBuildingFromWarehouse(int u, int v, IslandId islandId);
    // "road_built" with "island", "pos_u", "pos_v" and "road_type".
    void LogRoadBuilt(int u, int v, IslandId island, RoadType roadType);
    // "road_removed" with "island", "pos_u" and "pos_v".
    void LogRoadRemoved(int u, int v, IslandId island);
    // "island_unlocked" with "island" and "instant" ("true" or "false").
    void LogUnlockIsland(IslandId islandId, bool instant);
    // "quest_completed" and "quest_collected" with "quest_name".
    void LogQuestCompleted(const std::string& questName);
    void LogQuestCollected(const std::string& questName);
    // Ages the active sequence by one minute.
    void MinutePlayed();

    bool HasActiveSequence() const { return _active; }
    void SetActiveSequence(bool active) { _active = active; }
    const std::vector<Step>& Steps() const { return _steps; }
    // What an upload does once the steps are sent.
    void ClearSteps() { _steps.clear(); }
    std::int32_t SequenceAgeMinutes() const { return _ageMinutes; }

private:
    std::string _friendCode;
    bool _active = true;
    std::vector<Step> _steps;
    std::int32_t _ageMinutes = 0;
};

}  // namespace Korv
