/*
 * Turns a challenge section and its storage into a challenge, giving null at the first step that
 * fails. A stored target is restored; otherwise an index is drawn and the target value is taken
 * from it. Both ways then meet at the progressor, and the finished parts are moved into the
 * challenge.
 */
#include "liveops/weekly/WeeklyChallengeFactory.h"

#include <utility>

#include "liveops/weekly/WeeklyChallenge.h"
#include "quests/QuestFactory.h"

namespace Korv {

std::unique_ptr<WeeklyChallenge> CreateWeeklyChallenge(QuestFactory& questFactory, StorageDictionary questStorage,
                                                       const WeeklyChallengeQuestProperties* challengeProperties,
                                                       WeeklyChallengesEventWeekBase* weeklyChallengesEventWeek) {
    if (!questFactory.ValidateQuestProperties(challengeProperties)) return nullptr;
    const QuestRewardServices rewards = questFactory.Rewards(VideoSource::DoubleWeeklyChallengeReward);
    std::unique_ptr<WeeklyChallengeQuestTarget> target;
    // The stored target is rebuilt without looking at the section's amounts, so changed balancing
    // reaches only challenges drawn afterwards.
    if (questStorage.Contains(WeeklyChallenge::TargetKey)) {
        target = std::make_unique<WeeklyChallengeQuestTarget>(questStorage.GetStorageDict(WeeklyChallenge::TargetKey),
                                                              rewards);
    } else {
        const std::int32_t index = questFactory.PickRandomTargetIndex(*challengeProperties);
        if (index < 0) return nullptr;
        const auto value = questFactory.GetTargetValue(*challengeProperties, index);
        if (!value) return nullptr;
        // Target, currency reward and score come from the same entry; a
        // missing score counts 1, as a stored target without one does.
        const auto at = static_cast<std::size_t>(index);
        const auto& scores = challengeProperties->EventReward();
        // With scores {5, 10}, a drawn index of 1 gives 10, and an index of 2 lies past the list
        // and gives 1.
        target = std::make_unique<WeeklyChallengeQuestTarget>(rewards, *value, challengeProperties->RandomRewards()[at],
                                                              at < scores.size() ? scores[at] : 1);
    }
    // Has to come before questStorage is moved into the challenge below, because the progressor is
    // made from it.
    auto made = questFactory.GetQuestProgressor(questStorage, *challengeProperties, QuestProgressOriginType::Current);
    if (!made.progressor) return nullptr;
    return std::make_unique<WeeklyChallenge>(std::move(questStorage), *challengeProperties, std::move(target),
                                             std::move(made.progressor), std::move(made.description),
                                             questFactory.State(), questFactory.XPMultiplier(),
                                             questFactory.GetQuestActions(*challengeProperties),
                                             weeklyChallengesEventWeek);
}

}  // namespace Korv
