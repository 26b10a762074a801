#pragma once
// The visited island, its view and the pull of a player's islands are
// social's, which sits above the island: the islands manager and its view
// reach them through these, which social's files set when the game's
// library loads. An unset hook fails the visit (no pull, no island, no view).
#include <functional>
#include <memory>
#include <string>

#include "core/storage/StorageDictionary.h"
#include "island/types/IslandId.h"
#include "island/types/IslandSetup.h"
#include "social/types/IslandVisitingSource.h"

namespace Korv {

class BaseIsland;
class BaseIslandView;
class CurrenciesTrader;
class GameObject;
class GameState;
class IslandVisitingCurrencyManager;
class IslandVisitingManager;
class IslandsManager;
class IslandsVisitingData;
class PerformanceListener;
class Properties;
class RoutineRunner;
class Timing;

// What a visited island is built from besides the visit's data.
struct VisitedIslandServices {
    Timing* timing = nullptr;
    Properties* properties = nullptr;
    IslandsManager* islandsManager = nullptr;
    GameState* gameState = nullptr;
    IslandVisitingCurrencyManager* islandVisitingCurrencyManager = nullptr;
    RoutineRunner* routineRunner = nullptr;
    PerformanceListener* weatherPerformanceListener = nullptr;
    CurrenciesTrader* currenciesTrader = nullptr;
};

struct VisitedIslandHooks {
    using PulledCallback = std::function<void(std::shared_ptr<IslandsVisitingData>, IslandVisitingSource)>;
    using FailedCallback = std::function<void()>;

    void (*pull)(IslandVisitingManager& manager, const std::string& userId, IslandVisitingSource source,
                 PulledCallback onSuccess, FailedCallback onError) = nullptr;
    bool (*isIslandUnlocked)(const IslandsVisitingData& data, IslandId islandId) = nullptr;
    // The visited player's island of that layout, built anew.
    std::unique_ptr<BaseIsland> (*create)(const IslandsVisitingData& data, IslandSetupPtr setup,
                                          const VisitedIslandServices& services) = nullptr;
    bool (*isVisitedIsland)(BaseIsland* island) = nullptr;
    BaseIslandView* (*createView)(GameObject* parent) = nullptr;
    // False when the view is not a visited island's.
    bool (*initializeView)(BaseIslandView* view, BaseIsland* island, Timing* timing) = nullptr;
    // The visited player's name as shown to others; empty when unknown.
    std::string (*displayName)(const IslandsVisitingData& data) = nullptr;

    static VisitedIslandHooks& Get();
};

}  // namespace Korv
