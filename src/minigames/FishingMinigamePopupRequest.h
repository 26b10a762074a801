#pragma once
// Asks for the fishing minigame popup with the game a spot just started:
// queued, not dismissable, without the modal background, hiding every HUD
// region. Declared here so the spots can ask for it; the popup lives in
// minigames/fishing.
#include "ui/popups/PopupRequest.h"

namespace Korv {

class FishingMinigame;

class FishingMinigamePopupRequest : public PopupRequest {
public:
    explicit FishingMinigamePopupRequest(FishingMinigame* fishingMinigame);
    FishingMinigame* Minigame() const { return _fishingMinigame; }

private:
    FishingMinigame* _fishingMinigame;
};

}  // namespace Korv
