#pragma once
// Balancing data of a group of daily quests (objects of type "questGroup").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class QuestGroupProperties : public BaseProperties {
public:
    QuestGroupProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
