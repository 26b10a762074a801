/*
 * Reads the group's daily quest identifiers once, at construction; the default is an empty list.
 */
#include "quests/QuestGroupProperties.h"

#include <utility>

namespace Korv {

QuestGroupProperties::QuestGroupProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _identifiers(GetProperty<std::vector<std::string>>(IdentifiersKey, {})) {}

}  // namespace Korv
