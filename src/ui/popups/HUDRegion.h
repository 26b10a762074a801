#pragma once
// One group of HUD elements under one flag. Hiding is requested on behalf of
// requester objects (compared by identity); the region shows exactly when no
// requester wants it hidden, and each requester withdraws only its own.
#include <vector>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "ui/popups/HUDRegionType.h"

namespace Korv {

class HUDRegionElement;

class HUDRegion : public Component {
public:
    using VisibilityChangedHandler = Event<bool>::Handler;
    // Raised after every SetShowing, with the state set.
    Event<bool> VisibilityChangedEvent;
    void FireVisibilityChangedEvent(bool visible) { VisibilityChangedEvent.Fire(visible); }

    // Records the requester (once) and hides, even when already hidden.
    void RequestHide(const void* requester, bool fastDisappear);
    // Withdraws the requester's request; shows when none is left.
    void RequestShow(const void* requester);
    // Walks the elements in order, then raises the event.
    void SetShowing(bool isShowing, bool fastDisappear);

    HUDRegionType HudRegion() const { return _hudRegion; }
    bool IsVisible() const { return _requesters.empty(); }
    std::size_t RequesterCount() const { return _requesters.size(); }

    // Scene data.
    void SetHudRegion(HUDRegionType region) { _hudRegion = region; }
    void SetElements(const std::vector<HUDRegionElement*>& elements);
    void AddElement(HUDRegionElement* element);
    std::vector<HUDRegionElement*> Elements() const;

private:
    HUDRegionType _hudRegion = HUDRegionType::None;
    std::vector<WeakRef<HUDRegionElement>> _hudRegionElements;
    std::vector<const void*> _requesters;
};

}  // namespace Korv
