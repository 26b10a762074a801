#include "minigames/MinigamesRegistration.h"

#include "content/properties/Properties.h"
#include "minigames/DailyRewardStreakProperties.h"
#include "minigames/WheelOfFortuneStreakProperties.h"

namespace Korv {

void RegisterMinigames(FeatureRegistry& registry) {
    using P = Properties;
    BalancingFactory& b = registry.balancing;
    b.Add(P::DailyRewardStreakPropertiesTypeKey, &BalancingFactory::Make<DailyRewardStreakProperties>);
    b.Add(P::WheelOfFortunePresentEventStreakPropertiesTypeKey, &BalancingFactory::Make<WheelOfFortuneStreakProperties>);
    b.Add(P::WheelOfFortuneStreakPropertiesTypeKey, &BalancingFactory::Make<WheelOfFortuneStreakProperties>);
}

}  // namespace Korv
