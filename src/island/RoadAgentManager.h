#pragma once
// The road agents of one island: a spawner per road type (roads, walkways,
// rivers) keeps each population in proportion to its road tiles, refilling
// after road changes, after an agent dropped out and as walkers come and go.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/Event.h"
#include "island/RoadAgent.h"
#include "island/RoadAgentSpawner.h"

namespace Korv {

class BaseIsland;
class Timing;
class WalkerManager;

class RoadAgentManager {
public:
    // Agents per spawnable road tile, in spawner order.
    static constexpr std::pair<RoadType, float> RoadTypeToRoadAgentRatio[] = {
        {RoadType::Road, 0.08f}, {RoadType::Path, 0.125f}, {RoadType::River, 0.08f}};
    // The share of agents a refresh replaces.
    static constexpr float RefreshAgentRatio = 0.33f;

    RoadAgentManager(const Timing* timing, WalkerManager& walkerManager, BaseIsland& island);
    RoadAgentManager(const RoadAgentManager&) = delete;
    RoadAgentManager& operator=(const RoadAgentManager&) = delete;

    // Spawner by spawner, each in its list order.
    template <typename F>
    void ForEachActiveRoadAgent(F&& visit) const {
        for (const auto& spawner : _spawners)
            for (const auto& agent : spawner->ActiveRoadAgents()) visit(agent);
    }
    std::vector<RoadAgentPtr> AllActiveRoadAgents() const;
    std::size_t ActiveRoadAgentCount() const;

    void SpawnRoadAgents(bool refreshRoadAgents);
    std::vector<RoadAgentPtr> FindRoadAgents(const std::function<bool(const RoadAgent&)>& predicate) const;
    RoadAgentPtr FindRoadAgent(const std::function<bool(const RoadAgent&)>& predicate) const;

    const std::vector<std::unique_ptr<RoadAgentSpawner>>& Spawners() const { return _spawners; }

    Event<const RoadAgentPtr&> RoadAgentSpawnedEvent;

private:
    std::vector<std::unique_ptr<RoadAgentSpawner>> _spawners;
    std::vector<Subscription> _subscriptions;
};

}  // namespace Korv
