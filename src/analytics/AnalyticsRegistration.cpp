/*
 * Maps one popup type to the factory that builds it under a given parent object.
 */
#include "analytics/AnalyticsRegistration.h"

#include "analytics/CollectVideoMultipliedRewardPopup.h"

namespace Korv {

void RegisterAnalytics(FeatureRegistry& registry) {
    registry.popups.Add<CollectVideoMultipliedRewardPopup>(
        [](GameObject* p) { return CollectVideoMultipliedRewardPopup::Create(p); });
}

}  // namespace Korv
