#include "island/GridTile.h"

#include <utility>

#include "analytics/Analytics.h"
#include "core/Guid.h"
#include "island/IsometricGrid.h"

namespace Korv {

GridTile::GridTile(StorageDictionary storage, std::shared_ptr<const GridTileProperties> properties,
                   IsometricGrid& isometricGrid, GridIndex index)
    : _storage(std::move(storage)), _isometricGrid(&isometricGrid), _properties(std::move(properties)) {
    // Written back only by the next Serialize.
    _uniqueIdentifier = _storage.Contains(UniqueIdentifierKey) ? _storage.Get<std::string>(UniqueIdentifierKey, std::string())
                                                              : Guid::NewGuid();
    _area = GridArea(index, _properties->Size());
    Flip(_storage.Get<bool>(MirroredKey, false));
}

std::string GridTile::ToString() const { return _properties->BaseKey(); }

bool GridTile::MoveTo(GridIndex gridIndex) {
    const GridArea target(gridIndex, _area.Size);
    // Checked before anything changes, so the tile, the grid and analytics
    // never disagree about where it stands.
    if (!_isometricGrid->IsOpenArea(target, SurfaceType(), this)) return false;
    _area = target;
    Analytics::BuildingMoved(BaseKey());
    FireMovedEvent();
    return true;
}

StorageDictionary GridTile::Serialize() const {
    _storage.Set(MirroredKey, _isFlipped);
    // The identifier never changes once written; rewriting it would only copy the text.
    const StoredValue* stored = _storage.Find(UniqueIdentifierKey);
    if (stored == nullptr || stored->AsText() == nullptr || *stored->AsText() != _uniqueIdentifier) {
        _storage.Set(UniqueIdentifierKey, _uniqueIdentifier);
    }
    return _storage;
}

void GridTile::Flip(bool flipped) {
    if (flipped == _isFlipped) return;
    _isFlipped = flipped;
    FireFlippedEvent();
}

void GridTile::Destroy() { _isometricGrid->RemoveGridObject(*this); }

}  // namespace Korv
