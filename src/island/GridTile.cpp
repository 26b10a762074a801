#include "island/GridTile.h"

#include <utility>

#include "analytics/Analytics.h"
#include "core/Guid.h"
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
    // A stale address does no harm: a prefetch never faults.
    const char* map = reinterpret_cast<const char*>(_storage.InternalDictionary().get());
    __builtin_prefetch(map);
    __builtin_prefetch(map + 64);
    __builtin_prefetch(_uniqueIdentifier.data());
    __builtin_prefetch(&_storedFieldsMemo);
    const char* entries = static_cast<const char*>(_lastEntries);
    for (int line = 0; line < 12; ++line) __builtin_prefetch(entries + 64 * line);
}

void GridTile::Flip(bool flipped) {
    if (flipped == _isFlipped) return;
    _isFlipped = flipped;
    FireFlippedEvent();
}

void GridTile::Destroy() { _isometricGrid->RemoveGridObject(*this); }

}  // namespace Korv
