#include "island/ExpansionChestProperties.h"

#include <utility>

namespace Korv {

ExpansionChestProperties::ExpansionChestProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : GridTileProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
