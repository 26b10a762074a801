#pragma once
// What the build confirmation popup hands to the island's placement mode
// when it opens: the kind, the building to move (if any), its price and how
// it is placed. Valid only while one of the player's own islands is shown.
#include <functional>
#include <memory>

#include "buildings/BuildConfirmPopup.h"
#include "buildings/types/BuildingSource.h"
#include "economy/money/Currency.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class Building;
class BuildingBuilder;
class BuildingProperties;
class IslandsManager;

class BuildConfirmPopupRequest : public PopupRequest {
public:
    using BuildConfirmedAction = std::function<void(const std::shared_ptr<Building>& building)>;
    // The magnifying-glass button's bit of the HUD regions.
    static constexpr std::int32_t MagnifyingGlassButtonRegion = 2048;

    // Queued first in its queue, not dismissable, no modal background; only
    // the level, the population bars and the magnifying glass stay in view.
    BuildConfirmPopupRequest(IslandsManager* islandsManager, Korv::BuildingSource source,
                             std::shared_ptr<const Korv::BuildingProperties> properties, Currency cost,
                             bool buildInstant, bool isNewBuilding, bool isCashBuilding, bool buildFromWarehouse,
                             bool moveCameraToTarget, BuildConfirmedAction onBuildConfirmed)
        : BuildConfirmPopupRequest(islandsManager, std::move(properties), nullptr, std::move(cost), buildInstant,
                                   isNewBuilding, isCashBuilding, buildFromWarehouse, moveCameraToTarget,
                                   std::move(onBuildConfirmed), source) {}

    Korv::IslandsManager* GetIslandsManager() const { return _islandsManager; }
    // Only on one of the player's own islands, never while visiting.
    bool IsValid() const override;
    // The current island's builder; null when the current island is not the player's.
    Korv::BuildingBuilder* BuildingBuilder() const;

    std::shared_ptr<const Korv::BuildingProperties> BuildingProperties;
    std::shared_ptr<Korv::Building> Building;
    bool IsCashBuilding;
    bool BuildInstant;
    bool IsNewBuilding;
    bool BuildFromWarehouse;
    BuildConfirmedAction OnBuildConfirmed;
    Currency Cost;
    bool MoveCameraToTarget;
    Korv::BuildingSource BuildingSource;

protected:
    // For a move: the kind comes from the building.
    BuildConfirmPopupRequest(IslandsManager* islandsManager, std::shared_ptr<const Korv::BuildingProperties> properties,
                             std::shared_ptr<Korv::Building> building, Currency cost, bool buildInstant,
                             bool isNewBuilding, bool isCashBuilding, bool buildFromWarehouse, bool moveCameraToTarget,
                             BuildConfirmedAction onBuildConfirmed, Korv::BuildingSource source)
        : PopupRequest(typeid(BuildConfirmPopup), true, false, false, true, false,
                       static_cast<HUDRegionType>(static_cast<std::int32_t>(HUDRegionType::All) &
                                                  ~(static_cast<std::int32_t>(HUDRegionType::Level |
                                                                              HUDRegionType::PopulationBars) |
                                                    MagnifyingGlassButtonRegion))),
          BuildingProperties(std::move(properties)),
          Building(std::move(building)),
          IsCashBuilding(isCashBuilding),
          BuildInstant(buildInstant),
          IsNewBuilding(isNewBuilding),
          BuildFromWarehouse(buildFromWarehouse),
          OnBuildConfirmed(std::move(onBuildConfirmed)),
          Cost(std::move(cost)),
          MoveCameraToTarget(moveCameraToTarget),
          BuildingSource(source),
          _islandsManager(islandsManager) {}

private:
    Korv::IslandsManager* _islandsManager;
};

// A kind bought in the shop.
class BuildConfirmBuyPopupRequest : public BuildConfirmPopupRequest {
public:
    BuildConfirmBuyPopupRequest(IslandsManager* islandsManager,
                                std::shared_ptr<const Korv::BuildingProperties> buildingProperties, Currency cost,
                                bool buildInstant, bool isCashBuilding, BuildConfirmedAction onBuildConfirmed)
        : BuildConfirmPopupRequest(islandsManager, Korv::BuildingSource::Shop, std::move(buildingProperties),
                                   std::move(cost), buildInstant, true, isCashBuilding, false, true,
                                   std::move(onBuildConfirmed)) {}
};

// A building taken out of the warehouse.
class BuildConfirmWarehousePopupRequest : public BuildConfirmPopupRequest {
public:
    BuildConfirmWarehousePopupRequest(IslandsManager* islandsManager,
                                      std::shared_ptr<const Korv::BuildingProperties> buildingProperties,
                                      Currency cost, bool buildInstant, bool isNewBuilding, bool isCashBuilding,
                                      BuildConfirmedAction onBuildConfirmed)
        : BuildConfirmPopupRequest(islandsManager, Korv::BuildingSource::Warehouse, std::move(buildingProperties),
                                   std::move(cost), buildInstant, isNewBuilding, isCashBuilding, true, true,
                                   std::move(onBuildConfirmed)) {}
};

}  // namespace Korv
