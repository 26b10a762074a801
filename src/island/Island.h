#pragma once
// One of the player's own islands: its counters, its grid loaded from and
// written to its save, buying, placing and moving buildings, placing and
// removing roads, and the notifications about ready commercial buildings.
// The constructor puts the island together in a fixed order (see there).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Log.h"
#include "core/TypeName.h"
#include "economy/money/Currency.h"
#include "economy/ModifiableCurrency.h"
#include "island/BaseIsland.h"
#include "island/IslandState.h"
#include "island/RoadBuilder.h"
#include "island/SceneryManager.h"
#include "privacy/INotificationProvider.h"

namespace Korv {

class Building;
class BuildingBuilder;
class BuildingPlacement;
class BuildingProperties;
class CityAdvisor;
class CraneManager;
class CurrenciesTrader;
class ExpansionCostManager;
class ExpansionManager;
class GameEventSequenceManager;
class GameState;
class GameStats;
class IslandProperties;
class IslandsManager;
class LiveOpsEventQueryManager;
class LocalNotificationManager;
class Multipliers;
class PopupManager;
class PresentWalkerBalloonWaveController;
class PresentsEventManager;
class Properties;
class SceneryProperties;
class TutorialIntermediary;
class WalkerBalloonSpawner;

class Island : public BaseIsland, public INotificationProvider {
public:
    static constexpr std::string_view IslandStateStorageKey = "IslandState";
    static constexpr std::string_view ExpansionsStorageKey = "Expansions";
    static constexpr std::string_view WalkerBalloonSpawnerStorageKey = "WalkerBalloonSpawner";

    using BuildingCallback = std::function<void(const std::shared_ptr<Building>& building)>;

    // The island keeps every collaborator for the tiles it makes; it owns none of them.
    Island(StorageDictionary storage, IslandSetupPtr islandSetup, Timing* timing, RoutineRunner* routineRunner,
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
               groupedSceneryProperties);
    ~Island() override;

    Korv::IslandState& IslandState() { return *_islandState; }
    const Korv::IslandState& IslandState() const { return *_islandState; }

    Korv::BuildingBuilder& BuildingBuilder() { return *_buildingBuilder; }
    // The builder as the island's views follow it.
    Korv::BuildingPlacement& BuildingPlacement();
    Korv::ExpansionManager& ExpansionManager() { return *_expansionManager; }
    const Korv::ExpansionManager& ExpansionManager() const { return *_expansionManager; }
    Korv::SceneryManager& SceneryManager() { return *_sceneryManager; }
    Korv::WalkerBalloonSpawner& WalkerBalloonSpawner() { return *_walkerBalloonSpawner; }
    Korv::CityAdvisor& CityAdvisor() { return *_cityAdvisor; }
    const std::shared_ptr<const Korv::IslandProperties>& IslandProperties() const { return _islandProperties; }
    // The balancing data the island was built from; its views make their templates from it.
    Korv::Properties* GetProperties() const override { return _properties; }
    // The unlock prices of the trip to this island, which island sales lower.
    ModifiableCurrency& CashPrice() { return *_cashPrice; }
    ModifiableCurrency& GoldPrice() { return *_goldPrice; }

    // For the leaderboard: every building's base key into the set, the
    // buildings at their top level, the decorations, and the roads (a
    // crossing counts twice).
    void GetLeaderboardScoreComponents(std::set<std::string>& uniqueBuildingKeys, int& maxLevelBuildingCount,
                                       int& decorationCount, int& roadCount) const;

    // Only unlocked land is open on the player's island.
    bool IsOpenArea(const GridArea& area, SurfaceType surfaceType, const IGridObject* ignoreObject) const override;

    Korv::RoadBuilder& RoadBuilder() { return *_roadBuilder; }
    // The road builder's preview at the cell, or null.
    Road* GetPreviewRoad(const GridIndex& index) const override;

    // Adds the layout's base happiness; the islands manager calls it once, on unlocking.
    void Unlock();

    // A tile of the kind at index when the grid has room for it there, else null.
    GridTilePtr CreateGridTile(const std::shared_ptr<const GridTileProperties>& gridTileProperties, GridIndex index);
    // The tile of the properties with its far corner at index, or null when
    // the area is not open. A tile of another kind than T is logged and
    // destroyed.
    template <typename T>
    std::shared_ptr<T> CreateGridTileAs(const std::shared_ptr<const GridTileProperties>& gridTileProperties,
                                        GridIndex index) {
        GridTilePtr tile = CreateGridTile(gridTileProperties, index);
        if (!tile) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(tile);
        if (!typed) {
            Log::Error("GridTile of type " + PlainTypeName(typeid(*tile)) + " cannot be cast to " +
                       PlainTypeName(typeid(T)));
            tile->Destroy();
            return nullptr;
        }
        return typed;
    }

    // Pays (with a crane hire when no crane is free) and places the building;
    // the callback gets it, or null when nothing was bought.
    void BuyBuilding(const std::shared_ptr<const BuildingProperties>& buildingProperties, GridIndex index,
                     Currency cost, bool instant, bool isCashBuilding, bool isNewBuilding, bool isFlipped,
                     bool fromWarehouse, BuildingCallback callback);
    // Places and starts constructing; null when the grid refuses the area.
    std::shared_ptr<Building> PlaceBuilding(const std::shared_ptr<const BuildingProperties>& buildingProperties,
                                            GridIndex index, bool instant, bool isCashBuilding, bool isNewBuilding,
                                            bool isFlipped);
    // Null, with nothing changed, when the new area is not open.
    Building* MoveBuilding(Building& building, GridIndex newIndex, bool flipped);

