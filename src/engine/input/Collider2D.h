#pragma once
// 2D colliders for picking: boxes, circles and polygons in their object's
// local space, on an object layer, found by point or by a camera ray.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

namespace Korv {

class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }

    // World-space bounding box.
    RectF Bounds() const;
    bool OverlapPoint(Vector2 world) const;

    static const std::vector<Collider2D*>& Registered();

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Shape tests in local space (offset already removed).
    virtual bool ContainsLocal(Vector2 local) const = 0;
    virtual RectF LocalShapeBounds() const = 0;

private:
    void Unregister();
    int layer_ = 0;
    Vector2 offset_{0, 0};
    int registryIndex_ = -1;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }

protected:
    bool ContainsLocal(Vector2 local) const override;
    RectF LocalShapeBounds() const override;

private:
    Vector2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }

protected:
    bool ContainsLocal(Vector2 local) const override;
    RectF LocalShapeBounds() const override;

private:
    float radius_ = 0.5f;
};

// Closed outlines (the isometric diamond of a building's footprint, a
// building's silhouette in several pieces). A point inside any path hits.
// Points and SetPoints are the first path.
class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D() : paths_(1) {}
    const std::vector<Vector2>& Points() const { return paths_[0]; }
    void SetPoints(std::vector<Vector2> points) { paths_[0] = std::move(points); }

    int PathCount() const { return static_cast<int>(paths_.size()); }
    // Paths beyond the count go; new ones start empty. At least one stays.
    void SetPathCount(int count) { paths_.resize(static_cast<std::size_t>(count < 1 ? 1 : count)); }
    // An index outside the paths reads as an empty path and writes nothing.
    const std::vector<Vector2>& GetPath(int index) const;
    void SetPath(int index, std::vector<Vector2> points);

protected:
    bool ContainsLocal(Vector2 local) const override;
    RectF LocalShapeBounds() const override;

private:
    std::vector<std::vector<Vector2>> paths_;
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    float distance = 0;  // along the ray
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;

    // Enabled colliders of active objects on the mask's layers that hold the point.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, std::uint32_t layerMask = AllLayers);
    static Collider2D* OverlapPoint(Vector2 point, std::uint32_t layerMask = AllLayers);
    // Colliders a ray meets where it crosses each collider's plane (its z),
    // nearest first.
    static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray, float distance = 1e30f,
                                                           std::uint32_t layerMask = AllLayers);
    static RaycastHit2D GetRayIntersection(const Ray& ray, float distance = 1e30f,
                                           std::uint32_t layerMask = AllLayers);
};

}  // namespace Korv
