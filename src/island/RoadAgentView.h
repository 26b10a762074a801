#pragma once
// The sprite view of a road agent: it moves the agent, hides it while a
// boat passes under a bridge, and shows the balloon the agent carries as the
// WalkerBalloon icon of its icon holder, so the bubble travels with it.
#include <memory>

#include "core/Event.h"
#include "engine/WeakRef.h"
#include "island/GridTileIconManager.h"
#include "island/MovingAgentView.h"
#include "island/RoadAgent.h"

namespace Korv {

class OverlayManager;
class Timing;
class WalkerBalloonView;

class RoadAgentView : public MovingSpriteAgentView {
public:
    // Design data: the icon holder; without one the view adds its own.
    void SetGridTileIconManager(GridTileIconManager* manager) { _gridTileIconManager = manager; }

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
    WeakRef<GridTileIconManager> _gridTileIconManager;
    WeakRef<WalkerBalloonView> _balloonView;
};

}  // namespace Korv
