#pragma once
// Balancing data of one daily reward streak (objects of type "dailyRewardStreak").
// "rewards": one (doubled) amount per day, in day order.

#include <string>
#include <vector>

#include "economy/money/Currency.h"

#include "content/properties/BaseProperties.h"

namespace Korv {

class DailyRewardStreakProperties : public BaseProperties {
public:
    static constexpr const char* RewardsKey = "rewards";

    DailyRewardStreakProperties(const PropertiesDictionary& propsDict, std::string baseKey);
    const std::vector<Currency>& Rewards() const { return _rewards; }

private:
    std::vector<Currency> _rewards;
};

}  // namespace Korv
