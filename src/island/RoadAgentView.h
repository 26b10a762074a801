#pragma once
// The sprite view of a road agent: it moves the agent, hides it while a
// boat passes under a bridge, and shows the balloon the agent carries as a
// bubble that travels with it.
#include <memory>

#include "core/Event.h"
#include "engine/WeakRef.h"
#include "island/MovingAgentView.h"
#include "island/RoadAgent.h"

namespace Korv {

class OverlayManager;
class Timing;
class WalkerBalloonView;

class RoadAgentView : public MovingSpriteAgentView {
public:
    // Builds the bubble of a balloon under the given parent.
    using BalloonViewBuilder = std::function<WalkerBalloonView*(GameObject* parent)>;
    // Design data: how the bubble is made; without one a plain bubble is.
    void SetBalloonViewBuilder(BalloonViewBuilder builder) { _balloonViewBuilder = std::move(builder); }

    void Initialize(std::shared_ptr<RoadAgent> roadAgent, Timing* timing, OverlayManager* overlayManager);
    const std::shared_ptr<RoadAgent>& GetRoadAgent() const { return _roadAgent; }
    // The bubble of the balloon the agent carries, or null.
    WalkerBalloonView* BalloonView() const { return _balloonView.Get(); }

protected:
    void UpdateAgent() override;
    void OnDestroy() override;

private:
    void OnWalkerBalloonChanged(const std::shared_ptr<WalkerBalloon>& balloon);

    std::shared_ptr<RoadAgent> _roadAgent;
    Timing* _timing = nullptr;
    OverlayManager* _overlayManager = nullptr;
    Subscription _balloonChanged;
    BalloonViewBuilder _balloonViewBuilder;
    WeakRef<WalkerBalloonView> _balloonView;
};

}  // namespace Korv
