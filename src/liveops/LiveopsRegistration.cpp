#include "liveops/LiveopsRegistration.h"

#include "content/properties/Properties.h"
#include "liveops/WeeklyChallengeQuestProperties.h"
#include "liveops/WeeklyChallengesEventWeekBuildingProperties.h"
#include "liveops/WeeklyChallengesEventWeekCurrencyProperties.h"
#include "liveops/WeeklyChallengesEventWeekTreasureChestProperties.h"
#include "liveops/WeeklyChallengesEventProperties.h"

namespace Korv {

void RegisterLiveops(FeatureRegistry& registry) {
    BalancingFactory& b = registry.balancing;
    b.Add(BalancingKeys::WeeklyChallengeQuestPropertiesTypeKey, &BalancingFactory::MakeWithRegistry<WeeklyChallengeQuestProperties>);
    b.Add(BalancingKeys::WeeklyChallengesEventWeekBuildingPropertiesTypeKey, &BalancingFactory::MakeWithRegistry<WeeklyChallengesEventWeekBuildingProperties>);
    b.Add(BalancingKeys::WeeklyChallengesEventWeekCurrencyPropertiesTypeKey, &BalancingFactory::MakeWithRegistry<WeeklyChallengesEventWeekCurrencyProperties>);
    b.Add(BalancingKeys::WeeklyChallengesEventWeekTreasureChestPropertiesTypeKey, &BalancingFactory::MakeWithRegistry<WeeklyChallengesEventWeekTreasureChestProperties>);
}

}  // namespace Korv
