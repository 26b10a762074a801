#pragma once
// Owner of the player's nine islands for the whole play session: builds them
// from their layouts and save dictionaries, keeps which are unlocked, which
// is shown now and which was opened last, and switches into and out of
// visiting another player, whose read-only islands then take the place of
// the shown one. Quests, leaderboards, the HUD and the world map ask it for
// totals and finds across islands.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Event.h"
#include "core/LifeToken.h"
#include "core/storage/StorageDictionary.h"
#include "island/Island.h"
#include "island/types/IslandId.h"
#include "island/types/IslandSetup.h"
#include "social/types/IslandVisitingSource.h"

namespace Korv {

class CraneManager;
class CurrenciesTrader;
class ExpansionCostManager;
class GameEventSequenceManager;
class GameState;
class GameStats;
class IslandVisitingCurrencyManager;
class IslandVisitingManager;
class IslandsVisitingData;
class LiveOpsEventQueryManager;
class LocalNotificationManager;
class Multipliers;
class PerformanceListener;
class PerformanceMonitor;
class PopupManager;
class PresentWalkerBalloonWaveController;
class PresentsEventManager;
class Properties;
class RoadAgent;
class RoutineRunner;
class Timing;
class TutorialIntermediary;

class IslandsManager {
public:
    static constexpr std::string_view PresentWalkerBalloonWaveControllerKey = "PresentWalkerBalloonWaveController";
    static constexpr std::string_view UnlockedIslandsKey = "UnlockedIslands";
    static constexpr std::string_view WeatherSystemPerformanceListenerKey = "WeatherSystemPerformanceListener";
    static constexpr std::string_view LastOpenedIslandKey = "LastOpenedIsland";
    static const std::vector<IslandId>& InitiallyUnlockedIslands();

    // Everything but the storages and properties may be null where a test
    // or a tool has no such service.
    IslandsManager(StorageDictionary storage, StorageDictionary gameStorage, std::vector<IslandSetupPtr> islandSetups,
                   GameStats* gameStats, IslandVisitingManager* islandVisitingManager, Korv::Properties& properties,
                   RoutineRunner* routineRunner, Timing* timing, Multipliers* multipliers, GameState* gameState,
                   CraneManager* craneManager, PopupManager* popupManager,
                   LocalNotificationManager* localNotificationManager, ExpansionCostManager* expansionCostManager,
                   Multipliers* serverMultipliers, TutorialIntermediary* tutorialIntermediary,
                   PerformanceMonitor* performanceMonitor,
                   IslandVisitingCurrencyManager* islandVisitingCurrencyManager,
                   PresentsEventManager* presentsEventManager, GameEventSequenceManager* gameEventSequenceManager,
                   LiveOpsEventQueryManager* liveOpsEventQueryManager, CurrenciesTrader* currenciesTrader);
    ~IslandsManager();
    IslandsManager(const IslandsManager&) = delete;
    IslandsManager& operator=(const IslandsManager&) = delete;

    const std::vector<std::unique_ptr<Island>>& Islands() const { return _islands; }
    // The island shown now (own or visited), or null while the world map is up.
    BaseIsland* CurrentIsland() const { return _currentIsland; }
    IslandId LastOpenedIsland() const { return _lastOpenedIsland; }
    const std::shared_ptr<Korv::IslandsVisitingData>& IslandsVisitingData() const { return _islandsVisitingData; }
    bool IsVisiting() const { return _islandsVisitingData != nullptr; }
    // A pull of visiting data is under way.
    bool IsVisitPending() const { return _visitPending; }
    PerformanceListener* WeatherSystemPerformanceListener() const { return _weatherSystemPerformanceListener.get(); }
    bool IslandsAreActiveByDefault() const { return _islandsAreActiveByDefault; }

    // While visiting, whether the visited player has the island.
    bool IsUnlocked(IslandId islandId) const;
    int IslandsUnlocked() const;
    int IslandsLocked() const { return static_cast<int>(_islands.size()) - IslandsUnlocked(); }
    // The player's own set, also while visiting.
    bool AllIslandsUnlocked() const;

    // An id with no island is refused with an error.
    void UnlockIsland(IslandId islandId, bool instant);
    void OpenIsland(IslandId islandId);
    void CloseCurrentIsland();
    Island* GetIsland(IslandId islandId) const;

    // Repeats while a pull runs or a visit is on are ignored; StopVisiting
    // during the pull cancels it.
    void StartVisiting(const std::string& visitingUserId, IslandVisitingSource source);
    void StopVisiting();

