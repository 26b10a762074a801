/*
 * Holds the agents of one road type and moves their number towards a cap derived from the island's
 * usable road tiles. SpawnRoadAgents trims, swaps some agents on request and fills up, while
 * TrySpawnWalker and DespawnWalker react to a single walker regardless of the cap. Agents join
 * through SpawnWalker and leave through RemoveRoadAgentWithoutCallback, which keep the agent and
 * subscription lists in step, index for index.
 */
#include "island/RoadAgentSpawner.h"

#include <algorithm>
#include <cmath>

#include "core/EnumExtensions.h"
#include "core/LumiLinq.h"
#include "core/Random.h"
#include "island/BaseIsland.h"
#include "island/Road.h"
#include "island/WalkerManager.h"
#include "island/WalkerProperties.h"

namespace Korv {

RoadAgentSpawner::RoadAgentSpawner(const Timing* timing, WalkerManager& walkerManager, BaseIsland& island,
                                   RoadType roadType, float roadToAgentRatio, float refreshRatio)
    : _timing(timing),
      _island(&island),
      _walkerManager(&walkerManager),
      _roadType(roadType),
      _roadToAgentRatio(roadToAgentRatio),
      _refreshRatio(refreshRatio) {}

RoadAgentSpawner::~RoadAgentSpawner() {
    // Views that still hold agents must not call back into a gone spawner.
    _removedSubscriptions.clear();
}

// Refills and returns the member _roadCache, so an earlier result changes with the next call.
// Tiles without a neighbour of this road type do not count.
const std::vector<Road*>& RoadAgentSpawner::GetSpawnableRoadsNonAlloc() {
    _roadCache.clear();
    const int count = _island->RoadCount();
    for (int i = 0; i < count; ++i) {
        Road* road = _island->GetRoad(i);
        if (road && EnumExtensions::Contains(road->RoadType(), _roadType) && road->HasNeighbour(_roadType))
            _roadCache.push_back(road);
    }
    return _roadCache;
}

int RoadAgentSpawner::CountSpawnableRoads() { return static_cast<int>(GetSpawnableRoadsNonAlloc().size()); }

// Rounds down: at 0.08 per tile, 12 tiles give 0.96 and so no agent, 40 give 3.2 and so 3.
int RoadAgentSpawner::GetMaxRoadAgents(int spawnableRoads) const {
    return static_cast<int>(_roadToAgentRatio * static_cast<float>(spawnableRoads));
}

void RoadAgentSpawner::SpawnRoadAgents(bool refreshRoadAgents) {
    const std::vector<Road*>& roads = GetSpawnableRoadsNonAlloc();
    const int cap = GetMaxRoadAgents(static_cast<int>(roads.size()));
    // When the roads have become fewer, random agents go, without a RoadAgentRemovedEvent.
    while (static_cast<int>(_activeRoadAgents.size()) > cap) {
        RemoveRoadAgentWithoutCallback(
            static_cast<std::size_t>(Random::Range(0, static_cast<int>(_activeRoadAgents.size()))));
    }
    if (cap == 0) return;
    if (refreshRoadAgents) {
        // With a ratio of 0.33, a cap of 10 replaces 3 agents; a cap of 2 gives 0.66, which max
        // lifts to 1.
        const int n = std::max(1, static_cast<int>(_refreshRatio * static_cast<float>(cap)));
        int removed = 0;
        // Runs backwards so that an erase does not shift the indexes still to come; the newest
        // agents go first. Those with a balloon stay and do not count towards n.
        for (int i = static_cast<int>(_activeRoadAgents.size()) - 1; i >= 0 && removed < n; --i) {
            if (_activeRoadAgents[static_cast<std::size_t>(i)]->WalkerBalloon()) continue;
            RemoveRoadAgentWithoutCallback(static_cast<std::size_t>(i));
            ++removed;
        }
    }
    const auto& walkers = _walkerManager->GetAvailableWalkers(_roadType);
    // Without walkers the gaps stay open, including those the refresh has just made.
    if (walkers.empty()) return;
    while (static_cast<int>(_activeRoadAgents.size()) < cap) {
        const auto walker = LumiLinq::PickRandom(walkers);
        Road* road = LumiLinq::PickRandom(_roadCache);
        SpawnWalker(walker, *road);
    }
}

// May exceed the cap; the next SpawnRoadAgents trims the surplus.
bool RoadAgentSpawner::TrySpawnWalker(const std::shared_ptr<const WalkerProperties>& walker) {
    if (!EnumExtensions::Contains(walker->AllowedRoadType(), _roadType)) return false;
    const std::vector<Road*>& roads = GetSpawnableRoadsNonAlloc();
    if (roads.empty()) return false;
    SpawnWalker(walker, *LumiLinq::PickRandom(roads));
    return true;
}

bool RoadAgentSpawner::DespawnWalker(const std::shared_ptr<const WalkerProperties>& walker) {
    if (!EnumExtensions::Contains(walker->AllowedRoadType(), _roadType)) return false;
    bool removed = false;
    for (int i = static_cast<int>(_activeRoadAgents.size()) - 1; i >= 0; --i) {
        // Removing an agent may run listeners, so the list can have become shorter than i since
        // the last round.
        if (i >= static_cast<int>(_activeRoadAgents.size())) continue;
        if (_activeRoadAgents[static_cast<std::size_t>(i)]->WalkerProperties() != walker) continue;
        RemoveRoadAgentWithoutCallback(static_cast<std::size_t>(i));
        removed = true;
    }
    return removed;
}

void RoadAgentSpawner::SpawnWalker(const std::shared_ptr<const WalkerProperties>& walker, const Road& road) {
    auto agent = std::make_shared<RoadAgent>(walker, _timing, _island->IsometricGrid(), _island->GetIslandId(),
                                             _roadType, road);
    // Both lists grow together and before the event fires, so a listener already finds the agent
    // among the active ones.
    _removedSubscriptions.push_back(agent->RemovedEvent.Subscribe([this](MovingAgent* a) { OnRoadAgentRemoved(a); }));
    _activeRoadAgents.push_back(agent);
    RoadAgentSpawnedEvent.Fire(agent);
}

void RoadAgentSpawner::RemoveRoadAgentWithoutCallback(std::size_t index) {
    // A copy, because the erase drops the list's own reference. The subscription goes before
    // Remove(), or the removal would come back through OnRoadAgentRemoved.
    const RoadAgentPtr agent = _activeRoadAgents[index];
    _activeRoadAgents.erase(_activeRoadAgents.begin() + static_cast<std::ptrdiff_t>(index));
    _removedSubscriptions.erase(_removedSubscriptions.begin() + static_cast<std::ptrdiff_t>(index));
    agent->Remove();
}

void RoadAgentSpawner::OnRoadAgentRemoved(MovingAgent* movingAgent) {
    auto it = std::find_if(_activeRoadAgents.begin(), _activeRoadAgents.end(),
                           [movingAgent](const RoadAgentPtr& a) { return a.get() == movingAgent; });
    if (it == _activeRoadAgents.end()) return;
    // Kept for the event, since the erase invalidates the iterator. Firing last lets a refill see
    // the free place.
    const RoadAgentPtr agent = *it;
    RemoveRoadAgentWithoutCallback(static_cast<std::size_t>(it - _activeRoadAgents.begin()));
    RoadAgentRemovedEvent.Fire(agent);
}

}  // namespace Korv
