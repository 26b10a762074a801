/*
 * Builds the player's islands from balancing entries, layouts and save dictionaries, and tracks
 * which are unlocked, which is current and whether another player is being visited. Opening an
 * island closes the current one, resolves the id to an own or a visited island and then fires one
 * change event, which the view follows. A visit begins with an asynchronous pull of data. Once
 * that data is held, the same open and unlock queries answer for the visited player until the
 * visit stops. Counts and finds walk the player's own islands, and Serialize writes back under the
 * keys that the constructor reads.
 */
#include "island/IslandsManager.h"

#include <algorithm>

#include "analytics/Analytics.h"
#include "analytics/GameEventSequenceManager.h"
#include "content/FeatureFlagProperties.h"
#include "content/properties/Properties.h"
#include "core/EnumNames.h"
#include "core/Log.h"
#include "core/performance/PerformanceMonitor.h"
#include "core/StringFormat.h"
#include "core/storage/KeptAside.h"
#include "economy/GameStats.h"
#include "island/ExpansionManager.h"
#include "island/types/IslandExtensions.h"
#include "island/PresentWalkerBalloonWaveController.h"
#include "island/RoadAgent.h"
#include "island/RoadAgentManager.h"
#include "island/WalkerBalloonSpawnerProperties.h"
#include "island/SceneryProperties.h"
#include "island/VisitedIslandHooks.h"
#include "ui/widgets/SpinnerManager.h"
#include "island/IslandProperties.h"

