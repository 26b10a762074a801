#pragma once
// The fixed identifiers of the nine islands. Their names are the islands'
// save keys and analytics values.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

enum class IslandId : std::int32_t {
    None = -1,
    Island01 = 0,
    Island02 = 1,
    Island03 = 2,
    Island04 = 3,
    Island05 = 4,
    Island06 = 5,
    Island07 = 6,
    Island08 = 7,
    Island09 = 8,
    Count = 9,
};

KORV_ENUM_NAMES(IslandId, {IslandId::None, "None"}, {IslandId::Island01, "Island01"},
                {IslandId::Island02, "Island02"}, {IslandId::Island03, "Island03"},
                {IslandId::Island04, "Island04"}, {IslandId::Island05, "Island05"},
                {IslandId::Island06, "Island06"}, {IslandId::Island07, "Island07"},
                {IslandId::Island08, "Island08"}, {IslandId::Island09, "Island09"}, {IslandId::Count, "Count"})

}  // namespace Korv
