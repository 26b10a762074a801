/*
 * Builds a weekly challenge either from its save or afresh from balancing data. A stored target is
 * restored, otherwise one is drawn at random, and then the progressor and the quest are put
 * together around it. Failure at a step gives a null result, so callers must check it.
 */
#include "liveops/WeeklyChallengeFactory.h"

#include <utility>

#include "liveops/WeeklyChallenge.h"
#include "quests/QuestFactory.h"

namespace Korv {

std::unique_ptr<WeeklyChallenge> CreateWeeklyChallenge(QuestFactory& questFactory, StorageDictionary questStorage,
                                                       const WeeklyChallengeQuestProperties* challengeProperties,
                                                       WeeklyChallengesEventWeekBase* weeklyChallengesEventWeek) {
    // Comes first because the pointer is dereferenced from here on.
    if (!questFactory.ValidateQuestProperties(challengeProperties)) return nullptr;
    const QuestRewardServices rewards = questFactory.Rewards(VideoSource::DoubleWeeklyChallengeReward);
    std::unique_ptr<WeeklyChallengeQuestTarget> target;
    // A stored target wins over a new draw, so a challenge keeps its goal and reward across
    // sessions.
    if (questStorage.Contains(WeeklyChallenge::TargetKey)) {
        target = std::make_unique<WeeklyChallengeQuestTarget>(questStorage.GetStorageDict(WeeklyChallenge::TargetKey),
                                                              rewards);
    } else {
        const std::int32_t index = questFactory.PickRandomTargetIndex(*challengeProperties);
        // A negative index means no target could be picked; it must not reach the cast to size_t
        // below.
        if (index < 0) return nullptr;
        const auto value = questFactory.GetTargetValue(*challengeProperties, index);
        if (!value) return nullptr;
        // The event score of each target comes with the weekly challenges;
        // until then a challenge scores 1, as a stored one without it does.
        target = std::make_unique<WeeklyChallengeQuestTarget>(
            rewards, *value, challengeProperties->RandomRewards()[static_cast<std::size_t>(index)], 1);
    }
    // Needs questStorage intact, so it has to run before the storage is moved into the challenge.
    auto made = questFactory.GetQuestProgressor(questStorage, *challengeProperties, QuestProgressOriginType::Current);
    if (!made.progressor) return nullptr;
    return std::make_unique<WeeklyChallenge>(std::move(questStorage), *challengeProperties, std::move(target),
                                             std::move(made.progressor), std::move(made.description),
                                             questFactory.State(), questFactory.XPMultiplier(),
                                             questFactory.GetQuestActions(*challengeProperties),
                                             weeklyChallengesEventWeek);
}

}  // namespace Korv
