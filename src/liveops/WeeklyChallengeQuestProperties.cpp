/*
 * Reads the skip price and event rewards of a weekly challenge, defaulting to 2 Gold and an empty
 * list.
 */
#include "liveops/WeeklyChallengeQuestProperties.h"

#include <utility>

namespace Korv {

WeeklyChallengeQuestProperties::WeeklyChallengeQuestProperties(const PropertiesDictionary& propsDict,
                                                               std::string baseKey, Properties& /*properties*/)
    : SingleQuestProperties(propsDict, std::move(baseKey)),
      _skipPrice(GetProperty<Currency>(SkipPriceKey, Currency("Gold", 2))),
      _eventReward(GetProperty<std::vector<std::int64_t>>(EventRewardAmountKey, {})) {
    // Runs last, as it needs the list already read.
    ValidateTargetsCount(_eventReward, "Event reward");
}

}  // namespace Korv
