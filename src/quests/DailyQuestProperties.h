#pragma once
// Balancing data of one daily quest (objects of type "dailyQuest").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "quests/SingleQuestProperties.h"

namespace Korv {

class Properties;

class DailyQuestProperties : public SingleQuestProperties {
public:
    DailyQuestProperties(const PropertiesDictionary& propsDict, std::string baseKey, Properties& properties);
};

}  // namespace Korv
