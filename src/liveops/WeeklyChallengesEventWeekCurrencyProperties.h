#pragma once
// Balancing data of a week of type "weeklyChallengesEventWeekCurrency": "reward", the currency and amount given.
#include <string>

#include "economy/money/Currency.h"
#include "liveops/WeeklyChallengesEventWeekBaseProperties.h"

namespace Korv {

class Properties;

class WeeklyChallengesEventWeekCurrencyProperties : public WeeklyChallengesEventWeekBaseProperties {
public:
    static constexpr const char* RewardKey = "reward";

    WeeklyChallengesEventWeekCurrencyProperties(const PropertiesDictionary& propsDict, std::string baseKey, Properties& properties);

    const Currency& CurrencyReward() const { return _reward; }
    std::string KindName() const override { return "WeeklyChallengesEventWeekCurrencyProperties"; }

private:
    Currency _reward;
};

}  // namespace Korv
