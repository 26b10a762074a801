/*
 * Ties a sign tile to the expansion block it stands on. The constructor looks the block up once,
 * after the base class has set the area it reads, and presses and sale queries are then forwarded
 * to it. Without a block a press does nothing and the query is null.
 */
#include "island/ExpansionSign.h"

#include <utility>

#include "island/ExpansionBlock.h"
#include "island/ExpansionManager.h"

namespace Korv {

ExpansionSign::ExpansionSign(StorageDictionary storage, std::shared_ptr<const ExpansionSignProperties> properties,
                             IsometricGrid& isometricGrid, GridIndex index, ExpansionManager* expansionManager)
    : GridTile(std::move(storage), std::move(properties), isometricGrid, index),
      _expansionBlock(expansionManager ? expansionManager->GetBlockForIndex(Area().Index) : nullptr) {}

LiveOpsEventQuery* ExpansionSign::ExpansionSaleQuery() const {
    return _expansionBlock ? _expansionBlock->ExpansionSaleQuery() : nullptr;
}

void ExpansionSign::OnPressed() {
    if (_expansionBlock) _expansionBlock->OnPressed(nullptr);
}

}  // namespace Korv
