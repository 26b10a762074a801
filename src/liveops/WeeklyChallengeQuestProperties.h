#pragma once
// Balancing data of one weekly challenge (objects of type "weeklyChallenge"):
// a one-step quest with a gold price that completes it at once and, per
// random target, the event score it gives on collection.
#include <cstdint>
#include <string>
#include <vector>

#include "economy/money/Currency.h"
#include "quests/SingleQuestProperties.h"

namespace Korv {

class Properties;

class WeeklyChallengeQuestProperties : public SingleQuestProperties {
public:
    static constexpr const char* SkipPriceKey = "skipPrice";
    static constexpr const char* EventRewardAmountKey = "eventRewardAmount";

    WeeklyChallengeQuestProperties(const PropertiesDictionary& propsDict, std::string baseKey, Properties& properties);

    const Currency& SkipPrice() const { return _skipPrice; }
    const std::vector<std::int64_t>& EventReward() const { return _eventReward; }

private:
    Currency _skipPrice;
    std::vector<std::int64_t> _eventReward;
};

}  // namespace Korv
