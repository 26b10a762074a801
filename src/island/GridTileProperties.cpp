#include "island/GridTileProperties.h"

#include <utility>

namespace Korv {

GridTileProperties::GridTileProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
