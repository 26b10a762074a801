/*
 * Reads the monitor's balancing values once, at construction, with the fallbacks 15 for the
 * minimum frame rate, 5 for the window and 3600 for the feature cooldown.
 */
#include "core/performance/PerformanceMonitorProperties.h"

#include <utility>

namespace Korv {

PerformanceMonitorProperties::PerformanceMonitorProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _minimumAcceptableFrameRate(GetProperty<float>(MinimumAcceptableFrameRateKey, 15.0f)),
      _rollingAverageFrameRateSeconds(GetProperty<int>(RollingAverageFrameRateSecondsKey, 5)),
      _featureDisabledCooldownSeconds(GetProperty<double>(FeatureDisabledCooldownSecondsKey, 3600.0)) {}

}  // namespace Korv
