#include "island/RoadAgentView.h"

#include "engine/GameObject.h"
#include "island/GridObjectSpriteRenderer.h"
#include "island/WalkerBalloonView.h"

namespace Korv {

void RoadAgentView::Initialize(std::shared_ptr<RoadAgent> roadAgent, Timing* timing, OverlayManager* overlayManager) {
    _roadAgent = roadAgent;
    _timing = timing;
    _overlayManager = overlayManager;
    MovingAgentView::Initialize(roadAgent);
    _balloonChanged = _roadAgent->WalkerBalloonChangedEvent.Subscribe(
        [this](const std::shared_ptr<WalkerBalloon>& b) { OnWalkerBalloonChanged(b); });
    OnWalkerBalloonChanged(_roadAgent->WalkerBalloon());
}

void RoadAgentView::OnWalkerBalloonChanged(const std::shared_ptr<WalkerBalloon>& balloon) {
    if (!balloon) {
        if (WalkerBalloonView* view = _balloonView.Get()) GameObject::Destroy(view->GetGameObject());
        _balloonView = nullptr;
        return;
    }
    WalkerBalloonView* view = _balloonView.Get();
    if (!view) {
        if (_balloonViewBuilder) {
            view = _balloonViewBuilder(GetGameObject());
        } else {
            view = GameObject::Create("WalkerBalloon", GetGameObject())->AddComponent<WalkerBalloonView>();
        }
        _balloonView = view;
    }
    view->Initialize(balloon, _timing, _overlayManager);
}

void RoadAgentView::UpdateAgent() {
    MovingAgentView::UpdateAgent();
    if (!_roadAgent) return;
    if (GridObjectSpriteRenderer* renderer = Renderer()) renderer->SetHidden(!_roadAgent->IsVisible());
}

void RoadAgentView::OnDestroy() {
    _balloonChanged.Reset();
    _roadAgent.reset();
    MovingAgentView::OnDestroy();
}

}  // namespace Korv
