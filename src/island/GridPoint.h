/*
 * Holds a position in cell units as two floats, with component-wise arithmetic that also accepts
 * whole cells.
 */
#pragma once
// A fractional grid position: where cars, boats and pedestrians are, and the
// waypoints of their paths.
#include <string>

#include "engine/math/Vector.h"
#include "island/GridIndex.h"

namespace Korv {

struct GridPoint {
    float U = 0.0f;
    float V = 0.0f;

    constexpr GridPoint() = default;
    constexpr GridPoint(float u, float v) : U(u), V(v) {}
    constexpr explicit GridPoint(Vector2 point) : U(point.x), V(point.y) {}
    // Explicit, because it turns a cell into an exact point: cell (3, 4) becomes (3.0, 4.0), with
    // no half-cell shift to a centre.
    constexpr explicit GridPoint(const GridIndex& index)
        : U(static_cast<float>(index.u)), V(static_cast<float>(index.v)) {}

    // The small addend keeps the zero point finite: it normalises to (0, 0).
    GridPoint Normalized() const;
    float DistanceTo(const GridPoint& other) const;
    static GridPoint Lerp(const GridPoint& a, const GridPoint& b, float t);

    // "(1.5, 2)".
    std::string ToString() const;

    // Compares the floats exactly, so two points that were calculated differently can be unequal
    // although they nearly coincide.
    constexpr bool operator==(const GridPoint&) const = default;

    friend constexpr GridPoint operator-(const GridPoint& a, const GridPoint& b) { return {a.U - b.U, a.V - b.V}; }
    friend constexpr GridPoint operator+(const GridPoint& a, const GridPoint& b) { return {a.U + b.U, a.V + b.V}; }
    // Cells don't convert by themselves, so mixed sums need their own overloads: (1.5, 2) plus
    // cell (3, 4) gives (4.5, 6).
    friend constexpr GridPoint operator+(const GridPoint& a, const GridIndex& b) { return a + GridPoint(b); }
    friend constexpr GridPoint operator+(const GridIndex& a, const GridPoint& b) { return GridPoint(a) + b; }
    friend constexpr GridPoint operator*(const GridPoint& a, float s) { return {a.U * s, a.V * s}; }
    friend constexpr GridPoint operator*(float s, const GridPoint& a) { return {a.U * s, a.V * s}; }
    // The divisor isn't tested, so callers must pass a non-zero one.
    friend constexpr GridPoint operator/(const GridPoint& a, float s) { return {a.U / s, a.V / s}; }
};

}  // namespace Korv
