#pragma once
// Where a building being placed comes from.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

enum class BuildingSource : std::int32_t {
    Shop = 0,
    Warehouse = 1,
    Moving = 2,
};

KORV_ENUM_NAMES(BuildingSource, {BuildingSource::Shop, "Shop"}, {BuildingSource::Warehouse, "Warehouse"},
                {BuildingSource::Moving, "Moving"})

}  // namespace Korv
