#include "quests/QuestsRegistration.h"

#include "content/properties/Properties.h"
#include "quests/DailyQuestProperties.h"
#include "quests/OngoingQuestProperties.h"
#include "quests/QuestGroupProperties.h"

namespace Korv {

void RegisterQuests(FeatureRegistry& registry) {
    using P = Properties;
    BalancingFactory& b = registry.balancing;
    b.Add(P::DailyQuestPropertiesTypeKey, &BalancingFactory::MakeWithRegistry<DailyQuestProperties>);
    b.Add(P::OngoingQuestPropertiesTypeKey, &BalancingFactory::MakeWithRegistry<OngoingQuestProperties>);
    b.Add(P::QuestGroupPropertiesTypeKey, &BalancingFactory::Make<QuestGroupProperties>);
}

}  // namespace Korv
