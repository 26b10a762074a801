#pragma once
// Tells analytics when the game goes to the background and comes back.
// The periodic engagement event comes with the telemetry service.
namespace Korv {

class EngagementTracker {
public:
    static constexpr const char* AppToBackgroundEvent = "app_to_background";
    static constexpr const char* AppToForegroundEvent = "app_to_foreground";

    void ApplicationPaused(bool paused);
    void ApplicationQuit() {}
};

}  // namespace Korv
