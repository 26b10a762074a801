#include "quests/QuestGroupProperties.h"

#include <utility>

namespace Korv {

QuestGroupProperties::QuestGroupProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
