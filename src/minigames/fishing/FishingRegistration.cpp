/*
 * Adds the fishing popup to the registry with a builder that calls FishingMinigamePopup::Create.
 */
#include "minigames/fishing/FishingRegistration.h"

#include "minigames/fishing/FishingMinigamePopup.h"

namespace Korv {

void RegisterFishing(FeatureRegistry& registry) {
    registry.popups.Add<FishingMinigamePopup>([](GameObject* p) { return FishingMinigamePopup::Create(p); });
}

}  // namespace Korv
