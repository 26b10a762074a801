#include "backend/SocialNetworkClient.h"

#include <atomic>

namespace Korv {

namespace {
std::atomic<bool> initialized{false};
}

bool SocialNetworkClient::Init() {
    initialized = LocalAnalyticsServices::Current().IsOn();
    return initialized;
}

bool SocialNetworkClient::IsInitialized() { return initialized; }

void SocialNetworkClient::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                      std::span<const AnalyticsParameter> parameters) {
    if (initialized) LocalAnalyticsServices::Current().LogAppEvent(name, valueToSum, parameters);
}

void SocialNetworkClient::ActivateApp() {
    if (initialized) LocalAnalyticsServices::Current().ActivateApp();
}

void SocialNetworkClient::Shutdown() { initialized = false; }

}  // namespace Korv
