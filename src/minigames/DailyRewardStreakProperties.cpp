/*
 * Reads the reward list once, at construction, with an empty list as the fallback, meaning zero
 * days.
 */
#include "minigames/DailyRewardStreakProperties.h"

#include <utility>

namespace Korv {

DailyRewardStreakProperties::DailyRewardStreakProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)), _rewards(GetProperty<std::vector<Currency>>(RewardsKey, {})) {}

}  // namespace Korv
