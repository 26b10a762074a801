#include "worldmap/WorldmapRegistration.h"

#include "content/properties/Properties.h"
#include "worldmap/AirshipPlatformProperties.h"
#include "worldmap/IslandConnectionProperties.h"
#include "worldmap/IslandProperties.h"

namespace Korv {

void RegisterWorldmap(FeatureRegistry& registry) {
    using P = Properties;
    BalancingFactory& b = registry.balancing;
    b.Add(P::AirshipPlatformPropertiesTypeKey, &BalancingFactory::Make<AirshipPlatformProperties>);
    b.Add(P::IslandPropertiesTypeKey, &BalancingFactory::Make<IslandProperties>);
    b.Add(P::IslandConnectionPropertiesTypeKey, &BalancingFactory::Make<IslandConnectionProperties>);
}

}  // namespace Korv
