/*
 * Makes the quest classes known to the feature registry: three balancing classes go into its
 * balancing factory under their type keys, and two popup classes into its popup registry, paired
 * with a function that creates the popup under a given parent.
 */
#include "quests/QuestsRegistration.h"

#include "content/properties/Properties.h"
#include "quests/DailyQuestProperties.h"
#include "quests/OngoingQuestProperties.h"
#include "quests/QuestGroupProperties.h"
#include "quests/QuestPopup.h"
#include "quests/TimedQuestPopup.h"
#include "quests/DailyQuestsManagerProperties.h"
#include "quests/OngoingQuestsManagerProperties.h"

namespace Korv {

void RegisterQuests(FeatureRegistry& registry) {
    // A reference, not a copy: the Add calls must reach the factory inside the registry, or the
    // entries would be lost on return.
    BalancingFactory& b = registry.balancing;
    b.Add(BalancingKeys::DailyQuestPropertiesTypeKey, &BalancingFactory::MakeWithRegistry<DailyQuestProperties>);
    b.Add(BalancingKeys::OngoingQuestPropertiesTypeKey, &BalancingFactory::MakeWithRegistry<OngoingQuestProperties>);
    b.Add(BalancingKeys::QuestGroupPropertiesTypeKey, &BalancingFactory::Make<QuestGroupProperties>);
    registry.popups.Add<QuestPopup>([](GameObject* p) { return QuestPopup::Create(p); });
    registry.popups.Add<TimedQuestPopup>([](GameObject* p) { return TimedQuestPopup::Create(p); });
}

}  // namespace Korv
