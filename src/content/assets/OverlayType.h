#pragma once
// Keys of the overlay template collection.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

enum class OverlayType : std::int32_t {
    Progress = 0,
    CurrenciesTraderCountdown = 1,
};

KORV_ENUM_NAMES(OverlayType, {OverlayType::Progress, "Progress"},
                {OverlayType::CurrenciesTraderCountdown, "CurrenciesTraderCountdown"})

}  // namespace Korv
