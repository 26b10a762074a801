/*
 * Reads touches or the mouse each frame, hands them to the control as map points, and writes the
 * resulting position and zoom to the pan and z objects. Update handles input; LateUpdate then
 * settles the zoom, requests the frame rate and runs the animations. Projection goes through the
 * live camera, so Apply has to come before RestrictBounds, which measures what the camera now
 * sees. Setup must come before Initialize, which already moves those objects.
 */
#include "worldmap/WorldMapCameraOperatorView.h"

#include <algorithm>

#include "core/DeltaTimeType.h"
#include "core/services/Timing.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Mathf.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "ui/popups/FPSLimiter.h"

namespace Korv {

void WorldMapCameraOperatorView::Setup(Camera* camera, GameObject* panTransform, GameObject* zTransform,
                                       MapArea cameraBounds, UI::EventSystem* eventSystem) {
    _camera = camera;
    _panTransform = panTransform;
    _zTransform = zTransform;
    _cameraBounds = cameraBounds;
    _eventSystem = eventSystem;
}

void WorldMapCameraOperatorView::Initialize(CameraOperator* cameraOperator, Timing* timing) {
    InitializeCameraOperator(cameraOperator, timing);
    Apply();
    RestrictBounds();
}

void WorldMapCameraOperatorView::DisableInput() {
    _inputEnabled = false;
    _startedClickingOnUI = false;
    _pressPosition.reset();
    _control.EndInteraction();
}

float WorldMapCameraOperatorView::DeltaTime() const {
    // Falls back to engine time as long as no Timing is set.
    return _timing ? _timing->GetDeltaTime(DeltaTimeType::Animation) : Time::DeltaTime();
}

void WorldMapCameraOperatorView::Apply() {
    if (GameObject* pan = _panTransform.Get()) {
        const Vector3 p = pan->LocalPosition();
        pan->SetLocalPosition({_control.Position().x, _control.Position().y, p.z});
    }
    if (GameObject* z = _zTransform.Get()) {
        const Vector3 p = z->LocalPosition();
        // Only z is replaced here, and only x and y on the pan object, so each object keeps its
        // other coordinates.
        z->SetLocalPosition({p.x, p.y, -_control.Zoom()});
    }
}

void WorldMapCameraOperatorView::SetZoom(float zoom) {
    _control.SetZoom(zoom);
    Apply();
    RestrictBounds();
}

// Unlike SetZoom, this does not check the bounds, so the position can lie outside them until
// RestrictBounds next runs.
void WorldMapCameraOperatorView::SetCameraPosition(Vector2 position) {
    _control.SetPosition(position);
    Apply();
}

std::optional<Vector2> WorldMapCameraOperatorView::Project(Vector2 screen) const {
    Camera* camera = _camera.Get();
    if (!camera) return std::nullopt;
    Vector3 hit;
    // A ray that misses the map plane gives no point; callers must cope with that.
    if (!camera->ScreenPointToRay(screen).IntersectPlaneZ(0.0f, hit)) return std::nullopt;
    return hit.XY();
}

void WorldMapCameraOperatorView::RestrictBounds() {
    Camera* camera = _camera.Get();
    if (!camera) return;
    const RectF r = camera->PixelRect();
    const auto bl = Project({r.x, r.y}), br = Project({r.x + r.width, r.y});
    const auto tl = Project({r.x, r.y + r.height}), tr = Project({r.x + r.width, r.y + r.height});
    // One corner off the map plane leaves the visible area undefined, so no correction is made.
    if (!bl || !br || !tl || !tr) return;
    // Each side takes the outermost of its two corners, since a perspective view need not cover an
    // upright rectangle on the map.
    const Vector2 visibleMin{std::min(bl->x, tl->x), std::min(bl->y, br->y)};
    const Vector2 visibleMax{std::max(br->x, tr->x), std::max(tl->y, tr->y)};
    const Vector2 shift =
        WorldMapCameraControl::BoundsShift(visibleMin, visibleMax, _cameraBounds.min, _cameraBounds.max);
    if (shift.x == 0.0f && shift.y == 0.0f) return;
    _control.SetPosition(_control.Position() + shift);
    Apply();
}

// While the map shows, the wheel is the map's own zoom step, not the
// desktop's emulated pinch (which would zoom by another factor).
void WorldMapCameraOperatorView::OnEnable() {
    Input::SetWheelPinchFilter(this, [](Vector2) { return false; });
    _control.EndInteraction();
    StopAnimation();
    _startedClickingOnUI = false;
}

void WorldMapCameraOperatorView::OnDisable() {
    Input::SetWheelPinchFilter(this, nullptr);
    if (_holdingFrameRate && FPSLimiter::IsAvailable())
        FPSLimiter::Instance()->PopUnlimitedFPSRequest(&_holdingFrameRate);
    _holdingFrameRate = false;
    _control.ClearSamples();
    _previousDragPosition.reset();
    _pressPosition.reset();
}

bool WorldMapCameraOperatorView::HitsUserInterface(Vector2 screen) const {
    // The map itself draws no interface objects, so every hit counts.
    UI::EventSystem* events = _eventSystem ? _eventSystem : UI::EventSystem::Current();
    return events && events->IsPointerOverUI(screen);
}

// A press only clears the samples and records the position; the camera starts to pan with the next
// call. Without a recorded position a move does nothing but record one.
void WorldMapCameraOperatorView::DragTo(Vector2 screen, bool pressed) {
    if (pressed) {
        _control.Drag(true, std::nullopt, std::nullopt, 0.0f, DeltaTime());
    } else if (_previousDragPosition) {
        // Moving the camera while projecting would shift the second point:
        // both are projected first.
        const auto previous = Project(*_previousDragPosition);
        const auto current = Project(screen);
        _control.Drag(false, previous, current, Vector2::Distance(*_previousDragPosition, screen), DeltaTime());
        Apply();
    }
    // Kept in pixels, not as a map point: the next step projects it again with the camera as it
    // then stands, so the pan just applied is not counted twice.
    _previousDragPosition = screen;
    RestrictBounds();
}

void WorldMapCameraOperatorView::StartFling() {
    const auto velocity = _control.FlingVelocity();
    // Cleared whether or not a glide starts, so an old drag cannot feed a later fling. An
    // animation already running is left alone.
    _control.ClearSamples();
    if (velocity && !IsAnimating()) SetVelocityAnimation({velocity->x, velocity->y, 0.0f});
}

// Works by the number of touches: one pans or taps, two or more pan and pinch with the first two,
// and none ends the gesture.
void WorldMapCameraOperatorView::HandleTouches() {
    const std::vector<Touch>& touches = Input::Touches();
    bool anyBegan = false;
    for (const Touch& t : touches)
        if (t.phase == TouchPhase::Began) {
            anyBegan = true;
            // One finger that begins on the interface blocks the whole gesture, and the flag holds
            // until no touches are left.
            if (!_startedClickingOnUI && HitsUserInterface(t.position)) _startedClickingOnUI = true;
        }
    // A new touch on the map stops a running glide or scripted move, so the two do not fight over
    // the position.
    if (anyBegan && !_startedClickingOnUI) EndAnimation();
    if (touches.size() == 1) {
        const Touch& t = touches[0];
        if (t.phase == TouchPhase::Began) _pressPosition = t.position;
        if (!_startedClickingOnUI)
            DragTo(t.position, _previousTouches.size() != 1 || t.phase == TouchPhase::Began);
        // The travelled distance is still intact here, because AfterInput clears it only in a
        // frame without a press. Exactly 20 pixels still counts as a tap.
        if (t.phase == TouchPhase::Ended && !_startedClickingOnUI && _pressPosition &&
            _control.TotalFingerDragDistance() <= WorldMapCameraControl::DragInteractingThreshold && _onTap)
            if (const auto point = Project(t.position)) _onTap(*point);
    } else if (touches.size() >= 2) {
        // Once a second finger has joined, lifting back to one can no longer end in a tap.
        _pressPosition.reset();
        const Touch& a = touches[0];
        const Touch& b = touches[1];
        const bool pressed = touches.size() != _previousTouches.size() || a.phase == TouchPhase::Began ||
                             b.phase == TouchPhase::Began;
        if (!_startedClickingOnUI) {
            // Pans by the midpoint: fingers at (100, 100) and (300, 100) drag like one finger at
            // (200, 100).
            DragTo((a.position + b.position) * 0.5f, pressed);
            // Skipped on a press frame, where the previous positions may belong to other fingers
            // and would give a false ratio.
            if (!pressed && _previousTouches.size() >= 2) {
                _control.Pinch(_previousTouches[0], _previousTouches[1], a.position, b.position);
                Apply();
            }
        }
    } else {
        // Reached in the first frame after the last touch has gone, since Update still comes here
        // while _previousTouches is filled.
        if (!_startedClickingOnUI) StartFling();
        _startedClickingOnUI = false;
        _pressPosition.reset();
    }
    // Left empty when no touches remain, which hands input back to the mouse in the next Update.
    _previousTouches.clear();
    for (const Touch& t : touches) _previousTouches.push_back(t.position);
}

void WorldMapCameraOperatorView::HandleMouse() {
    const Vector2 mouse = Input::MousePosition();
    if (Input::GetMouseButtonUp(0)) {
        if (!_startedClickingOnUI) {
            // Runs before the tap check, but a tap does not depend on the samples it clears.
            StartFling();
            if (_pressPosition && _control.TotalFingerDragDistance() <= WorldMapCameraControl::DragInteractingThreshold &&
                _onTap)
                if (const auto point = Project(mouse)) _onTap(*point);
        }
        _pressPosition.reset();
        _previousDragPosition.reset();
    } else if (Input::GetMouseButton(0)) {
        const bool down = Input::GetMouseButtonDown(0);
        if (down) {
            // Decided once, at the press: a drag begun on the map goes on over the interface, and
            // one begun on the interface never pans.
            _startedClickingOnUI = HitsUserInterface(mouse);
            _pressPosition = mouse;
        }
        if (!_startedClickingOnUI) {
            if (down) EndAnimation();
            DragTo(mouse, down);
        }
    }
    const float scroll = Input::MouseScrollDelta();
    // The wheel works with or without a button held, but not while the pointer is over the
    // interface.
    if (!Mathf::Approximately(scroll, 0.0f) && !HitsUserInterface(mouse)) {
        _control.Wheel(scroll);
        Apply();
        RestrictBounds();
    }
}

void WorldMapCameraOperatorView::Update() {
    if (!_inputEnabled) return;
    if (Input::TouchCount() > 0 || !_previousTouches.empty()) {
        HandleTouches();
    } else {
        HandleMouse();
    }
}

void WorldMapCameraOperatorView::LateUpdate() {
    const float dt = DeltaTime();
    // With input disabled this is false, so the next AfterInput ends any interaction.
    const bool pressing = _inputEnabled && (Input::TouchCount() > 0 || Input::GetMouseButton(0));
    const float before = _control.Zoom();
    _control.AfterInput(pressing, dt);
    if (_control.Zoom() != before) {
        Apply();
        RestrictBounds();
    }
    // Full frame rate only while the player touches the map or it moves.
    const bool wantFrameRate = pressing || IsAnimating();
    // Requests are sent only when the wish changes, not in each frame of a gesture.
    if (wantFrameRate != _holdingFrameRate && FPSLimiter::IsAvailable()) {
        if (wantFrameRate) FPSLimiter::Instance()->PushUnlimitedFPSRequest(&_holdingFrameRate);
        else FPSLimiter::Instance()->PopUnlimitedFPSRequest(&_holdingFrameRate);
    }
    _holdingFrameRate = wantFrameRate;
    if (HandleAnimations()) RestrictBounds();
}

void WorldMapCameraOperatorView::OnVelocityAnimation(Vector3 velocity, float deltaTime) {
    _control.SetPosition(_control.Position() + velocity.XY() * deltaTime);
    Apply();
}

void WorldMapCameraOperatorView::OnDestinationAnimation(float progress, bool inProgress, Vector2 fromPosition,
                                                        Vector2 toPosition) {
    // Drops samples from before the scripted move, so they cannot start a fling after it.
    _control.ClearSamples();
    // The last step sets the exact target and so does not depend on progress reaching 1.
    _control.SetPosition(inProgress ? Vector2::Lerp(fromPosition, toPosition, progress) : toPosition);
    Apply();
}

void WorldMapCameraOperatorView::OnZoomAnimation(float progress, bool inProgress, float fromZoom, float toZoom) {
    // Sets the smoothing target too, or smoothing would drag the zoom back to its old target.
    _control.SetZoomAndTarget(inProgress ? fromZoom + (toZoom - fromZoom) * progress : toZoom);
    Apply();
}

}  // namespace Korv
