#pragma once
// Asks for the road-building panel of the current island, optionally with
// a kind to select first (the HUD's button selects car roads; a quest that
// looks for pedestrians selects walkways). Valid only on the player's own
// island, never on a visited one.
#include <optional>

#include "island/types/RoadType.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class IslandsManager;
class RoadBuilder;

class RoadSelectionPopupRequest : public PopupRequest {
public:
    explicit RoadSelectionPopupRequest(IslandsManager* islandsManager,
                                       std::optional<Korv::RoadType> roadType = std::nullopt);

    bool IsValid() const override;
    // The current island's builder; null when the current island is not the player's.
    Korv::RoadBuilder* RoadBuilder() const;
    const std::optional<Korv::RoadType>& RoadType() const { return _roadType; }

private:
    IslandsManager* _islandsManager;
    std::optional<Korv::RoadType> _roadType;
};

}  // namespace Korv
