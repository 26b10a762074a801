#include "island/IsometricGrid.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/EnumExtensions.h"
#include "island/IslandEnumExtensions.h"
#include "core/EnumNames.h"
#include "core/Log.h"
#include "core/Prefetch.h"
#include "core/StringFormat.h"

namespace Korv {

IsometricGrid::IsometricGrid(const IslandSetup& islandSetup)
    : _islandId(islandSetup.Island()), _size(islandSetup.Size()) {
    const std::size_t cells = static_cast<std::size_t>(std::max(_size.u, 0)) * static_cast<std::size_t>(std::max(_size.v, 0));
    _surfaceTypes.assign(cells, SurfaceType::None);
    _grid.assign(cells, nullptr);

    // Counted in the order of the ground kinds' first appearance, u outer and v inner.
    OrderedMap<SurfaceType, int> counts;
    int nonEmpty = 0;
    for (int u = 0; u < _size.u; ++u) {
        for (int v = 0; v < _size.v; ++v) {
            const SurfaceType ground = islandSetup(u, v);
            _surfaceTypes[Cell(u, v)] = ground;
            if (ground == SurfaceType::None) continue;
            ++counts[ground];
            ++nonEmpty;
            if (EnumExtensions::IsLand(ground)) _containsLand = true;
        }
    }
    for (const auto& [ground, count] : counts) {
        const float fraction = static_cast<float>(count) / static_cast<float>(nonEmpty);
        const float steps = fraction / 0.05f;
        // Ties go to the even step (2.5 -> 2, 3.5 -> 4), so shares need not sum to 1.
        _surfaceTypePercentages.Set(ground, std::nearbyint(steps) * 0.05f);
    }
}

IsometricGrid::~IsometricGrid() {
    // Objects may outlive the grid; they must not call back into it.
    for (auto& [object, placement] : _gridAreas) {
        const_cast<IGridObject*>(object)->MovedEvent().Remove(placement.movedToken);
    }
}

bool IsometricGrid::IsWithinBounds(const GridArea& area) const {
    for (const GridIndex index : area.Indices()) {
        if (!IsWithinBounds(index)) return false;
    }
    return true;
}

bool IsometricGrid::HasSurfaceType(SurfaceType surfaceType) const {
    if (surfaceType == SurfaceType::AnyTypeOfLand) return _containsLand;
    return _surfaceTypePercentages.Contains(surfaceType);
}

bool IsometricGrid::IsBuildable(int u, int v, SurfaceType surfaceType) const {
    if (!IsWithinBounds(u, v)) return false;
    const SurfaceType ground = _surfaceTypes[Cell(u, v)];
    if (ground == SurfaceType::None) return false;
    if (surfaceType == SurfaceType::None || surfaceType == ground) return true;
    return surfaceType == SurfaceType::AnyTypeOfLand && EnumExtensions::IsLand(ground);
}

bool IsometricGrid::IsOpenArea(const GridArea& area, SurfaceType surfaceType, const IGridObject* ignoreObject) const {
    if (!IsWithinBounds(area)) return false;
    for (const GridIndex index : area.Indices()) {
        if (!IsBuildable(index.u, index.v, surfaceType)) return false;
        const IGridObject* occupant = _grid[Cell(index.u, index.v)];
        if (occupant != nullptr && occupant != ignoreObject) return false;
    }
    return true;
}

IGridObject* IsometricGrid::FindGridObject(std::string_view uniqueIdentifier) const {
    auto it = _gridObjects.find(uniqueIdentifier);
    return it == _gridObjects.end() ? nullptr : it->second;
}

IGridObject* IsometricGrid::FindGridObject(const Predicate& predicate) const {
    if (!predicate) return nullptr;
    for (const auto& object : _order) {
        if (predicate(object.get())) return object.get();
    }
    return nullptr;
}

std::vector<IGridObject*> IsometricGrid::FindGridObjects(const Predicate& predicate) const {
    std::vector<IGridObject*> found;
    if (!predicate) return found;
    for (const auto& object : _order) {
        if (predicate(object.get())) found.push_back(object.get());
    }
    return found;
}

bool IsometricGrid::ContainsGridObject(const IGridObject& gridObject) const {
    return _gridObjects.contains(gridObject.UniqueIdentifier());
}

std::vector<IGridObject*> IsometricGrid::GetInArea(const GridArea& area) const {
    std::vector<IGridObject*> found;
    for (const GridIndex index : area.Indices()) {
        IGridObject* object = FindGridObject(index);
        if (object != nullptr && std::find(found.begin(), found.end(), object) == found.end()) found.push_back(object);
    }
    return found;
}

std::vector<IGridObject*> IsometricGrid::GetDirectNeighbours(const GridArea& area, const Predicate& predicate) const {
    std::vector<IGridObject*> found;
    ForEachSideCell(area, [&](IGridObject* object) {
        if (object != nullptr && (!predicate || predicate(object)) &&
            std::find(found.begin(), found.end(), object) == found.end()) {
            found.push_back(object);
        }
        return true;
    });
    return found;
}

bool IsometricGrid::CalcDirectNeighboursUVCN(const GridArea& area, Direction side, int& u, int& v, int& du, int& dv,
                                             int& count) {
    const GridIndex& i = area.Index;
    const GridSize& s = area.Size;
    switch (side) {
        case Direction::NE:
            u = i.u - s.u + 1, v = i.v - s.v, du = 1, dv = 0, count = s.u;
            return true;
        case Direction::SE:
            u = i.u + 1, v = i.v - s.v + 1, du = 0, dv = 1, count = s.v;
            return true;
        case Direction::SW:
            u = i.u - s.u + 1, v = i.v + 1, du = 1, dv = 0, count = s.u;
            return true;
        case Direction::NW:
            u = i.u - s.u, v = i.v - s.v + 1, du = 0, dv = 1, count = s.v;
            return true;
        default:
            Log::Error(Fmt("Direction '{0}' cannot be used to {1}!", EnumNames<Direction>::Name(side),
                           "CalcDirectNeighboursUVCN"));
            return false;
    }
}

void IsometricGrid::WriteCells(const GridArea& area, IGridObject* value) {
    for (const GridIndex index : area.Indices()) _grid[Cell(index.u, index.v)] = value;
}

bool IsometricGrid::AddGridObject(std::shared_ptr<IGridObject> gridObject) {
    if (!gridObject) return false;
    IGridObject* object = gridObject.get();
    const GridArea area = object->Area();
    if (!IsWithinBounds(area)) {
        Log::Error(Fmt("[{0}] GridObject's '{1}' Area {2} is out of bounds.", EnumNames<IslandId>::Name(_islandId),
                       object->ToString(), area.ToString()));
        return false;
    }
    // Both maps are asked before anything changes, so a repeated object or
    // identifier leaves the grid exactly as it was.
    if (_gridAreas.contains(object) || _gridObjects.contains(object->UniqueIdentifier())) {
        Log::Error(Fmt("[{0}] GridObject '{1}' with identifier {2} is already on the grid; it is not placed again.",
                       EnumNames<IslandId>::Name(_islandId), object->ToString(), object->UniqueIdentifier()));
        return false;
    }
    if (!IsOpenArea(area, object->SurfaceType(), nullptr)) {
        Log::Error(Fmt("[{0}] GridObject's '{1}' Area {2} overlaps with existing object or is placed in a "
                       "non-buildable area.",
                       EnumNames<IslandId>::Name(_islandId), object->ToString(), area.ToString()));
        return false;
    }
    _saved.reset();
    _order.push_back(std::move(gridObject));
    Placement placement;
    placement.area = area;
    placement.order = std::prev(_order.end());
    placement.movedToken = object->MovedEvent().Add([this](IGridObject* moved) { OnGridObjectMoved(moved); }, this);
    _gridAreas.emplace(object, placement);
    _gridObjects.emplace(object->UniqueIdentifier(), object);
    WriteCells(area, object);
    FireGridObjectAddedEvent(object);
    return true;
}

void IsometricGrid::Reserve(std::size_t objects) {
    _gridAreas.reserve(objects);
    _gridObjects.reserve(objects);
}

bool IsometricGrid::RemoveGridObject(IGridObject& gridObject) {
    auto it = _gridAreas.find(&gridObject);
    if (it == _gridAreas.end()) {
        Log::Error(Fmt("[{0}] Grid does not contain {1} at {2}.", EnumNames<IslandId>::Name(_islandId),
                       gridObject.ToString(), gridObject.Area().ToString()));
        return false;
    }
    // Held until the handlers have seen it, even when the grid was its last owner.
    _saved.reset();
    std::shared_ptr<IGridObject> keepAlive = std::move(*it->second.order);
    gridObject.MovedEvent().Remove(it->second.movedToken);
    WriteCells(it->second.area, nullptr);
    _order.erase(it->second.order);
    _gridAreas.erase(it);
    _gridObjects.erase(gridObject.UniqueIdentifier());
    FireGridObjectRemovedEvent(&gridObject);
    return true;
}

void IsometricGrid::OnGridObjectMoved(IGridObject* gridObject) {
    auto it = _gridAreas.find(gridObject);
    if (it == _gridAreas.end()) return;
    if (!IsOpenArea(gridObject->Area(), gridObject->SurfaceType(), gridObject)) {
        throw std::logic_error("GridObject moved to illegal position, Overlaps with other object!");
    }
    // A move keeps the object's place in the save order: it is the same object.
    WriteCells(it->second.area, nullptr);
    it->second.area = gridObject->Area();
    WriteCells(it->second.area, gridObject);
    FireGridObjectMovedEvent(gridObject);
}

StorageDictionary IsometricGrid::Serialize() const { return Serialize(nullptr); }

namespace {

// How many objects ahead the steady save asks for memory (see there).
constexpr std::size_t SaveLookAhead = 4;

// The entry holds exactly what a new entry for the object would hold, in
// the same order (the index, its two numbers, the flip, the base key and
// the object's own map), so rewriting it in place gives the bytes of a
// fresh write.
// The entry's layout stamp when its flip and its object's map are where a
// new entry holds them, else 0.
std::uint64_t EntryLayout(StoredMap& entry) {
    if (entry.size() < 4 || entry.EntryAt(1).first != IsometricGrid::MirroredKey ||
        entry.EntryAt(3).first != IsometricGrid::GridTileKey) {
        return 0;
    }
    return entry.LayoutStamp();
}

bool IsEntryOf(const StoredValue* value, const MapPtr& tile) {
    const MapPtr* entry = value != nullptr ? value->AsMap() : nullptr;
    if (entry == nullptr || (*entry)->size() != 4) return false;
    const StoredMap& e = **entry;
    if (e.EntryAt(0).first != IsometricGrid::GridTileIndexKey || e.EntryAt(1).first != IsometricGrid::MirroredKey ||
        e.EntryAt(2).first != IsometricGrid::BaseKeyKey || e.EntryAt(3).first != IsometricGrid::GridTileKey) {
        return false;
    }
    const MapPtr* index = e.EntryAt(0).second.AsMap();
    const MapPtr* own = e.EntryAt(3).second.AsMap();
    return index != nullptr && (*index)->size() == 2 && (*index)->EntryAt(0).first == GridIndex::UKey &&
           (*index)->EntryAt(1).first == GridIndex::VKey && own != nullptr && *own == tile;
}

}  // namespace

StorageDictionary IsometricGrid::Serialize(const MapPtr& previous) const {
    if (_saved) {
        bool unmoved = true;
        const std::size_t count = _savedEntries.size();
        for (std::size_t i = 0; i < count; ++i) {
            SavedEntry& saved = _savedEntries[i];
            // The steady save is bound by memory, not work: each object's
            // save follows pointers from the object to its map, the map's
            // entries and its texts, one miss after another, and the objects
            // lie scattered. So the objects two strides ahead are asked for
            // now, and the ones a stride ahead (in cache by then) ask for
            // their maps and entries themselves, while this one is written:
            // the misses of several objects overlap (about 1.7x on the nine
            // islands).
            PrefetchLines(_savedEntries[std::min(i + 2 * SaveLookAhead, count - 1)].object, 4);
            const SavedEntry& ahead = _savedEntries[std::min(i + SaveLookAhead, count - 1)];
            ahead.object->PrefetchSave();
            PrefetchLines(ahead.entry, 2);
            PrefetchLines(ahead.entryValues, 4);
            IGridObject* object = saved.object;
            if (!(saved.index == object->Area().Index)) {
                unmoved = false;
                break;
            }
            const StorageDictionary tile = object->Serialize();
            StoredMap& entry = *saved.entry;
            if (entry.HasLayout(saved.entryLayout)) {
                StorageDictionary::Overwrite(entry.WriteAt(1), object->IsFlipped());
                StorageDictionary::Overwrite(entry.WriteAt(3), tile.InternalDictionary());
            } else {
                const StorageDictionary& kept = *saved.placement->entry;
                kept.Set(MirroredKey, object->IsFlipped());
                kept.Set(GridTileKey, tile);
                saved.entryLayout = EntryLayout(entry);
            }
        }
        if (unmoved) return *_saved;
    }
    _savedEntries.clear();
    _savedEntries.reserve(_order.size());
    // The previous map stays the save when its entries are the objects'
    // own, met in placing order under their cells: the entries of objects
    // gone since are taken out of it, and nothing is built anew.
    const std::size_t previousSize = previous != nullptr ? previous->size() : 0;
    std::vector<bool> stays(previousSize, false);
    bool inOrder = previous != nullptr;
    std::size_t cursor = 0;
    for (const auto& object : _order) {
        const Placement& placement = _gridAreas.find(object.get())->second;
        std::optional<StorageDictionary>& kept = placement.entry;
        const GridIndex index = object->Area().Index;
        _savedEntries.push_back({&placement, object.get(), nullptr, nullptr, 0, index});
        const StorageDictionary tile = object->Serialize();
        const StoredValue* before = nullptr;
        std::size_t at = StoredMap::npos;
        if (previous != nullptr) {
            const std::string key = index.ToString();
            if (inOrder) {
                std::size_t next = cursor;
                while (next < previousSize && previous->EntryAt(next).first != key) ++next;
                if (next < previousSize) {
                    at = next;
                    cursor = next + 1;
                } else {
                    inOrder = false;
                }
            }
            if (at == StoredMap::npos) at = previous->IndexOf(key);
            if (at != StoredMap::npos) before = &previous->EntryAt(at).second;
        }
        // An entry loaded with the object is taken over, so the first save
        // after a load rewrites it instead of building every entry again.
        if (!kept && IsEntryOf(before, tile.InternalDictionary())) {
            kept.emplace(*before->AsMap());
            StoredValue& baseKey = kept->InternalDictionary()->EntryAt(2).second;
            if (baseKey.AsText() == nullptr || *baseKey.AsText() != object->BaseKey()) baseKey = object->BaseKey();
        }
        if (!kept) {
            kept.emplace();
            const StorageDictionary& entry = *kept;
            entry.InternalDictionary()->reserve(4);
            entry.Set(GridTileIndexKey, index);
            entry.Set(MirroredKey, object->IsFlipped());
            entry.Set(BaseKeyKey, object->BaseKey());
        } else {
            const StorageDictionary stored = kept->GetStorageDict(GridTileIndexKey);
            stored.Set(GridIndex::UKey, index.u);
            stored.Set(GridIndex::VKey, index.v);
            kept->Set(MirroredKey, object->IsFlipped());
        }
        kept->Set(GridTileKey, tile);
        _savedEntries.back().entry = kept->InternalDictionary().get();
        _savedEntries.back().entryValues = &kept->InternalDictionary()->EntryAt(0);
        _savedEntries.back().entryLayout = EntryLayout(*kept->InternalDictionary());
        const MapPtr* held = before != nullptr ? before->AsMap() : nullptr;
        if (held != nullptr && *held == kept->InternalDictionary()) {
            if (inOrder) stays[at] = true;
        } else {
            inOrder = false;
        }
    }
    if (inOrder) {
        previous->RemoveWhere([&](std::size_t position) { return !stays[position]; });
        _saved = StorageDictionary(previous);
        return *_saved;
    }
    StorageDictionary storage;
    storage.InternalDictionary()->reserve(_order.size());
    for (const SavedEntry& saved : _savedEntries) storage.Set(saved.index.ToString(), *saved.placement->entry);
    _saved = storage;
    return storage;
}

}  // namespace Korv
