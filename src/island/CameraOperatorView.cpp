/*
 * Plays scripted camera moves and velocity glides. A scripted move stores its start, goal and
 * start time, and HandleAnimations turns the elapsed time into a curve value for the destination
 * and zoom handlers. A glide instead shrinks its velocity call by call. Both share one mode field,
 * so starting one replaces the other.
 */
#include "island/CameraOperatorView.h"

#include <cmath>

#include "core/DeltaTimeType.h"
#include "core/services/Timing.h"
#include "engine/GameObject.h"
#include "engine/input/Collider2D.h"
#include "island/CameraOperator.h"
#include "ui/popups/FPSLimiter.h"

namespace Korv {

namespace {
// Modes are tested as bit flags, which lets one combined mode drive both the scroll and the zoom
// branch.
bool Has(CameraOperatorView::AnimationMode mode, CameraOperatorView::AnimationMode flag) {
    return (static_cast<int>(mode) & static_cast<int>(flag)) != 0;
}
}  // namespace

CameraOperatorView::CameraOperatorView() : _destinationAnimationCurve(AnimationCurve::DefaultEaseInOut()) {}

CameraOperatorView::~CameraOperatorView() = default;

void CameraOperatorView::InitializeCameraOperator(CameraOperator* cameraOperator, Timing* timing) {
    _cameraOperator = cameraOperator;
    _timing = timing;
    _animationMode = AnimationMode::None;
}

void CameraOperatorView::PushFPSRequest() {
    if (FPSLimiter::IsAvailable()) FPSLimiter::Instance()->PushUnlimitedFPSRequest(this);
}

void CameraOperatorView::PopFPSRequest() {
    if (FPSLimiter::IsAvailable()) FPSLimiter::Instance()->PopUnlimitedFPSRequest(this);
}

// Aims at the middle of the collider's bounds, since an object's position need not be its visual
// centre: bounds from x 2 with width 4 give 4. Without a collider the position is used.
Vector2 CameraOperatorView::TargetPoint(GameObject* go) {
    if (auto* collider = go->GetComponent<Collider2D>()) {
        RectF b = collider->Bounds();
        return {b.x + b.width * 0.5f, b.y + b.height * 0.5f};
    }
    return go->WorldPosition().XY();
}

// The move starts from where the camera is now, so one that interrupts another continues without a
// jump. The zoom does the same unless fromZoom is given.
void CameraOperatorView::StartScripted(AnimationMode mode, Vector2 destination, float toZoom,
                                       std::optional<float> fromZoom, float duration) {
    _animationSource = CameraPosition();
    _animationDestination = destination;
    _animationZoomSource = fromZoom.value_or(Zoom());
    _animationZoomDestination = toZoom;
    _animationStartTime = _timing ? _timing->AnimationTimeSpan() : TimeSpan();
    _animationDuration = duration;
    _animationMode = mode;
    PushFPSRequest();
}

void CameraOperatorView::ScrollTo(GameObject* go, float animationDuration, float yOffset) {
    Vector2 p = TargetPoint(go);
    p.y += yOffset;
    ScrollTo(p, animationDuration);
}

void CameraOperatorView::ScrollTo(Vector2 position, float animationDuration) {
    // The current zoom merely fills the parameter, as this mode does not run the zoom branch;
    // ZoomTo passes the camera position for the same reason.
    StartScripted(AnimationMode::Destination, position, Zoom(), std::nullopt, animationDuration);
}

void CameraOperatorView::ZoomTo(float toZoom, std::optional<float> fromZoom, float animationDuration) {
    StartScripted(AnimationMode::Zoom, CameraPosition(), toZoom, fromZoom, animationDuration);
}

void CameraOperatorView::ScrollAndZoom(GameObject* go, float toZoom, std::optional<float> fromZoom,
                                       std::optional<Vector2> offset, float animationDuration) {
    Vector2 p = TargetPoint(go);
    if (offset) p += *offset;
    ScrollAndZoom(p, toZoom, fromZoom, animationDuration);
}

void CameraOperatorView::ScrollAndZoom(Vector2 position, float toZoom, std::optional<float> fromZoom,
                                       float animationDuration) {
    StartScripted(AnimationMode::DestinationAndZoom, position, toZoom, fromZoom, animationDuration);
}

void CameraOperatorView::SetVelocityAnimation(Vector3 velocity) {
    _animationVelocity = velocity;
    _animationMode = AnimationMode::Velocity;
}

void CameraOperatorView::PushDisableInputRequest(const void* requester) {
    if (_cameraOperator) _cameraOperator->PushDisableInputRequest(requester);
}

void CameraOperatorView::PopDisableInputRequest(const void* requester) {
    if (_cameraOperator) _cameraOperator->PopDisableInputRequest(requester);
}

void CameraOperatorView::EndAnimation() {
    _animationMode = AnimationMode::None;
    PopFPSRequest();
}

bool CameraOperatorView::HandleAnimations() {
    if (_animationMode == AnimationMode::None) return false;
    if (_animationMode == AnimationMode::Velocity) {
        // The reduction is applied once per call, before the velocity is used, and does not depend
        // on the time step. With a factor of 0.9, a speed of 10 is handed on as 9, then 8.1. The
        // step that falls below the threshold is still delivered.
        _animationVelocity = _animationVelocity * VelocityReductionFactor;
        const float dt = _timing ? _timing->GetDeltaTime(DeltaTimeType::Animation) : 0.0f;
        OnVelocityAnimation(_animationVelocity, dt);
        if (_animationVelocity.Length() < VelocityEndMagnitudeThreshold) EndAnimation();
        return true;
    }
    const double elapsed =
        ((_timing ? _timing->AnimationTimeSpan() : TimeSpan()) - _animationStartTime).TotalSeconds();
    // A duration of 0 or less arrives at once: 0/0 must not reach the curve.
    const float t = _animationDuration > 0 ? static_cast<float>(elapsed / _animationDuration) : 1.0f;
    // The move ends when the curve's value reaches 1, not when t does, so a replacement curve must
    // end at 1. Started at 2.0 s with a duration of 2 s, a call at 2.5 s evaluates the curve at
    // 0.25.
    const float progress = _destinationAnimationCurve.Evaluate(t);
    const bool inProgress = progress < 1.0f;
    // Copied so that both branches test the same mode even if the first handler changes the field.
    const AnimationMode mode = _animationMode;
    if (Has(mode, AnimationMode::Destination))
        OnDestinationAnimation(progress, inProgress, _animationSource, _animationDestination);
    if (Has(mode, AnimationMode::Zoom))
        OnZoomAnimation(progress, inProgress, _animationZoomSource, _animationZoomDestination);
    // The handlers have already had their last call, with inProgress false, so they can settle on
    // the goal.
    if (!inProgress) EndAnimation();
    return true;
}

// A view destroyed in the middle of a move would otherwise leave its frame rate request with the
// limiter.
void CameraOperatorView::OnDestroy() { PopFPSRequest(); }

}  // namespace Korv
