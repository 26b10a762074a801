#pragma once
// Makes a view for every road agent of the island from the template of the
// agent's walker, under the isometric grid view; forgets a view when its
// agent goes (the view fades out by itself).
#include <memory>
#include <vector>

#include "core/Event.h"
#include "engine/Component.h"
#include "island/RoadAgent.h"

namespace Korv {

class IsometricGridView;
class OverlayManager;
class RoadAgentManager;
class RoadAgentView;
class Timing;

class RoadAgentSpawnerView : public Component {
public:
    void Initialize(RoadAgentManager* roadAgentManager, Timing* timing, IsometricGridView* isometricGridView,
                    OverlayManager* overlayManager);
    std::size_t ActiveViewCount() const { return _activeRoadAgents.size(); }
    // The view of an agent, or null.
    RoadAgentView* FindView(const RoadAgent& agent) const;

protected:
    void OnDestroy() override;

private:
    struct Active {
        RoadAgentView* view;
        MovingAgent* agent;
        Subscription removed;
    };
    void OnRoadAgentSpawned(const RoadAgentPtr& agent);
    void OnRoadAgentRemoved(MovingAgent* agent);

    RoadAgentManager* _roadAgentManager = nullptr;
    Timing* _timing = nullptr;
    IsometricGridView* _isometricGridView = nullptr;
    OverlayManager* _overlayManager = nullptr;
    std::vector<Active> _activeRoadAgents;
    Subscription _spawned;
};

}  // namespace Korv
