/*
 * Fills the registry's balancing factory with makers for the streak properties of the daily reward
 * and the wheel of fortune, each under its type key.
 */
#include "minigames/MinigamesRegistration.h"

#include "content/properties/Properties.h"
#include "minigames/DailyRewardStreakProperties.h"
#include "minigames/WheelOfFortuneStreakProperties.h"
#include "minigames/DailyRewardsProperties.h"
#include "minigames/WheelOfFortuneProperties.h"

namespace Korv {

void RegisterMinigames(FeatureRegistry& registry) {
    BalancingFactory& b = registry.balancing;
    b.Add(BalancingKeys::DailyRewardStreakPropertiesTypeKey, &BalancingFactory::Make<DailyRewardStreakProperties>);
    // Two type keys share one class, so a change to WheelOfFortuneStreakProperties reaches both.
    b.Add(BalancingKeys::WheelOfFortunePresentEventStreakPropertiesTypeKey, &BalancingFactory::Make<WheelOfFortuneStreakProperties>);
    b.Add(BalancingKeys::WheelOfFortuneStreakPropertiesTypeKey, &BalancingFactory::Make<WheelOfFortuneStreakProperties>);
}

}  // namespace Korv
