#include "backend/BackendRegistration.h"

#include "content/properties/Properties.h"
#include "backend/DeepLinkRewardProperties.h"
#include "backend/LinkConfirmPopup.h"

namespace Korv {

void RegisterBackend(FeatureRegistry& registry) {
    BalancingFactory& b = registry.balancing;
    b.Add(BalancingKeys::DeepLinkRewardPropertiesTypeKey, &BalancingFactory::Make<DeepLinkRewardProperties>);
    registry.popups.Add<LinkConfirmPopup>([](GameObject* p) { return LinkConfirmPopup::Create(p); });
}

}  // namespace Korv
