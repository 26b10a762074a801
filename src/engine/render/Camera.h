#pragma once
// Cameras look along +z at the xy plane with y up. Screen points are pixels
// of the camera's target with the origin at the bottom-left; a screen point's
// z is the distance in front of the camera. Orthographic cameras show
// 2 x OrthographicSize world units of height; perspective cameras show the
// vertical FieldOfView (degrees). The camera's position and its rotation about
// z come from its scene object.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/math/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Korv {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
    // Where the ray meets the plane z = planeZ; false when it runs parallel
    // to it or the plane lies behind the origin.
    bool IntersectPlaneZ(float planeZ, Vector3& hit, float* distance = nullptr) const;
};

enum class CameraClearFlags { SolidColor, Nothing };

// The pure maths of one camera at one moment, used by the renderer and by
// anything converting between world and screen.
struct CameraProjection {
    bool orthographic = true;
    float orthographicSize = 5;
    float fieldOfView = 60;
    float nearClip = 0.3f;
    Vector3 position;
    float rotation = 0;  // degrees about z
    RectF pixelRect;  // in target pixels from the bottom-left
    float targetHeight = 0;

    float Aspect() const { return pixelRect.height > 0 ? pixelRect.width / pixelRect.height : 1.0f; }
    Vector3 WorldToScreen(Vector3 world) const;
    Vector3 ScreenToWorld(Vector3 screen) const;
    Ray ScreenRay(Vector2 screen) const;
    // The world rectangle an orthographic camera sees (its bounding box when
    // rotated); for a perspective camera the part of the plane z = planeZ.
    RectF VisibleWorldRect(float planeZ = 0) const;
};

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    // The camera marked main, else the enabled camera with the lowest depth.
    static Camera* Main();
    // Enabled cameras in drawing order (targets first, then by depth).
    static std::vector<Camera*> AllCameras();

    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool value) { orthographic_ = value; }
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float NearClipPlane() const { return nearClip_; }
    void SetNearClipPlane(float z) { nearClip_ = z; }

    // Normalised viewport rectangle of the target, origin bottom-left.
    RectF Rect() const { return viewport_; }
    void SetRect(RectF viewport) { viewport_ = viewport; }
    // The viewport in target pixels.
    RectF PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    CameraClearFlags ClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    const Color& BackgroundColor() const { return background_; }
    void SetBackgroundColor(const Color& color) { background_ = color; }
    // Object layers this camera draws (bit n = layer n).
    std::uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
    // Draw into a render target instead of the screen.
    const TexturePtr& TargetTexture() const { return target_; }
    void SetTargetTexture(TexturePtr target) { target_ = std::move(target); }
    bool IsMain() const { return isMain_; }
    void SetMain(bool main) { isMain_ = main; }

    // Copies position, rotation and orthographic size of another camera.
    void AlignWith(const Camera& other);

    CameraProjection Projection() const;
    Vector3 WorldToScreenPoint(Vector3 world) const { return Projection().WorldToScreen(world); }
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return Projection().ScreenToWorld(screen); }
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector2 screen) const { return Projection().ScreenRay(screen); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool orthographic_ = true;
    float orthographicSize_ = 5;
    float fieldOfView_ = 60;
    float nearClip_ = 0.3f;
    RectF viewport_{0, 0, 1, 1};
    float depth_ = 0;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    Color background_{0.19f, 0.30f, 0.47f, 1};
    std::uint32_t cullingMask_ = 0xFFFFFFFFu;
    TexturePtr target_;
    bool isMain_ = false;
    long registration_ = 0;
};

}  // namespace Korv
