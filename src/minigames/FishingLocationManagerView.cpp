#include "minigames/FishingLocationManagerView.h"

#include "island/types/IslandSetup.h"
#include "minigames/FishingEvent.h"

namespace Korv {

void FishingLocationManagerView::Initialize(const IslandSetup& setup, FishingEvent* fishingEvent,
                                            PopupManager* popupManager, OverlayManager* overlayManager,
                                            IslandView* islandView) {
    _fishingEvent = fishingEvent;
    _popupManager = popupManager;
    _overlayManager = overlayManager;
    _islandView = islandView;
    _inactiveLocations = setup.FishingLocations().size();
    _activeLocations = 0;
    _isActiveChanged.Reset();
    if (_fishingEvent)
        _isActiveChanged = _fishingEvent->IsActiveChangedEvent.Subscribe([this](bool) { UpdateVisibleLocations(); });
    _initialized = true;
    UpdateVisibleLocations();
}

void FishingLocationManagerView::UpdateVisibleLocations() {
    // Spots of an active event come with the event itself.
    if (_fishingEvent != nullptr && _fishingEvent->IsActive()) return;
    // An inactive event (or none) hides every spot.
    _inactiveLocations += _activeLocations;
    _activeLocations = 0;
}

void FishingLocationManagerView::OnDestroy() { _isActiveChanged.Reset(); }

}  // namespace Korv
