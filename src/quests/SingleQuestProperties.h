#pragma once
// Base of the balancing classes of quests with a single target.
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "quests/QuestProperties.h"

namespace Korv {

class SingleQuestProperties : public QuestProperties {
protected:
    SingleQuestProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
