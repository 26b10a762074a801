/*
 * Sends a click on a fishing spot's sprite to that spot. Initialize registers with the island
 * input, HandlePointerClick asks SpotAt for the spot under the point, and a miss returns false
 * without touching any spot.
 */
#include "island/FishingLocationTaps.h"

#include "engine/render/Renderer.h"
#include "island/IslandInput.h"
#include "minigames/FishingLocationManagerView.h"

namespace Korv {

void FishingLocationTaps::Initialize(FishingLocationManagerView* spots, IslandInput* islandInput) {
    // Initialize may run again with another input, so the handler first leaves the old one.
    if (IslandInput* old = _islandInput.Get()) old->UnregisterPointerHandler(this);
    _spots = spots;
    _islandInput = islandInput;
    if (islandInput) islandInput->RegisterPointerHandler(this);
}

FishingLocation* FishingLocationTaps::SpotAt(Vector3 worldPosition) const {
    const FishingLocationManagerView* spots = _spots.Get();
    if (!spots) return nullptr;
    for (FishingLocation* spot : spots->ActiveLocations()) {
        const SpriteRenderer* sprite = spot->Sprite();
        RectF bounds;
        // GetWorldBounds fills the rectangle tested next, so a spot without bounds is skipped.
        if (!spot->IsShown() || !sprite || !sprite->GetWorldBounds(bounds)) continue;
        // Depth is ignored, and where sprites overlap the first spot in the list wins.
        if (bounds.Contains(worldPosition.XY())) return spot;
    }
    return nullptr;
}

bool FishingLocationTaps::HandlePointerClick(UI::PointerEventData& eventData) {
    FishingLocation* spot = SpotAt(eventData.pointerCurrentRaycast.worldPosition);
    if (!spot) return false;
    spot->OnClicked();
    return true;
}

void FishingLocationTaps::OnDestroy() {
    if (IslandInput* input = _islandInput.Get()) input->UnregisterPointerHandler(this);
    _islandInput = nullptr;
}

}  // namespace Korv
