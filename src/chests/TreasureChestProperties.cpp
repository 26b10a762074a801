#include "chests/TreasureChestProperties.h"

#include <utility>

namespace Korv {

TreasureChestProperties::TreasureChestProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
