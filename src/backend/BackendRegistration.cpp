#include "backend/BackendRegistration.h"

#include "content/properties/Properties.h"
#include "backend/DeepLinkRewardProperties.h"

namespace Korv {

void RegisterBackend(FeatureRegistry& registry) {
    using P = Properties;
    BalancingFactory& b = registry.balancing;
    b.Add(P::DeepLinkRewardPropertiesTypeKey, &BalancingFactory::Make<DeepLinkRewardProperties>);
}

}  // namespace Korv
