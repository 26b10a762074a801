#pragma once
// The island side of road building: while the builder is active it takes
// every tap on the island (highest handler priority, also while island
// interaction is blocked) and turns it into a tap on a cell, keeps the
// other handlers and the overlays from reacting, and draws each pending
// preview with a road preview view, with its tint and sound.
#include <functional>
#include <vector>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/render/Color.h"
#include "island/GridIndex.h"
#include "island/IIslandPointerHandler.h"

namespace Korv {

class IslandInput;
class IsometricGridView;
class OverlayManager;
class RoadBuilder;
class RoadPreview;
class RoadPreviewView;

class RoadBuilderView : public Component, public IIslandPointerHandler {
public:
    static constexpr Color PreviewColor{128.0f / 255.0f, 196.0f / 255.0f, 1.0f, 1.0f};
    static constexpr Color RemoveColor{1.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f};

    using PreviewTemplate = std::function<RoadPreviewView*(GameObject* parent)>;
    // Design data: how preview views are made (RoadPreviewView::Create unless set).
    void SetPreviewTemplate(PreviewTemplate previewTemplate) { _previewTemplate = std::move(previewTemplate); }

    void Initialize(RoadBuilder* roadBuilder, IsometricGridView* isometricGridView, OverlayManager* overlayManager,
                    IslandInput* islandInput);

    IslandPointerHandlerPriority Priority() const override { return IslandPointerHandlerPriority::RoadBuilder; }
    bool AllowWhileBlocked() const override { return true; }
    bool HandlePointerClick(UI::PointerEventData& eventData) override;
    bool HandlePointerDown(UI::PointerEventData& eventData) override;
    bool HandlePointerUp(UI::PointerEventData& eventData) override;
    bool HandleDrag(UI::PointerEventData& eventData) override;

    // The live preview views, oldest first.
    std::vector<RoadPreviewView*> PreviewViews() const;
    RoadPreviewView* FindPreviewView(GridIndex index) const;

protected:
    void OnDestroy() override;

private:
    bool IsActive() const;
    void OnIsActiveChanged(bool active);
    void OnPreviewBuiltOrUpdated(GridIndex index, RoadPreview* preview);
    void OnPreviewRemoved(GridIndex index, RoadPreview* preview);
    void HoldRequests(bool hold);
    void DestroyPreviewViews();

    RoadBuilder* _roadBuilder = nullptr;
    WeakRef<IsometricGridView> _isometricGridView;
    WeakRef<OverlayManager> _overlayManager;
    WeakRef<IslandInput> _islandInput;
    PreviewTemplate _previewTemplate;
    std::vector<WeakRef<RoadPreviewView>> _previewViews;
    bool _holdsRequests = false;
    Subscription _activeSubscription;
    Subscription _builtSubscription, _updatedSubscription, _removedSubscription;
};

}  // namespace Korv
