#pragma once
// Balancing data of a week that rewards a chest (type "weeklyChallengesEventWeekTreasureChest").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "liveops/WeeklyChallengesEventWeekBaseProperties.h"

namespace Korv {

class Properties;

class WeeklyChallengesEventWeekTreasureChestProperties : public WeeklyChallengesEventWeekBaseProperties {
public:
    WeeklyChallengesEventWeekTreasureChestProperties(const PropertiesDictionary& propsDict, std::string baseKey,
                                                     Properties& properties);
};

}  // namespace Korv
