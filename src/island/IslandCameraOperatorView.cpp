/*
 * Drives the island camera from three sources: pinch gestures, scripted scrolls and zooms, and a
 * per-frame update. Gestures either move the camera at once or, with smoothing on, set a target
 * size and position that LateUpdate eases towards. Sizes are orthographic, so a smaller number is
 * a closer view: _maxZoom is the lower limit and MinZoom the upper one. A pinch may pass these
 * limits with growing resistance, and SpringBack returns the size once the gesture is over.
 * RestrictPosition fits the view into the bounds box and may shrink the camera size to do so.
 * Initialize has to run first, as it sets the limits and subscribes to the events.
 */
#include "island/IslandCameraOperatorView.h"

#include <algorithm>
#include <cmath>

#include "core/DeltaTimeType.h"
#include "core/services/Timing.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Mathf.h"
#include "engine/render/Screen.h"
#include "game/constants/KorvGameConstants.h"
#include "island/ExpansionBlock.h"
#include "island/ExpansionManager.h"
#include "island/ExpansionSign.h"
#include "island/IslandCameraOperator.h"
#include "island/IslandInput.h"
#include "island/IsometricGrid.h"
#include "island/IsometricGridView.h"

namespace Korv {

namespace {
constexpr float NoSpeedLimit = std::numeric_limits<float>::infinity();

// The damped step on a whole vector; the overshoot test looks at the vector.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime) {
    // Keeps the division below finite when the smooth time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling it. A delta time of zero gives k = 1, which leaves
    // position and velocity unchanged.
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 change = current - target;
    const Vector3 limitedTarget = current - change;
    const Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * k;
    Vector3 result = limitedTarget + (change + temp) * k;
    const Vector3 toTarget = target - current, past = result - target;
    // A positive dot product means the result lies beyond the target as seen from the start. It
    // then lands exactly on the target with no velocity left, so it cannot swing back and forth.
    if (toTarget.x * past.x + toTarget.y * past.y + toTarget.z * past.z > 0) {
        result = target;
        velocity = {0, 0, 0};
    }
    return result;
}
}  // namespace

float IslandCameraOperatorView::ComputeMaxZoom(int width, int height, float dpi) {
    const double diagonal = std::sqrt(static_cast<double>(width) * width + static_cast<double>(height) * height);
    // The screen diagonal in inches scales the default size, so a screen twice the reference
    // diagonal gets twice DefaultZoomSize before the clamp.
    const float zoom = static_cast<float>(diagonal / dpi / ReferenceDiagonalInches * DefaultZoomSize);
    return Mathf::Clamp(zoom, HighDPIScreenMaxZoom, LowDPIScreenMinZoom);
}

float IslandCameraOperatorView::DampedSize(float requested, float maxZoom) {
    // Signed distance back to the nearer limit: positive when too close, negative when too far
    // out, zero within the limits.
    const float over = requested < maxZoom ? maxZoom - requested : (requested > MinZoom ? MinZoom - requested : 0.0f);
    // Zooming out too far may stretch only half as much as zooming in too close.
    const float range = over < 0 ? (MinZoom - maxZoom) / 2.0f : MinZoom - maxZoom;
    float damped = 0;
    if (!Mathf::Approximately(over, 0.0f)) {
        const float sign = over > 0 ? 1.0f : -1.0f;
        // The overshoot grows ever more slowly and stays below range. When the excess equals range
        // * ZoomStiffness, the fraction is 1 - 1/2, so half of range is shown.
        damped = (1.0f - 1.0f / (std::fabs(over) / (range * ZoomStiffness) + 1.0f)) * range * sign;
    }
    // requested + over is the limit itself, and damped is how far past it the view may go. Inside
    // the limits both are zero and the request comes back unchanged.
    return requested + over - damped;
}

void IslandCameraOperatorView::Setup(Camera* cameraToOperate, BoxCollider2D* cameraBounds, bool smoothingEnabled) {
    _cameraToOperate = cameraToOperate;
    _cameraBounds = cameraBounds;
    _smoothingEnabled = smoothingEnabled;
}

