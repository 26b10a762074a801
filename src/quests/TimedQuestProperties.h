#pragma once
// Balancing data of a timed quest (base key "fishingQuest" for the fishing event).
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "quests/SingleQuestProperties.h"

namespace Korv {

class Properties;

class TimedQuestProperties : public SingleQuestProperties {
public:
    TimedQuestProperties(const PropertiesDictionary& propsDict, std::string baseKey, Properties& properties);
};

}  // namespace Korv
