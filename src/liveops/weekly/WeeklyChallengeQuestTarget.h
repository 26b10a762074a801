#pragma once
// A weekly challenge's target: a single quest target that also carries the
// event score the challenge earns. Its reward is doubled by a video.
#include <cstdint>

#include "quests/QuestTarget.h"

namespace Korv {

class WeeklyChallengeQuestTarget : public SingleQuestTarget {
public:
    static constexpr const char* EventRewardKey = "EventReward";

    WeeklyChallengeQuestTarget(QuestRewardServices services, std::int64_t target, const Currency& reward,
                               std::int64_t eventReward)
        : SingleQuestTarget(services, target, reward, false), _eventReward(eventReward) {}
    WeeklyChallengeQuestTarget(StorageDictionary storage, QuestRewardServices services)
        : SingleQuestTarget(storage, services), _eventReward(storage.Get<std::int64_t>(EventRewardKey, 1)) {}

    std::int64_t EventReward() const { return _eventReward; }

    StorageDictionary Serialize() const override {
        StorageDictionary storage = SingleQuestTarget::Serialize();
        storage.Set(EventRewardKey, _eventReward);
        return storage;
    }

private:
    std::int64_t _eventReward;
};

}  // namespace Korv
