#pragma once
// The clocks the timed waits sleep on: a time group of the game's timing,
// and the trusted now.
#include "core/services/TimeGroup.h"
#include "core/services/Timing.h"
#include "engine/SleepingWait.h"

namespace Korv {

inline WaitClock TimeGroupClock(const TimeGroup* group) {
    return {group, [](const void* key) { return static_cast<const TimeGroup*>(key)->GetTime(); }};
}

inline WaitClock TrustedUtcClock() {
    static const char key = 0;
    return {&key, [](const void*) { return Timing::UtcNow(); }};
}

}  // namespace Korv
