#include "chests/TreasureChestManagerProperties.h"

#include <utility>

namespace Korv {

TreasureChestManagerProperties::TreasureChestManagerProperties(
    const PropertiesDictionary& propsDict, std::string baseKey,
    std::vector<std::shared_ptr<Korv::TreasureChestProperties>> treasureChestProperties)
    : BaseProperties(propsDict, std::move(baseKey)), _treasureChestProperties(std::move(treasureChestProperties)) {}

}  // namespace Korv
