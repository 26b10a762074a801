/*
 * Both device-name lists are read from the balancing section once, during construction, so the
 * getters only hand out stored vectors.
 */
#include "content/IOSDeviceProperties.h"

#include <utility>

namespace Korv {

IOSDeviceProperties::IOSDeviceProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _iPadNames(GetProperty<std::vector<std::string>>(IPadsKey)),
      _highEndDeviceNames(GetProperty<std::vector<std::string>>(HighEndDeviceKey)) {}

}  // namespace Korv
