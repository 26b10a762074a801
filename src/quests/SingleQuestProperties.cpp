#include "quests/SingleQuestProperties.h"

#include <utility>

namespace Korv {

SingleQuestProperties::SingleQuestProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : QuestProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
