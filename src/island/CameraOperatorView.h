#pragma once
// The view side of a camera operator: the one running camera animation (a
// decaying fling, a scripted move, a scripted zoom, or move and zoom), one
// step per frame, each ended with the frame-rate request released. What
// position and zoom mean, and how a step is applied, the concrete view says.
#include <functional>
#include <optional>

#include "core/DateTime.h"
#include "engine/Component.h"
#include "engine/math/Vector.h"
#include "engine/anim/AnimationCurve.h"

namespace Korv {

class CameraOperator;
class GameObject;
class Timing;

class CameraOperatorView : public Component {
public:
    static constexpr float VelocityReductionFactor = 0.95f;
    static constexpr float VelocityStartMagnitudeThreshold = 30.0f;
    static constexpr float VelocityEndMagnitudeThreshold = 5.0f;

    enum class AnimationMode : int { None = 0, Velocity = 1, Destination = 2, Zoom = 4, DestinationAndZoom = 6 };

    CameraOperatorView();
    ~CameraOperatorView() override;

    void InitializeCameraOperator(CameraOperator* cameraOperator, Timing* timing);
    // Scene data: the easing of scripted moves and zooms.
    void SetDestinationAnimationCurve(AnimationCurve curve) { _destinationAnimationCurve = std::move(curve); }

    void ScrollTo(GameObject* go, float animationDuration, float yOffset);
    void ScrollTo(Vector2 position, float animationDuration);
    void ZoomTo(float toZoom, std::optional<float> fromZoom, float animationDuration);
    void ScrollAndZoom(GameObject* go, float toZoom, std::optional<float> fromZoom, std::optional<Vector2> offset,
                       float animationDuration);
    void ScrollAndZoom(Vector2 position, float toZoom, std::optional<float> fromZoom, float animationDuration);
    void SetVelocityAnimation(Vector3 velocity);

    void PushDisableInputRequest(const void* requester);
    void PopDisableInputRequest(const void* requester);

    // One frame of the running animation; true when something moved.
    bool HandleAnimations();

    AnimationMode Mode() const { return _animationMode; }
    bool IsAnimating() const { return _animationMode != AnimationMode::None; }
    Vector3 AnimationVelocity() const { return _animationVelocity; }
    CameraOperator* Operator() const { return _cameraOperator; }

    virtual float Zoom() const = 0;
    virtual void SetZoom(float zoom) = 0;
    virtual Vector2 CameraPosition() const = 0;
    virtual void SetCameraPosition(Vector2 position) = 0;

protected:
    void OnDestroy() override;

    virtual void OnVelocityAnimation(Vector3 velocity, float deltaTime) = 0;
    virtual void OnDestinationAnimation(float progress, bool inProgress, Vector2 fromPosition, Vector2 toPosition) = 0;
    virtual void OnZoomAnimation(float progress, bool inProgress, float fromZoom, float toZoom) = 0;

    // The mode becomes None and the frame-rate request is released.
    void EndAnimation();
    // The mode becomes None; the request stays for the caller to release.
    void StopAnimation() { _animationMode = AnimationMode::None; }
    void PushFPSRequest();
    void PopFPSRequest();

    CameraOperator* _cameraOperator = nullptr;
    Timing* _timing = nullptr;

private:
    static Vector2 TargetPoint(GameObject* go);
    void StartScripted(AnimationMode mode, Vector2 destination, float toZoom, std::optional<float> fromZoom,
                       float duration);

    AnimationCurve _destinationAnimationCurve;
    AnimationMode _animationMode = AnimationMode::None;
    Vector3 _animationVelocity{0, 0, 0};
    Vector2 _animationSource, _animationDestination;
    float _animationZoomSource = 0, _animationZoomDestination = 0;
    TimeSpan _animationStartTime;
    float _animationDuration = 0;
};

}  // namespace Korv
