#pragma once
// The buy sign on a buyable expansion block: pressing it asks for the
// block's buy popup.
#include <memory>

#include "island/ExpansionSignProperties.h"
#include "island/GridTile.h"

namespace Korv {

class ExpansionBlock;
class ExpansionManager;
class LiveOpsEventQuery;

class ExpansionSign : public GridTile {
public:
    ExpansionSign(StorageDictionary storage, std::shared_ptr<const ExpansionSignProperties> properties,
                  IsometricGrid& isometricGrid, GridIndex index, ExpansionManager* expansionManager);

    ExpansionBlock* Block() const { return _expansionBlock; }
    LiveOpsEventQuery* ExpansionSaleQuery() const;
    void OnPressed() override;

private:
    ExpansionBlock* _expansionBlock;
};

}  // namespace Korv
