#pragma once
// The island's camera: one finger pans, two zoom, a release flings. The zoom
// (the camera's orthographic size) stays between a near limit that follows
// the physical screen size and a far limit of 1000, with a rubber band past
// either that springs back; the view never shows anything outside the
// island's bounds. It starts over the airship platform, fully zoomed out, and
// eases in; it plays the model's scroll requests.
#include <limits>

#include "core/Event.h"
#include "engine/WeakRef.h"
#include "engine/input/Collider2D.h"
#include "engine/input/MultiTouchInputModule.h"
#include "engine/render/Camera.h"
#include "island/CameraOperatorView.h"
#include "island/GridPoint.h"

namespace Korv {

class ExpansionManager;
class IslandCameraOperator;
class IslandInput;
class IsometricGridView;

class IslandCameraOperatorView : public CameraOperatorView {
public:
    static constexpr float MinZoom = 1000.0f;
    static constexpr float DefaultZoomSize = 650.0f;
    static constexpr float HighDPIScreenMaxZoom = 250.0f;
    static constexpr float LowDPIScreenMinZoom = 400.0f;
    static constexpr float ZoomElasticity = 0.6f;
    static constexpr float ZoomStiffness = 1.5f;
    // The diagonal, in inches, that gets DefaultZoomSize before clamping.
    static constexpr float ReferenceDiagonalInches = 15.297966f;

    // Scene data: the island's orthographic camera and the box whose world
    // bounds the camera stays inside.
    void Setup(Camera* cameraToOperate, BoxCollider2D* cameraBounds, bool smoothingEnabled = false);

    void Initialize(IslandCameraOperator* islandCameraOperator, Timing* timing, IslandInput* islandInput,
                    const Bounds& islandBounds, IsometricGridView* isometricGridView,
                    ExpansionManager* expansionManager);

    Camera* CameraToOperate() const { return _cameraToOperate.Get(); }
    float MaxZoom() const { return _maxZoom; }
    float CenterZoom() const { return _centerZoom; }
    bool IsPinching() const { return _pinching; }
    // The near limit for a screen of that size in pixels and density.
    static float ComputeMaxZoom(int width, int height, float dpi);

    // Takes over where another camera ended (the airship cinematic).
    void AlignWithCamera(const Camera& otherCamera);

    float Zoom() const override;
    void SetZoom(float zoom) override;
    Vector2 CameraPosition() const override;
    void SetCameraPosition(Vector2 position) override;

    // The restricted form of a position against the bounds (may shrink the
    // camera's size when the island is smaller than the view).
    Vector3 RestrictPosition(Vector3 position);
    void ApplyBounds();

    // The size the fingers ask for after a pinch step, rubber band included.
    static float DampedSize(float requested, float maxZoom);

    // Each frame, late: smoothing, spring-back, the running animation.
    void LateUpdate() override;

protected:
    void OnDestroy() override;
    void OnVelocityAnimation(Vector3 velocity, float deltaTime) override;
    void OnDestinationAnimation(float progress, bool inProgress, Vector2 fromPosition, Vector2 toPosition) override;
    void OnZoomAnimation(float progress, bool inProgress, float fromZoom, float toZoom) override;

private:
    void OnPointerDown(UI::PointerEventData& data);
    void OnBeginPinch(UI::PinchEventData& data);
    void OnPinch(UI::PinchEventData& data);
    void OnEndPinch(UI::PinchEventData& data);
    void OnScrollTo(GridPoint target, float duration);
    void OnScrollToClosestExpansion(float duration);
    void SpringBack();
    void ResetSmoothingTargets();
    bool OperatorEnabled() const;
    float DeltaTime() const;

    WeakRef<Camera> _cameraToOperate;
    WeakRef<BoxCollider2D> _cameraBounds;
    IslandCameraOperator* _islandCameraOperator = nullptr;
    WeakRef<IslandInput> _islandInput;
    IsometricGridView* _isometricGridView = nullptr;
    ExpansionManager* _expansionManager = nullptr;
    bool _pinching = false;
    float _pinchingOrthoSize = 0;
    float _cameraZ = 0;
    float _centerZoom = 0;
    bool _smoothingEnabled = false;
    float _zoomTarget = 0, _zoomVelocity = 0;
    float _zoomSmoothTime = 0.1f;
    Vector3 _pinchTarget{0, 0, 0}, _pinchVelocity{0, 0, 0};
    float _pinchSmoothTime = 0.1f;
    float _maxZoom = HighDPIScreenMaxZoom;
    Subscription _scrollToSubscription, _scrollToExpansionSubscription, _beginPinchSubscription, _pinchSubscription,
        _endPinchSubscription, _pointerDownSubscription;
};

}  // namespace Korv
