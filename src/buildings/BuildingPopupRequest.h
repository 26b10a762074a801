#pragma once
// Opens the building popup: for a placed building, or for a kind (shop,
// warehouse, advisor, reward previews). Sale banners join with the live-ops
// building sales.
#include <functional>
#include <memory>

#include "buildings/BuildingPopup.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class Building;
class BuildingProperties;
class BuildingSaleEvent;

class BuildingPopupRequest : public PopupRequest {
public:
    using BuildConfirmedAction = std::function<void(const std::shared_ptr<Building>& building)>;

    // A placed building; its kind is the building's.
    BuildingPopupRequest(std::shared_ptr<Korv::Building> building, bool hideBuyButtons);
    BuildingPopupRequest(Korv::Building* building, bool hideBuyButtons);
    // A kind not placed yet, with the sale the opener already knows (the shop's).
    BuildingPopupRequest(std::shared_ptr<const Korv::BuildingProperties> buildingProperties,
                         std::shared_ptr<Korv::BuildingSaleEvent> buildingSaleEvent, bool hideBuyButtons,
                         bool buildFromWarehouse, bool isCashBuilding, BuildConfirmedAction onBuildConfirmed);
    BuildingPopupRequest(std::shared_ptr<const Korv::BuildingProperties> buildingProperties, bool hideBuyButtons,
                         bool buildFromWarehouse, bool isCashBuilding, BuildConfirmedAction onBuildConfirmed)
        : BuildingPopupRequest(std::move(buildingProperties), nullptr, hideBuyButtons, buildFromWarehouse,
                               isCashBuilding, std::move(onBuildConfirmed)) {}

    bool IsValid() const override { return BuildingProperties != nullptr; }

    std::shared_ptr<Korv::Building> Building;
    std::shared_ptr<const Korv::BuildingProperties> BuildingProperties;
    bool HideBuyButtons = false;
    bool BuildFromWarehouse = false;
    bool IsCashBuilding = false;
    BuildConfirmedAction OnBuildConfirmed;
    std::shared_ptr<Korv::BuildingSaleEvent> BuildingSaleEvent;
};

}  // namespace Korv
