#pragma once
// Tells analytics when the game goes to the background and comes back.
// The periodic engagement event comes with the telemetry service, on the
// routine runner it is given.
#include "core/Givens.h"

namespace Korv {

class RoutineRunner;

class EngagementTracker : public Givens<RoutineRunner> {
public:
    static constexpr const char* AppToBackgroundEvent = "app_to_background";
    static constexpr const char* AppToForegroundEvent = "app_to_foreground";

    explicit EngagementTracker(RoutineRunner& routineRunner) : Givens(routineRunner) {}

    void ApplicationPaused(bool paused);
    void ApplicationQuit() {}
};

}  // namespace Korv
