#pragma once
// Balancing data of the daily rewards (base key "dailyRewards").
// The unlock level and the streaks, in the order their sections first appear.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/properties/BaseProperties.h"

namespace Korv {

class DailyRewardStreakProperties;

class DailyRewardsProperties : public BaseProperties {
public:
    static constexpr const char* MinimumLevelKey = "minimumLevel";

    DailyRewardsProperties(const PropertiesDictionary& propsDict, std::string baseKey,
                           std::vector<std::shared_ptr<Korv::DailyRewardStreakProperties>> streakProperties);

    const std::vector<std::shared_ptr<Korv::DailyRewardStreakProperties>>& StreakProperties() const {
        return _streakProperties;
    }
    std::int32_t UnlockLevel() const { return _unlockLevel; }

private:
    std::vector<std::shared_ptr<Korv::DailyRewardStreakProperties>> _streakProperties;
    std::int32_t _unlockLevel;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view DailyRewardsPropertiesBaseKey = "dailyRewards";
inline constexpr std::string_view DailyRewardStreakPropertiesTypeKey = "dailyRewardStreak";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct DailyRewardsProperties : FixedSlot<Korv::DailyRewardsProperties> {};
}  // namespace Slots

}  // namespace Korv
