/*
 * Turns a stored grid into the live tiles of a visited island. The constructor runs LoadGrid,
 * which walks the entries and asks MakeTile for each one; MakeTile looks up the properties by base
 * key, checks the cell and picks the class to create. Tiles the grid accepts go into the road or
 * the building list, and entries that fail are counted in _skippedEntries. Currency spawning, road
 * shapes and road agents follow, since they work on the filled grid.
 */
#include "social/VisitingIsland.h"

#include <exception>

#include "island/BuildingProperties.h"
#include "buildings/LandmarkBuildingProperties.h"
#include "content/properties/Properties.h"
#include "core/EnumNames.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "core/TypeName.h"
#include "economy/trader/CurrenciesTraderBuildingProperties.h"
#include "island/RoadAgentManager.h"
#include "island/Scenery.h"
#include "island/SceneryProperties.h"
#include "social/IslandVisitingCurrencySpawner.h"
#include "social/VisitingBuilding.h"
#include "worldmap/AirshipPlatform.h"
#include "worldmap/AirshipPlatformProperties.h"
#include "island/WalkerProperties.h"

namespace Korv {

namespace {

// Of a tile's own stored data a visit needs only who it is, which way it
// faces and its level; anything else a peer sends is left behind.
StorageDictionary VisitFields(const StoredValue* tile) {
    // Built up from nothing instead of trimmed down, so a key not named here cannot reach a tile.
    // A field of the wrong type is left out, and the tile then loads as if it had never been
    // stored: a level stored as text, for example, reads as level 0.
    StorageDictionary fields;
    const MapPtr* map = tile ? tile->AsMap() : nullptr;
    if (map == nullptr) return fields;
    const StorageDictionary source(*map);
    const StoredValue* id = (*map)->Find(GridTile::UniqueIdentifierKey);
    if (id && id->AsText() && !id->AsText()->empty()) fields.Set(GridTile::UniqueIdentifierKey, *id->AsText());
    const StoredValue* mirrored = (*map)->Find(GridTile::MirroredKey);
    if (mirrored && mirrored->Is<bool>()) fields.SetValue(GridTile::MirroredKey, *mirrored);
    const StoredValue* level = (*map)->Find(VisitingBuilding::LevelKey);
    if (level && level->Is<std::int32_t>()) fields.SetValue(VisitingBuilding::LevelKey, *level);
    // A landmark's boosted buildings; its field table turns a wrong kind of value into none.
    const StoredValue* boosted = (*map)->Find(VisitingLandmarkBuilding::BoostedBuildingsIDsKey);
    if (boosted) fields.SetValue(VisitingLandmarkBuilding::BoostedBuildingsIDsKey, *boosted);
    return fields;
}

// A cell index of a peer's entry; false when it is not two whole numbers.
bool ReadIndex(const StoredValue* value, GridIndex& index) {
    // Both parts must be stored as 32-bit integers: U 3 with V 5 gives the cell (3, 5), while a
    // text "3" for U is refused. On false, index is left as it was.
    const MapPtr* map = value ? value->AsMap() : nullptr;
    if (map == nullptr) return false;
    const StoredValue* u = (*map)->Find("U");
    const StoredValue* v = (*map)->Find("V");
    if (!u || !v || !u->Is<std::int32_t>() || !v->Is<std::int32_t>()) return false;
    index = GridIndex(*u->As<std::int32_t>(), *v->As<std::int32_t>());
    return true;
}

}  // namespace

VisitingIsland::VisitingIsland(StorageDictionary storage, IslandSetupPtr islandSetup, Timing* timing,
                               Properties& properties, IslandsManager* islandsManager, GameState* gameState,
                               IslandVisitingCurrencyManager* islandVisitingCurrencyManager,
                               RoutineRunner* routineRunner, PerformanceListener* weatherPerformanceListener,
                               CurrenciesTrader* currenciesTrader, std::string userId)
    : BaseIsland(std::move(storage), std::move(islandSetup), timing, routineRunner, weatherPerformanceListener,
                 {properties.Fixed<Slots::AllWalkerProperties>().begin(), properties.Fixed<Slots::AllWalkerProperties>().end()}),
      _properties(&properties),
      _islandsManager(islandsManager),
      _currenciesTrader(currenciesTrader),
      _userId(std::move(userId)) {
    // Set before LoadGrid, because MakeTile passes this pointer to the buildings it creates and
    // they keep it for paying rewards.
    _gameState = gameState;
    LoadGrid();
    if (islandVisitingCurrencyManager) {
        // Made after LoadGrid, so the spawner is handed a grid that already holds its buildings.
        // Without a currency manager there is no spawner and the visit goes on without it.
        _currencySpawner = std::make_unique<IslandVisitingCurrencySpawner>(*islandVisitingCurrencyManager,
                                                                           *_isometricGrid, GetIslandId(), _userId);
        _currencySpawner->SpawnCurrencies();
    }
    // Waits until the whole grid is loaded: a road updated during loading would miss the
    // neighbours that come later in the entries.
    for (std::size_t i = 0; i < _roads.size(); ++i) _roads[i]->UpdateWithNeighbours();
    RoadAgentManager().SpawnRoadAgents(false);
    if (_skippedEntries > 0) {
        Log::Warning(Fmt("[{0}] {1} entries of the visited island of {2} are not shown.",
                         EnumNames<IslandId>::Name(GetIslandId()), _skippedEntries, _userId));
    }
}

// Defined here, where IslandVisitingCurrencySpawner is a complete type. The header only declares
// that class, and the unique_ptr member needs the full definition to delete it.
VisitingIsland::~VisitingIsland() = default;

void VisitingIsland::LoadGrid() {
    const StorageDictionary grid = _storage.GetStorageDict(IsometricGridStorageKey);
    const auto& entries = *grid.InternalDictionary();
    // No more objects than cells can stand on a grid.
    const GridSize size = _isometricGrid->Size();
    // The smaller of the two limits wins: a 40 by 40 grid reads at most 1600 entries, while a 200
    // by 200 grid has 40000 cells and stops at 20000.
    const std::size_t cap = std::min<std::size_t>(MaxGridEntries, static_cast<std::size_t>(size.u) * size.v);
    std::size_t read = 0;
    for (const auto& [key, value] : entries) {
        // Entries count towards the cap as soon as they are looked at, even when they turn out
        // unreadable, so bad entries cannot stretch the work. The ones past the cap are only
        // counted as skipped.
        if (read >= cap) {
            ++_skippedEntries;
            continue;
        }
        ++read;
        const MapPtr* map = value.AsMap();
        if (map == nullptr) {
            ++_skippedEntries;
            continue;
        }
        // Caught per entry, so one that throws while its tile is made or added costs only itself
        // and the loop goes on with the next.
        try {
            bool fault = true;
            GridTilePtr tile = MakeTile(StorageDictionary(*map), fault);
            // The flag counts as 1 or 0 in the sum below, so only an entry with a fault raises the
            // number in the constructor's warning.
            if (!tile) {
                // Kinds a read-only grid never shows are left out quietly.
                _skippedEntries += fault;
                continue;
            }
            auto road = std::dynamic_pointer_cast<Road>(tile);
            if (!_isometricGrid->AddGridObject(tile)) {
                // A repeated identifier: the first copy stays.
                if (road) road->Release();
                ++_skippedEntries;
                continue;
            }
            // Roads are kept apart because the constructor goes through them again to join them
            // with their neighbours.
            if (road) {
                _roads.push_back(road);
            } else {
                _buildings.push_back(tile);
            }
            tile->SetActive(IsActive());
        } catch (const std::exception& error) {
            ++_skippedEntries;
            Log::Warning(Fmt("[{0}] A visited grid entry cannot be read: {1}", EnumNames<IslandId>::Name(GetIslandId()),
                             error.what()));
        }
    }
}

// Fault starts as true and is cleared only on the two paths where a readable entry is left out on
// purpose: a kind not shown on read-only grids, and a trader building the visitor does not have. A
// new early return therefore counts as a fault unless it clears the flag.
GridTilePtr VisitingIsland::MakeTile(const StorageDictionary& entry, bool& fault) {
    fault = true;
    const auto& map = *entry.InternalDictionary();
    const StoredValue* name = map.Find(IsometricGrid::BaseKeyKey);
    if (name == nullptr || name->AsText() == nullptr) return nullptr;
    const std::string_view baseKey = name->AsText()->View();
    // Names a peer made up are skipped quietly; the lookup would log each one.
    if (!_properties->HasProperties(baseKey)) return nullptr;
    auto properties = _properties->GetProperties<GridTileProperties>(baseKey);
    if (!properties) return nullptr;
    if (!properties->CanShowOnReadOnlyGrid()) {
        fault = false;
        return nullptr;
    }
    GridIndex index;
    if (!ReadIndex(map.Find(IsometricGrid::GridTileIndexKey), index)) return nullptr;
    // Out of the grid, on the wrong ground or over another object: the grid
    // would refuse it, so it is not even made.
    const GridArea area(index, properties->Size());
    // Bounds are tested first, so the ground is looked up only for an area that lies on the grid.
    // Tiles are added one by one, so of two entries that overlap the one read first keeps the
    // place.
    if (!_isometricGrid->IsWithinBounds(area) ||
        !_isometricGrid->IsOpenArea(area, properties->SurfaceType(), nullptr)) {
        return nullptr;
    }
    const StorageDictionary fields = VisitFields(map.Find(IsometricGrid::GridTileKey));
    Korv::IsometricGrid& grid = *_isometricGrid;
    // The first matching kind wins, so the order matters: the landmark test stands ahead of the
    // general building test, and a landmark whose properties also pass as BuildingProperties still
    // gets the class that reads its boosted list.
    if (auto p = std::dynamic_pointer_cast<const RoadProperties>(properties)) {
        return std::make_shared<Road>(fields, p, grid, index, *this);
    }
    if (std::dynamic_pointer_cast<const LandmarkBuildingProperties>(properties)) {
        return std::make_shared<VisitingLandmarkBuilding>(fields, properties, grid, _gameState, index);
    }
    if (auto p = std::dynamic_pointer_cast<const SceneryProperties>(properties)) {
        return std::make_shared<Scenery>(fields, p, grid, index);
    }
    if (auto p = std::dynamic_pointer_cast<const AirshipPlatformProperties>(properties)) {
        return std::make_shared<AirshipPlatform>(fields, p, grid, index, _islandsManager, true);
    }
    if (std::dynamic_pointer_cast<const BuildingProperties>(properties)) {
        return std::make_shared<VisitingBuilding>(fields, properties, grid, _gameState, index);
    }
    if (std::dynamic_pointer_cast<const CurrenciesTraderBuildingProperties>(properties)) {
        // Shown only to a visitor who has the trader themselves.
        if (_currenciesTrader == nullptr) {
            fault = false;
            return nullptr;
        }
        return std::make_shared<VisitingBuilding>(fields, properties, grid, _gameState, index);
    }
    Log::Error("Invalid GridTileProperties type: " + PlainTypeName(typeid(*properties)));
    return nullptr;
}

}  // namespace Korv