void IslandCameraOperatorView::Initialize(IslandCameraOperator* islandCameraOperator, Timing* timing,
                                          IslandInput* islandInput, const Bounds& islandBounds,
                                          IsometricGridView* isometricGridView, ExpansionManager* expansionManager) {
    InitializeCameraOperator(islandCameraOperator, timing);
    _islandCameraOperator = islandCameraOperator;
    _islandInput = islandInput;
    _isometricGridView = isometricGridView;
    _expansionManager = expansionManager;
    _pinching = false;
    Camera* camera = CameraToOperate();
    // Remembered because scripted moves write this depth back while they run.
    _cameraZ = camera ? camera->GetGameObject()->LocalPosition().z : 0.0f;
    _maxZoom = ComputeMaxZoom(Screen::Width(), Screen::Height(), KorvGameConstants::CurrentDPI());
    _centerZoom = (_maxZoom + MinZoom) / 2.0f;
    if (auto* bounds = _cameraBounds.Get()) {
        // Extents are half sizes, hence the doubling. The box must be set before the start
        // position is chosen, since SetCameraPosition already restricts the camera to it.
        bounds->SetSize({islandBounds.extents.x * 2.0f, islandBounds.extents.y * 2.0f});
        bounds->SetOffset({islandBounds.center.x, islandBounds.center.y});
    }
    // The start: over the first airship platform, else the middle of the bounds.
    Vector2 start{0, 0};
    IsometricGrid* grid = isometricGridView ? isometricGridView->IsometricGrid() : nullptr;
    IGridObject* platform =
        grid ? grid->FindGridObject([](IGridObject* o) { return o->IsAirshipPlatform(); }) : nullptr;
    if (platform != nullptr) {
        start = isometricGridView->GridIndexToWorldPosition(platform->Area().Index).XY();
    } else if (auto* bounds = _cameraBounds.Get()) {
        const RectF b = bounds->Bounds();
        start = {b.x + b.width * 0.5f, b.y + b.height * 0.5f};
    }
    SetCameraPosition(start);
    ZoomTo(_centerZoom, MinZoom, 1.2f);

    if (islandCameraOperator) {
        _scrollToSubscription = islandCameraOperator->ScrollToEvent.Subscribe(
            [this](GridPoint target, float duration) { OnScrollTo(target, duration); });
        _scrollToExpansionSubscription = islandCameraOperator->ScrollToClosestExpansionEvent.Subscribe(
            [this](float duration) { OnScrollToClosestExpansion(duration); });
    }
    if (islandInput) {
        _beginPinchSubscription = islandInput->BeginPinchEvent.Subscribe([this](UI::PinchEventData& d) { OnBeginPinch(d); });
        _pinchSubscription = islandInput->PinchEvent.Subscribe([this](UI::PinchEventData& d) { OnPinch(d); });
        _endPinchSubscription = islandInput->EndPinchEvent.Subscribe([this](UI::PinchEventData& d) { OnEndPinch(d); });
        _pointerDownSubscription =
            islandInput->PointerDownEvent.Subscribe([this](UI::PointerEventData& d) { OnPointerDown(d); });
    }
}

// Without an operator the camera counts as enabled, so gestures still work.
bool IslandCameraOperatorView::OperatorEnabled() const { return _cameraOperator == nullptr || _cameraOperator->IsEnabled(); }

float IslandCameraOperatorView::DeltaTime() const {
    // Falls back to the engine's frame time when no Timing was given.
    return _timing ? _timing->GetDeltaTime(DeltaTimeType::Animation) : Time::DeltaTime();
}

float IslandCameraOperatorView::Zoom() const {
    Camera* camera = CameraToOperate();
    return camera ? camera->OrthographicSize() : 0.0f;
}

void IslandCameraOperatorView::SetZoom(float zoom) {
    if (Camera* camera = CameraToOperate()) camera->SetOrthographicSize(zoom);
    // A new size changes the visible area, so the position must be fitted again; this can also
    // reduce the size just set.
    ApplyBounds();
}

Vector2 IslandCameraOperatorView::CameraPosition() const {
    Camera* camera = CameraToOperate();
    return camera ? camera->GetGameObject()->LocalPosition().XY() : Vector2{0, 0};
}

