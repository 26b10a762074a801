#include "liveops/WeeklyChallengesEventProperties.h"

#include <utility>

namespace Korv {

WeeklyChallengesEventProperties::WeeklyChallengesEventProperties(const PropertiesDictionary& propsDict,
                                                                 std::string baseKey, Properties& /*properties*/)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
