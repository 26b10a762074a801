/*
 * Reads two settings for waiting quests from the balancing dictionary during construction and
 * keeps them beside the quest list it is handed.
 */
#include "quests/OngoingQuestsManagerProperties.h"

#include <utility>

#include "core/Log.h"
#include "core/StringFormat.h"

namespace Korv {

OngoingQuestsManagerProperties::OngoingQuestsManagerProperties(
    const PropertiesDictionary& propsDict, std::string baseKey,
    std::vector<std::shared_ptr<Korv::OngoingQuestProperties>> ongoingQuestProperties)
    : BaseProperties(propsDict, std::move(baseKey)),
      _ongoingQuestProperties(std::move(ongoingQuestProperties)),
      _uncollectedQuestsPulse(GetProperty<bool>(UncollectedQuestsPulseKey, false, true)) {
    const std::string text = GetProperty<std::string>(UncollectedQuestsTutorialKey, "Default", true);
    // An unknown name is only logged: the member then keeps its in-class initial value, Default.
    if (auto parsed = EnumNames<Korv::UncollectedQuestsTutorialType>::Parse(text, true)) {
        _uncollectedQuestsTutorialType = *parsed;
    } else {
        // The placeholders are numbered out of order, so the base key comes first, as in
        // 'ongoingQuestsManager.uncollectedQuestsTutorial'.
        Log::Warning(Fmt("Cannot parse '{2}.{0}' to {1}", UncollectedQuestsTutorialKey,
                         "UncollectedQuestsTutorialType", BaseKey()));
    }
}

}  // namespace Korv
