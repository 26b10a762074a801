/*
 * Takes over the caller's list of streaks and reads the unlock level once, at construction, with 5
 * as the fallback.
 */
#include "minigames/DailyRewardsProperties.h"

#include <utility>

namespace Korv {

DailyRewardsProperties::DailyRewardsProperties(
    const PropertiesDictionary& propsDict, std::string baseKey,
    std::vector<std::shared_ptr<Korv::DailyRewardStreakProperties>> streakProperties)
    : BaseProperties(propsDict, std::move(baseKey)), _streakProperties(std::move(streakProperties)),
      _unlockLevel(GetProperty<std::int32_t>(MinimumLevelKey, 5)) {}

}  // namespace Korv