namespace Korv {

// The list is a function-local static, so it is built on the first call and does not depend on the
// start-up order of other statics.
const std::vector<IslandId>& IslandsManager::InitiallyUnlockedIslands() {
    static const std::vector<IslandId> ids = {IslandId::Island01};
    return ids;
}

// Works in a fixed order: shared helpers first, because the islands receive raw pointers to them,
// then the stored unlock state, then the islands, and the initial unlocks last. Services that have
// no member here are just handed on to each island.
IslandsManager::IslandsManager(StorageDictionary storage, StorageDictionary gameStorage,
                               std::vector<IslandSetupPtr> islandSetups, GameStats* gameStats,
                               IslandVisitingManager* islandVisitingManager, Korv::Properties& properties,
                               RoutineRunner* routineRunner, Timing* timing, Multipliers* multipliers,
                               GameState* gameState, CraneManager* craneManager, PopupManager* popupManager,
                               LocalNotificationManager* localNotificationManager,
                               ExpansionCostManager* expansionCostManager, Multipliers* serverMultipliers,
                               TutorialIntermediary* tutorialIntermediary, PerformanceMonitor* performanceMonitor,
                               IslandVisitingCurrencyManager* islandVisitingCurrencyManager,
                               PresentsEventManager* presentsEventManager,
                               GameEventSequenceManager* gameEventSequenceManager,
                               LiveOpsEventQueryManager* liveOpsEventQueryManager, CurrenciesTrader* currenciesTrader)
    : _storage(std::move(storage)),
      _gameStorage(std::move(gameStorage)),
      _islandSetups(std::move(islandSetups)),
      _gameStats(gameStats),
      _islandVisitingManager(islandVisitingManager),
      _properties(&properties),
      _routineRunner(routineRunner),
      _timing(timing),
      _gameState(gameState),
      _islandVisitingCurrencyManager(islandVisitingCurrencyManager),
      _gameEventSequenceManager(gameEventSequenceManager),
      _currenciesTrader(currenciesTrader) {
    // Without spawner properties no wave controller exists; the islands then receive null for it
    // and Serialize leaves its key alone.
    if (const auto& spawner = properties.Fixed<Slots::WalkerBalloonSpawnerProperties>()) {
        _presentWalkerBalloonWaveController = std::make_unique<PresentWalkerBalloonWaveController>(
            _storage.GetStorageDict(PresentWalkerBalloonWaveControllerKey), presentsEventManager,
            spawner->PresentWaveMaxCollect(), spawner->PresentWaveDurationSeconds(),
            spawner->PresentWaveIntervalSeconds(), spawner->PresentWaveEnabled());
    }
    if (const auto& flags = properties.Fixed<Slots::FeatureFlagProperties>()) {
        _islandsAreActiveByDefault = flags->HudBarsAlternativeCalculation();
    }
    // The listener needs the clock, so with a null timing there is none, and every later use must
    // cope with a null pointer.
    if (_timing != nullptr) {
        _weatherSystemPerformanceListener = std::make_unique<PerformanceListener>(
            _storage.GetStorageDict(WeatherSystemPerformanceListenerKey), *_timing);
        if (performanceMonitor) performanceMonitor->RegisterPerformanceListener(_weatherSystemPerformanceListener.get());
    }
    for (std::int32_t id : KeptAside::ReadOrKeepAside(
             _storage, UnlockedIslandsKey, [&] { return _storage.GetList<std::int32_t>(UnlockedIslandsKey); })) {
        _unlockedIslands.insert(static_cast<IslandId>(id));
    }
    // A player with no stored value starts with Island01 as the last opened one.
    _lastOpenedIsland = KeptAside::ReadOrKeepAside(
        _storage, LastOpenedIslandKey, [&] { return _storage.GetEnum(LastOpenedIslandKey, IslandId::Island01); });

    // The scenery is grouped once, before the loop, and the same grouping is passed to every
    // island.
    const GroupedSceneryProperties groupedScenery = SceneryManager::GroupBySurfaceType(properties.Fixed<Slots::AllScenery>());

    for (const auto& islandProperties : properties.Fixed<Slots::AllIslandProperties>()) {
        if (!islandProperties) continue;
        const IslandId id = islandProperties->IslandId();
        // GetIsland sees the islands built so far, which is how a repeated id is noticed. A second
        // island on the same id would also share the save dictionary of the first, and both would
        // write to it.
        if (GetIsland(id) != nullptr) {
            Log::Error(Fmt("[Korv] A second balancing entry '{0}' names {1}; only the first is built.",
                           islandProperties->BaseKey(), EnumNames<IslandId>::Name(id)));
            continue;
        }
        // The lookup goes through the member, since the constructor's own islandSetups parameter
        // has already been moved from.
        IslandSetupPtr setup = FindSetup(id);
        if (!setup) {
            // Building it on no layout would crash, and saving it would write an
            // empty island over the stored one.
            Log::Error(Fmt("[Korv] No layout for {0} ('{1}'); the island is not built and its save is kept.",
                           EnumNames<IslandId>::Name(id), islandProperties->BaseKey()));
            _unbuiltIslands.push_back(id);
            continue;
        }
        auto island = std::make_unique<Island>(
            _gameStorage.GetStorageDict(Island::GetIslandStorageKey(id)), std::move(setup), timing, routineRunner,
            _weatherSystemPerformanceListener.get(), islandProperties, properties, multipliers, gameState, gameStats,
            craneManager, popupManager, this, localNotificationManager, expansionCostManager, serverMultipliers,
            tutorialIntermediary, presentsEventManager, _presentWalkerBalloonWaveController.get(), gameEventSequenceManager,
            liveOpsEventQueryManager, currenciesTrader, groupedScenery);
        // IsUnlocked reads the stored set here, because no visit can be on during construction.
        // With the flag off, each island starts inactive and waits for OpenIsland.
        island->SetActive(_islandsAreActiveByDefault && IsUnlocked(id));
        _islands.push_back(std::move(island));
    }
    // Must come after the loop, since UnlockIsland refuses an id that has no built island. For a
    // returning player the id is already in the stored set and the call does nothing; for a new
    // one it counts as a real unlock in the statistics.
    for (IslandId id : InitiallyUnlockedIslands()) UnlockIsland(id, true);
}

IslandsManager::~IslandsManager() {
    // Ended first, so that an answer to a pull arriving later finds the watch dead and does not
    // touch the destroyed manager. The spinner of a pull still under way is then taken down, as no
    // answer will do it any more.
    _life.End();
    SpinnerManager::PopSpinnerRequest(this);
}

// Null entries in the setup list are skipped, and the first layout with a matching id wins.
IslandSetupPtr IslandsManager::FindSetup(IslandId islandId) const {
    for (const auto& setup : _islandSetups) {
        if (setup && setup->Island() == islandId) return setup;
    }
    return nullptr;
}

// The answer switches with the visit: the visited player's data decides while it is held,
// otherwise the player's own set. If the hook is not installed, every island counts as locked
// during a visit.
bool IslandsManager::IsUnlocked(IslandId islandId) const {
    if (_islandsVisitingData) {
        auto isIslandUnlocked = VisitedIslandHooks::Get().isIslandUnlocked;
        return isIslandUnlocked != nullptr && isIslandUnlocked(*_islandsVisitingData, islandId);
    }
    return _unlockedIslands.contains(islandId);
}

// Counts built islands through IsUnlocked, so an unlocked id without a layout is left out and the
// result follows the visited player during a visit. With three ids in the own set and one of them
// unbuilt, the result at home is 2.
int IslandsManager::IslandsUnlocked() const {
    return static_cast<int>(std::count_if(_islands.begin(), _islands.end(), [this](const std::unique_ptr<Island>& i) {
        return IsUnlocked(i->GetIslandId());
    }));
}

bool IslandsManager::AllIslandsUnlocked() const {
    const auto& all = IslandExtensions::AllIslandIds();
    return std::all_of(all.begin(), all.end(), [this](IslandId id) { return _unlockedIslands.contains(id); });
}

// Searches the player's own islands, also during a visit; GetBaseIsland is the one that turns to
// visited islands. Ownership stays with the manager.
Island* IslandsManager::GetIsland(IslandId islandId) const {
    for (const auto& island : _islands) {
        if (island->GetIslandId() == islandId) return island.get();
    }
    return nullptr;
}

void IslandsManager::UnlockIsland(IslandId islandId, bool instant) {
    // An island already unlocked returns here, so statistics, analytics and the event are not
    // repeated for it.
    if (_unlockedIslands.contains(islandId)) return;
    Island* island = GetIsland(islandId);
    if (island == nullptr) {
        Log::Error(Fmt("[Korv] Cannot unlock {0}: there is no such island.", EnumNames<IslandId>::Name(islandId)));
        return;
    }
    // The id is entered before the island and the listeners are told, so whatever they call in
    // turn already finds it unlocked.
    _unlockedIslands.insert(islandId);
    island->Unlock();
    // With the flag off, the new island stays inactive until it is opened.
    island->SetActive(_islandsAreActiveByDefault);
    if (_gameStats) _gameStats->IslandUnlocked();
    if (_gameEventSequenceManager) _gameEventSequenceManager->LogUnlockIsland(islandId, instant);
    FireIslandUnlockedEvent(islandId);
}

// At home this is a plain lookup. During a visit each call builds a fresh island and retires the
// one before, so it is meant for opening an island and not for queries. Null comes back when the
// island, its layout or the create hook is missing.
BaseIsland* IslandsManager::GetBaseIsland(IslandId islandId) {
    if (!IsVisiting()) return GetIsland(islandId);
    IslandSetupPtr setup = FindSetup(islandId);
    if (!setup) return nullptr;
    // The view of the island shown before may still hold it until its own
    // destroy routine runs; it goes with the visit.
    if (_visitingIsland) _retiredVisitingIslands.push_back(std::move(_visitingIsland));
    auto create = VisitedIslandHooks::Get().create;
    if (create == nullptr) return nullptr;
    VisitedIslandServices services{_timing, _properties, this, _gameState, _islandVisitingCurrencyManager,
                                   _routineRunner, _weatherSystemPerformanceListener.get(), _currenciesTrader};
    _visitingIsland = create(*_islandsVisitingData, std::move(setup), services);
    return _visitingIsland.get();
}

void IslandsManager::OpenIsland(IslandId islandId) {
    // Opening the island already shown does nothing and fires no event.
    if (_currentIsland != nullptr && _currentIsland->GetIslandId() == islandId) return;
    // The quiet form of closing is used, so listeners get one event for the whole switch and not a
    // null in between. If no island is found below, that single event carries null.
    TryCloseCurrentIsland();
    BaseIsland* island = GetBaseIsland(islandId);
    if (island != nullptr) {
        SetCurrentIsland(island);
        island->SetActive(true);
        island->RoadAgentManager().SpawnRoadAgents(true);
        // Visited islands are not remembered, so the stored value remains the last island the
        // player opened at home.
        if (!IsVisiting()) _lastOpenedIsland = island->GetIslandId();
    }
    FireIslandChangedEvent(_currentIsland);
}

// Analytics hear of changes made outside a visit. A switch between two own islands goes through
// null, so it is logged as "None" followed by the name of the new island.
void IslandsManager::SetCurrentIsland(BaseIsland* island) {
    if (_currentIsland == island) return;
    _currentIsland = island;
    if (!IsVisiting()) Analytics::IslandOpened(island ? EnumNames<IslandId>::Name(island->GetIslandId()) : "None");
}

// Closes without firing an event and reports whether there was anything to close, leaving the
// caller to decide what to announce.
bool IslandsManager::TryCloseCurrentIsland() {
    if (_currentIsland == nullptr) return false;
    // Closing puts the island back to its default state, so with the flag on it stays active in
    // the background.
    _currentIsland->SetActive(_islandsAreActiveByDefault);
    SetCurrentIsland(nullptr);
    return true;
}

void IslandsManager::CloseCurrentIsland() {
    if (TryCloseCurrentIsland()) FireIslandChangedEvent(nullptr);
}

void IslandsManager::StartVisiting(const std::string& visitingUserId, IslandVisitingSource source) {
    if (IsVisiting() || _visitPending) return;
    // The pending flag, pull number and spinner are all set before the hook is called, because an
    // answer may come at once. In the branch without a hook, onError runs right here and clears
    // the pending state before this method returns.
    _visitPending = true;
    // Each pull has its own number. The first gets 1, cancelling it raises the counter to 2 and
    // the next pull gets 3, so a late answer carrying 1 no longer matches.
    const std::uint64_t pull = ++_pullNumber;
    SpinnerManager::PushSpinnerRequest(this);
    // The callbacks hold the watch by value and test it before using this, which may be gone by
    // then.
    LifeWatch alive = _life.Watch();
    auto onSuccess = [this, alive, pull](std::shared_ptr<Korv::IslandsVisitingData> data, IslandVisitingSource s) {
        if (alive.Alive()) OnVisitingDataPulled(pull, std::move(data), s);
    };
    auto onError = [this, alive, pull] {
        if (alive.Alive()) OnVisitingDataFailed(pull);
    };
    if (auto pullHook = VisitedIslandHooks::Get().pull; _islandVisitingManager && pullHook) {
        pullHook(*_islandVisitingManager, visitingUserId, source, onSuccess, onError);
    } else {
        onError();
    }
    if (_gameEventSequenceManager) _gameEventSequenceManager->LogEvent("island_visited", {});
}

void IslandsManager::OnVisitingDataPulled(std::uint64_t pull, std::shared_ptr<Korv::IslandsVisitingData> data,
                                          IslandVisitingSource source) {
    // An answer to a pull that was stopped (or replaced) changes nothing.
    if (!_visitPending || pull != _pullNumber) return;
    // Missing data is treated as a failed pull. The pending flag must still be set at this point,
    // or OnVisitingDataFailed would return early and leave the spinner up.
    if (!data) {
        OnVisitingDataFailed(pull);
        return;
    }
    _visitPending = false;
    SpinnerManager::PopSpinnerRequest(this);
    // Islands retired during the previous visit are freed here and not in StopVisiting, when their
    // views may still be closing. A visited island still held in _visitingIsland is not among
    // them.
    _retiredVisitingIslands.clear();
    // Set before closing the own island, so IsVisiting is already true for the listeners of both
    // events and the close is not logged as "None".
    _islandsVisitingData = std::move(data);
    if (_gameStats) _gameStats->IslandVisiting(source);
    CloseCurrentIsland();
    FireVisitingStartedEvent();
}

void IslandsManager::OnVisitingDataFailed(std::uint64_t pull) {
    if (!_visitPending || pull != _pullNumber) return;
    _visitPending = false;
    SpinnerManager::PopSpinnerRequest(this);
    _islandsVisitingData = nullptr;
}

void IslandsManager::StopVisiting() {
    // A visit is either pending or on. Cancelling a pending one closes no island and fires no
    // event, since none was announced.
    if (_visitPending) {
        // Stopped while the data is still on its way: the late answer is dropped.
        _visitPending = false;
        ++_pullNumber;
        SpinnerManager::PopSpinnerRequest(this);
        return;
    }
    if (!IsVisiting()) return;
    // Cleared first, so listeners already see the player at home and the close reaches analytics.
    // The current pointer stays valid meanwhile, because the visited island is owned by
    // _visitingIsland and not by the data.
    _islandsVisitingData = nullptr;
    CloseCurrentIsland();
    FireVisitingStoppedEvent();
}

// Works from the player's own set, which may hold ids of islands that were not built; those are
// skipped by the null check.
bool IslandsManager::HasUnlockedSurfaceType(SurfaceType surfaceType) const {
    return std::any_of(_unlockedIslands.begin(), _unlockedIslands.end(), [&](IslandId id) {
        const Island* island = GetIsland(id);
        return island != nullptr && island->ExpansionManager().ContainsUnlockedSurfaceType(surfaceType);
    });
}

int IslandsManager::GetTotalBuildingCount() const {
    int total = 0;
    for (const auto& island : _islands) total += island->GetTotalBuildingCount();
    return total;
}

int IslandsManager::GetTotalBuildingCount(std::string_view baseKey) const {
    int total = 0;
    for (const auto& island : _islands) total += island->GetTotalBuildingCount(baseKey);
    return total;
}

// Serves as a cheap change check for cached counts. Versions 3 and 4 on two islands give 2 + 3 + 4
// = 9, and one change on either makes it 10. As no part ever falls, a change on one island cannot
// be cancelled out by another.
std::uint64_t IslandsManager::BuildingCountsVersion() const {
    std::uint64_t version = _islands.size();
    for (const auto& island : _islands) version += island->BuildingCountsVersion();
    return version;
}

int IslandsManager::GetCashBuildingCount(std::string_view baseKey) const {
    int total = 0;
    for (const auto& island : _islands) total += island->GetCashBuildingCount(baseKey);
    return total;
}

void IslandsManager::GetLeaderboardScoreComponents(int& islandUnlockedCount, int& uniqueBuildingCount,
                                                   int& maxLevelBuildingCount, int& decorationCount,
                                                   int& roadCount) const {
    // Takes the size of the own set, so unlike IslandsUnlocked it ignores a visit and includes
    // unbuilt ids.
    islandUnlockedCount = static_cast<int>(_unlockedIslands.size());
    // One set is passed through all islands, so a key found on two of them counts once, while the
    // other three values are plain sums per island.
    std::set<std::string> uniqueKeys;
    maxLevelBuildingCount = decorationCount = roadCount = 0;
    for (const auto& island : _islands) {
        int maxLevel = 0, decorations = 0, roads = 0;
        island->GetLeaderboardScoreComponents(uniqueKeys, maxLevel, decorations, roads);
        maxLevelBuildingCount += maxLevel;
        decorationCount += decorations;
        roadCount += roads;
    }
    uniqueBuildingCount = static_cast<int>(uniqueKeys.size());
}

int IslandsManager::GetTotalLockedExpansionCount() const {
    int total = 0;
    for (const auto& island : _islands) total += island->ExpansionManager().GetLockedExpansionCount();
    return total;
}

// Returns the first match in build order. An empty predicate accepts every unlocked island, and
// null means none matched.
Island* IslandsManager::FindUnlockedIsland(const std::function<bool(const Island&)>& predicate) const {
    for (const auto& island : _islands) {
        if (IsUnlocked(island->GetIslandId()) && (!predicate || predicate(*island))) return island.get();
    }
    return nullptr;
}

std::shared_ptr<RoadAgent> IslandsManager::FindRoadAgent(
    const std::function<bool(const RoadAgent&)>& predicate) const {
    for (const auto& island : _islands) {
        // Locked islands are passed over before their agents are searched; the first agent found
        // ends the search.
        if (!IsUnlocked(island->GetIslandId())) continue;
        if (auto agent = island->RoadAgentManager().FindRoadAgent(predicate)) return agent;
    }
    return nullptr;
}

void IslandsManager::Serialize() const {
    if (_presentWalkerBalloonWaveController) {
        _storage.Set(PresentWalkerBalloonWaveControllerKey, *_presentWalkerBalloonWaveController);
    }
    // The ids are stored as 32-bit integers, the form the constructor reads back and casts to
    // IslandId.
    std::vector<std::int32_t> unlocked;
    for (IslandId id : _unlockedIslands) unlocked.push_back(static_cast<std::int32_t>(id));
    _storage.Set(UnlockedIslandsKey, unlocked);
    if (_weatherSystemPerformanceListener) {
        _storage.Set(WeatherSystemPerformanceListenerKey, *_weatherSystemPerformanceListener);
    }
    _storage.Set(LastOpenedIslandKey, static_cast<std::int32_t>(_lastOpenedIsland));
    // Just the built islands write themselves, which is what leaves the stored save of an unbuilt
    // one untouched.
    for (const auto& island : _islands) island->Serialize();
}

void IslandsManager::Release() { SpinnerManager::PopSpinnerRequest(this); }

}  // namespace Korv
