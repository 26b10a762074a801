#include "liveops/WeeklyChallengesEventWeekBaseProperties.h"

#include <utility>

namespace Korv {

WeeklyChallengesEventWeekBaseProperties::WeeklyChallengesEventWeekBaseProperties(const PropertiesDictionary& propsDict,
                                                                                 std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
