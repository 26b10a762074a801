/*
 * Reads the deal's balancing values once, at construction; missing keys give 3600 seconds of
 * running time, a 10 second delay and a disabled deal.
 */
#include "shop/FlyingStartDealProperties.h"

#include <utility>

namespace Korv {

FlyingStartDealProperties::FlyingStartDealProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _durationSeconds(GetProperty<int>(DurationSecondsKey, 3600)),
      _startDelaySeconds(GetProperty<int>(StartDelaySecondsKey, 10)),
      _enabled(GetProperty<bool>(EnabledKey, false)) {}

}  // namespace Korv
