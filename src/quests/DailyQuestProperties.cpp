/*
 * Passes the balancing dictionary and base key on to SingleQuestProperties and reads no values
 * itself.
 */
#include "quests/DailyQuestProperties.h"

#include <utility>

namespace Korv {

DailyQuestProperties::DailyQuestProperties(const PropertiesDictionary& propsDict, std::string baseKey,
                                           Properties& /*properties*/)
    : SingleQuestProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
