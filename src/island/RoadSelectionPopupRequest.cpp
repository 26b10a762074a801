/*
 * Looks the builder up anew on each call, so validity follows the island that is current now, not
 * the one at construction.
 */
#include "island/RoadSelectionPopupRequest.h"

#include "island/Island.h"
#include "island/IslandsManager.h"
#include "island/RoadSelectionPopup.h"

namespace Korv {

RoadSelectionPopupRequest::RoadSelectionPopupRequest(IslandsManager* islandsManager,
                                                     std::optional<Korv::RoadType> roadType)
    : PopupRequest(typeid(RoadSelectionPopup), true, true, false, false, true, HUDRegionType::All),
      _islandsManager(islandsManager),
      _roadType(roadType) {}

bool RoadSelectionPopupRequest::IsValid() const { return RoadBuilder() != nullptr; }

Korv::RoadBuilder* RoadSelectionPopupRequest::RoadBuilder() const {
    // A missing manager, no current island or an island of another type all end in null, as
    // dynamic_cast passes null through.
    auto* island = _islandsManager ? dynamic_cast<Island*>(_islandsManager->CurrentIsland()) : nullptr;
    return island ? &island->RoadBuilder() : nullptr;
}

}  // namespace Korv
