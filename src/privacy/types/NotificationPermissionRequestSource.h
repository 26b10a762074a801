#pragma once
// What made the game ask for the notification permission.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

enum class NotificationPermissionRequestSource : std::int32_t {
    DailyReward = 0,
    WoodenChest = 1,
    CurrencyConversion = 2,
};

KORV_ENUM_NAMES(NotificationPermissionRequestSource,
                {NotificationPermissionRequestSource::DailyReward, "DailyReward"},
                {NotificationPermissionRequestSource::WoodenChest, "WoodenChest"},
                {NotificationPermissionRequestSource::CurrencyConversion, "CurrencyConversion"})

}  // namespace Korv
