#pragma once
// The 2D part of a scene object's world transform (translation, rotation
// projected onto the screen, and scale) plus its world z, which is all sprites, colliders and
// 2D cameras need.
#include <cmath>

#include "engine/GameObject.h"
#include "engine/math/Vector.h"

namespace Korv {

struct Affine2D {
    // | a c tx |
    // | b d ty |
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    float z = 0;

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    Affine2D Inverse() const {
        float det = Determinant();
        if (det == 0) return {0, 0, 0, 0, 0, 0, z};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty), -z};
    }
    // this * local
    Affine2D Then(const Affine2D& local) const {
        Affine2D r;
        r.a = a * local.a + c * local.b;
        r.b = b * local.a + d * local.b;
        r.c = a * local.c + c * local.d;
        r.d = b * local.c + d * local.d;
        r.tx = a * local.tx + c * local.ty + tx;
        r.ty = b * local.tx + d * local.ty + ty;
        r.z = z + local.z;
        return r;
    }
    static Affine2D TRS(Vector3 position, float degrees, Vector3 scale) {
        // Most objects are not turned: cos 0 and sin 0 without the calls.
        float cs = 1.0f, sn = 0.0f;
        if (degrees != 0.0f) {
            const float rad = degrees * 3.14159265358979323846f / 180.0f;
            cs = std::cos(rad);
            sn = std::sin(rad);
        }
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y, position.z};
    }
    // With full Euler angles: the orthographic projection of the turned,
    // scaled plane onto the screen (a turn about y narrows it by its cosine).
    static Affine2D TRS(Vector3 position, Vector3 degrees, Vector3 scale) {
        if (degrees.x == 0.0f && degrees.y == 0.0f) return TRS(position, degrees.z, scale);
        const EulerRotation r(degrees);
        return {r.m[0][0] * scale.x, r.m[1][0] * scale.x, r.m[0][1] * scale.y, r.m[1][1] * scale.y,
                position.x, position.y, position.z};
    }
    // The same mapping as GameObject::TransformPoint: the accumulated scale,
    // then the accumulated rotation, then the world position.
    // Worked out in one walk from the root down, in GameObject's own steps:
    // its world getters each walk up again, and TransformPoint asks all
    // three of its parent, so a cull of thousands of views would walk each
    // chain many times.
    static Affine2D Of(const GameObject* object) {
        if (object == nullptr) return {};
        if (object->Parent() == nullptr)
            return TRS(object->LocalPosition(), object->LocalEulerAngles(), object->LocalScale());
        constexpr int MaxDepth = 16;
        const GameObject* chain[MaxDepth];
        int depth = 0;
        for (const GameObject* o = object; o != nullptr; o = o->Parent()) {
            if (depth == MaxDepth) return TRS(object->WorldPosition(), object->WorldEulerAngles(), object->WorldScale());
            chain[depth++] = o;
        }
        const GameObject* root = chain[depth - 1];
        Vector3 position = root->LocalPosition(), degrees = root->LocalEulerAngles(), scale = root->LocalScale();
        for (int i = depth - 2; i >= 0; --i) {
            const GameObject* o = chain[i];
            position = position + EulerRotation(degrees).Apply(Vector3::Scale(scale, o->LocalPosition()));
            degrees = degrees + o->LocalEulerAngles();
            scale = Vector3::Scale(scale, o->LocalScale());
        }
        return TRS(position, degrees, scale);
    }
};

}  // namespace Korv
