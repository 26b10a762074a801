#pragma once
// Balancing data of the daily rewards (base key "dailyRewards").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <memory>
#include <string>
#include <vector>

#include "content/properties/BaseProperties.h"

namespace Korv {

class DailyRewardStreakProperties;

class DailyRewardsProperties : public BaseProperties {
public:
    DailyRewardsProperties(const PropertiesDictionary& propsDict, std::string baseKey,
                           std::vector<std::shared_ptr<Korv::DailyRewardStreakProperties>> streakProperties);

    const std::vector<std::shared_ptr<Korv::DailyRewardStreakProperties>>& StreakProperties() const {
        return _streakProperties;
    }

private:
    std::vector<std::shared_ptr<Korv::DailyRewardStreakProperties>> _streakProperties;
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
