#pragma once
// The fixed buildings a layout places on its island.
#include <cstdint>
#include <string_view>

#include "core/EnumNames.h"

namespace Korv {

enum class SpecialBuildingType : std::int32_t {
    AirshipPlatformLand = 0,
    CurrenciesTrader = 1,
};

KORV_ENUM_NAMES(SpecialBuildingType, {SpecialBuildingType::AirshipPlatformLand, "AirshipPlatformLand"},
                {SpecialBuildingType::CurrenciesTrader, "CurrenciesTrader"})

// Where the balancing table holds them: the island lists their views by
// these keys, below the features that build them.
namespace BalancingKeys {
inline constexpr std::string_view AirshipLandPlatformPropertiesBaseKey = "AirshipLandPlatform";
inline constexpr std::string_view CurrenciesTraderBuildingPropertiesBaseKey = "currenciesTraderBuilding";
}  // namespace BalancingKeys

}  // namespace Korv