    // Kept as tiles join and leave the island, not counted over the grid.
    int GetTotalBuildingCount() const { return _buildingTotal; }
    int GetTotalBuildingCount(std::string_view baseKey) const;
    int GetCashBuildingCount(std::string_view baseKey) const;
    // Rises with every change of the per-kind counts, so callers can keep
    // what they derived from them until it moves.
    std::uint64_t BuildingCountsVersion() const { return _buildingCountsVersion; }
    template <typename T>
    std::vector<T*> FindBuildingsOfType() const {
        std::vector<T*> found;
        for (const auto& tile : _buildings) {
            if (auto* t = dynamic_cast<T*>(tile.get())) found.push_back(t);
        }
        return found;
    }
    template <typename T, typename P>
    T* FindBuilding(P&& predicate) const {
        for (const auto& tile : _buildings) {
            if (auto* t = dynamic_cast<T*>(tile.get()); t && predicate(t)) return t;
        }
        return nullptr;
    }

    // Roads: placed on the grid, then their tile and the game's statistics.
    Road* PlaceRoad(const std::shared_ptr<const RoadProperties>& roadProperties, GridIndex index);
    void RemoveRoad(Road& road);
    // The preview at the cell when there is one, else the road there.
    void UpdateRoad(GridIndex index);

    // "Island01" for Island01: the island's key in the game save.
    static std::string GetIslandStorageKey(IslandId islandId);

    std::vector<NotificationData> GetNotifications() const override;

    // Writes the walker balloons, counters, grid, weather and expansion
    // blocks into the island's dictionary, in that order, and returns it.
    StorageDictionary Serialize() const;

private:
    // Makes the tile the properties' kind names; null for an unknown kind.
    GridTilePtr MakeTile(StorageDictionary storage, const std::shared_ptr<const GridTileProperties>& properties,
                         GridIndex index, std::optional<bool> wasBuiltWithCash);
    // Makes and places the tile; it joins its list only when the grid takes it.
    GridTilePtr CreateTile(StorageDictionary storage, const std::shared_ptr<const GridTileProperties>& properties,
                           GridIndex index, std::optional<bool> wasBuiltWithCash);
    void LoadGrid();
    // Puts the held grid entries back into the grid's saved map.
    void KeepHeldGridEntries(const StorageDictionary& grid) const;
    void PostInitialize();
    void UpdateNeighbourBuildings(const GridArea& area);
    void OnGridObjectAdded(IGridObject* gridObject);
    void OnGridObjectRemoved(IGridObject* gridObject);
    // Takes the tile out of _buildings into keep; false when it is not there.
    bool TakeFromBuildings(const GridTile* tile, GridTilePtr& keep);
    // Clearing the unlocked blocks' scenery at start-up may take thousands
    // of tiles at once: meanwhile a taken tile leaves an empty slot, found
    // through a sorted index of the slots, and the list closes up once at
    // the end instead of being searched and shifted once per tile.
    void BeginRemovalBatch();
    void EndRemovalBatch();
    // Moves the counts of the tile's kind by delta (1 joining, -1 leaving).
    void CountTile(const GridTile& tile, int delta);
    void OnRoadsApplied(int added, int removed);
    void PayAndPlace(const std::shared_ptr<const BuildingProperties>& buildingProperties, GridIndex index,
                     const Currency& cost, const Currency& hireCost, bool instant, bool isCashBuilding,
                     bool isNewBuilding, bool isFlipped, bool fromWarehouse, const BuildingCallback& callback);

    std::shared_ptr<const Korv::IslandProperties> _islandProperties;
    Korv::Properties* _properties;
    RoutineRunner* _routineRunner;
    Timing* _timing;
    Multipliers* _multipliers;
    GameState* _gameState;
    GameStats* _gameStats;
    CraneManager* _craneManager;
    PopupManager* _popupManager;
    IslandsManager* _islandsManager;
    LocalNotificationManager* _localNotificationManager;
    PresentsEventManager* _presentsEventManager;
    GameEventSequenceManager* _gameEventSequenceManager;
    LiveOpsEventQueryManager* _liveOpsEventQueryManager;
    CurrenciesTrader* _currenciesTrader;
    // The buildings' own; made by them (IslandBuildingHooks).
    std::shared_ptr<Korv::BuildingBuilder> _buildingBuilder;
    std::unique_ptr<Korv::RoadBuilder> _roadBuilder;
    std::unique_ptr<Korv::IslandState> _islandState;
    std::unique_ptr<Korv::ExpansionManager> _expansionManager;
    std::shared_ptr<Korv::CityAdvisor> _cityAdvisor;
    std::unique_ptr<Korv::WalkerBalloonSpawner> _walkerBalloonSpawner;
    std::unique_ptr<Korv::SceneryManager> _sceneryManager;
    bool _batchingRemovals = false;
    // The slots of _buildings as the batch began, by tile; made at its first removal.
    std::vector<std::pair<const GridTile*, std::size_t>> _batchSlots;
    std::size_t _batchSize = 0;
    std::unique_ptr<ModifiableCurrency> _cashPrice;
    std::unique_ptr<ModifiableCurrency> _goldPrice;
    GroupedSceneryProperties _groupedSceneryProperties;
    struct KindCounts {
        int total = 0;
        int cash = 0;
    };
    std::map<std::string, KindCounts, std::less<>> _kindCounts;
    std::uint64_t _buildingCountsVersion = 0;
    int _buildingTotal = 0;
    EventToken _gridObjectAddedToken = 0;
    EventToken _gridObjectRemovedToken = 0;
    EventToken _roadsAppliedToken = 0;
    // Saved grid entries that could not be placed (a kind the balancing does
    // not list, a place outside the layout, a cell taken): kept untouched in
    // every save, so they come back when the content does.
    std::vector<std::pair<std::string, StoredValue>> _heldGridEntries;
};

}  // namespace Korv
