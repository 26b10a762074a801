#pragma once
// Something on the island that may take a tap or a drag before the others:
// the island input asks its handlers by priority, highest first, and the
// first that consumes the event ends the walk.
#include <cstdint>

#include "engine/ui/EventSystem.h"

namespace Korv {

enum class IslandPointerHandlerPriority : std::int32_t {
    IslandIsometricGrid = 0,
    ExpansionManager = 1,
    RoadBuilder = 2,
    FishingLocations = 3,
};

class IIslandPointerHandler {
public:
    virtual ~IIslandPointerHandler() = default;
    virtual IslandPointerHandlerPriority Priority() const = 0;
    // True lets the handler receive events while island interaction is blocked.
    virtual bool AllowWhileBlocked() const { return false; }
    // Each answers true when it consumed the event; a handler of taps only
    // lets presses and drags pass.
    virtual bool HandlePointerClick(UI::PointerEventData& eventData) = 0;
    virtual bool HandlePointerDown(UI::PointerEventData&) { return false; }
    virtual bool HandlePointerUp(UI::PointerEventData&) { return false; }
    virtual bool HandleDrag(UI::PointerEventData&) { return false; }
};

}  // namespace Korv
