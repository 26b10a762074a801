#include "chests/KeyDealsProperties.h"

#include <utility>

namespace Korv {

KeyDealsProperties::KeyDealsProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
