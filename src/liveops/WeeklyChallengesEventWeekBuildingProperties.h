#pragma once
// Balancing data of a week that rewards a building (type "weeklyChallengesEventWeekBuilding").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "liveops/WeeklyChallengesEventWeekBaseProperties.h"

namespace Korv {

class Properties;

class WeeklyChallengesEventWeekBuildingProperties : public WeeklyChallengesEventWeekBaseProperties {
public:
    WeeklyChallengesEventWeekBuildingProperties(const PropertiesDictionary& propsDict, std::string baseKey,
                                                Properties& properties);
};

}  // namespace Korv
