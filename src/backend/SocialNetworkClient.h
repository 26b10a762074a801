#pragma once
// The social network's client library as the game uses it for app events.
// The network itself is a third party's; this stand-in hands app events to
// the local analytics service, which writes them beside the analytics. It
// initialises only while that service is on.
#include <optional>
#include <span>
#include <string_view>

#include "platform/AnalyticsService.h"

namespace Korv {

class SocialNetworkClient {
public:
    SocialNetworkClient() = delete;

    // Starts the client; true when it is initialised afterwards.
    static bool Init();
    static bool IsInitialized();
    static void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                            std::span<const AnalyticsParameter> parameters);
    static void ActivateApp();
    // Back to not initialised (tests, and a process that switches analytics off).
    static void Shutdown();
};

}  // namespace Korv
