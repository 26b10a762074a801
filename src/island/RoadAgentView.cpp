/*
 * Binds a view to one road agent: after the base view is set up, it finds or adds an icon holder
 * and mirrors the agent's balloon into it, first from the current value and then from change
 * events. Each update copies the agent's visibility to the sprite renderer.
 */
#include "island/RoadAgentView.h"

#include "engine/GameObject.h"
#include "island/GridObjectSpriteRenderer.h"
#include "island/GridTileIconManager.h"
#include "island/WalkerBalloonView.h"

namespace Korv {

void RoadAgentView::Initialize(std::shared_ptr<RoadAgent> roadAgent, Timing* timing, OverlayManager* overlayManager) {
    _roadAgent = roadAgent;
    _timing = timing;
    _overlayManager = overlayManager;
    MovingAgentView::Initialize(roadAgent);
    if (!_gridTileIconManager.Get()) {
        auto* own = GetGameObject()->GetComponent<GridTileIconManager>();
        _gridTileIconManager = own ? own : GetGameObject()->AddComponent<GridTileIconManager>();
    }
    _gridTileIconManager.Get()->Initialize(overlayManager);
    _balloonChanged = _roadAgent->WalkerBalloonChangedEvent.Subscribe(
        [this](const std::shared_ptr<WalkerBalloon>& b) { OnWalkerBalloonChanged(b); });
    // The event reports later changes only, so a balloon the agent already carries is shown by
    // this direct call.
    OnWalkerBalloonChanged(_roadAgent->WalkerBalloon());
}

void RoadAgentView::OnWalkerBalloonChanged(const std::shared_ptr<WalkerBalloon>& balloon) {
    GridTileIconManager* icons = _gridTileIconManager.Get();
    if (!icons) return;
    if (!balloon) {
        _balloonView = nullptr;
        icons->RemoveIcon(GridTileIconType::WalkerBalloon);
        return;
    }
    WalkerBalloonView* view = icons->SetIcon<WalkerBalloonView>(GridTileIconType::WalkerBalloon);
    _balloonView = view;
    if (view) view->Initialize(balloon, _timing, _overlayManager);
}

void RoadAgentView::UpdateAgent() {
    MovingAgentView::UpdateAgent();
    if (!_roadAgent) return;
    if (GridObjectSpriteRenderer* renderer = Renderer()) renderer->SetHidden(!_roadAgent->IsVisible());
}

void RoadAgentView::OnDestroy() {
    // Unsubscribed first, because the event belongs to the agent that the next line may free.
    _balloonChanged.Reset();
    _roadAgent.reset();
    MovingAgentView::OnDestroy();
}

}  // namespace Korv
