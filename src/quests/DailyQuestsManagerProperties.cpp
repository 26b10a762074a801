/*
 * Takes over the gathered balancing objects by move, sharing their ownership without copying them.
 */
#include "quests/DailyQuestsManagerProperties.h"

#include <utility>

namespace Korv {

// The Korv:: prefix is needed because the getters DailyQuestProperties and QuestGroupProperties
// hide the types of the same name in class scope.
DailyQuestsManagerProperties::DailyQuestsManagerProperties(
    std::shared_ptr<Korv::DailyQuestProperties> allDailyQuestsQuestTargetProperties,
    std::vector<std::shared_ptr<Korv::DailyQuestProperties>> dailyQuestProperties,
    std::vector<std::shared_ptr<Korv::QuestGroupProperties>> questGroupProperties)
    : _allDailyQuestsQuestTargetProperties(std::move(allDailyQuestsQuestTargetProperties)),
      _dailyQuestProperties(std::move(dailyQuestProperties)),
      _questGroupProperties(std::move(questGroupProperties)) {}

}  // namespace Korv
