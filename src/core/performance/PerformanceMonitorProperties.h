#pragma once
// Balancing data of the performance monitor (base key "performanceMonitor"):
// the frame rate below which optional features are switched off, the window
// it is averaged over and how long a switched-off feature stays off.
#include "content/properties/FixedSlot.h"
#include <string>
#include <string_view>

#include "content/properties/BaseProperties.h"

namespace Korv {

class PerformanceMonitorProperties : public BaseProperties {
public:
    static constexpr std::string_view MinimumAcceptableFrameRateKey = "minimumAcceptableFrameRate";
    static constexpr std::string_view RollingAverageFrameRateSecondsKey = "rollingAverageFrameRateSeconds";
    static constexpr std::string_view FeatureDisabledCooldownSecondsKey = "featureDisabledCooldownSeconds";

    PerformanceMonitorProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    float MinimumAcceptableFrameRate() const { return _minimumAcceptableFrameRate; }
    int RollingAverageFrameRateSeconds() const { return _rollingAverageFrameRateSeconds; }
    double FeatureDisabledCooldownSeconds() const { return _featureDisabledCooldownSeconds; }

private:
    float _minimumAcceptableFrameRate;
    int _rollingAverageFrameRateSeconds;
    double _featureDisabledCooldownSeconds;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view PerformanceMonitorPropertiesBaseKey = "performanceMonitor";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct PerformanceMonitorProperties : FixedSlot<Korv::PerformanceMonitorProperties> {};
}  // namespace Slots

}  // namespace Korv
