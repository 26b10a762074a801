#include "chests/TreasureChestContentBaseProperties.h"

#include <utility>

namespace Korv {

TreasureChestContentBaseProperties::TreasureChestContentBaseProperties(const PropertiesDictionary& propsDict,
                                                                       std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