    bool HasUnlockedSurfaceType(SurfaceType surfaceType) const;
    int GetTotalBuildingCount() const;
    int GetTotalBuildingCount(std::string_view baseKey) const;
    int GetCashBuildingCount(std::string_view baseKey) const;
    // Changes whenever a count above may have changed (islands only ever
    // join, each with a rising version of its own).
    std::uint64_t BuildingCountsVersion() const;
    void GetLeaderboardScoreComponents(int& islandUnlockedCount, int& uniqueBuildingCount, int& maxLevelBuildingCount,
                                       int& decorationCount, int& roadCount) const;
    int GetTotalLockedExpansionCount() const;
    Island* FindUnlockedIsland(const std::function<bool(const Island&)>& predicate) const;
    std::shared_ptr<RoadAgent> FindRoadAgent(const std::function<bool(const RoadAgent&)>& predicate) const;
    PresentWalkerBalloonWaveController* GetPresentWalkerBalloonWaveController() const {
        return _presentWalkerBalloonWaveController.get();
    }
    template <typename T, typename P>
    T* FindBuilding(P&& predicate) const {
        for (const auto& island : _islands) {
            if (!IsUnlocked(island->GetIslandId())) continue;
            if (T* found = island->template FindBuilding<T>(predicate)) return found;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<IslandId> GetIslandsWithBuilding() const {
        std::vector<IslandId> ids;
        for (const auto& island : _islands) {
            if (island->template HasBuildingOfType<T>()) ids.push_back(island->GetIslandId());
        }
        return ids;
    }

    // Writes the manager's keys, then every island into the game storage.
    void Serialize() const;
    void Release();

    Event<> VisitingStartedEvent;
    Event<> VisitingStoppedEvent;
    Event<IslandId> IslandUnlockedEvent;
    // The new current island, or null when the game leaves the island view.
    Event<BaseIsland*> IslandChangedEvent;
    void FireVisitingStartedEvent() { VisitingStartedEvent.Fire(); }
    void FireVisitingStoppedEvent() { VisitingStoppedEvent.Fire(); }
    void FireIslandUnlockedEvent(IslandId islandId) { IslandUnlockedEvent.Fire(islandId); }
    void FireIslandChangedEvent(BaseIsland* island) { IslandChangedEvent.Fire(island); }

private:
    IslandSetupPtr FindSetup(IslandId islandId) const;
    BaseIsland* GetBaseIsland(IslandId islandId);
    void SetCurrentIsland(BaseIsland* island);
    bool TryCloseCurrentIsland();
    void OnVisitingDataPulled(std::uint64_t pull, std::shared_ptr<Korv::IslandsVisitingData> data,
                              IslandVisitingSource source);
    void OnVisitingDataFailed(std::uint64_t pull);

    StorageDictionary _storage;
    StorageDictionary _gameStorage;
    std::vector<IslandSetupPtr> _islandSetups;
    GameStats* _gameStats;
    IslandVisitingManager* _islandVisitingManager;
    Korv::Properties* _properties;
    RoutineRunner* _routineRunner;
    Timing* _timing;
    GameState* _gameState;
    IslandVisitingCurrencyManager* _islandVisitingCurrencyManager;
    GameEventSequenceManager* _gameEventSequenceManager;
    CurrenciesTrader* _currenciesTrader;

    std::vector<std::unique_ptr<Island>> _islands;
    // Ids whose layout was missing: their save dictionaries are left as stored.
    std::vector<IslandId> _unbuiltIslands;
    // Ordered, so "UnlockedIslands" is written the same way every time.
    std::set<IslandId> _unlockedIslands;
    BaseIsland* _currentIsland = nullptr;
    // A visited island is built anew at every opening and held while current.
    std::unique_ptr<BaseIsland> _visitingIsland;
    // Visited islands shown earlier in this visit; their views may still be
    // on their way out.
    std::vector<std::unique_ptr<BaseIsland>> _retiredVisitingIslands;
    IslandId _lastOpenedIsland = IslandId::Island01;
    std::shared_ptr<Korv::IslandsVisitingData> _islandsVisitingData;
    std::unique_ptr<PerformanceListener> _weatherSystemPerformanceListener;
    std::unique_ptr<PresentWalkerBalloonWaveController> _presentWalkerBalloonWaveController;
    bool _islandsAreActiveByDefault = false;
    bool _visitPending = false;
    // Which pull the pending state belongs to: an answer to a cancelled one is dropped.
    std::uint64_t _pullNumber = 0;
    // Callbacks of a pull may outlive the manager.
    LifeToken _life;
};

}  // namespace Korv
