/*
 * Keeps a registry of enabled 2D colliders and answers which of them hold a world point or are
 * crossed by a ray. Colliders join on enable and leave on disable or destruction. The physics
 * queries walk the registry, filter by layer and enabled state, then have the collider map the
 * world point into local space, where the subclass tests its shape. A ray is first reduced to the
 * point where it crosses the plane at the collider's z.
 */
#include "engine/input/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/Affine.h"

namespace Korv {

namespace {

std::vector<Collider2D*>& Registry() {
    static std::vector<Collider2D*> colliders;
    return colliders;
}

// The range test comes first because shifting a 32-bit value by a negative count, or by 32 or
// more, is undefined. Layer 5 tests the mask against 1 << 5, which is 32.
bool OnMask(int layer, std::uint32_t mask) { return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0; }

}  // namespace

Collider2D::Collider2D() = default;
Collider2D::~Collider2D() { Unregister(); }

const std::vector<Collider2D*>& Collider2D::Registered() { return Registry(); }

void Collider2D::OnEnable() {
    if (registryIndex_ >= 0) return;
    registryIndex_ = static_cast<int>(Registry().size());
    Registry().push_back(this);
}

void Collider2D::OnDisable() { Unregister(); }

void Collider2D::Unregister() {
    if (registryIndex_ < 0) return;
    auto& registry = Registry();
    auto index = static_cast<std::size_t>(registryIndex_);
    // Constant-time removal: the last entry moves into the freed slot and has its stored index
    // corrected. Removing A from A, B, C leaves C, B, so registry order is not enabling order. If
    // this collider is itself the last, it overwrites itself, so its own index must be cleared
    // afterwards.
    registry[index] = registry.back();
    registry[index]->registryIndex_ = registryIndex_;
    registry.pop_back();
    registryIndex_ = -1;
}

RectF Collider2D::Bounds() const {
    Affine2D m = Affine2D::Of(GetGameObject());
    RectF local = LocalShapeBounds();
    local.x += offset_.x;
    local.y += offset_.y;
    // Under rotation the corners leave the axes, so the four are transformed first and then
    // enclosed. A unit square turned by 45 degrees gets bounds about 1.41 wide.
    Vector2 c[4] = {m.Apply({local.x, local.y}), m.Apply({local.XMax(), local.y}),
                    m.Apply({local.XMax(), local.YMax()}), m.Apply({local.x, local.YMax()})};
    return RectF::Enclosing(c, 4);
}

bool Collider2D::OverlapPoint(Vector2 world) const {
    Affine2D inverse = Affine2D::Of(GetGameObject()).Inverse();
    // The offset is in local units, so it comes off after the inverse transform, mirroring Bounds,
    // which adds it before the forward one.
    return ContainsLocal(inverse.Apply(world) - offset_);
}

bool BoxCollider2D::ContainsLocal(Vector2 p) const {
    return std::fabs(p.x) <= size_.x * 0.5f && std::fabs(p.y) <= size_.y * 0.5f;
}

RectF BoxCollider2D::LocalShapeBounds() const { return {-size_.x * 0.5f, -size_.y * 0.5f, size_.x, size_.y}; }

bool CircleCollider2D::ContainsLocal(Vector2 p) const { return p.SqrLength() <= radius_ * radius_; }

RectF CircleCollider2D::LocalShapeBounds() const { return {-radius_, -radius_, 2 * radius_, 2 * radius_}; }

const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
    static const std::vector<Vector2> empty;
    return index >= 0 && index < PathCount() ? paths_[static_cast<std::size_t>(index)] : empty;
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index >= 0 && index < PathCount()) paths_[static_cast<std::size_t>(index)] = std::move(points);
}

bool PolygonCollider2D::ContainsLocal(Vector2 p) const {
    // Even-odd crossing test per path; points on an edge may fall either way.
    for (const auto& points : paths_) {
        bool inside = false;
        const std::size_t n = points.size();
        if (n < 3) continue;
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const Vector2& a = points[i];
            const Vector2& b = points[j];
            // The first test demands one end above p.y and the other not, so horizontal edges are
            // skipped and the division cannot meet a zero b.y - a.y.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        // Paths are tested separately, so one path nested inside another does not cut a hole.
        if (inside) return true;
    }
    return false;
}

RectF PolygonCollider2D::LocalShapeBounds() const {
    RectF bounds;
    bool any = false;
    for (const auto& points : paths_) {
        if (points.empty()) continue;
        const RectF r = RectF::Enclosing(points.data(), points.size());
        if (!any) {
            bounds = r;
            any = true;
            continue;
        }
        const float minX = std::min(bounds.x, r.x), minY = std::min(bounds.y, r.y);
        const float maxX = std::max(bounds.x + bounds.width, r.x + r.width);
        const float maxY = std::max(bounds.y + bounds.height, r.y + r.height);
        bounds = {minX, minY, maxX - minX, maxY - minY};
    }
    return bounds;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, std::uint32_t layerMask) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : Registry()) {
        if (!OnMask(c->Layer(), layerMask) || !c->IsActiveAndEnabled()) continue;
        if (c->OverlapPoint(point)) out.push_back(c);
    }
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, std::uint32_t layerMask) {
    auto all = OverlapPointAll(point, layerMask);
    // The first in registry order, with no regard to depth or sorting.
    return all.empty() ? nullptr : all.front();
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance, std::uint32_t layerMask) {
    std::vector<RaycastHit2D> hits;
    for (Collider2D* c : Registry()) {
        if (!OnMask(c->Layer(), layerMask) || !c->IsActiveAndEnabled()) continue;
        float z = c->GetGameObject() ? c->GetGameObject()->WorldPosition().z : 0.0f;
        Vector3 at;
        float t = 0;
        if (!ray.IntersectPlaneZ(z, at, &t) || t > distance) continue;
        if (!c->OverlapPoint(at.XY())) continue;
        hits.push_back({c, at.XY(), t});
    }
    // Stable, so hits at equal distance keep registry order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, std::uint32_t layerMask) {
    auto hits = GetRayIntersectionAll(ray, distance, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

}  // namespace Korv
