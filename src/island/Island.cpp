/*
 * Runs one island: it keeps lists of placed buildings and roads beside the grid they stand on, and
 * loads, buys, moves, removes, counts and saves them. Loading, placing and road laying all go
 * through CreateTile, which adds the tile to its list and count before offering it to the grid.
 * Removal goes the other way: the grid raises its event, and OnGridObjectRemoved takes the tile
 * out of the list and tells the listeners. The constructor first builds the parts that tiles are
 * handed, then loads the saved tiles, then settles neighbours in PostInitialize. Saved entries
 * that cannot be placed are held in memory and written back by Serialize, so a failed load loses
 * nothing.
 */
#include "island/Island.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "analytics/Analytics.h"
#include "content/localization/Localization.h"
#include "content/properties/Properties.h"
#include "core/EnumNames.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "core/TypeName.h"
#include "core/storage/KeptAside.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "liveops/IslandSaleCurrencyModificationEffector.h"
#include "island/BuildingProperties.h"
#include "island/IslandBuildingHooks.h"
#include "island/IslandProperties.h"
#include "island/ExpansionManager.h"
#include "island/GridTileFactory.h"
#include "island/RoadAgentManager.h"
#include "island/WalkerBalloonSpawner.h"
#include "island/WalkerBalloonSpawnerProperties.h"
#include "island/WeatherManager.h"
#include "privacy/LocalNotificationManager.h"
#include "island/WalkerProperties.h"

