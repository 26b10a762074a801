#include "privacy/AboutYouProperties.h"

#include <utility>

namespace Korv {

AboutYouProperties::AboutYouProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