void IslandCameraOperatorView::SetCameraPosition(Vector2 position) {
    // A running animation would overwrite the new position on a later frame.
    StopAnimation();
    Camera* camera = CameraToOperate();
    if (camera == nullptr) return;
    GameObject* node = camera->GetGameObject();
    node->SetLocalPosition({position.x, position.y, node->LocalPosition().z});
    ApplyBounds();
}

// Returns the position moved so that the visible rectangle lies inside the bounds; z is untouched.
// It also writes the camera's size when the view is larger than the box, so calling it is not a
// pure query. Without a camera or bounds the position comes back as it was.
Vector3 IslandCameraOperatorView::RestrictPosition(Vector3 position) {
    Camera* camera = CameraToOperate();
    BoxCollider2D* bounds = _cameraBounds.Get();
    if (camera == nullptr || bounds == nullptr) return position;
    const RectF b = bounds->Bounds();
    const float aspect = camera->Aspect();
    float h = 2.0f * camera->OrthographicSize();
    float w = h * aspect;
    // With a 20 by 10 box, aspect 2 and size 6, the view is 24 by 12. The width is cut to 20, the
    // height follows as 10 and the size becomes 5. The height test below can only shrink the view
    // further, so the width still fits afterwards.
    if (w > b.width) {
        w = b.width;
        h = w / aspect;
        camera->SetOrthographicSize(h / 2.0f);
    }
    if (h > b.height) {
        h = b.height;
        camera->SetOrthographicSize(h / 2.0f);
        w = h * aspect;
    }
    // The edges are tested, not the centre: with the box starting at x = 0 and a view 20 wide, a
    // centre at 3 moves to 10.
    if (b.x > position.x - w / 2.0f) position.x = b.x + w / 2.0f;
    if (b.XMax() < position.x + w / 2.0f) position.x = b.XMax() - w / 2.0f;
    if (b.y > position.y - h / 2.0f) position.y = b.y + h / 2.0f;
    if (b.YMax() < position.y + h / 2.0f) position.y = b.YMax() - h / 2.0f;
    return position;
}

void IslandCameraOperatorView::ApplyBounds() {
    Camera* camera = CameraToOperate();
    if (camera == nullptr) return;
    GameObject* node = camera->GetGameObject();
    node->SetLocalPosition(RestrictPosition(node->LocalPosition()));
}

void IslandCameraOperatorView::AlignWithCamera(const Camera& otherCamera) {
    if (Camera* camera = CameraToOperate()) camera->AlignWith(otherCamera);
    ApplyBounds();
}

// Smoothing runs first, then the spring back to the zoom limits, then scripted animations and
// flings. Smoothing uses plain frame time, while SpringBack uses DeltaTime().
void IslandCameraOperatorView::LateUpdate() {
    Camera* camera = CameraToOperate();
    if (camera == nullptr) return;
    if (_smoothingEnabled) {
        const float dt = Time::DeltaTime();
        if (!Mathf::Approximately(Zoom(), _zoomTarget))
            SetZoom(Mathf::SmoothDamp(Zoom(), _zoomTarget, _zoomVelocity, _zoomSmoothTime, NoSpeedLimit, dt));
        else if (Zoom() != _zoomTarget)
            SetZoom(_zoomTarget);
        // Restricting the target first stops the camera from easing towards a place outside the
        // bounds.
        _pinchTarget = RestrictPosition(_pinchTarget);
        GameObject* node = camera->GetGameObject();
        // The limit is a squared distance, so movement ends within about 0.00001 units of the
        // target.
        if (const Vector3 d = node->LocalPosition() - _pinchTarget; d.x * d.x + d.y * d.y + d.z * d.z >= 1e-10f)
            node->SetLocalPosition(SmoothDamp(node->LocalPosition(), _pinchTarget, _pinchVelocity, _pinchSmoothTime, dt));
    }
    SpringBack();
    if (HandleAnimations()) ApplyBounds();
}

