/*
 * Follows the builder's events and feeds taps back to it. Going active takes the interaction
 * requests and subscribes to the preview events; going inactive undoes both and destroys the
 * views. In between, a tap becomes a PlaceRoad call, whose events create, recolour or remove the
 * view of that cell. Preview views are held through weak references and looked up by cell, so one
 * whose object is gone or is being destroyed counts as absent.
 */
#include "island/RoadBuilderView.h"

#include <cmath>

#include "engine/GameObject.h"
#include "island/IslandInput.h"
#include "island/IsometricGridView.h"
#include "island/OverlayManager.h"
#include "island/RoadBuilder.h"
#include "island/RoadPreviewView.h"
#include "ui/audio/AudioManager.h"

namespace Korv {

void RoadBuilderView::Initialize(RoadBuilder* roadBuilder, IsometricGridView* isometricGridView,
                                 OverlayManager* overlayManager, IslandInput* islandInput) {
    _roadBuilder = roadBuilder;
    _isometricGridView = isometricGridView;
    _overlayManager = overlayManager;
    _islandInput = islandInput;
    if (islandInput) islandInput->RegisterPointerHandler(this);
    _activeSubscription = roadBuilder->IsActiveChanged.Subscribe([this](bool active) { OnIsActiveChanged(active); });
    // Brings the view in line with a builder that is already active, since the subscription
    // reports later changes only.
    OnIsActiveChanged(roadBuilder->IsActive());
}

bool RoadBuilderView::IsActive() const { return _roadBuilder && _roadBuilder->IsActive(); }

bool RoadBuilderView::HandlePointerClick(UI::PointerEventData& eventData) {
    IsometricGridView* gridView = _isometricGridView.Get();
    if (!IsActive() || !gridView) return false;
    const GridPoint point = gridView->WorldPositionToGridPoint(eventData.pointerCurrentRaycast.worldPosition);
    // The fraction is cut off: a hit at U 3.7, V 5.2 taps cell (3, 5).
    _roadBuilder->PlaceRoad(GridIndex(static_cast<int>(std::trunc(point.U)), static_cast<int>(std::trunc(point.V))));
    // Taken even when the builder ignores the cell, so a tap on a blocked tile does not reach the
    // other handlers.
    return true;
}

bool RoadBuilderView::HandlePointerDown(UI::PointerEventData&) { return IsActive(); }
bool RoadBuilderView::HandlePointerUp(UI::PointerEventData&) { return IsActive(); }
bool RoadBuilderView::HandleDrag(UI::PointerEventData&) { return IsActive(); }

void RoadBuilderView::HoldRequests(bool hold) {
    // The builder announces every stop, also when it was not running: only
    // what this view asked for is given back.
    if (hold == _holdsRequests) return;
    _holdsRequests = hold;
    OverlayManager* overlays = _overlayManager.Get();
    IslandInput* input = _islandInput.Get();
    if (hold) {
        if (overlays) overlays->DisableInteractionRequest(this);
        if (input) input->PushDisableIslandInteractionRequest(this);
    } else {
        if (overlays) overlays->EnableInteractionRequest(this);
        if (input) input->PopDisableIslandInteractionRequest(this);
    }
}

void RoadBuilderView::OnIsActiveChanged(bool active) {
    HoldRequests(active);
    if (active) {
        // A repeated active signal keeps the subscriptions already in place.
        if (!_builtSubscription.Active()) {
            _builtSubscription = _roadBuilder->RoadPreviewBuilt.Subscribe(
                [this](GridIndex index, RoadPreview* preview) { OnPreviewBuiltOrUpdated(index, preview); });
            _updatedSubscription = _roadBuilder->RoadPreviewUpdated.Subscribe(
                [this](GridIndex index, RoadPreview* preview) { OnPreviewBuiltOrUpdated(index, preview); });
            _removedSubscription = _roadBuilder->RoadPreviewRemoved.Subscribe(
                [this](GridIndex index, RoadPreview* preview) { OnPreviewRemoved(index, preview); });
        }
        return;
    }
    _builtSubscription.Reset();
    _updatedSubscription.Reset();
    _removedSubscription.Reset();
    // Needed because the builder fires no RoadPreviewRemoved when roads are applied or cancelled.
    DestroyPreviewViews();
}

RoadPreviewView* RoadBuilderView::FindPreviewView(GridIndex index) const {
    for (const auto& ref : _previewViews) {
        RoadPreviewView* view = ref.Get();
        // A view asked to be destroyed can still be reachable here; skipping it lets a new preview
        // on the same cell get its own view.
        if (view && !view->GetGameObject()->IsDestroyRequested() && view->Index() == index) return view;
    }
    return nullptr;
}

std::vector<RoadPreviewView*> RoadBuilderView::PreviewViews() const {
    std::vector<RoadPreviewView*> views;
    for (const auto& ref : _previewViews)
        if (RoadPreviewView* view = ref.Get(); view && !view->GetGameObject()->IsDestroyRequested()) views.push_back(view);
    return views;
}

void RoadBuilderView::OnPreviewBuiltOrUpdated(GridIndex index, RoadPreview* preview) {
    IsometricGridView* gridView = _isometricGridView.Get();
    RoadPreviewView* view = FindPreviewView(preview->Area().Index);
    if (!view && gridView) {
        view = _previewTemplate ? _previewTemplate(gridView->GetGameObject())
                                : RoadPreviewView::Create(gridView->GetGameObject());
        if (view) {
            view->Initialize(preview, gridView);
            _previewViews.emplace_back(view);
        }
    }
    // No view exists when the grid view is gone or the template returned null; the sound is then
    // skipped too.
    if (!view) return;
    // A cell can switch sides on update: tapping Path onto a pending demolition of a Road makes it
    // a build, so tint, clip and animation are chosen anew each time.
    const bool builds = preview->PreviewRoadType() != RoadType::None;
    if (AudioManager::IsAvailable())
        AudioManager::Instance()->PlayClip(builds ? Clip::PlaceRoad : Clip::Demolish, false, 1.0f, 0.0f);
    view->SetColor(builds ? PreviewColor : RemoveColor);
    view->PlayPlaceAnimation(builds);
    (void)index;
}

void RoadBuilderView::OnPreviewRemoved(GridIndex index, RoadPreview* preview) {
    RoadPreviewView* view = FindPreviewView(index);
    if (!view) return;
    // Dropped from the list before it is destroyed, so DestroyPreviewViews does not end it a
    // second time.
    std::erase_if(_previewViews, [view](const WeakRef<RoadPreviewView>& ref) { return ref.Get() == view; });
    view->DestroyRoadPreview(preview->PreviewRoadType() != RoadType::None);
    if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(Clip::Demolish, false, 1.0f, 0.0f);
}

void RoadBuilderView::DestroyPreviewViews() {
    for (const auto& ref : _previewViews)
        if (RoadPreviewView* view = ref.Get(); view && !view->GetGameObject()->IsDestroyRequested())
            view->DestroyRoadPreview(false);
    _previewViews.clear();
}

void RoadBuilderView::OnDestroy() {
    _activeSubscription.Reset();
    _builtSubscription.Reset();
    _updatedSubscription.Reset();
    _removedSubscription.Reset();
    // Gives back the requests if the view goes away while building; otherwise the overlays and the
    // island input would stay disabled on its behalf.
    HoldRequests(false);
    if (IslandInput* input = _islandInput.Get(); input && input->IsRegistered(this)) input->UnregisterPointerHandler(this);
}

}  // namespace Korv
