/*
 * Connects the island's classes to the game's registries in three steps: balancing types, popups
 * and grid tiles. The steps form a chain, since a balancing type key selects the properties class
 * to build, and that class in turn selects the tile class to create. A new kind of tile therefore
 * needs an entry in both the balancing factory and the tile factory.
 */
#include "island/IslandRegistration.h"

#include "content/properties/Properties.h"
#include "island/BuyExpansionPopup.h"
#include "island/ExpansionChestProperties.h"
#include "island/ExpansionSignProperties.h"
#include "island/PresentWalkerBalloonProperties.h"
#include "island/RoadProperties.h"
#include "island/RoadSelectionPopup.h"
#include "island/SceneryProperties.h"
#include "island/SilverKeyBalloonProperties.h"
#include "island/WalkerBalloonGroupProperties.h"
#include "island/WalkerBalloonProperties.h"
#include "island/WalkerProperties.h"
#include "island/GridTileFactory.h"
#include "island/ExpansionChest.h"
#include "island/ExpansionSign.h"
#include "island/Road.h"
#include "island/Scenery.h"
#include "island/WalkerBalloonSpawnerProperties.h"

namespace Korv {

namespace {

// Passes the properties registry on because the WalkerProperties constructor takes it; the balloon
// maker below ignores that argument.
std::shared_ptr<BaseProperties> MakeWalker(const PropertiesDictionary& dict, Properties& registry,
                                           const std::string& baseKey) {
    return std::make_shared<WalkerProperties>(dict, registry, baseKey);
}

// One balloon type, three classes chosen by the base key.
std::shared_ptr<BaseProperties> MakeWalkerBalloon(const PropertiesDictionary& dict, Properties&,
                                                  const std::string& baseKey) {
    // Both special balloons share the type key of the plain one, so only the base key tells them
    // apart. Any key not matched here or in the next test becomes a plain WalkerBalloonProperties,
    // so another special class needs its own test before the final return.
    if (baseKey == BalancingKeys::SilverKeyWalkerBalloonPropertiesBaseKey) {
        return std::make_shared<SilverKeyBalloonProperties>(dict, baseKey);
    }
    if (baseKey == BalancingKeys::PresentWalkerBalloonPropertiesBaseKey) {
        return std::make_shared<PresentWalkerBalloonProperties>(dict, baseKey);
    }
    return std::make_shared<WalkerBalloonProperties>(dict, baseKey);
}

}  // namespace

void RegisterIsland(FeatureRegistry& registry) {
    BalancingFactory& b = registry.balancing;
    b.Add(BalancingKeys::ExpansionChestPropertiesTypeKey, &BalancingFactory::Make<ExpansionChestProperties>);
    b.Add(BalancingKeys::ExpansionSignPropertiesTypeKey, &BalancingFactory::Make<ExpansionSignProperties>);
    b.Add(BalancingKeys::RoadPropertiesTypeKey, &BalancingFactory::Make<RoadProperties>);
    b.Add(BalancingKeys::SceneryPropertiesTypeKey, &BalancingFactory::Make<SceneryProperties>);
    // The walker and balloon types use the local makers above: one needs the registry as well, the
    // other has to choose between classes.
    b.Add(BalancingKeys::WalkerPropertiesTypeKey, &MakeWalker);
    b.Add(BalancingKeys::WalkerBalloonPropertiesTypeKey, &MakeWalkerBalloon);
    b.Add(BalancingKeys::WalkerBalloonGroupPropertiesTypeKey, &BalancingFactory::Make<WalkerBalloonGroupProperties>);
    registry.popups.Add<BuyExpansionPopup>([](GameObject* parent) { return BuyExpansionPopup::Create(parent); });
    registry.popups.Add<RoadSelectionPopup>([](GameObject* parent) { return RoadSelectionPopup::Create(parent); });
    // The island's own tile kinds.
    GridTileFactory& tiles = registry.Get<GridTileFactory>();
    // The properties class is the lookup key, and p arrives as that class. The lambdas capture
    // nothing, so whatever a tile needs beyond its properties has to travel in the
    // GridTileRequest. Roads also take the island itself, in addition to the storage, grid and
    // index that the four kinds share.
    tiles.Add<RoadProperties>([](const auto& p, GridTileRequest& r) -> GridTilePtr {
        return std::make_shared<Road>(r.storage, p, r.grid, r.index, r.island);
    });
    // The chest takes the most from the request: popups, game state, expansions and event
    // sequences. A caller that creates chests has to fill in those fields too.
    tiles.Add<ExpansionChestProperties>([](const auto& p, GridTileRequest& r) -> GridTilePtr {
        return std::make_shared<ExpansionChest>(r.storage, p, r.grid, r.index, r.popupManager, r.gameState,
                                                r.expansionManager, r.gameEventSequenceManager);
    });
    tiles.Add<ExpansionSignProperties>([](const auto& p, GridTileRequest& r) -> GridTilePtr {
        return std::make_shared<ExpansionSign>(r.storage, p, r.grid, r.index, r.expansionManager);
    });
    // Scenery needs no services, only the shared arguments.
    tiles.Add<SceneryProperties>([](const auto& p, GridTileRequest& r) -> GridTilePtr {
        return std::make_shared<Scenery>(r.storage, p, r.grid, r.index);
    });
}

}  // namespace Korv
