#include "economy/LevelProperties.h"

#include <utility>

namespace Korv {

LevelProperties::LevelProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
