#pragma once
// The read-only counterpart of any building on a visited island: it shows
// its level and nothing can be done with it. The visiting currency it may
// carry comes with the visiting currency.
#include <memory>

#include "island/GridTile.h"

namespace Korv {

class VisitingBuilding : public GridTile {
public:
    static constexpr std::string_view LevelKey = "level";

    VisitingBuilding(StorageDictionary storage, std::shared_ptr<const GridTileProperties> properties,
                     IsometricGrid& isometricGrid, GridIndex index);

    // The highest level of its building entry; 0 for another kind of entry.
    int MaximumLevel() const { return _maximumLevel; }
    int Level() const { return _level; }
    bool IsCommercialBuilding() const { return _isCommercialBuilding; }

private:
    int _maximumLevel = 0;
    int _level = 0;
    bool _isCommercialBuilding = false;
};

}  // namespace Korv
