#pragma once
// Keeps the agents of one road type on an island at a number in proportion
// to the road tiles they can start on.
#include <memory>
#include <vector>

#include "core/Event.h"
#include "island/RoadAgent.h"
#include "island/types/RoadType.h"

namespace Korv {

class BaseIsland;
class Road;
class Timing;
class WalkerManager;
class WalkerProperties;

class RoadAgentSpawner {
public:
    RoadAgentSpawner(const Timing* timing, WalkerManager& walkerManager, BaseIsland& island, RoadType roadType,
                     float roadToAgentRatio, float refreshRatio);
    ~RoadAgentSpawner();
    RoadAgentSpawner(const RoadAgentSpawner&) = delete;
    RoadAgentSpawner& operator=(const RoadAgentSpawner&) = delete;

    const std::vector<RoadAgentPtr>& ActiveRoadAgents() const { return _activeRoadAgents; }
    RoadType GetRoadType() const { return _roadType; }

    // Trims to the cap, replaces up to a third of the agents without a
    // balloon when refreshing, then fills up to the cap.
    void SpawnRoadAgents(bool refreshRoadAgents);
    // One agent of a newly available walker, whatever the cap.
    bool TrySpawnWalker(const std::shared_ptr<const WalkerProperties>& walker);
    // Removes every agent of the walker; whether any went.
    bool DespawnWalker(const std::shared_ptr<const WalkerProperties>& walker);

    // The cap for a number of spawnable roads.
    int GetMaxRoadAgents(int spawnableRoads) const;
    int CountSpawnableRoads();

    Event<const RoadAgentPtr&> RoadAgentSpawnedEvent;
    // An agent that ended its way.
    Event<const RoadAgentPtr&> RoadAgentRemovedEvent;

private:
    const std::vector<Road*>& GetSpawnableRoadsNonAlloc();
    void SpawnWalker(const std::shared_ptr<const WalkerProperties>& walker, const Road& road);
    void RemoveRoadAgentWithoutCallback(std::size_t index);
    void OnRoadAgentRemoved(MovingAgent* agent);

    const Timing* _timing;
    BaseIsland* _island;
    WalkerManager* _walkerManager;
    RoadType _roadType;
    float _roadToAgentRatio;
    float _refreshRatio;
    std::vector<RoadAgentPtr> _activeRoadAgents;
    // Parallel to the active list: each agent's removal subscription.
    std::vector<Subscription> _removedSubscriptions;
    std::vector<Road*> _roadCache;
};

}  // namespace Korv
