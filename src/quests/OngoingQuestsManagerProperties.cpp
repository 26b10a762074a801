#include "quests/OngoingQuestsManagerProperties.h"

#include <utility>

namespace Korv {

OngoingQuestsManagerProperties::OngoingQuestsManagerProperties(
    const PropertiesDictionary& propsDict, std::string baseKey,
    std::vector<std::shared_ptr<Korv::OngoingQuestProperties>> ongoingQuestProperties)
    : BaseProperties(propsDict, std::move(baseKey)), _ongoingQuestProperties(std::move(ongoingQuestProperties)) {}

}  // namespace Korv
