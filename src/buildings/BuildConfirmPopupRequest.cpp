#include "buildings/BuildConfirmPopupRequest.h"

#include "island/Island.h"
#include "island/IslandsManager.h"

namespace Korv {

bool BuildConfirmPopupRequest::IsValid() const {
    // A visited island is a BaseIsland of its own kind, never an Island.
    return BuildingBuilder() != nullptr;
}

Korv::BuildingBuilder* BuildConfirmPopupRequest::BuildingBuilder() const {
    if (!_islandsManager) return nullptr;
    auto* island = dynamic_cast<Island*>(_islandsManager->CurrentIsland());
    return island ? &island->BuildingBuilder() : nullptr;
}

}  // namespace Korv
