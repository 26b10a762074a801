/*
 * Takes shared ownership of the balancing objects of the ongoing and the daily quest manager,
 * moving both pointers into the members that the getters return by reference.
 */
#include "quests/QuestsManagerProperties.h"

#include <utility>

namespace Korv {

QuestsManagerProperties::QuestsManagerProperties(
    std::shared_ptr<Korv::OngoingQuestsManagerProperties> ongoingQuestsManagerProperties,
    std::shared_ptr<Korv::DailyQuestsManagerProperties> dailyQuestsManagerProperties)
    : _ongoingQuestsManagerProperties(std::move(ongoingQuestsManagerProperties)),
      _dailyQuestsManagerProperties(std::move(dailyQuestsManagerProperties)) {}

}  // namespace Korv
