#pragma once
// The fixed buildings a layout places on its island.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

enum class SpecialBuildingType : std::int32_t {
    AirshipPlatformLand = 0,
    CurrenciesTrader = 1,
};

KORV_ENUM_NAMES(SpecialBuildingType, {SpecialBuildingType::AirshipPlatformLand, "AirshipPlatformLand"},
                {SpecialBuildingType::CurrenciesTrader, "CurrenciesTrader"})

}  // namespace Korv
