/*
 * Builds one spawner per entry of the ratio table and wires them to the island and the walkers.
 * Road changes, an agent that ended by itself and a withdrawn walker all lead to
 * SpawnRoadAgents(false), where each spawner corrects its own numbers; a new walker goes to one
 * spawner at most. Spawned agents are passed on through the manager's own event.
 */
#include "island/RoadAgentManager.h"

#include "island/BaseIsland.h"
#include "island/WalkerManager.h"

namespace Korv {

RoadAgentManager::RoadAgentManager(const Timing* timing, WalkerManager& walkerManager, BaseIsland& island) {
    for (const auto& [roadType, ratio] : RoadTypeToRoadAgentRatio) {
        auto spawner =
            std::make_unique<RoadAgentSpawner>(timing, walkerManager, island, roadType, ratio, RefreshAgentRatio);
        _subscriptions.push_back(
            spawner->RoadAgentSpawnedEvent.Subscribe([this](const RoadAgentPtr& a) { RoadAgentSpawnedEvent.Fire(a); }));
        // A spawner raises this for agents that end by themselves, not for those it takes out
        // itself, so trimming during the refill does not lead back here.
        _subscriptions.push_back(
            spawner->RoadAgentRemovedEvent.Subscribe([this](const RoadAgentPtr&) { SpawnRoadAgents(false); }));
        _spawners.push_back(std::move(spawner));
    }
    _subscriptions.push_back(island.RoadsAppliedEvent.Subscribe([this](int, int) { SpawnRoadAgents(false); }));
    _subscriptions.push_back(walkerManager.WalkerAvailableEvent.Subscribe(
        [this](RoadType, const std::shared_ptr<const WalkerProperties>& walker) {
            // Asked in table order, roads before paths before rivers; the first spawner that takes
            // the walker ends the search.
            for (const auto& spawner : _spawners)
                if (spawner->TrySpawnWalker(walker)) break;
        }));
    _subscriptions.push_back(walkerManager.WalkerUnavailableEvent.Subscribe(
        [this](RoadType, const std::shared_ptr<const WalkerProperties>& walker) {
            bool any = false;
            // DespawnWalker stands left of || so that it runs for every spawner; the other way
            // round, the first success would skip the rest.
            for (const auto& spawner : _spawners) any = spawner->DespawnWalker(walker) || any;
            if (any) SpawnRoadAgents(false);
        }));
}

std::vector<RoadAgentPtr> RoadAgentManager::AllActiveRoadAgents() const {
    std::vector<RoadAgentPtr> all;
    ForEachActiveRoadAgent([&](const RoadAgentPtr& a) { all.push_back(a); });
    return all;
}

std::size_t RoadAgentManager::ActiveRoadAgentCount() const {
    std::size_t n = 0;
    for (const auto& spawner : _spawners) n += spawner->ActiveRoadAgents().size();
    return n;
}

void RoadAgentManager::SpawnRoadAgents(bool refreshRoadAgents) {
    for (const auto& spawner : _spawners) spawner->SpawnRoadAgents(refreshRoadAgents);
}

std::vector<RoadAgentPtr> RoadAgentManager::FindRoadAgents(
    const std::function<bool(const RoadAgent&)>& predicate) const {
    std::vector<RoadAgentPtr> found;
    ForEachActiveRoadAgent([&](const RoadAgentPtr& a) {
        if (predicate(*a)) found.push_back(a);
    });
    return found;
}

// Walks the lists itself because ForEachActiveRoadAgent cannot stop at the first match; no match
// gives null.
RoadAgentPtr RoadAgentManager::FindRoadAgent(const std::function<bool(const RoadAgent&)>& predicate) const {
    for (const auto& spawner : _spawners)
        for (const auto& agent : spawner->ActiveRoadAgents())
            if (predicate(*agent)) return agent;
    return nullptr;
}

}  // namespace Korv
