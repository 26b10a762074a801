/*
 * Holds the conversions and float arithmetic of the grid's value types: points to cells, cells to
 * and from storage, and each type to text. An area's text is built from those of its index and
 * size.
 */
#include <charconv>
#include <cmath>

#include "island/GridArea.h"
#include "island/GridIndex.h"
#include "island/GridPoint.h"
#include "island/GridSize.h"

namespace Korv {

namespace {

// The shortest text that reads back as the same float ("1.5", "2").
std::string FloatText(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

// Floor rather than a plain cast, so -0.5 falls in cell -1 and not in cell 0.
GridIndex::GridIndex(const GridPoint& point)
    : u(static_cast<std::int32_t>(std::floor(point.U))), v(static_cast<std::int32_t>(std::floor(point.V))) {}

// A missing key reads as -1 on its own axis.
GridIndex::GridIndex(const StorageDictionary& storage)
    : u(storage.Get<std::int32_t>(UKey, -1)), v(storage.Get<std::int32_t>(VKey, -1)) {}

std::string GridIndex::ToString() const {
    // Every save writes one of these per object: one buffer, no temporaries.
    // Two ints take at most 22 characters, and the brackets and comma 3.
    char text[32];
    char* end = text;
    *end++ = '(';
    // The bracket plus 11 characters, the length of -2147483648, end at offset 12.
    end = std::to_chars(end, text + 12, u).ptr;
    *end++ = ',';
    end = std::to_chars(end, end + 11, v).ptr;
    *end++ = ')';
    return std::string(text, end);
}

StorageDictionary GridIndex::Serialize() const {
    StorageDictionary storage;
    storage.InternalDictionary()->reserve(2);
    storage.Set(UKey, u);
    storage.Set(VKey, v);
    return storage;
}

GridPoint GridSize::Half() const { return {static_cast<float>(u) * 0.5f, static_cast<float>(v) * 0.5f}; }

std::string GridSize::ToString() const { return "(" + std::to_string(u) + "x" + std::to_string(v) + ")"; }

GridPoint GridPoint::Normalized() const {
    // The small addend keeps a zero vector from dividing by zero: it stays (0, 0). Other results
    // come out slightly shorter than 1.
    const float length = std::sqrt(U * U + V * V) + 0.00005f;
    return {U / length, V / length};
}

float GridPoint::DistanceTo(const GridPoint& other) const {
    const float du = other.U - U;
    const float dv = other.V - V;
    return std::sqrt(du * du + dv * dv);
}

GridPoint GridPoint::Lerp(const GridPoint& a, const GridPoint& b, float t) {
    // Clamped, so there is no extrapolation: from 2 to 6, t = 0.25 gives 3 and t = 1.5 gives 6.
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return {a.U + (b.U - a.U) * t, a.V + (b.V - a.V) * t};
}

std::string GridPoint::ToString() const { return "(" + FloatText(U) + ", " + FloatText(V) + ")"; }

// Index (1,2) with size 2 by 3 gives "((1,2);(2x3))".
std::string GridArea::ToString() const { return "(" + Index.ToString() + ";" + Size.ToString() + ")"; }

}  // namespace Korv
