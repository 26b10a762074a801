#pragma once
// Balancing data of a week that rewards currencies (type "weeklyChallengesEventWeekCurrency").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "liveops/WeeklyChallengesEventWeekBaseProperties.h"

namespace Korv {

class Properties;

class WeeklyChallengesEventWeekCurrencyProperties : public WeeklyChallengesEventWeekBaseProperties {
public:
    WeeklyChallengesEventWeekCurrencyProperties(const PropertiesDictionary& propsDict, std::string baseKey,
                                                Properties& properties);
};

}  // namespace Korv
