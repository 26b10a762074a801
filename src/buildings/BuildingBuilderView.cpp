/*
 * Follows the builder's three events and keeps at most one preview view in step with them. Start
 * blocks island input and creates the view; finish gives the view the real building and lets go of
 * it; stop cancels whatever view is still held. The builder fires finish before stop on success,
 * and the handlers depend on that order to tell a placed building from a cancelled one.
 */
#include "buildings/BuildingBuilderView.h"

#include "buildings/BuildingBuilder.h"
#include "buildings/BuildingPreviewView.h"
#include "engine/GameObject.h"
#include "island/CameraOperatorView.h"
#include "island/IslandInput.h"
#include "island/IsometricGridView.h"

namespace Korv {

void BuildingBuilderView::Initialize(BuildingBuilder* buildingBuilder, IsometricGridView* isometricGridView,
                                     CameraOperatorView* cameraOperatorView, IslandInput* islandInput) {
    _buildingBuilder = buildingBuilder;
    _isometricGridView = isometricGridView;
    _cameraOperatorView = cameraOperatorView;
    _islandInput = islandInput;
    _startSubscription = buildingBuilder->StartBuildingEvent.Subscribe(
        [this](BuildingPreview* preview, bool moveCamera) { OnStartBuilding(preview, moveCamera); });
    _stopSubscription = buildingBuilder->StopBuildingEvent.Subscribe([this](BuildingPreview* p) { OnStopBuilding(p); });
    _finishSubscription = buildingBuilder->FinishBuildingEvent.Subscribe(
        [this](const std::shared_ptr<Building>& building) { OnFinishBuilding(building); });
}

void BuildingBuilderView::OnStartBuilding(BuildingPreview* preview, bool moveCameraToTarget) {
    // Input is blocked before the checks below, so it is blocked even when no preview view can be
    // made. OnStopBuilding releases it outside its own view check for the same reason.
    if (auto* input = _islandInput.Get()) input->PushDisableIslandInteractionRequest(this);
    if (!_previewTemplate || !_isometricGridView) return;
    BuildingPreviewView* view = _previewTemplate(_isometricGridView->GetGameObject());
    if (!view) return;
    _previewBuildingView = view;
    view->Initialize(preview, _isometricGridView);
    if (moveCameraToTarget && _cameraOperatorView)
        _cameraOperatorView->ScrollTo(view->GetGameObject(), ScrollDuration, 0.0f);
}

void BuildingBuilderView::OnStopBuilding(BuildingPreview* preview) {
    // A view is still held here only if no building was placed, so the cancelled event does not
    // fire after a successful placement.
    if (BuildingPreviewView* view = _previewBuildingView.Get()) {
        view->CancelPreview();
        _previewBuildingView = nullptr;
        FireBuilidCancelledEvent(preview);
    }
    if (auto* input = _islandInput.Get()) input->PopDisableIslandInteractionRequest(this);
}

void BuildingBuilderView::OnFinishBuilding(const std::shared_ptr<Building>& building) {
    if (!building) return;
    if (BuildingPreviewView* view = _previewBuildingView.Get()) {
        view->PlaceBuilding(building);
        // Forgetting the view keeps the stop event that follows from cancelling the preview just
        // placed.
        _previewBuildingView = nullptr;
    }
    if (auto* input = _islandInput.Get()) input->PopDisableIslandInteractionRequest(this);
}

void BuildingBuilderView::OnDestroy() {
    // The handlers capture this view, so the subscriptions go before the view does.
    _startSubscription.Reset();
    _stopSubscription.Reset();
    _finishSubscription.Reset();
    _buildingBuilder = nullptr;
}

}  // namespace Korv
