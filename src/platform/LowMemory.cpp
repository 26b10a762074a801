/*
 * One event for the whole process, built on first use; the reset registered with GlobalState
 * clears it.
 */
#include "platform/LowMemory.h"

#include "core/GlobalState.h"

namespace Korv::Platform {

Event<>& LowMemoryEvent() {
    static Event<> event;
    return event;
}

namespace {
const bool registeredReset = GlobalState::Register("LowMemoryEvent", [] { LowMemoryEvent().Clear(); });
}  // namespace

}  // namespace Korv::Platform
