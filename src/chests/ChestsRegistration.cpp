#include "chests/ChestsRegistration.h"

#include "content/properties/Properties.h"
#include "chests/TreasureChestProperties.h"

namespace Korv {

void RegisterChests(FeatureRegistry& registry) {
    using P = Properties;
    BalancingFactory& b = registry.balancing;
    b.Add(P::TreasureChestPropertiesTypeKey, &BalancingFactory::Make<TreasureChestProperties>);
}

}  // namespace Korv
