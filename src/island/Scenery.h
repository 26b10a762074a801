#pragma once
// Trees, rocks and the like on land the player has not bought yet; they block
// building until their block is bought.
#include <memory>

#include "island/GridTile.h"
#include "island/SceneryProperties.h"

namespace Korv {

// Final, so that telling a scenery piece from the other tiles of a grid is
// one type comparison (the start-up clears every unlocked cell of it).
class Scenery final : public GridTile {
public:
    Scenery(StorageDictionary storage, std::shared_ptr<const SceneryProperties> properties,
            IsometricGrid& isometricGrid, GridIndex index)
        : GridTile(std::move(storage), std::move(properties), isometricGrid, index) {}

    // How long the view lingers after the tile left the grid.
    float RemoveDelay() const { return _removeDelay; }

    using GridTile::Destroy;
    // Leaves the grid at once; only the view waits for the delay.
    void Destroy(float delay) {
        _removeDelay = delay;
        GridTile::Destroy();
    }

private:
    float _removeDelay = 0.0f;
};

}  // namespace Korv
