#include "economy/GameStateProperties.h"

#include <utility>

namespace Korv {

GameStateProperties::GameStateProperties(const PropertiesDictionary& propsDict, std::string baseKey,
                                         std::vector<std::shared_ptr<Korv::LevelProperties>> allLevelProperties)
    : BaseProperties(propsDict, std::move(baseKey)), _allLevelProperties(std::move(allLevelProperties)) {}

}  // namespace Korv
