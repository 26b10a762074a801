/*
 * Adds no values of its own: the dictionary and base key go straight to QuestProperties.
 */
#include "quests/OngoingQuestProperties.h"

#include <utility>

namespace Korv {

OngoingQuestProperties::OngoingQuestProperties(const PropertiesDictionary& propsDict, std::string baseKey,
                                               Properties& /*properties*/)
    : QuestProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
