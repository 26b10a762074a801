#pragma once
// What the map camera does with the player's input, apart from the camera
// object: panning by dragged map points with the velocity samples of a
// fling, pinch and wheel zoom, the elastic soft zoom limits and the hard
// ones, the interaction threshold that tells a drag from a tap, and the
// shift that keeps the visible area inside the map's bounds. The map's
// camera view feeds it projected points and applies its zoom and position.
#include <array>
#include <optional>

#include "engine/math/Vector.h"

namespace Korv {

class WorldMapCameraControl {
public:
    static constexpr float DragInteractingThreshold = 20.0f;
    static constexpr int VelocitySampleMaxCount = 4;
    static constexpr float SoftMinZoom = 2000.0f;
    static constexpr float SoftMaxZoom = 800.0f;
    static constexpr float SoftCenterZoom = 1400.0f;
    static constexpr float MinZoom = 2500.0f;
    static constexpr float MaxZoom = 600.0f;
    // Below this mean speed (map units a second) a released drag does not glide.
    static constexpr float FlingStartSpeed = 30.0f;

    float zoomElasticity = 0.6f;
    float zoomSmoothTime = 0.25f;
    bool smoothingEnabled = false;

    float Zoom() const { return _zoom; }
    void SetZoom(float zoom) { _zoom = zoom; }
    // A scripted zoom: the smoothing aims where it is, at rest.
    void SetZoomAndTarget(float zoom) {
        _zoom = _zoomTarget = zoom;
        _zoomVelocity = 0.0f;
    }
    // Input is switched off: the gesture counts as over.
    void EndInteraction() {
        _interacting = false;
        _totalFingerDragDistance = 0.0f;
    }
    Vector2 Position() const { return _position; }
    void SetPosition(Vector2 position) { _position = position; }
    bool Interacting() const { return _interacting; }
    float TotalFingerDragDistance() const { return _totalFingerDragDistance; }

    // A drag step. previous and current are the map points under the last
    // and this screen point (absent when off the map plane); screenDistance
    // the pixels between them. A press starts a new gesture's samples.
    void Drag(bool pressed, std::optional<Vector2> previous, std::optional<Vector2> current, float screenDistance,
              float dt);
    // Fingers from (a0, b0) last frame to (a, b) now: apart zooms in.
    void Pinch(Vector2 a0, Vector2 b0, Vector2 a, Vector2 b);
    // One wheel notch in zooms by a tenth.
    void Wheel(float scroll);
    void ZoomBy(float multiplier);
    // The mean drag velocity when it is fast enough to glide on.
    std::optional<Vector2> FlingVelocity() const;
    void ClearSamples() { _sampleCount = 0; }

    // After the frame's input: smoothing, the zoom limits, and whether the
    // gesture has travelled far enough to be a drag.
    void AfterInput(bool pressing, float dt);
    void RestrictZoom(float dt);
    // How far the visible area must move to stay inside the bounds; a
    // visible area wider than the bounds gets both corrections.
    static Vector2 BoundsShift(Vector2 visibleMin, Vector2 visibleMax, Vector2 boundsMin, Vector2 boundsMax);

private:
    float _zoom = SoftCenterZoom;
    Vector2 _position;
    bool _interacting = false;
    float _totalFingerDragDistance = 0.0f;
    std::array<Vector2, VelocitySampleMaxCount> _samples{};
    int _sampleCount = 0;
    int _sampleStart = 0;
    float _zoomTarget = SoftCenterZoom;
    float _zoomVelocity = 0.0f;
};

}  // namespace Korv
