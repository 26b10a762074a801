#pragma once
// Moving a placed building: its own kind and cash flag, no price, and
// nothing to call once it stands in its new place.
#include "buildings/Building.h"
#include "buildings/BuildConfirmPopupRequest.h"

namespace Korv {

class BuildConfirmMovePopupRequest : public BuildConfirmPopupRequest {
public:
    BuildConfirmMovePopupRequest(IslandsManager* islandsManager, const std::shared_ptr<Korv::Building>& building,
                                 bool moveCameraToTarget)
        : BuildConfirmPopupRequest(islandsManager, building->BuildingProperties(), building, Currency::Invalid, true,
                                   false, building->WasBuiltWithCash(), false, moveCameraToTarget, nullptr,
                                   Korv::BuildingSource::Moving) {}
};

}  // namespace Korv
