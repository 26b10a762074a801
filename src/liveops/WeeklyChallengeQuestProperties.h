#pragma once
// Balancing data of one weekly challenge (objects of type "weeklyChallenge").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "quests/SingleQuestProperties.h"

namespace Korv {

class Properties;

class WeeklyChallengeQuestProperties : public SingleQuestProperties {
public:
    WeeklyChallengeQuestProperties(const PropertiesDictionary& propsDict, std::string baseKey, Properties& properties);
};

}  // namespace Korv
