/*
 * Builds popup requests of two shapes: one from a placed building, whose kind is read from it, and
 * one from a kind with its sale, build flags and callback. Both pass the same flags and hidden
 * bars to PopupRequest, so a change to one base call has to be repeated in the other.
 */
#include "buildings/BuildingPopupRequest.h"

#include "buildings/Building.h"
#include "liveops/BuildingLiveOpsEvents.h"

namespace Korv {

namespace {

// Only the level, currency, population and presents bars stay in view.
constexpr HUDRegionType HiddenRegions = static_cast<HUDRegionType>(
    static_cast<std::int32_t>(HUDRegionType::All) &
    ~static_cast<std::int32_t>(HUDRegionType::Level | HUDRegionType::CurrencyBars | HUDRegionType::PopulationBars |
                               HUDRegionType::PresentsBar));

}  // namespace

// Building is declared before BuildingProperties and so is initialised first; the kind is read
// from that member, as the parameter has been moved from by then. A null building leaves the kind
// null, and IsValid() returns false.
BuildingPopupRequest::BuildingPopupRequest(std::shared_ptr<Korv::Building> building, bool hideBuyButtons)
    : PopupRequest(typeid(BuildingPopup), false, true, true, false, false, HiddenRegions),
      Building(std::move(building)),
      BuildingProperties(Building ? Building->BuildingProperties() : nullptr),
      HideBuyButtons(hideBuyButtons) {}

// shared_from_this() requires a building that a shared_ptr already owns. Null is passed on and
// gives an invalid request.
BuildingPopupRequest::BuildingPopupRequest(Korv::Building* building, bool hideBuyButtons)
    : BuildingPopupRequest(
          building ? std::static_pointer_cast<Korv::Building>(building->shared_from_this()) : nullptr,
          hideBuyButtons) {}

BuildingPopupRequest::BuildingPopupRequest(std::shared_ptr<const Korv::BuildingProperties> buildingProperties,
                                           std::shared_ptr<Korv::BuildingSaleEvent> buildingSaleEvent,
                                           bool hideBuyButtons, bool buildFromWarehouse, bool isCashBuilding,
                                           BuildConfirmedAction onBuildConfirmed)
    : PopupRequest(typeid(BuildingPopup), false, true, true, false, false, HiddenRegions),
      BuildingProperties(std::move(buildingProperties)),
      HideBuyButtons(hideBuyButtons),
      BuildFromWarehouse(buildFromWarehouse),
      IsCashBuilding(isCashBuilding),
      OnBuildConfirmed(std::move(onBuildConfirmed)),
      BuildingSaleEvent(std::move(buildingSaleEvent)) {}

}  // namespace Korv
