#pragma once
// The buy sign on a buyable expansion block. Its tap comes with the expansion blocks.
#include <memory>

#include "island/ExpansionSignProperties.h"
#include "island/GridTile.h"

namespace Korv {

class ExpansionManager;

class ExpansionSign : public GridTile {
public:
    ExpansionSign(StorageDictionary storage, std::shared_ptr<const ExpansionSignProperties> properties,
                  IsometricGrid& isometricGrid, GridIndex index, ExpansionManager* expansionManager)
        : GridTile(std::move(storage), std::move(properties), isometricGrid, index),
          _expansionManager(expansionManager) {}

private:
    ExpansionManager* _expansionManager;
};

}  // namespace Korv
