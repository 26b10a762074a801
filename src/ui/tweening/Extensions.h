#pragma once
// Single-axis setters: each reads the whole value, replaces one part and
// writes it back, leaving the other parts as they are at that moment. Used by
// the tracks and by views that move one coordinate or fade one colour.
//
// Transforms are scene objects here. A UI object's place is owned by its
// rectangle, so position writes on an object with a RectTransform go through
// the rectangle (which keeps its anchored position in step).
#include "engine/GameObject.h"
#include "engine/math/Vector.h"

namespace Korv {
class SpriteRenderer;
namespace UI {
class Image;
class Outline;
class RectTransform;
class Shadow;
class Text;
}  // namespace UI
}  // namespace Korv

namespace Tweening::Extensions {

class Extensions {
public:
    // The 3D anchored position of a rectangle.
    static void UpdateAnchoredPositionX(Korv::UI::RectTransform& rect, float x);
    static void UpdateAnchoredPositionY(Korv::UI::RectTransform& rect, float y);
    static void UpdateAnchoredPositionZ(Korv::UI::RectTransform& rect, float z);

    static void UpdateLocalPositionX(Korv::GameObject& transform, float x);
    static void UpdateLocalPositionY(Korv::GameObject& transform, float y);
    static void UpdatePositionX(Korv::GameObject& transform, float x);
    static void UpdatePositionY(Korv::GameObject& transform, float y);
    static void UpdatePositionZ(Korv::GameObject& transform, float z);
    static void UpdateLocalScaleX(Korv::GameObject& transform, float x);
    static void UpdateLocalScaleY(Korv::GameObject& transform, float y);
    static void UpdateLocalScaleZ(Korv::GameObject& transform, float z);
    // The engine's transforms turn about z only: angles about x and y are
    // accepted and read back as 0, and change nothing on screen.
    static void UpdateLocalEulerAnglesX(Korv::GameObject& transform, float x);
    static void UpdateLocalEulerAnglesY(Korv::GameObject& transform, float y);
    static void UpdateLocalEulerAnglesZ(Korv::GameObject& transform, float z);

    static void UpdateSizeDeltaX(Korv::UI::RectTransform& rect, float x);
    static void UpdateSizeDeltaY(Korv::UI::RectTransform& rect, float y);

    // Sets the alpha and keeps r, g and b.
    static void UpdateColorAlpha(Korv::UI::Image& image, float a);
    static void UpdateColorAlpha(Korv::UI::Outline& effect, float a);
    static void UpdateColorAlpha(Korv::UI::Shadow& effect, float a);
    static void UpdateColorAlpha(Korv::SpriteRenderer& renderer, float a);
    static void UpdateColorAlpha(Korv::UI::Text& text, float a);

    // Whole-vector transform writes that respect a UI object's rectangle.
    static void SetLocalPosition(Korv::GameObject& transform, Korv::Vector3 local);
    static void SetPosition(Korv::GameObject& transform, Korv::Vector3 world);
    static Korv::Vector3 LocalEulerAngles(const Korv::GameObject& transform);
    static void SetLocalEulerAngles(Korv::GameObject& transform, Korv::Vector3 angles);
};

}  // namespace Tweening::Extensions
