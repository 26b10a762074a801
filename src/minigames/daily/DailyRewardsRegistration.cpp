#include "minigames/daily/DailyRewardsRegistration.h"

#include "minigames/daily/DailyRewardPopup.h"

namespace Korv {

void RegisterDailyRewards(FeatureRegistry& registry) {
    registry.popups.Add<DailyRewardPopup>([](GameObject* p) { return DailyRewardPopup::Create(p); });
}

}  // namespace Korv
