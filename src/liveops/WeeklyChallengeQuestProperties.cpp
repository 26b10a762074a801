#include "liveops/WeeklyChallengeQuestProperties.h"

#include <utility>

namespace Korv {

WeeklyChallengeQuestProperties::WeeklyChallengeQuestProperties(const PropertiesDictionary& propsDict,
                                                               std::string baseKey, Properties& /*properties*/)
    : SingleQuestProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
