#include "chests/FreeKeysRewarderProperties.h"

#include <utility>

namespace Korv {

FreeKeysRewarderProperties::FreeKeysRewarderProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
