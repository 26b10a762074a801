#include "liveops/WeeklyChallengesEventWeekCurrencyProperties.h"

#include <utility>

namespace Korv {

WeeklyChallengesEventWeekCurrencyProperties::WeeklyChallengesEventWeekCurrencyProperties(
    const PropertiesDictionary& propsDict, std::string baseKey, Properties& /*properties*/)
    : WeeklyChallengesEventWeekBaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
