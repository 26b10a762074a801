#pragma once
// Balancing data of a week of type "weeklyChallengesEventWeekBuilding": "reward", the base key of the building given.
#include <string>

#include <string>
#include "liveops/WeeklyChallengesEventWeekBaseProperties.h"

namespace Korv {

class Properties;

class WeeklyChallengesEventWeekBuildingProperties : public WeeklyChallengesEventWeekBaseProperties {
public:
    static constexpr const char* RewardKey = "reward";

    WeeklyChallengesEventWeekBuildingProperties(const PropertiesDictionary& propsDict, std::string baseKey, Properties& properties);

    const std::string& BuildingReward() const { return _reward; }
    std::string KindName() const override { return "WeeklyChallengesEventWeekBuildingProperties"; }

private:
    std::string _reward;
};

}  // namespace Korv
