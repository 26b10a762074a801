#pragma once
// Road kinds as flags: the three base kinds and their crossings.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

enum class RoadType : std::int32_t {
    None = 0,
    Road = 1,
    Path = 2,
    RoadOverPath = 3,
    River = 4,
    RoadOverWater = 5,
    PathOverWater = 6,
    Any = 7,
};

KORV_ENUM_NAMES(RoadType, {RoadType::None, "None"}, {RoadType::Road, "Road"}, {RoadType::Path, "Path"},
                {RoadType::RoadOverPath, "RoadOverPath"}, {RoadType::River, "River"},
                {RoadType::RoadOverWater, "RoadOverWater"}, {RoadType::PathOverWater, "PathOverWater"},
                {RoadType::Any, "Any"})

}  // namespace Korv
