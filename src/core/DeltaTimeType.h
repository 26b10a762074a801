#pragma once
// The game-time group a view animates by.
#include <cstdint>

namespace Korv {

enum class DeltaTimeType : std::int32_t {
    Unscaled = 0,
    Animation = 1,
    Game = 2,
    VIPGame = 3,
};

}  // namespace Korv
