#include "island/GridTile.h"

#include <utility>

#include "analytics/Analytics.h"
#include "core/Guid.h"
#include "core/Prefetch.h"
#include "core/storage/StoredFields.h"
#include "island/IsometricGrid.h"

namespace Korv {

const StoredFields<GridTile>& GridTile::Fields() {
    // A tile without an identifier gets a new one, written only by the next Serialize.
    static const StoredFields<GridTile> fields{
        Stored(MirroredKey, &GridTile::_isFlipped, false),
        Stored(UniqueIdentifierKey, &GridTile::_uniqueIdentifier, [] { return Guid::NewGuid(); }),
    };
    return fields;
}

GridTile::GridTile(StorageDictionary storage, std::shared_ptr<const GridTileProperties> properties,
                   IsometricGrid& isometricGrid, GridIndex index)
    : _storage(std::move(storage)), _isometricGrid(&isometricGrid), _properties(std::move(properties)) {
    // Nothing listens yet, so reading "Mirrored" straight in is the same as flipping.
    Fields().Read(*this, _storage);
    _area = GridArea(index, _properties->Size());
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
    Fields().Write(*this, _storage, _storedFieldsMemo);
    _lastEntries = &*_storage.InternalDictionary()->begin();
    return _storage;
}

void GridTile::PrefetchSave() const {
    PrefetchLines(_storage.InternalDictionary().get(), 2);
    PrefetchLines(_uniqueIdentifier.data(), 1);
    PrefetchLines(&_storedFieldsMemo, 1);
    PrefetchLines(_lastEntries, 12);
}

void GridTile::Flip(bool flipped) {
    if (flipped == _isFlipped) return;
    _isFlipped = flipped;
    FireFlippedEvent();
}

void GridTile::Destroy() { _isometricGrid->RemoveGridObject(*this); }

}  // namespace Korv
