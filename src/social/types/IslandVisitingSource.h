#pragma once
// Where a visit to another player's island starts.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

enum class IslandVisitingSource : std::int32_t {
    Unknown = -1,
    Leaderboard = 0,
    Friends = 1,
    Cheater = 2,
};

KORV_ENUM_NAMES(IslandVisitingSource, {IslandVisitingSource::Unknown, "Unknown"},
                {IslandVisitingSource::Leaderboard, "Leaderboard"}, {IslandVisitingSource::Friends, "Friends"},
                {IslandVisitingSource::Cheater, "Cheater"})

}  // namespace Korv