namespace Korv {

namespace {

// Five or more commercial buildings waiting on profit earn one reminder.
constexpr int ReadyNotificationMinimumBuildings = 5;

// Adds 60 to the longest wait, never goes below 300 and drops the fraction: a wait of 100 gives
// 300, a wait of 500.7 gives 560.
int NotificationDelay(double longestTimeLeft) {
    return static_cast<int>(std::trunc(std::max(300.0, longestTimeLeft + 60.0)));
}

}  // namespace

// The order of the numbered steps matters. MakeTile hands _islandState and _expansionManager to
// each tile as plain pointers, so both must exist before LoadGrid runs in step 10.
Island::Island(StorageDictionary storage, IslandSetupPtr islandSetup, Timing* timing, RoutineRunner* routineRunner,
               PerformanceListener* weatherPerformanceListener, std::shared_ptr<const Korv::IslandProperties> islandProperties,
               Korv::Properties& properties, Multipliers* multipliers, GameState* gameState, GameStats* gameStats,
               CraneManager* craneManager, PopupManager* popupManager, IslandsManager* islandsManager,
               LocalNotificationManager* localNotificationManager, ExpansionCostManager* expansionCostManager,
               Multipliers* serverMultipliers, TutorialIntermediary* tutorialIntermediary,
               PresentsEventManager* presentsEventManager,
               PresentWalkerBalloonWaveController* presentWalkerBalloonWaveController,
               GameEventSequenceManager* gameEventSequenceManager, LiveOpsEventQueryManager* liveOpsEventQueryManager,
               CurrenciesTrader* currenciesTrader,
               const std::unordered_map<SurfaceType, std::vector<std::shared_ptr<const SceneryProperties>>>&
                   groupedSceneryProperties)
    : BaseIsland(std::move(storage), std::move(islandSetup), timing, routineRunner, weatherPerformanceListener,
                 {properties.Fixed<Slots::AllWalkerProperties>().begin(), properties.Fixed<Slots::AllWalkerProperties>().end()}),
      _islandProperties(std::move(islandProperties)),
      _properties(&properties),
      _routineRunner(routineRunner),
      _timing(timing),
      _multipliers(multipliers),
      _gameState(gameState),
      _gameStats(gameStats),
      _craneManager(craneManager),
      _popupManager(popupManager),
      _islandsManager(islandsManager),
      _localNotificationManager(localNotificationManager),
      _presentsEventManager(presentsEventManager),
      _gameEventSequenceManager(gameEventSequenceManager),
      _liveOpsEventQueryManager(liveOpsEventQueryManager),
      _currenciesTrader(currenciesTrader) {
    // 1. (the base island) and 2. (the collaborators) are done above.
    _groupedSceneryProperties = groupedSceneryProperties;
    // 3. The builders.
    const IslandBuildingHooks& buildings = IslandBuildingHooks::Get();
    // What needs to know the building classes goes through the IslandBuildingHooks table, here and
    // in the rest of the code; this code itself handles a Building mostly as a pointer to pass on.
    _buildingBuilder = buildings.createBuilder(*this, gameEventSequenceManager);
    _roadBuilder = std::make_unique<Korv::RoadBuilder>(*_isometricGrid, properties, *this, gameEventSequenceManager);
    // 4. The counters.
    // Each part reads its own entry: a value of the wrong kind in one starts
    // only that part afresh (its entry kept aside), never the island.
    _islandState = KeptAside::ReadOrKeepAside(_storage, IslandStateStorageKey, [&] {
        return std::make_unique<Korv::IslandState>(_storage.GetStorageDict(IslandStateStorageKey), gameState);
    });
    // 5. The expansion blocks.
    _expansionManager = KeptAside::ReadOrKeepAside(_storage, ExpansionsStorageKey, [&] {
        // The island has no tiles yet at this point, although the manager is given the island and
        // its grid. Work that needs the loaded tiles belongs in the manager's own PostInitialize,
        // which runs after LoadGrid.
        return std::make_unique<Korv::ExpansionManager>(
            _storage.GetStorageDict(ExpansionsStorageKey), multipliers, GetIslandSetup(), *_isometricGrid,
            expansionCostManager, properties, this, gameStats, gameEventSequenceManager,
            popupManager, liveOpsEventQueryManager);
    });
    // 6. The city advisor.
    _cityAdvisor = buildings.createCityAdvisor(gameState, popupManager, properties, *this);
    // 7. The walker balloon spawner.
    _walkerBalloonSpawner = KeptAside::ReadOrKeepAside(_storage, WalkerBalloonSpawnerStorageKey, [&] {
        // Takes a plain pointer to the city advisor, which is why step 6 comes before this one.
        return std::make_unique<Korv::WalkerBalloonSpawner>(
            _storage.GetStorageDict(WalkerBalloonSpawnerStorageKey), *properties.Fixed<Slots::WalkerBalloonSpawnerProperties>(),
            RoadAgentManager(), tutorialIntermediary,
            WalkerBalloonServices{gameState, gameStats, popupManager, routineRunner, gameEventSequenceManager},
            _cityAdvisor.get(), serverMultipliers, presentsEventManager, presentWalkerBalloonWaveController,
            liveOpsEventQueryManager, this);
    });
    // 8. The scenery.
    _sceneryManager =
        std::make_unique<Korv::SceneryManager>(*_isometricGrid, this, _expansionManager.get());
    // 9. The unlock prices, each lowered only by an island sale of its kind.
    const auto saleEffectors = [liveOpsEventQueryManager](IslandSaleEvent::DiscountType type) {
        // Without an event query manager the list stays empty, and the price is built with no sale
        // effector at all.
        ModifiableCurrency::Effectors effectors;
        if (liveOpsEventQueryManager)
            effectors.push_back(std::make_shared<IslandSaleCurrencyModificationEffector>(*liveOpsEventQueryManager, type));
        return effectors;
    };
    // Without island properties the base price is 0 of the same currency, so both price objects
    // exist either way.
    _cashPrice = std::make_unique<ModifiableCurrency>(
        _islandProperties ? _islandProperties->CashCost() : Currency::CashCurrency(0),
        saleEffectors(IslandSaleEvent::DiscountType::Cash));
    _goldPrice = std::make_unique<ModifiableCurrency>(
        _islandProperties ? _islandProperties->GoldCost() : Currency::GoldCurrency(0),
        saleEffectors(IslandSaleEvent::DiscountType::Gold));
    // 10. The saved tiles.
    LoadGrid();
    // 11.-13. Tiles loaded and placed at start-up raise no added handling of
    // the island; removals during start-up already do.
    _gridObjectRemovedToken =
        _isometricGrid->GridObjectRemovedEvent.Add([this](IGridObject* object) { OnGridObjectRemoved(object); }, this);
    // Runs between the two subscriptions on purpose. A removal made here must reach
    // OnGridObjectRemoved, or the tile would stay in its list and in the counts. Additions can go
    // unheard, because PostInitialize itself refreshes the neighbours of all buildings and roads
    // once everything stands.
    PostInitialize();
    _gridObjectAddedToken =
        _isometricGrid->GridObjectAddedEvent.Add([this](IGridObject* object) { OnGridObjectAdded(object); }, this);
    _roadsAppliedToken =
        _roadBuilder->RoadsApplied.Add([this](int added, int removed) { OnRoadsApplied(added, removed); }, this);
    // 14. The ready-building reminders.
    if (_localNotificationManager) _localNotificationManager->RegisterNotificationProvider(this);
}

// The grid comes from the base island and outlives the members of this class. Its handlers capture
// this, so they are taken off here, before an event raised during the base's teardown could reach
// lists that are already gone.
Island::~Island() {
    if (_localNotificationManager) _localNotificationManager->UnregisterNotificationProvider(this);
    _isometricGrid->GridObjectAddedEvent.Remove(_gridObjectAddedToken);
    _isometricGrid->GridObjectRemovedEvent.Remove(_gridObjectRemovedToken);
}

// Adds the expansion lock to the base island's test. PayAndPlace asks this one, so a purchase
// needs unlocked ground; LoadGrid and CreateGridTile put the question to the grid itself.
bool Island::IsOpenArea(const GridArea& area, SurfaceType surfaceType, const IGridObject* ignoreObject) const {
    return _expansionManager->IsAreaUnlocked(area) && BaseIsland::IsOpenArea(area, surfaceType, ignoreObject);
}

// Nothing here remembers an earlier call: each call adds the base happiness again, so it belongs
// to the moment of unlocking and not to loading.
void Island::Unlock() { _islandState->AddHappiness(GetIslandSetup().BaseHappiness()); }

// The key is the enumerator's name, so renaming an island id makes the lookup miss what was saved
// under the old name.
std::string Island::GetIslandStorageKey(IslandId islandId) { return EnumNames<IslandId>::Name(islandId); }

// Only makes the tile; listing, counting and placing it are CreateTile's work. The properties must
// not be null, since they are dereferenced for the error message when no registered kind fits.
GridTilePtr Island::MakeTile(StorageDictionary storage, const std::shared_ptr<const GridTileProperties>& properties,
                             GridIndex index, std::optional<bool> wasBuiltWithCash) {
    // The kinds come from the features that own them (their registrations).
    GridTileRequest request{.storage = std::move(storage),
                            .index = index,
                            .wasBuiltWithCash = wasBuiltWithCash,
                            .grid = *_isometricGrid,
                            .island = *this,
                            .islandId = GetIslandId(),
                            .routineRunner = _routineRunner,
                            .timing = _timing,
                            .multipliers = _multipliers,
                            .gameState = _gameState,
                            .gameStats = _gameStats,
                            .popupManager = _popupManager,
                            .craneManager = _craneManager,
                            .islandsManager = _islandsManager,
                            .gameEventSequenceManager = _gameEventSequenceManager,
                            .liveOpsEventQueryManager = _liveOpsEventQueryManager,
                            .islandState = _islandState.get(),
                            .presentsEventManager = _presentsEventManager,
                            .currenciesTrader = _currenciesTrader,
                            .expansionManager = _expansionManager.get()};
    // The request is passed to the factory table, and a null answer means that no tile was made
    // for these properties. The caller gets null too and has nothing to undo, as the tile is in no
    // list yet.
    if (GridTilePtr tile = GridTileFactoryTable().Make(properties, request)) return tile;
    Log::Error("Unknown GridTileProperties: " + PlainTypeName(typeid(*properties)));
    return nullptr;
}

// Returns null when no tile could be made or the grid refused it, and in both cases lists and
// counts end as they were. It sends no added event of the island and touches no statistics;
// PlaceBuilding and PlaceRoad do that after it. Only placed buildings come with a wasBuiltWithCash
// value, the other callers pass none.
GridTilePtr Island::CreateTile(StorageDictionary storage, const std::shared_ptr<const GridTileProperties>& properties,
                               GridIndex index, std::optional<bool> wasBuiltWithCash) {
    GridTilePtr tile = MakeTile(std::move(storage), properties, index, wasBuiltWithCash);
    if (!tile) return nullptr;
    // The tile is in its list while the grid's added event runs, and leaves
    // it again when the grid refuses it: a refused tile is neither counted,
    // found nor saved.
    RoadPtr road = tile->AsRoad() ? std::static_pointer_cast<Road>(tile) : nullptr;
    // Roads live in their own list and are not counted by kind; whatever is not a road goes to
    // _buildings, even when its AsBuilding is null. Code that walks _buildings therefore has to
    // check AsBuilding.
    if (road) {
        _roads.push_back(road);
    } else {
        _buildings.push_back(tile);
        CountTile(*tile, 1);
    }
    // On refusal pop_back takes off this very tile, because it was pushed last just above. For a
    // tile in _buildings the count goes up by 1 and down by 1, so the totals are unchanged while
    // _buildingCountsVersion ends 2 higher.
    if (!_isometricGrid->AddGridObject(tile)) {
        if (road) {
            road->Release();
            _roads.pop_back();
        } else {
            _buildings.pop_back();
            CountTile(*tile, -1);
        }
        return nullptr;
    }
    // Done only for an accepted tile, so that one added to an inactive island starts inactive like
    // the rest.
    tile->SetActive(IsActive());
    return tile;
}

// Places a tile without the steps of a purchase: no construction is started, no statistics change
// and no building added event is fired. The place is tested before the tile is made, so a closed
// area costs no construction and gives null, as null properties do.
GridTilePtr Island::CreateGridTile(const std::shared_ptr<const GridTileProperties>& gridTileProperties,
                                   GridIndex index) {
    if (!gridTileProperties) return nullptr;
    const GridArea area(index, gridTileProperties->Size());
    if (!_isometricGrid->IsOpenArea(area, gridTileProperties->SurfaceType(), nullptr)) return nullptr;
    return CreateTile(StorageDictionary(), gridTileProperties, index, std::nullopt);
}

// Turns each saved entry into a tile: its base key finds the properties, its index the place, and
// its inner dictionary becomes the tile's storage. An entry that fails at any of these steps is
// held and the loop goes on.
void Island::LoadGrid() {
    const StorageDictionary grid = _storage.GetStorageDict(IsometricGridStorageKey);
    // A copy of the entries: a bad one must not stop the others, nor the island.
    std::vector<std::pair<std::string, StoredValue>> entries;
    for (const auto& [key, value] : *grid.InternalDictionary()) entries.emplace_back(key, value);
    // Room for the worst case, in which all entries are placed: with 20 objects present and 3000
    // entries the grid reserves 3020. The building list reserves for road entries too, as the
    // kinds are not known yet.
    _isometricGrid->Reserve(_isometricGrid->GridObjectCount() + entries.size());
    _buildings.reserve(_buildings.size() + entries.size());
    const std::string islandName = EnumNames<IslandId>::Name(GetIslandId());
    // An island holds thousands of tiles of a few dozen kinds.
    std::unordered_map<std::string, std::shared_ptr<const GridTileProperties>> kinds;
    for (const auto& [key, value] : entries) {
        // Set only by a successful CreateTile. A wrong type, a missing key, unknown properties, a
        // closed place, a refusal and an exception all leave it false and end in the same holding
        // step below.
        bool placed = false;
        try {
            const MapPtr* map = value.AsMap();
            if (map == nullptr) {
                Log::Error(Fmt("[{0}] Saved grid entry '{1}' is not a dictionary; it is kept unplaced.", islandName,
                               key));
            } else if (const std::optional<std::string> baseKey =
                           StorageDictionary(*map).GetIfPresent<std::string>(IsometricGrid::BaseKeyKey);
                       !baseKey) {
                Log::Error(Fmt("[{0}] Saved grid entry '{1}' has no {2}; it is kept unplaced.", islandName, key,
                               IsometricGrid::BaseKeyKey));
            } else {
                const StorageDictionary entry(*map);
                const std::optional<StorageDictionary> stored =
                    entry.GetIfPresent<StorageDictionary>(IsometricGrid::GridTileIndexKey);
                // An entry without a saved index is not dropped here; it gets the invalid index
                // and goes through the same open-area test as the others.
                const GridIndex index = stored ? GridIndex(*stored) : GridIndex::Invalid;
                // The reference points into the map, so the lookup below fills the cache at the
                // same time: 3000 tiles of 40 known kinds need 40 lookups. An unknown key stays
                // null, is looked up again the next time, and its entry is held without a log line
                // from here.
                std::shared_ptr<const GridTileProperties>& properties = kinds[*baseKey];
                if (!properties) properties = _properties->GetProperties<GridTileProperties>(*baseKey);
                // A place the layout no longer has is found before the tile
                // is made, so the tile's reads leave its saved entry as it was.
                if (properties && !_isometricGrid->IsOpenArea(GridArea(index, properties->Size()),
                                                              properties->SurfaceType(), nullptr)) {
                    Log::Error(Fmt("[{0}] Saved grid entry '{1}' ({2}) has no open place at {3}; it is kept unplaced.",
                                   islandName, key, *baseKey, GridArea(index, properties->Size()).ToString()));
                } else if (properties) {
                    placed = CreateTile(entry.GetStorageDict(IsometricGrid::GridTileKey), properties, index,
                                        std::nullopt) != nullptr;
                }
            }
        } catch (const std::exception& error) {
            Log::Error(Fmt("[{0}] Saved grid entry '{1}' cannot be read and is kept unplaced: {2}", islandName, key,
                           error.what()));
        }
        // Key and value are kept just as they were read, for KeepHeldGridEntries to put back at
        // the next save.
        if (!placed) _heldGridEntries.emplace_back(key, value);
    }
}

// Writes the held entries into the map behind the given grid dictionary, which changes although
// the dictionary is const. It must run after the grid has written its own objects, so that their
// keys are seen as taken.
void Island::KeepHeldGridEntries(const StorageDictionary& grid) const {
    StoredMap& map = *grid.InternalDictionary();
    for (const auto& [key, value] : _heldGridEntries) {
        // Loading reads an entry's place from the entry itself, so a key a
        // placed object took since is only a name: the next free one serves.
        std::string at = key;
        // Tries the old key first and then numbered ones: with "a" and "a~2" both taken by others,
        // the entry lands under "a~3".
        for (int n = 2;; ++n) {
            const StoredValue* there = map.Find(at);
            if (there == nullptr) break;
            // A key that already holds this entry's own map, as an earlier save may have left it,
            // is used again; otherwise each save would add another numbered copy.
            if (there->AsMap() != nullptr && value.AsMap() != nullptr && *there->AsMap() == *value.AsMap()) break;
            at = key + "~" + std::to_string(n);
        }
        map.Set(at, value);
    }
}

// Start-up work that needs the loaded tiles. Special buildings, expansions and scenery come first
// because they may change what stands where; neighbours are refreshed once after that, and the
// road agents are spawned last, on roads that are up to date.
void Island::PostInitialize() {
    const IslandBuildingHooks& buildings = IslandBuildingHooks::Get();
    buildings.placeSpecialBuildings(*this, *_buildingBuilder, *_properties);
    _expansionManager->PostInitialize();
    {
        // Ends the batch in a destructor, so it also ends when the scenery throws. The emptied
        // places in _buildings must be gone before anything walks that list, starting with the
        // loop below.
        struct Batch {
            Island& island;
            explicit Batch(Island& i) : island(i) { island.BeginRemovalBatch(); }
            ~Batch() { island.EndRemovalBatch(); }
        } batch(*this);
        _sceneryManager->PostInitialize(_groupedSceneryProperties);
    }
    // Walks by index and reads the size each time, so the loop stays valid should an update add a
    // tile and make the vector move its storage.
    for (std::size_t i = 0; i < _buildings.size(); ++i) {
        if (Building* building = _buildings[i]->AsBuilding()) buildings.updateWithNeighbours(*building);
    }
    for (std::size_t i = 0; i < _roads.size(); ++i) _roads[i]->UpdateWithNeighbours();
    RoadAgentManager().SpawnRoadAgents(false);
}

void Island::OnRoadsApplied(int added, int removed) {
    if (_gameStats) _gameStats->RoadsChanged(added, removed);
    FireRoadsAppliedEvent(added, removed);
}

// The three numbers start from zero, but the key set is not cleared: keys are added to whatever
// the caller passes in. One building can raise both the maximum level and the decoration count.
void Island::GetLeaderboardScoreComponents(std::set<std::string>& uniqueBuildingKeys, int& maxLevelBuildingCount,
                                           int& decorationCount, int& roadCount) const {
    maxLevelBuildingCount = decorationCount = roadCount = 0;
    const IslandBuildingHooks& buildings = IslandBuildingHooks::Get();
    for (const auto& tile : _buildings) {
        const Building* building = tile->AsBuilding();
        if (building == nullptr) continue;
        uniqueBuildingKeys.insert(tile->BaseKey());
        if (buildings.isMaxLevel(*building)) ++maxLevelBuildingCount;
        if (buildings.isDecoration(*building)) ++decorationCount;
    }
    // A road that is not a normal one weighs double: 10 normal roads and 3 others give 16.
    for (const auto& road : _roads) roadCount += road->IsNormalRoad() ? 1 : 2;
}

// Refreshes only the buildings that touch the area; roads among the neighbours are passed over.
void Island::UpdateNeighbourBuildings(const GridArea& area) {
    for (IGridObject* neighbour : _isometricGrid->GetDirectNeighbours(area)) {
        if (Building* building = neighbour->AsBuilding()) IslandBuildingHooks::Get().updateWithNeighbours(*building);
    }
}

void Island::OnGridObjectAdded(IGridObject* gridObject) { UpdateNeighbourBuildings(gridObject->Area()); }

// Takes over when the grid has let an object go, whoever asked for the removal. Neighbours are
// refreshed first; then the object leaves its list, and statistics and listeners are told. The
// local keep pointers matter because the list may hold the last reference, while the plain pointer
// is still used for the announcements.
void Island::OnGridObjectRemoved(IGridObject* gridObject) {
    UpdateNeighbourBuildings(gridObject->Area());
    if (Road* road = gridObject->AsRoad()) {
        // Held until its removal is fully announced.
        RoadPtr keep;
        auto it = std::find_if(_roads.begin(), _roads.end(), [road](const RoadPtr& r) { return r.get() == road; });
        if (it != _roads.end()) {
            keep = *it;
            _roads.erase(it);
        }
        if (_gameStats) _gameStats->RoadRemoved(*road);
        FireRoadRemovedEvent(road);
    } else if (auto* tile = dynamic_cast<GridTile*>(gridObject)) {
        GridTilePtr keep;
        // The count goes down only for a tile that was really in the list, so that each -1 matches
        // an earlier +1. A building's removal is announced either way; a tile that is no building
        // is counted but not announced.
        if (TakeFromBuildings(tile, keep)) CountTile(*tile, -1);
        if (Building* building = tile->AsBuilding()) FireBuildingRemovedEvent(building);
    }
}

// Moves the tile's reference from _buildings into keep and answers whether it was found. Outside a
// batch it searches the list and closes the gap at once. In a batch it finds the place through a
// sorted index and leaves the gap, since searching and shifting thousands of entries for each
// removal would be slow.
bool Island::TakeFromBuildings(const GridTile* tile, GridTilePtr& keep) {
    if (!_batchingRemovals) {
        auto it = std::find_if(_buildings.begin(), _buildings.end(),
                               [tile](const GridTilePtr& t) { return t.get() == tile; });
        if (it == _buildings.end()) return false;
        keep = std::move(*it);
        _buildings.erase(it);
        return true;
    }
    // Built at the first removal, so a batch that removes nothing sorts nothing. It pairs each
    // tile's address with its position and covers only the tiles present when the batch began.
    if (_batchSlots.empty() && _batchSize > 0) {
        _batchSlots.reserve(_batchSize);
        for (std::size_t i = 0; i < _batchSize; ++i) _batchSlots.emplace_back(_buildings[i].get(), i);
        std::sort(_batchSlots.begin(), _batchSlots.end());
    }
    std::size_t at = _buildings.size();
    // Index 0 is the smallest second value, so the search lands on the pair of this tile if there
    // is one: among (A,2), (B,0), (C,1) looking for B gives position 0. The list is compared as
    // well, because a tile freed during the batch can leave its address to a new one, whose real
    // place is after _batchSize.
    auto slot = std::lower_bound(_batchSlots.begin(), _batchSlots.end(), std::make_pair(tile, std::size_t{0}));
    if (slot != _batchSlots.end() && slot->first == tile && _buildings[slot->second].get() == tile) {
        at = slot->second;
    } else {
        // A tile that joined during the batch is among the slots after it began.
        for (std::size_t i = _batchSize; i < _buildings.size(); ++i) {
            if (_buildings[i].get() == tile) {
                at = i;
                break;
            }
        }
    }
    if (at == _buildings.size()) return false;
    // Moving out of a shared pointer leaves null behind. The list keeps its length, so the
    // positions recorded in _batchSlots stay right for the next removals.
    keep = std::move(_buildings[at]);
    return true;
}

// From here to EndRemovalBatch, _buildings can contain null entries, so code that reads through
// its elements must not run in between. _batchSize marks the border between the indexed tiles and
// those that join later.
void Island::BeginRemovalBatch() {
    _batchingRemovals = true;
    _batchSize = _buildings.size();
    _batchSlots.clear();
}

// Closes all gaps in one pass and keeps the order of the remaining tiles. The index is useless
// once positions have shifted, so it is dropped and its memory offered back.
void Island::EndRemovalBatch() {
    _batchingRemovals = false;
    std::erase_if(_buildings, [](const GridTilePtr& tile) { return tile == nullptr; });
    _batchSlots.clear();
    _batchSlots.shrink_to_fit();
}

// Places a building without asking for payment; null means that it does not stand. Flipping and
// the start of construction come before the event, so listeners meet the building in its final
// state.
std::shared_ptr<Building> Island::PlaceBuilding(const std::shared_ptr<const BuildingProperties>& buildingProperties,
                                                GridIndex index, bool instant, bool isCashBuilding,
                                                bool isNewBuilding, bool isFlipped) {
    GridTilePtr tile = CreateTile(StorageDictionary(), buildingProperties, index, isCashBuilding);
    Building* placed = tile ? tile->AsBuilding() : nullptr;
    if (placed == nullptr) {
        // The properties made a tile that is no building. It already stands in the grid and in the
        // list, so it has to be destroyed rather than just forgotten.
        if (tile) tile->Destroy();
        return nullptr;
    }
    // The building shares the tile's ownership.
    std::shared_ptr<Building> building(tile, placed);
    tile->Flip(isFlipped);
    IslandBuildingHooks::Get().startConstructing(*building, instant);
    // The building's entry is the one it was made from.
    if (isNewBuilding && _gameStats) _gameStats->BuildingAdded(*buildingProperties);
    FireBuildingAddedEvent(building.get());
    return building;
}

// An instant building needs no cranes, so it goes straight to payment with an invalid hire cost,
// which PayAndPlace reads as nothing to pay. The same happens when there is no crane manager.
void Island::BuyBuilding(const std::shared_ptr<const BuildingProperties>& buildingProperties, GridIndex index,
                         Currency cost, bool instant, bool isCashBuilding, bool isNewBuilding, bool isFlipped,
                         bool fromWarehouse, BuildingCallback callback) {
    if (instant || _craneManager == nullptr) {
        PayAndPlace(buildingProperties, index, cost, Currency::Invalid, instant, isCashBuilding, isNewBuilding,
                    isFlipped, fromWarehouse, callback);
        return;
    }
    // Everything is captured by value, including the shared properties, because the answer about
    // the cranes may come after this call has returned. The island itself is captured as a plain
    // pointer and must still exist then.
    IslandBuildingHooks::Get().checkCraneAvailable(
        *_craneManager, buildingProperties->ConstructionCranes(), [=, this](Currency hireCost) {
            PayAndPlace(buildingProperties, index, cost, hireCost, instant, isCashBuilding, isNewBuilding, isFlipped,
                        fromWarehouse, callback);
        });
}

// Pays for the building and the crane hire in one purchase and then places it. The callback gets
// the building, or null when the area is closed, the payment fails or no tile was placed.
void Island::PayAndPlace(const std::shared_ptr<const BuildingProperties>& buildingProperties, GridIndex index,
                         const Currency& cost, const Currency& hireCost, bool instant, bool isCashBuilding,
                         bool isNewBuilding, bool isFlipped, bool fromWarehouse, const BuildingCallback& callback) {
    // Nothing is spent on a place the building cannot stand.
    const GridArea area(index, buildingProperties->Size());
    if (!IsOpenArea(area, buildingProperties->SurfaceType(), nullptr)) {
        Log::Error(Fmt("[{0}] {1} cannot be bought at {2}: the area is not open.",
                       EnumNames<IslandId>::Name(GetIslandId()), buildingProperties->BaseKey(), area.ToString()));
        if (callback) callback(nullptr);
        return;
    }
    const bool common = buildingProperties->BuildingRarity() == BuildingRarity::Common;
    // The reason follows from rarity and instant alone, not from the currency of the cost: a
    // common building counts as a cash building, any other rarity as a gold one.
    const CurrenciesSpentReason reason =
        common ? (instant ? CurrenciesSpentReason::CashBuildingInstant : CurrenciesSpentReason::CashBuilding)
               : (instant ? CurrenciesSpentReason::GoldBuildingInstant : CurrenciesSpentReason::GoldBuilding);
    std::vector<std::pair<CurrenciesSpentReason, CurrenciesPtr>> spending;
    // Amounts below 1 are left out: a cost of 0 with a hire cost of 2 gives one entry, and a cost
    // of 0 without hire gives none, so the building is placed without a purchase.
    if (cost.IsValid() && cost.Value >= 1) {
        spending.emplace_back(reason, std::make_shared<Currencies>(*cost.Name, cost.Value));
    }
    if (hireCost.IsValid() && hireCost.Value >= 1) {
        spending.emplace_back(CurrenciesSpentReason::CraneHire, std::make_shared<Currencies>(*hireCost.Name, hireCost.Value));
    }
    auto place = [=, this]() {
        return PlaceBuilding(buildingProperties, index, instant, isCashBuilding, isNewBuilding, isFlipped);
    };
    if (spending.empty()) {
        auto building = place();
        if (callback) callback(building);
        return;
    }
    // Reached only when there is something to pay. Without a game state there is nobody to pay
    // from, so the purchase ends without a building, while free ones were placed above.
    if (_gameState == nullptr) {
        if (callback) callback(nullptr);
        return;
    }
    // The caller hears only through the purchase callback: a shortfall ends
    // in the more-cash-or-gold popup, which calls it once, later.
    _gameState->SpendCurrencies(
        spending, buildingProperties->GoldCostAtMax(), true,
        [=](bool success, CurrenciesPtr spentCurrencies, StorePurchasePtr) {
            if (!success) {
                if (callback) callback(nullptr);
                return;
            }
            auto building = place();
            // Buildings taken from the warehouse are not reported as purchases, even when
            // something was paid on the way.
            if (building && !fromWarehouse) {
                Analytics::BuildingPurchased(buildingProperties->BaseKey(),
                                             EnumNames<BuildingType>::Name(buildingProperties->BuildingType()),
                                             buildingProperties->BuildingRarity(), buildingProperties->SurfaceType(),
                                             spentCurrencies);
            }
            if (callback) callback(building);
        },
        nullptr);
}

// The old index is copied before the move, because the tile's area changes with it and the event
// has to name both places. When the move is refused the flip is left alone too, no event is fired
// and the answer is null.
Building* Island::MoveBuilding(Building& building, GridIndex newIndex, bool flipped) {
    GridTile& tile = IslandBuildingHooks::Get().tileOf(building);
    const GridIndex oldIndex = tile.Area().Index;
    if (!tile.MoveTo(newIndex)) {
        Log::Warning(Fmt("[{0}] {1} cannot move from {2} to {3}: the area is not open.",
                         EnumNames<IslandId>::Name(GetIslandId()), tile.ToString(), oldIndex.ToString(),
                         newIndex.ToString()));
        return nullptr;
    }
    tile.Flip(flipped);
    FireBuildingMovedEvent(&building, oldIndex);
    return &building;
}

// Covers all tiles with this base key that are not roads, whether they are buildings or not; an
// unknown key counts as 0.
int Island::GetTotalBuildingCount(std::string_view baseKey) const {
    auto it = _kindCounts.find(baseKey);
    return it == _kindCounts.end() ? 0 : it->second.total;
}

int Island::GetCashBuildingCount(std::string_view baseKey) const {
    auto it = _kindCounts.find(baseKey);
    return it == _kindCounts.end() ? 0 : it->second.cash;
}

// Called with 1 when a tile joins the list and with -1 when it leaves. With two cash buildings and
// one other of a kind, total is 3 and cash 2; removing a cash one leaves 2 and 1. The building
// must give the same answer about cash at both calls, or the cash count drifts. A kind that falls
// to 0 keeps its entry.
void Island::CountTile(const GridTile& tile, int delta) {
    ++_buildingCountsVersion;
    auto it = _kindCounts.find(tile.BaseKey());
    if (it == _kindCounts.end()) it = _kindCounts.emplace(tile.BaseKey(), KindCounts{}).first;
    it->second.total += delta;
    if (const Building* building = tile.AsBuilding()) {
        _buildingTotal += delta;
        if (IslandBuildingHooks::Get().wasBuiltWithCash(*building)) it->second.cash += delta;
    }
}

// The road settles itself with its neighbours before statistics and listeners hear of it. The
// returned pointer does not own the road; the list keeps it alive.
Road* Island::PlaceRoad(const std::shared_ptr<const RoadProperties>& roadProperties, GridIndex index) {
    auto road = std::dynamic_pointer_cast<Road>(CreateTile(StorageDictionary(), roadProperties, index, std::nullopt));
    if (!road) return nullptr;
    road->UpdateWithNeighbours();
    if (_gameStats) _gameStats->RoadAdded(*road);
    FireRoadAddedEvent(road.get());
    return road.get();
}

Road* Island::GetPreviewRoad(const GridIndex& index) const {
    return _roadBuilder ? _roadBuilder->GetPreviewRoad(index) : nullptr;
}

// Only takes the road out of the grid. The list, the statistics and the event follow in
// OnGridObjectRemoved, which the grid's event calls.
void Island::RemoveRoad(Road& road) { _isometricGrid->RemoveGridObject(road); }

// A preview road at the index goes before the placed one, and only one of the two is refreshed.
void Island::UpdateRoad(GridIndex index) {
    if (Road* preview = GetPreviewRoad(index)) {
        preview->UpdateWithNeighbours();
    } else if (Road* road = GetRoad(index)) {
        road->UpdateWithNeighbours();
    }
}

// Plans at most two reminders, each timed by the longest wait in its group, so that it comes when
// the whole group is ready. Buildings for which profitWait answers false belong to neither group.
std::vector<NotificationData> Island::GetNotifications() const {
    double longestConverting = 0.0, longestProfit = 0.0;
    int converting = 0, profiting = 0;
    const IslandBuildingHooks& buildings = IslandBuildingHooks::Get();
    for (const auto& tile : _buildings) {
        const Building* building = tile->AsBuilding();
        bool isConverting = false;
        double timeLeft = 0.0;
        if (building == nullptr || !buildings.profitWait(*building, isConverting, timeLeft)) continue;
        if (isConverting) {
            longestConverting = std::max(longestConverting, timeLeft);
            ++converting;
        } else {
            longestProfit = std::max(longestProfit, timeLeft);
            ++profiting;
        }
    }
    std::vector<NotificationData> notifications;
    // Five buildings whose longest wait is 900 give a delay of 960; four give no reminder, and
    // neither do five with no time left.
    if (profiting >= ReadyNotificationMinimumBuildings && longestProfit > 0.0) {
        notifications.emplace_back(NotificationId::CommercialBuildingsReady, NotificationChannelId::Profit,
                                   NotificationDelay(longestProfit),
                                   Translation::Localization::Key("notification_commercial_buildings_ready"), false);
    }
    // One converting building is enough here, unlike the group of profits above.
    if (converting >= 1 && longestConverting > 0.0) {
        notifications.emplace_back(NotificationId::CurrencyConversionReady, NotificationChannelId::Profit,
                                   NotificationDelay(longestConverting),
                                   Translation::Localization::Key("notification_currency_exchange_ready"), false);
    }
    return notifications;
}

// Brings _storage up to date and returns it. The balloon spawner and the expansion manager were
// given their own dictionaries from _storage when they were built, so they are only told to
// serialize, while the other parts are set under their keys.
StorageDictionary Island::Serialize() const {
    _walkerBalloonSpawner->Serialize();
    _storage.Set(IslandStateStorageKey, *_islandState);
    // The grid rewrites the map it was loaded from (or saved last) in place.
    const StoredValue* grid = _storage.Find(IsometricGridStorageKey);
    const MapPtr* previous = grid != nullptr ? grid->AsMap() : nullptr;
    const StorageDictionary savedGrid = _isometricGrid->Serialize(previous != nullptr ? *previous : nullptr);
    // Has to stand between the grid's own writing and the Set below: earlier, the taken keys would
    // not be known yet; left out, the entries that could not be placed would be missing from the
    // saved grid.
    if (!_heldGridEntries.empty()) KeepHeldGridEntries(savedGrid);
    _storage.Set(IsometricGridStorageKey, savedGrid);
    _storage.Set(WeatherManagerStorageKey, *_weatherManager);
    _expansionManager->Serialize();
    return _storage;
}

// The placement belongs to the building builder made in step 3 of the constructor, so the
// reference is good only as long as that builder lives.
Korv::BuildingPlacement& Island::BuildingPlacement() {
    return IslandBuildingHooks::Get().placementOf(*_buildingBuilder);
}

}  // namespace Korv
