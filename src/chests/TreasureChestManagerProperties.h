#pragma once
// Balancing data of the treasure chests (base key "treasureChests").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <memory>
#include <string>
#include <vector>

#include "content/properties/BaseProperties.h"

namespace Korv {

class TreasureChestProperties;

class TreasureChestManagerProperties : public BaseProperties {
public:
    TreasureChestManagerProperties(const PropertiesDictionary& propsDict, std::string baseKey,
                                   std::vector<std::shared_ptr<Korv::TreasureChestProperties>> treasureChestProperties);

    const std::vector<std::shared_ptr<Korv::TreasureChestProperties>>& TreasureChestProperties() const {
        return _treasureChestProperties;
    }

private:
    std::vector<std::shared_ptr<Korv::TreasureChestProperties>> _treasureChestProperties;
};

}  // namespace Korv
