#include "quests/QuestProperties.h"

#include <utility>

namespace Korv {

QuestProperties::QuestProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
