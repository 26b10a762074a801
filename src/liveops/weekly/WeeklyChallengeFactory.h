#pragma once
// Builds a weekly challenge the way the quest factory builds a quest: the
// target (stored, or drawn with its reward and score), then the progressor
// counting from now, and the kind's show-me action. None when it cannot be
// made.
#include <memory>

#include "core/storage/StorageDictionary.h"

namespace Korv {

class QuestFactory;
class WeeklyChallenge;
class WeeklyChallengeQuestProperties;
class WeeklyChallengesEventWeekBase;

std::unique_ptr<WeeklyChallenge> CreateWeeklyChallenge(QuestFactory& questFactory, StorageDictionary questStorage,
                                                       const WeeklyChallengeQuestProperties* challengeProperties,
                                                       WeeklyChallengesEventWeekBase* weeklyChallengesEventWeek);

}  // namespace Korv
