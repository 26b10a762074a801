#pragma once
// An extent in cells along u and v.
#include <cstdint>
#include <string>

#include "engine/math/Vector.h"

namespace Korv {

struct GridPoint;

struct GridSize {
    static const GridSize One;
    static const GridSize Zero;

    std::int32_t u = 0;
    std::int32_t v = 0;

    constexpr GridSize() = default;
    constexpr GridSize(std::int32_t u_, std::int32_t v_) : u(u_), v(v_) {}
    constexpr explicit GridSize(Vector2Int vector) : u(vector.x), v(vector.y) {}

    constexpr bool IsInvalid() const { return u < 0 || v < 0; }
    GridPoint Half() const;
    // The product wraps in 32 bits before it is widened, as the game always counted it.
    constexpr std::int64_t Magnitude() const {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(u) * static_cast<std::uint32_t>(v));
    }

    constexpr std::int32_t GetHashCode() const { return v * 1000 + u; }
    // "(2x3)".
    std::string ToString() const;

    constexpr bool operator==(const GridSize&) const = default;
};

inline constexpr GridSize GridSize::One{1, 1};
inline constexpr GridSize GridSize::Zero{0, 0};

}  // namespace Korv
