#pragma once
// The map's perspective camera under the player's fingers and mouse: drags
// pan (the map point under the finger stays under it) and fling, pinches and
// the wheel zoom inside the elastic limits, and the visible area stays
// inside the camera bounds. The scripted moves (focus on an island, the zoom
// as the map opens) run through the base view. The rules live in
// WorldMapCameraControl; this applies them to the camera's objects.
#include <functional>
#include <optional>
#include <vector>

#include "engine/WeakRef.h"
#include "engine/math/Vector.h"
#include "island/CameraOperatorView.h"
#include "worldmap/WorldMapCameraControl.h"
#include "worldmap/WorldMapClouds.h"

namespace Korv {

class Camera;
class GameObject;
namespace UI {
class EventSystem;
}

class WorldMapCameraOperatorView : public CameraOperatorView {
public:
    static constexpr const char* DraggableWorldMapTag = "DraggableWorldMap";

    // Scene data: the camera, the object moved to pan, its child whose local
    // z is minus the zoom, and the rectangle the visible area stays inside.
    void Setup(Camera* camera, GameObject* panTransform, GameObject* zTransform, MapArea cameraBounds,
               UI::EventSystem* eventSystem);
    void Initialize(CameraOperator* cameraOperator, Timing* timing);
    void EnableInput() { _inputEnabled = true; }
    void DisableInput();
    bool InputEnabled() const { return _inputEnabled; }
    Camera* CameraToOperate() const { return _camera.Get(); }
    UI::EventSystem* EventSystem() const { return _eventSystem; }
    bool Interacting() const { return _control.Interacting(); }
    WorldMapCameraControl& Control() { return _control; }
    // A press and release that never became a drag, with the map point
    // under it; the map view finds the island there.
    void SetTapHandler(std::function<void(Vector2 mapPoint)> onTap) { _onTap = std::move(onTap); }

    float Zoom() const override { return _control.Zoom(); }
    void SetZoom(float zoom) override;
    Vector2 CameraPosition() const override { return _control.Position(); }
    void SetCameraPosition(Vector2 position) override;

    // The map point under a screen point (pixels from the bottom-left).
    std::optional<Vector2> Project(Vector2 screen) const;
    void RestrictBounds();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void OnVelocityAnimation(Vector3 velocity, float deltaTime) override;
    void OnDestinationAnimation(float progress, bool inProgress, Vector2 fromPosition, Vector2 toPosition) override;
    void OnZoomAnimation(float progress, bool inProgress, float fromZoom, float toZoom) override;

private:
    float DeltaTime() const;
    void Apply();
    void HandleTouches();
    void HandleMouse();
    void DragTo(Vector2 screen, bool pressed);
    void StartFling();
    bool HitsUserInterface(Vector2 screen) const;

    WeakRef<Camera> _camera;
    WeakRef<GameObject> _panTransform;
    WeakRef<GameObject> _zTransform;
    UI::EventSystem* _eventSystem = nullptr;
    MapArea _cameraBounds{{-1, -1}, {1, 1}};
    WorldMapCameraControl _control;
    bool _inputEnabled = true;
    bool _startedClickingOnUI = false;
    bool _holdingFrameRate = false;
    std::vector<Vector2> _previousTouches;
    std::optional<Vector2> _previousDragPosition;
    std::optional<Vector2> _pressPosition;
    std::function<void(Vector2)> _onTap;
};

}  // namespace Korv
