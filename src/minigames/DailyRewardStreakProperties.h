#pragma once
// Balancing data of one daily reward streak (objects of type "dailyRewardStreak").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class DailyRewardStreakProperties : public BaseProperties {
public:
    DailyRewardStreakProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
