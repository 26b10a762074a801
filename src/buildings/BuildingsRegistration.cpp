/*
 * Ties the building classes to the registry's tables. The balancing factory learns to make the
 * five properties classes, the popup side gets a picture maker and three popups, and the grid's
 * tile factory learns which tile class stands for which properties class. A kind of building
 * therefore passes through two tables: its type key leads to a properties object, and the class of
 * that object later leads to the tile. The makers capture nothing, so they depend on their
 * arguments alone and can be called long after the registration has returned.
 */
#include "buildings/BuildingsRegistration.h"

#include "content/properties/Properties.h"
#include "buildings/BuildConfirmPopup.h"
#include "buildings/BuildingImage.h"
#include "buildings/BuildingViewTemplates.h"
#include "buildings/BuildingPopup.h"
#include "buildings/WarehousePopup.h"
#include "buildings/CommercialBuildingProperties.h"
#include "buildings/CommunityBuildingProperties.h"
#include "buildings/DecorationBuildingProperties.h"
#include "buildings/LandmarkBuildingProperties.h"
#include "buildings/ResidentialBuildingProperties.h"
#include "island/GridTileFactory.h"
#include "buildings/CommercialBuilding.h"
#include "buildings/CommunityBuilding.h"
#include "buildings/DecorationBuilding.h"
#include "buildings/LandmarkBuilding.h"
#include "buildings/ResidentialBuilding.h"
#include "island/BuildingProperties.h"

namespace Korv {

// Only fills tables: no building, popup or picture exists until somebody calls one of the makers
// stored here.
void RegisterBuildings(FeatureRegistry& registry) {
    BalancingFactory& b = registry.balancing;
    // A new kind of building needs an entry here for its properties and another in the tile table
    // below. With only the first, its balancing data could be read but this function would have
    // given the grid no maker for it.
    b.Add(BalancingKeys::CommercialBuildingPropertiesTypeKey, &BalancingFactory::Make<CommercialBuildingProperties>);
    b.Add(BalancingKeys::CommunityBuildingPropertiesTypeKey, &BalancingFactory::Make<CommunityBuildingProperties>);
    b.Add(BalancingKeys::DecorationBuildingPropertiesTypeKey, &BalancingFactory::Make<DecorationBuildingProperties>);
    b.Add(BalancingKeys::LandmarkBuildingPropertiesTypeKey, &BalancingFactory::Make<LandmarkBuildingProperties>);
    b.Add(BalancingKeys::ResidentialBuildingPropertiesTypeKey, &BalancingFactory::Make<ResidentialBuildingProperties>);
    // Returns the plain Component base, so the popup code can ask for a building picture without
    // knowing BuildingImage. The component sits on the object passed in and draws on the image
    // passed in.
    registry.popups.SetPictureMaker([](GameObject* object, UI::Image* image) -> Component* {
        auto* picture = object->AddComponent<BuildingImage>();
        picture->SetImage(image);
        return picture;
    });
    // The popup class in the angle brackets picks the entry; the maker only gets the object that
    // becomes the popup's parent.
    registry.popups.Add<BuildConfirmPopup>([](GameObject* parent) { return BuildConfirmPopup::Create(parent); });
    // The island's view templates make building kinds with the building views.
    BuildingViewTemplates::RegisterWithIslandTemplates();
    registry.popups.Add<BuildingPopup>([](GameObject* p) { return BuildingPopup::Create(p); });
    registry.popups.Add<BuildingWarehousePopup>([](GameObject* p) { return BuildingWarehousePopup::Create(p); });
    // The building kinds of the island's grid.
    GridTileFactory& tiles = registry.Get<GridTileFactory>();
    // The properties class is the key, and p arrives as that class, so the tile's constructor
    // needs no cast. Of the five tiles only this one takes the presents event manager, because its
    // conversions and waiting profit can hold event tickets.
    tiles.Add<CommercialBuildingProperties>([](const auto& p, GridTileRequest& r) -> GridTilePtr {
        return std::make_shared<CommercialBuilding>(r.storage, p, r.grid, r.index, r.routineRunner, r.timing,
                                                    r.multipliers, r.gameState, r.gameStats, r.popupManager,
                                                    r.craneManager, r.islandsManager, r.gameEventSequenceManager,
                                                    r.liveOpsEventQueryManager, r.islandId, r.islandState,
                                                    r.presentsEventManager, r.wasBuiltWithCash);
    });
    // The same arguments as for the commercial building, less the presents event manager. They are
    // passed by position, so a change to the constructor has to be repeated here.
    tiles.Add<CommunityBuildingProperties>([](const auto& p, GridTileRequest& r) -> GridTilePtr {
        return std::make_shared<CommunityBuilding>(r.storage, p, r.grid, r.index, r.routineRunner, r.timing,
                                                   r.multipliers, r.gameState, r.gameStats, r.popupManager,
                                                   r.craneManager, r.islandsManager, r.gameEventSequenceManager,
                                                   r.liveOpsEventQueryManager, r.islandId, r.islandState,
                                                   r.wasBuiltWithCash);
    });
    // Takes the same list as the community building.
    tiles.Add<DecorationBuildingProperties>([](const auto& p, GridTileRequest& r) -> GridTilePtr {
        return std::make_shared<DecorationBuilding>(r.storage, p, r.grid, r.index, r.routineRunner, r.timing,
                                                    r.multipliers, r.gameState, r.gameStats, r.popupManager,
                                                    r.craneManager, r.islandsManager, r.gameEventSequenceManager,
                                                    r.liveOpsEventQueryManager, r.islandId, r.islandState,
                                                    r.wasBuiltWithCash);
    });
    // The one tile that gets no island state: its list goes from the island id straight to
    // wasBuiltWithCash.
    tiles.Add<LandmarkBuildingProperties>([](const auto& p, GridTileRequest& r) -> GridTilePtr {
        return std::make_shared<LandmarkBuilding>(r.storage, p, r.grid, r.index, r.routineRunner, r.timing,
                                                  r.multipliers, r.gameState, r.gameStats, r.popupManager,
                                                  r.craneManager, r.islandsManager, r.gameEventSequenceManager,
                                                  r.liveOpsEventQueryManager, r.islandId, r.wasBuiltWithCash);
    });
    // Takes the island state, as the community and decoration buildings do.
    tiles.Add<ResidentialBuildingProperties>([](const auto& p, GridTileRequest& r) -> GridTilePtr {
        return std::make_shared<ResidentialBuilding>(r.storage, p, r.grid, r.index, r.routineRunner, r.timing,
                                                     r.multipliers, r.gameState, r.gameStats, r.popupManager,
                                                     r.craneManager, r.islandsManager, r.gameEventSequenceManager,
                                                     r.liveOpsEventQueryManager, r.islandId, r.islandState,
                                                     r.wasBuiltWithCash);
    });
}

}  // namespace Korv
