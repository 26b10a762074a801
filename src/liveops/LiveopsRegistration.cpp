#include "liveops/LiveopsRegistration.h"

#include "content/properties/Properties.h"
#include "liveops/WeeklyChallengeQuestProperties.h"
#include "liveops/WeeklyChallengesEventWeekBuildingProperties.h"
#include "liveops/WeeklyChallengesEventWeekCurrencyProperties.h"
#include "liveops/WeeklyChallengesEventWeekTreasureChestProperties.h"

namespace Korv {

void RegisterLiveops(FeatureRegistry& registry) {
    using P = Properties;
    BalancingFactory& b = registry.balancing;
    b.Add(P::WeeklyChallengeQuestPropertiesTypeKey, &BalancingFactory::MakeWithRegistry<WeeklyChallengeQuestProperties>);
    b.Add(P::WeeklyChallengesEventWeekBuildingPropertiesTypeKey, &BalancingFactory::MakeWithRegistry<WeeklyChallengesEventWeekBuildingProperties>);
    b.Add(P::WeeklyChallengesEventWeekCurrencyPropertiesTypeKey, &BalancingFactory::MakeWithRegistry<WeeklyChallengesEventWeekCurrencyProperties>);
    b.Add(P::WeeklyChallengesEventWeekTreasureChestPropertiesTypeKey, &BalancingFactory::MakeWithRegistry<WeeklyChallengesEventWeekTreasureChestProperties>);
}

}  // namespace Korv
