#include "quests/TimedQuestProperties.h"

#include <utility>

namespace Korv {

TimedQuestProperties::TimedQuestProperties(const PropertiesDictionary& propsDict, std::string baseKey,
                                           Properties& /*properties*/)
    : SingleQuestProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
