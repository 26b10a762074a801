#pragma once
// The island view's side of placing a building: while the builder's mode
// runs it keeps the player off the island, shows the preview view (made
// from its template under the grid view) and scrolls the camera to it; at
// the end it hands the preview the placed building or cancels it.
#include <functional>
#include <memory>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"

namespace Korv {

class Building;
class BuildingBuilder;
class BuildingPreview;
class BuildingPreviewView;
class CameraOperatorView;
class GameObject;
class IslandInput;
class IsometricGridView;

class BuildingBuilderView : public Component {
public:
    static constexpr float ScrollDuration = 0.6f;

    using PreviewTemplate = std::function<BuildingPreviewView*(GameObject* parent)>;
    // Design data.
    void SetPreviewTemplate(PreviewTemplate previewTemplate) { _previewTemplate = std::move(previewTemplate); }

    void Initialize(BuildingBuilder* buildingBuilder, IsometricGridView* isometricGridView,
                    CameraOperatorView* cameraOperatorView, IslandInput* islandInput);

    BuildingPreviewView* PreviewBuildingView() const { return _previewBuildingView.Get(); }

    // Spelt so.
    Event<BuildingPreview*> BuilidCancelledEvent;
    void FireBuilidCancelledEvent(BuildingPreview* preview) { BuilidCancelledEvent.Fire(preview); }

protected:
    void OnDestroy() override;

private:
    void OnStartBuilding(BuildingPreview* preview, bool moveCameraToTarget);
    void OnStopBuilding(BuildingPreview* preview);
    void OnFinishBuilding(const std::shared_ptr<Building>& building);

    PreviewTemplate _previewTemplate;
    BuildingBuilder* _buildingBuilder = nullptr;
    IsometricGridView* _isometricGridView = nullptr;
    CameraOperatorView* _cameraOperatorView = nullptr;
    WeakRef<IslandInput> _islandInput;
    WeakRef<BuildingPreviewView> _previewBuildingView;
    Subscription _startSubscription, _stopSubscription, _finishSubscription;
};

}  // namespace Korv
