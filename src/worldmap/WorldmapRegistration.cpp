/*
 * Ties the world map's classes to the game's factories in two stages: the platform lookup is set
 * while static objects are initialised, and the rest is added when RegisterWorldmap is called.
 * What goes into the factories there is functions to run later, so no platform or popup is built
 * at registration.
 */
#include "worldmap/WorldmapRegistration.h"

#include "content/properties/Properties.h"
#include "worldmap/AirshipPlatformProperties.h"
#include "worldmap/IslandConnectionProperties.h"
#include "island/IslandProperties.h"
#include "island/GridTileFactory.h"
#include "island/SpecialBuildingKinds.h"
#include "worldmap/AirshipPlatform.h"
#include "worldmap/AirshipPlatformView.h"
#include "worldmap/IslandConnectionGraphProperties.h"
#include "worldmap/IslandPopup.h"

namespace Korv {

namespace {
// A layout's airship platform is the one platform kind of the balancing.
const bool airshipPlatformKindSet = SpecialBuildingKinds::Set(
    SpecialBuildingType::AirshipPlatformLand,
    [](Properties& properties) -> std::shared_ptr<const GridTileProperties> {
        // The lookup waits until the lambda is called with properties to ask, as none are at hand
        // when the constant around it is initialised.
        return properties.Fixed<Slots::AirshipPlatformProperties>();
    });
}  // namespace

void RegisterWorldmap(FeatureRegistry& registry) {
    BalancingFactory& b = registry.balancing;
    b.Add(BalancingKeys::AirshipPlatformPropertiesTypeKey, &BalancingFactory::Make<AirshipPlatformProperties>);
    b.Add(BalancingKeys::IslandPropertiesTypeKey, &BalancingFactory::Make<IslandProperties>);
    b.Add(BalancingKeys::IslandConnectionPropertiesTypeKey, &BalancingFactory::Make<IslandConnectionProperties>);
    AirshipPlatformView::RegisterWithIslandTemplates();
    registry.popups.Add<IslandPopup>([](GameObject* p) { return IslandPopup::Create(p); });
    // The airship platform stands on the island's grid.
    registry.Get<GridTileFactory>().Add<AirshipPlatformProperties>([](const auto& p, GridTileRequest& r) -> GridTilePtr {
        // Each request makes a new platform from the storage, grid and index it carries.
        return std::make_shared<AirshipPlatform>(r.storage, p, r.grid, r.index, r.islandsManager, false);
    });
}

}  // namespace Korv