void IslandCameraOperatorView::SpringBack() {
    // The fingers decide the size during a pinch; springing back would work against them.
    if (_pinching) return;
    const float size = Zoom();
    // The same signed distance to the limits as in DampedSize; zero means there is nothing to do.
    const float offset = size < _maxZoom ? _maxZoom - size : (size > MinZoom ? MinZoom - size : 0.0f);
    if (Mathf::Approximately(offset, 0.0f)) return;
    float rate = 0;
    const float step = Mathf::SmoothDamp(size, size + offset, rate, ZoomElasticity, NoSpeedLimit, DeltaTime());
    const float newSize = step + rate;
    if (_smoothingEnabled) {
        // With smoothing on, only the target moves and LateUpdate carries the camera there.
        // Writing the size directly would be undone by the old target.
        _zoomTarget = newSize;
    } else if (Camera* camera = CameraToOperate()) {
        camera->SetOrthographicSize(newSize);
    }
    ApplyBounds();
}

void IslandCameraOperatorView::OnPointerDown(UI::PointerEventData&) {
    if (!OperatorEnabled() || !IsAnimating()) return;
    // A touch stops a fling or a scripted move where it is, and with it the
    // high frame rate that the animation held.
    StopAnimation();
    // During a pinch the request belongs to the gesture and is left for OnEndPinch to settle.
    if (!_pinching) PopFPSRequest();
}

// Starts the gesture from the size now on screen and makes sure one frame-rate request is held for
// it.
void IslandCameraOperatorView::OnBeginPinch(UI::PinchEventData&) {
    if (!OperatorEnabled()) return;
    _pinching = true;
    _pinchingOrthoSize = Zoom();
    if (!IsAnimating())
        PushFPSRequest();
    else
        StopAnimation();  // the animation's request now serves the gesture
}

void IslandCameraOperatorView::OnPinch(UI::PinchEventData& data) {
    if (!OperatorEnabled()) return;
    Camera* camera = CameraToOperate();
    if (camera == nullptr) return;
    // The undamped size is carried from event to event, and damping is applied to a copy. Storing
    // the damped value would add resistance again on each event. Spreading the fingers by a factor
    // of 1.25 takes size 5 to 4.
    const float s = _pinchingOrthoSize / data.ScaleDelta;
    _pinchingOrthoSize = s;
    const float newSize = DampedSize(s, _maxZoom);

    const float size0 = camera->OrthographicSize();
    const float h = 2.0f * size0, w = h * camera->Aspect();
    const float pw = static_cast<float>(camera->PixelWidth()), ph = static_cast<float>(camera->PixelHeight());
    // The first part moves the camera against the fingers so the ground follows them: a view 10
    // wide on 1000 pixels dragged by 100 gives -1. The second part moves the view towards the
    // pinch centre while zooming in: centre 750 and scale 1.25 add (5 - 7.5) * -0.25 = 0.625. At
    // scale 1 it vanishes.
    const float dx = w * (-data.Delta.x / pw) + (w / 2.0f - w * data.Center.x / pw) * (1.0f - data.ScaleDelta);
    const float dy = h * (-data.Delta.y / ph) + (h / 2.0f - h * data.Center.y / ph) * (1.0f - data.ScaleDelta);
    GameObject* node = camera->GetGameObject();
    if (!_smoothingEnabled) {
        node->SetLocalPosition(node->LocalPosition() + Vector3{dx, dy, 0});
        camera->SetOrthographicSize(newSize);
    } else {
        // A pure drag moves the camera at once, and its target with it, so the ground does not lag
        // behind the finger. A step that also scales sets only the target and is eased in
        // LateUpdate.
        if (data.ScaleDelta == 1.0f) {
            node->SetLocalPosition(node->LocalPosition() + Vector3{dx, dy, 0});
            _pinchTarget = node->LocalPosition();
            _pinchVelocity = {0, 0, 0};
            if (dx != 0 || dy != 0) _zoomVelocity = 0;
        } else {
            _pinchTarget = node->LocalPosition() + Vector3{dx, dy, 0};
        }
        _zoomTarget = newSize;
    }
    ApplyBounds();
}

void IslandCameraOperatorView::OnEndPinch(UI::PinchEventData& data) {
    if (OperatorEnabled()) {
        // Only a quick release starts a fling, and not while another animation is running.
        if (!IsAnimating() && data.Velocity.Length() >= VelocityStartMagnitudeThreshold) {
            // The gesture's frame-rate request now serves the fling.
            SetVelocityAnimation({data.Velocity.x, data.Velocity.y, 0});
            _pinching = false;
            return;
        }
        // While a finger is still down, the request is kept.
        if (data.Pointers == 0) PopFPSRequest();
    }
    // Cleared even when the operator is disabled, since SpringBack stays idle as long as this is
    // set.
    _pinching = false;
}

