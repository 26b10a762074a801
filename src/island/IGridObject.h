#pragma once
// What an island grid stores: anything that covers an area of cells. Grid
// tiles are the one implementation; the grid needs no more than this.
#include <string>

#include "core/Event.h"
#include "core/storage/StorageDictionary.h"
#include "island/GridArea.h"
#include "island/types/SurfaceType.h"

namespace Korv {

class Building;
class Road;

class IGridObject : public IStorable {
public:
    using MovedEventHandler = Event<IGridObject*>;
    using FlippedEventHandler = Event<IGridObject*>;

    virtual const GridArea& Area() const = 0;
    virtual bool IsFlipped() const = 0;
    // The ground it needs; None means any ground.
    virtual Korv::SurfaceType SurfaceType() const = 0;
    virtual const std::string& UniqueIdentifier() const = 0;
    virtual const std::string& BaseKey() const = 0;
    // Raised after Area changed.
    virtual MovedEventHandler& MovedEvent() = 0;
    // Raised after IsFlipped changed.
    virtual FlippedEventHandler& FlippedEvent() = 0;
    // How log lines name it.
    virtual std::string ToString() const = 0;
    // The road this object is, or null: asked of every neighbour of every
    // building, where a failed dynamic_cast walks the object's class tree
    // comparing type names.
    virtual Road* AsRoad() { return nullptr; }
    virtual const Road* AsRoad() const { return nullptr; }
    // The building this object is, or null, for the island, which keeps the
    // buildings' tiles without knowing their kinds.
    virtual Building* AsBuilding() { return nullptr; }
    virtual const Building* AsBuilding() const { return nullptr; }
    // Whether this is an airship platform (the world map's grid tile), for
    // the island's camera, which starts over the first one.
    virtual bool IsAirshipPlatform() const { return false; }
    // Asks the memory for what the next Serialize reads, so a save going
    // through thousands of objects waits for several at once. Only a hint.
    virtual void PrefetchSave() const {}
};

}  // namespace Korv
