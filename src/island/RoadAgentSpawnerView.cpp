/*
 * Gives road agents their views and keeps a list pairing each view with its agent. Initialize
 * covers the agents that already exist and then follows the manager's spawn event; each entry also
 * carries a subscription to its agent's removal, which takes the entry out again. OnDestroy ends
 * all of these subscriptions.
 */
#include "island/RoadAgentSpawnerView.h"

#include <algorithm>

#include "core/Log.h"
#include "core/StringFormat.h"
#include "engine/GameObject.h"
#include "island/IsometricGridView.h"
#include "island/RoadAgentManager.h"
#include "island/RoadAgentView.h"
#include "island/RoadAgentsAssetCollection.h"
#include "island/WalkerProperties.h"

namespace Korv {

void RoadAgentSpawnerView::Initialize(RoadAgentManager* roadAgentManager, Timing* timing,
                                      IsometricGridView* isometricGridView, OverlayManager* overlayManager) {
    _roadAgentManager = roadAgentManager;
    _timing = timing;
    _isometricGridView = isometricGridView;
    _overlayManager = overlayManager;
    // Agents spawned earlier raise no further spawn event, so they are caught up on here, before
    // subscribing.
    for (const auto& agent : _roadAgentManager->AllActiveRoadAgents()) OnRoadAgentSpawned(agent);
    _spawned = _roadAgentManager->RoadAgentSpawnedEvent.Subscribe([this](const RoadAgentPtr& a) { OnRoadAgentSpawned(a); });
}

void RoadAgentSpawnerView::OnRoadAgentSpawned(const RoadAgentPtr& agent) {
    const std::string& key = agent->WalkerProperties()->BaseKey();
    RoadAgentsAssetCollection* templates =
        RoadAgentsAssetCollection::IsAvailable() ? RoadAgentsAssetCollection::Instance() : nullptr;
    // Without an asset collection the builder stays empty and ends in the same warning as a
    // missing one; the agent then lives on without a view.
    RoadAgentViewBuilder build = templates ? templates->GetAsset(key) : RoadAgentViewBuilder();
    if (!build) {
        Log::Warning(Fmt("Missing Road Agent View for key '{0}'", key));
        return;
    }
    // The grid view's object is preferred as parent; this component's own object stands in when
    // there is none.
    GameObject* parent = _isometricGridView ? _isometricGridView->GetGameObject() : GetGameObject();
    RoadAgentView* view = build(parent);
    if (!view) return;
    view->Initialize(agent, _timing, _overlayManager);
    Active active{view, agent.get(), {}};
    // Stored in the entry itself, so erasing the entry also ends the subscription.
    active.removed = agent->RemovedEvent.Subscribe([this](MovingAgent* a) { OnRoadAgentRemoved(a); });
    _activeRoadAgents.push_back(std::move(active));
}

void RoadAgentSpawnerView::OnRoadAgentRemoved(MovingAgent* agent) {
    auto it = std::find_if(_activeRoadAgents.begin(), _activeRoadAgents.end(),
                           [agent](const Active& a) { return a.agent == agent; });
    // A second notification for the same agent finds nothing.
    if (it != _activeRoadAgents.end()) _activeRoadAgents.erase(it);
}

// Compares addresses, not contents; null when no view was built for the agent or its entry is
// already gone.
RoadAgentView* RoadAgentSpawnerView::FindView(const RoadAgent& agent) const {
    for (const auto& a : _activeRoadAgents)
        if (a.agent == &agent) return a.view;
    return nullptr;
}

void RoadAgentSpawnerView::OnDestroy() {
    // Ended first, so that no spawn can add an entry once the list is cleared.
    _spawned.Reset();
    _activeRoadAgents.clear();
    _roadAgentManager = nullptr;
}

}  // namespace Korv
