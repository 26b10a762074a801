#pragma once
// One cell of an island grid. Its text form "(u,v)" names a placed object in
// the grid's save data, so it must never change.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/storage/StorageDictionary.h"
#include "engine/math/Vector.h"
#include "island/Direction.h"

namespace Korv {

struct GridPoint;

struct GridIndex {
    static constexpr std::string_view UKey = "U";
    static constexpr std::string_view VKey = "V";
    static const GridIndex Invalid;

    std::int32_t u = 0;
    std::int32_t v = 0;

    constexpr GridIndex() = default;
    constexpr GridIndex(std::int32_t u_, std::int32_t v_) : u(u_), v(v_) {}
    // Each coordinate rounded down, so -0.5 becomes -1.
    explicit GridIndex(const GridPoint& point);
    constexpr explicit GridIndex(Vector2Int vector) : u(vector.x), v(vector.y) {}
    // "U" and "V", each -1 when absent.
    explicit GridIndex(const StorageDictionary& storage);

    constexpr bool IsInvalid() const { return u < 0 || v < 0; }

    // Moves against NW before SE and against NE before SW when both are set.
    constexpr GridIndex GetNeighbour(Direction direction) const {
        const auto bits = static_cast<std::int32_t>(direction);
        const std::int32_t du = (bits & static_cast<std::int32_t>(Direction::NW)) ? -1
                                : (bits & static_cast<std::int32_t>(Direction::SE)) ? 1
                                                                                      : 0;
        const std::int32_t dv = (bits & static_cast<std::int32_t>(Direction::NE)) ? -1
                                : (bits & static_cast<std::int32_t>(Direction::SW)) ? 1
                                                                                      : 0;
        return {u + du, v + dv};
    }
    // One of the four cells sharing an edge; never itself or a diagonal.
    constexpr bool IsNeighbour(const GridIndex& other) const {
        const std::int32_t du = other.u - u;
        const std::int32_t dv = other.v - v;
        return (du == 0 && (dv == 1 || dv == -1)) || (dv == 0 && (du == 1 || du == -1));
    }

    constexpr Vector2Int ToVector2() const { return {u, v}; }
    constexpr std::int32_t GetHashCode() const { return v * 1000 + u; }
    // "(12,7)".
    std::string ToString() const;
    StorageDictionary Serialize() const;

    constexpr bool operator==(const GridIndex&) const = default;
};

inline constexpr GridIndex GridIndex::Invalid{-1, -1};

}  // namespace Korv

template <>
struct std::hash<Korv::GridIndex> {
    std::size_t operator()(const Korv::GridIndex& index) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(index.GetHashCode()));
    }
};
