#pragma once
// Balancing data of one wheel-of-fortune streak (types "wheelOfFortuneStreak" and "wheelOfFortunePresentEventStreak"):
// the wheel's segments in wheel order, each holding any number of currencies.

#include <string>
#include <vector>

#include "content/properties/BaseProperties.h"
#include "economy/money/Currency.h"

namespace Korv {

class WheelOfFortuneStreakProperties : public BaseProperties {
public:
    static constexpr const char* RewardsKey = "rewards";

    WheelOfFortuneStreakProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    const std::vector<CurrenciesPtr>& Rewards() const { return _rewards; }

private:
    std::vector<CurrenciesPtr> _rewards;
};

}  // namespace Korv
