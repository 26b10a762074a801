#pragma once
// Balancing data of the player state and its levels (base key "gameState").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <memory>
#include <string>
#include <vector>

#include "content/properties/BaseProperties.h"

namespace Korv {

class LevelProperties;

class GameStateProperties : public BaseProperties {
public:
    GameStateProperties(const PropertiesDictionary& propsDict, std::string baseKey,
                        std::vector<std::shared_ptr<Korv::LevelProperties>> allLevelProperties);

    const std::vector<std::shared_ptr<Korv::LevelProperties>>& AllLevelProperties() const {
        return _allLevelProperties;
    }

private:
    std::vector<std::shared_ptr<Korv::LevelProperties>> _allLevelProperties;
};

}  // namespace Korv
