#pragma once
// The nine positions of a block inside a box, numbered row by row from the
// upper-left (0) to the lower-right (8): text alignment and the child
// alignment of layout groups.
namespace Korv::UI {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// 0, 0.5 or 1: where along the axis (0 horizontal, 1 vertical, measured from
// the left or the top) the anchor sits.
inline float AnchorFactor(TextAnchor anchor, int axis) {
    int a = static_cast<int>(anchor);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

}  // namespace Korv::UI