void IslandCameraOperatorView::OnVelocityAnimation(Vector3 velocity, float deltaTime) {
    Camera* camera = CameraToOperate();
    if (camera == nullptr) return;
    const float size = camera->OrthographicSize();
    const float pw = static_cast<float>(camera->PixelWidth()), ph = static_cast<float>(camera->PixelHeight());
    GameObject* node = camera->GetGameObject();
    // Turns pixels per second into world units through the visible size, against the finger's
    // direction. With size 5, 1000 pixels of height, a velocity of 200 and 0.1 seconds, y changes
    // by 10 * -0.02 = -0.2. LateUpdate applies the bounds afterwards.
    node->SetLocalPosition(node->LocalPosition() + Vector3{2.0f * size * camera->Aspect() * (-velocity.x * deltaTime / pw),
                                                           2.0f * size * (-velocity.y * deltaTime / ph), 0});
}

void IslandCameraOperatorView::OnDestinationAnimation(float progress, bool inProgress, Vector2 fromPosition,
                                                      Vector2 toPosition) {
    Camera* camera = CameraToOperate();
    if (camera == nullptr) return;
    GameObject* node = camera->GetGameObject();
    if (inProgress) {
        const Vector2 p = Vector2::Lerp(fromPosition, toPosition, Mathf::Clamp01(progress));
        node->SetLocalPosition({p.x, p.y, _cameraZ});
    } else {
        // The last step lands on the exact destination, whatever progress was reported.
        node->SetLocalPosition({toPosition.x, toPosition.y, node->LocalPosition().z});
    }
    // Without this, smoothing would pull the camera back towards its old target.
    ResetSmoothingTargets();
}

void IslandCameraOperatorView::OnZoomAnimation(float progress, bool inProgress, float fromZoom, float toZoom) {
    // From 8 to 4 at progress 0.25 this sets 7. The final step uses the end value itself, so no
    // rounding remains.
    SetZoom(inProgress ? fromZoom + (toZoom - fromZoom) * Mathf::Clamp01(progress) : toZoom);
    ResetSmoothingTargets();
}

void IslandCameraOperatorView::ResetSmoothingTargets() {
    // Reads the size the camera really has, which the bounds may have made smaller than the one
    // asked for. Callers therefore reset only after moving or zooming.
    _zoomTarget = Zoom();
    _zoomVelocity = 0;
    if (Camera* camera = CameraToOperate()) _pinchTarget = camera->GetGameObject()->LocalPosition();
    _pinchVelocity = {0, 0, 0};
}

void IslandCameraOperatorView::OnScrollTo(GridPoint target, float duration) {
    if (_isometricGridView == nullptr) return;
    ScrollTo(_isometricGridView->GridPointToWorldPosition(target).XY(), duration);
}

void IslandCameraOperatorView::OnScrollToClosestExpansion(float duration) {
    if (_expansionManager == nullptr || _isometricGridView == nullptr) return;
    Camera* camera = CameraToOperate();
    if (camera == nullptr) return;
    // Closest is measured from the cell under the camera, not from any building. Nothing happens
    // when no block is found or the block has no buy sign.
    const GridIndex cell = _isometricGridView->WorldPositionToGridIndex(camera->GetGameObject()->WorldPosition());
    ExpansionBlock* block =
        _expansionManager->GetClosestExpansionBlock(static_cast<float>(cell.u), static_cast<float>(cell.v));
    if (block == nullptr) return;
    ExpansionSign* sign = block->BuySign();
    if (sign == nullptr) return;
    ScrollTo(_isometricGridView->GridPointToWorldPosition(sign->Area().Center()).XY(), duration);
}

void IslandCameraOperatorView::OnDestroy() {
    // The handlers capture this view, so they must be detached before it goes away; otherwise a
    // later event would call into a destroyed object.
    _scrollToSubscription.Reset();
    _scrollToExpansionSubscription.Reset();
    _beginPinchSubscription.Reset();
    _pinchSubscription.Reset();
    _endPinchSubscription.Reset();
    _pointerDownSubscription.Reset();
    CameraOperatorView::OnDestroy();
}

}  // namespace Korv
