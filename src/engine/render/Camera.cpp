/*
 * Converts between world points and screen pixels, and keeps the list of enabled cameras.
 * Projection gathers a camera's settings, its object's place and its target's size into a
 * CameraProjection, and the conversions work on that snapshot alone. ScreenRay and
 * VisibleWorldRect build on ScreenToWorld. Enabling and disabling edit one shared list of raw
 * pointers, which AllCameras copies and sorts for Main and other callers.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/Screen.h"

namespace Korv {

namespace {

constexpr float DegToRad = 3.14159265358979323846f / 180.0f;

std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}
long nextRegistration = 0;

// Counter-clockwise with y up: (1, 0) turned by 90 degrees gives (0, 1).
Vector2 Rotate(Vector2 v, float degrees) {
    float cs = std::cos(degrees * DegToRad), sn = std::sin(degrees * DegToRad);
    return {cs * v.x - sn * v.y, sn * v.x + cs * v.y};
}

}  // namespace

bool Ray::IntersectPlaneZ(float planeZ, Vector3& hit, float* distance) const {
    if (std::fabs(direction.z) < 1e-9f) return false;
    float t = (planeZ - origin.z) / direction.z;
    if (t < 0) return false;
    hit = GetPoint(t);
    hit.z = planeZ;
    if (distance) *distance = t;
    return true;
}

// ---- projection -------------------------------------------------------------

Vector3 CameraProjection::WorldToScreen(Vector3 world) const {
    // The negative angle undoes the camera's rotation, leaving the offset along its own axes. For
    // an orthographic size of 5 and a 1280 x 720 viewport at the origin, a point 2.5 units above
    // the camera gets vy = 2.5 / 10 + 0.5 = 0.75, so y = 540.
    Vector2 local = Rotate(world.XY() - position.XY(), -rotation);
    float depth = world.z - position.z;
    float halfH, halfW;
    if (orthographic) {
        halfH = orthographicSize;
    } else {
        // Points at or behind the eye have no screen position; keep them
        // far off screen rather than dividing by zero.
        float d = depth > 1e-6f ? depth : 1e-6f;
        halfH = d * std::tan(fieldOfView * 0.5f * DegToRad);
    }
    halfW = halfH * Aspect();
    float vx = local.x / (2 * halfW) + 0.5f;
    float vy = local.y / (2 * halfH) + 0.5f;
    return {pixelRect.x + vx * pixelRect.width, pixelRect.y + vy * pixelRect.height, depth};
}

// Runs WorldToScreen backwards, with screen.z as the depth. The depth changes x and y only for a
// perspective camera, where depth 0 gives the eye's own position. A viewport without width or
// height is read at its middle.
Vector3 CameraProjection::ScreenToWorld(Vector3 screen) const {
    float vx = pixelRect.width > 0 ? (screen.x - pixelRect.x) / pixelRect.width : 0.5f;
    float vy = pixelRect.height > 0 ? (screen.y - pixelRect.y) / pixelRect.height : 0.5f;
    float halfH = orthographic ? orthographicSize : screen.z * std::tan(fieldOfView * 0.5f * DegToRad);
    float halfW = halfH * Aspect();
    Vector2 local{(vx - 0.5f) * 2 * halfW, (vy - 0.5f) * 2 * halfH};
    Vector2 world = Rotate(local, rotation) + position.XY();
    return {world.x, world.y, position.z + screen.z};
}

Ray CameraProjection::ScreenRay(Vector2 screen) const {
    if (orthographic) {
        Vector3 origin = ScreenToWorld({screen.x, screen.y, nearClip});
        return {origin, {0, 0, 1}};
    }
    Vector3 far = ScreenToWorld({screen.x, screen.y, 1.0f});
    Vector3 dir = far - position;
    float len = dir.Length();
    if (len > 0) dir = dir / len;
    Ray ray{position, dir};
    // Moves the start from the eye to the near plane. A slanted ray must go further than the depth
    // it covers: with nearClip 0.3 and dir.z 0.8 it goes 0.375.
    ray.origin = ray.GetPoint(nearClip / (dir.z > 1e-6f ? dir.z : 1.0f));
    return ray;
}

RectF CameraProjection::VisibleWorldRect(float planeZ) const {
    Vector2 corners[4];
    const Vector2 screen[4] = {{pixelRect.x, pixelRect.y},
                               {pixelRect.x + pixelRect.width, pixelRect.y},
                               {pixelRect.x, pixelRect.y + pixelRect.height},
                               {pixelRect.x + pixelRect.width, pixelRect.y + pixelRect.height}};
    for (int i = 0; i < 4; ++i) {
        if (orthographic) {
            corners[i] = ScreenToWorld({screen[i].x, screen[i].y, 0}).XY();
        } else {
            Vector3 hit;
            // If a corner ray misses the plane, the rectangle runs from -1e30 to 1e30 on both
            // axes. Rays start at the near plane, so a plane closer than that counts as missed.
            if (!ScreenRay(screen[i]).IntersectPlaneZ(planeZ, hit)) return {-1e30f, -1e30f, 2e30f, 2e30f};
            corners[i] = hit.XY();
        }
    }
    return RectF::Enclosing(corners, 4);
}

// ---- component --------------------------------------------------------------

Camera::Camera() = default;

Camera::~Camera() {
    auto& cameras = Registry();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

// A repeated call keeps the old number. Enabling again after OnDisable takes a new one, which puts
// the camera behind others of equal depth.
void Camera::OnEnable() {
    auto& cameras = Registry();
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) {
        registration_ = nextRegistration++;
        cameras.push_back(this);
    }
}

void Camera::OnDisable() {
    auto& cameras = Registry();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

// Returns a sorted copy, so cameras may be enabled or disabled while the caller walks it. A camera
// with a target at depth 5 still comes before a screen camera at depth -1.
std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cameras = Registry();
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* x, const Camera* y) {
        bool xt = static_cast<bool>(x->target_), yt = static_cast<bool>(y->target_);
        if (xt != yt) return xt;
        if (x->depth_ != y->depth_) return x->depth_ < y->depth_;
        return x->registration_ < y->registration_;
    });
    return cameras;
}

// The main mark wins even on a camera with a target. Without a mark the first screen camera is
// chosen, then a target camera; null when none is enabled.
Camera* Camera::Main() {
    auto cameras = AllCameras();
    for (Camera* c : cameras)
        if (c->isMain_) return c;
    for (Camera* c : cameras)
        if (!c->target_) return c;
    return cameras.empty() ? nullptr : cameras.front();
}

RectF Camera::PixelRect() const {
    float w = target_ ? static_cast<float>(target_->Width()) : static_cast<float>(Screen::Width());
    float h = target_ ? static_cast<float>(target_->Height()) : static_cast<float>(Screen::Height());
    return {viewport_.x * w, viewport_.y * h, viewport_.width * w, viewport_.height * h};
}

int Camera::PixelWidth() const { return static_cast<int>(std::lround(PixelRect().width)); }
int Camera::PixelHeight() const { return static_cast<int>(std::lround(PixelRect().height)); }

float Camera::Aspect() const {
    RectF r = PixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

void Camera::AlignWith(const Camera& other) {
    GameObject* mine = GetGameObject();
    const GameObject* theirs = other.GetGameObject();
    if (mine && theirs) {
        mine->SetWorldPosition(theirs->WorldPosition());
        // Only the local rotation can be set here, so the parent's is taken off: to match 90
        // degrees under a parent at 30, it becomes 60.
        float parentRotation = mine->Parent() ? mine->Parent()->WorldRotation() : 0.0f;
        mine->SetLocalRotation(theirs->WorldRotation() - parentRotation);
    }
    orthographicSize_ = other.orthographicSize_;
}

CameraProjection Camera::Projection() const {
    CameraProjection p;
    p.orthographic = orthographic_;
    p.orthographicSize = orthographicSize_;
    p.fieldOfView = fieldOfView_;
    p.nearClip = nearClip_;
    if (const GameObject* object = GetGameObject()) {
        p.position = object->WorldPosition();
        p.rotation = object->WorldRotation();
    }
    p.pixelRect = PixelRect();
    // The whole target's height, not the viewport's: the draw list needs it to flip y.
    p.targetHeight = target_ ? static_cast<float>(target_->Height()) : static_cast<float>(Screen::Height());
    return p;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    CameraProjection p = Projection();
    Vector3 s = p.WorldToScreen(world);
    return {p.pixelRect.width > 0 ? (s.x - p.pixelRect.x) / p.pixelRect.width : 0,
            p.pixelRect.height > 0 ? (s.y - p.pixelRect.y) / p.pixelRect.height : 0, s.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    CameraProjection p = Projection();
    return p.ScreenToWorld(
        {p.pixelRect.x + viewport.x * p.pixelRect.width, p.pixelRect.y + viewport.y * p.pixelRect.height, viewport.z});
}

}  // namespace Korv
