#pragma once
// Balancing data of one ongoing quest (objects of type "ongoingQuest").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "quests/QuestProperties.h"

namespace Korv {

class Properties;

class OngoingQuestProperties : public QuestProperties {
public:
    OngoingQuestProperties(const PropertiesDictionary& propsDict, std::string baseKey, Properties& properties);
};

}  // namespace Korv
