#pragma once
// What the build confirmation popup hands to the island's placement mode
// when it opens: the kind, the building to move (if any), its price and how
// it is placed.
#include <functional>
#include <memory>

#include "buildings/BuildConfirmPopup.h"
#include "buildings/BuildingSource.h"
#include "economy/Currency.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class Building;
class BuildingProperties;
class IslandsManager;

class BuildConfirmPopupRequest : public PopupRequest {
public:
    using BuildConfirmedAction = std::function<void(const std::shared_ptr<Building>& building)>;

    // Queued first in its queue, not dismissable, no modal background; only
    // the level and population bars stay in view.
    BuildConfirmPopupRequest(IslandsManager* islandsManager, std::shared_ptr<const Korv::BuildingProperties> properties,
                             std::shared_ptr<Korv::Building> building, Currency cost, bool buildInstant,
                             bool isNewBuilding, bool isCashBuilding, bool buildFromWarehouse, bool moveCameraToTarget,
                             BuildConfirmedAction onBuildConfirmed, Korv::BuildingSource source)
        : PopupRequest(typeid(BuildConfirmPopup), true, false, false, true, false,
                       static_cast<HUDRegionType>(static_cast<std::int32_t>(HUDRegionType::All) &
                                                  ~static_cast<std::int32_t>(HUDRegionType::Level |
                                                                             HUDRegionType::PopulationBars))),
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

    Korv::IslandsManager* GetIslandsManager() const { return _islandsManager; }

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

private:
    Korv::IslandsManager* _islandsManager;
};

}  // namespace Korv
