#include "liveops/WeeklyChallengesEventWeekBuildingProperties.h"

#include <utility>

namespace Korv {

WeeklyChallengesEventWeekBuildingProperties::WeeklyChallengesEventWeekBuildingProperties(
    const PropertiesDictionary& propsDict, std::string baseKey, Properties& /*properties*/)
    : WeeklyChallengesEventWeekBaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
