/*
 * Builds the currency week's data: the base reads the shared fields, and a section without a
 * reward gets Currency::Invalid.
 */
#include "liveops/WeeklyChallengesEventWeekCurrencyProperties.h"

#include <utility>

namespace Korv {

WeeklyChallengesEventWeekCurrencyProperties::WeeklyChallengesEventWeekCurrencyProperties(const PropertiesDictionary& propsDict, std::string baseKey, Properties& properties)
    : WeeklyChallengesEventWeekBaseProperties(propsDict, std::move(baseKey), properties),
      _reward(GetProperty<Currency>(RewardKey, Currency::Invalid)) {}

}  // namespace Korv
