#include "backend/FacebookProperties.h"

#include <utility>

namespace Korv {

FacebookProperties::FacebookProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
