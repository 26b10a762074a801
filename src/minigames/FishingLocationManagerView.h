#pragma once
// The fishing spots of an own island's view. The fishing event is not built
// yet and is never active, so no spot is ever shown: the view keeps what it
// is given and holds the layout's spots as inactive ones.
#include <cstddef>

#include "core/Event.h"
#include "engine/Component.h"

namespace Korv {

class FishingEvent;
class IslandSetup;
class IslandView;
class OverlayManager;
class PopupManager;

class FishingLocationManagerView : public Component {
public:
    // Virtual so that a test can see when the island view calls it.
    virtual void Initialize(const IslandSetup& setup, FishingEvent* fishingEvent, PopupManager* popupManager,
                            OverlayManager* overlayManager, IslandView* islandView);

    bool IsInitialized() const { return _initialized; }
    FishingEvent* GetFishingEvent() const { return _fishingEvent; }
    IslandView* GetIslandView() const { return _islandView; }
    std::size_t InactiveLocationCount() const { return _inactiveLocations; }
    std::size_t ActiveLocationCount() const { return _activeLocations; }

protected:
    void OnDestroy() override;

private:
    // Shows as many spots as an active event asks for; with the event never
    // active that is none, and every spot stays inactive.
    void UpdateVisibleLocations();

    bool _initialized = false;
    FishingEvent* _fishingEvent = nullptr;
    PopupManager* _popupManager = nullptr;
    OverlayManager* _overlayManager = nullptr;
    IslandView* _islandView = nullptr;
    std::size_t _inactiveLocations = 0;
    std::size_t _activeLocations = 0;
    Subscription _isActiveChanged;
};

}  // namespace Korv
