#pragma once
// Base of everything that stands on an island grid: buildings, roads,
// scenery, the expansion sign and chest, the airship platform and the
// trader's dock. It carries their balancing entry, area, mirroring, identity
// and active flag, stores its own part of the save, and offers the input
// hooks the tile's view calls.
#include <memory>
#include <string>
#include <string_view>

#include "core/storage/StorageDictionary.h"
#include "engine/math/Vector.h"
#include "island/GridTileProperties.h"
#include "island/IGridObject.h"

namespace Korv {

class IsometricGrid;
template <typename Model>
class StoredFields;

class GridTile : public IGridObject, public std::enable_shared_from_this<GridTile> {
public:
    static constexpr std::string_view MirroredKey = "Mirrored";
    static constexpr std::string_view UniqueIdentifierKey = "UniqueIdentifier";

    // Does not place the tile: its creator hands it to the grid afterwards.
    GridTile(StorageDictionary storage, std::shared_ptr<const GridTileProperties> properties,
             IsometricGrid& isometricGrid, GridIndex index);
    ~GridTile() override = default;
    GridTile(const GridTile&) = delete;
    GridTile& operator=(const GridTile&) = delete;

    // The base key of the kind.
    std::string ToString() const override;

    const GridArea& Area() const final { return _area; }
    bool IsFlipped() const final { return _isFlipped; }
    Korv::SurfaceType SurfaceType() const final { return _properties->SurfaceType(); }
    const std::string& UniqueIdentifier() const final { return _uniqueIdentifier; }
    const std::string& BaseKey() const final { return _properties->BaseKey(); }
    MovedEventHandler& MovedEvent() final { return _movedEvent; }
    FlippedEventHandler& FlippedEvent() final { return _flippedEvent; }

    const std::shared_ptr<const GridTileProperties>& Properties() const { return _properties; }
    IsometricGrid& Grid() const { return *_isometricGrid; }
    bool IsActive() const { return _isActive; }
    void SetActive(bool active) { _isActive = active; }

    // Input hooks; the position is in screen pixels.
    virtual void OnPressDown(Vector2 pointerPosition) { (void)pointerPosition; }
    virtual void OnPressUp() {}
    // A press and release without a drag.
    virtual void OnPressed() {}
    // Held for 0.35 s without release or drag.
    virtual void OnLongPressed() {}
    virtual void OnDrag(Vector2 pointerPosition) { (void)pointerPosition; }

    // Moves the far corner to gridIndex, reports the move to analytics and
    // raises MovedEvent (on which the grid re-places the tile). A move onto an
    // area the grid would refuse changes nothing and answers false.
    virtual bool MoveTo(GridIndex gridIndex);
    // Writes "Mirrored" and "UniqueIdentifier" into the tile's own storage and
    // returns that storage itself, with every key a kind wrote into it.
    StorageDictionary Serialize() const override;
    void PrefetchSave() const override;

    // Raises FlippedEvent only when the value changes; CanMirror is the caller's concern.
    void Flip(bool flipped);
    // Takes the tile off its grid; the object stays valid for whoever holds it.
    void Destroy();

protected:
    void SetArea(const GridArea& area) { _area = area; }
    void FireMovedEvent() { _movedEvent.Fire(this); }
    void FireFlippedEvent() { _flippedEvent.Fire(this); }
    const StorageDictionary& Storage() const { return _storage; }

private:
    static const StoredFields<GridTile>& Fields();

    StorageDictionary _storage;
    IsometricGrid* _isometricGrid;
    std::shared_ptr<const GridTileProperties> _properties;
    std::string _uniqueIdentifier;
    GridArea _area;
    bool _isFlipped = false;
    bool _isActive = false;
    MovedEventHandler _movedEvent;
    FlippedEventHandler _flippedEvent;
    // Where this table's keys were at the last save (Serialize).
    mutable StoredFieldsMemo _storedFieldsMemo;
    // Where the storage kept its entries at the last save, for PrefetchSave.
    mutable const void* _lastEntries = nullptr;
};

using GridTilePtr = std::shared_ptr<GridTile>;

}  // namespace Korv
