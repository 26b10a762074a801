#pragma once
// What every island that can be shown has: its layout, its grid with the
// tiles on it, the ordered lists of its roads and of its other tiles, and the
// events through which the game learns that buildings and roads come, go or
// move. The player's own islands are Island; a visited island is read-only.
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Event.h"
#include "core/storage/StorageDictionary.h"
#include "island/GridTile.h"
#include "island/IslandCameraOperator.h"
#include "island/types/IslandSetup.h"
#include "island/IsometricGrid.h"
#include "island/Road.h"
#include "island/RoadTile.h"

namespace Korv {

class Properties;

class Building;
class BuildingProperties;
class PerformanceListener;
class RoadAgentManager;
class RoutineRunner;
class Timing;
class WalkerManager;
class WalkerProperties;
class WeatherManager;

class BaseIsland {
public:
    static constexpr int IslandModelCount = 9;
    static constexpr std::string_view IsometricGridStorageKey = "IsometricGrid";
    static constexpr std::string_view WeatherManagerStorageKey = "WeatherManager";

    BaseIsland(StorageDictionary storage, IslandSetupPtr islandSetup, Timing* timing, RoutineRunner* routineRunner,
               PerformanceListener* weatherPerformanceListener,
               const std::vector<std::shared_ptr<const WalkerProperties>>& allWalkerProperties);
    virtual ~BaseIsland();
    BaseIsland(const BaseIsland&) = delete;
    BaseIsland& operator=(const BaseIsland&) = delete;

    const IslandSetup& GetIslandSetup() const { return *_islandSetup; }
    // The balancing its objects were made from (the views' templates follow it).
    virtual Korv::Properties* GetProperties() const { return nullptr; }
    IslandId GetIslandId() const { return _islandSetup->Island(); }
    Korv::IsometricGrid& IsometricGrid() { return *_isometricGrid; }
    const Korv::IsometricGrid& IsometricGrid() const { return *_isometricGrid; }
    Korv::WalkerManager& WalkerManager() { return *_walkerManager; }
    Korv::RoadAgentManager& RoadAgentManager() { return *_roadAgentManager; }
    Korv::WeatherManager& WeatherManager() { return *_weatherManager; }
    const Korv::WeatherManager& WeatherManager() const { return *_weatherManager; }
    Korv::IslandCameraOperator& IslandCameraOperator() { return _islandCameraOperator; }
    bool IsActive() const { return _isActive; }
    // Sets the flag and hands it to every non-road tile; roads keep theirs.
    void SetActive(bool active);

    int BuildingCount() const { return static_cast<int>(_buildings.size()); }
    int RoadCount() const { return static_cast<int>(_roads.size()); }
    // Null outside 0 ... count - 1.
    GridTile* GetBuilding(int index) const;
    // The island's tile that is this building, or null.
    GridTile* TileOf(const Building* building) const;
    Road* GetRoad(int index) const;
    // The road covering the cell, or null.
    Road* GetRoad(const GridIndex& index) const;

    bool IsWithinBounds(const GridArea& area) const { return _isometricGrid->IsWithinBounds(area); }
    virtual bool IsOpenArea(const GridArea& area, SurfaceType surfaceType, const IGridObject* ignoreObject) const {
        return _isometricGrid->IsOpenArea(area, surfaceType, ignoreObject);
    }
    // The road builder's preview at the cell, or null.
    virtual Road* GetPreviewRoad(const GridIndex& index) const = 0;

    bool HasBuilding(const BuildingProperties& buildingProperties) const;
    template <typename T>
    bool HasBuildingOfType() const {
        for (const auto& tile : _buildings) {
            if (dynamic_cast<const T*>(tile.get()) != nullptr) return true;
        }
        return false;
    }

    // The road's tile from the placed roads around it; previews count only
    // for the sides it connects on.
    RoadTile CalculateRoadTile(const Road& road) const;

    Event<Road*, IslandId> RoadAddedEvent;
    Event<Road*, IslandId> RoadRemovedEvent;
    Event<int, int> RoadsAppliedEvent;
    Event<Building*, IslandId> BuildingAddedEvent;
    Event<Building*, IslandId> BuildingRemovedEvent;
    Event<Building*, GridIndex, IslandId> BuildingMovedEvent;
    // Roads next to the changed one recompute their tiles before anyone else hears of it.
    void FireRoadAddedEvent(Road* road);
    void FireRoadRemovedEvent(Road* road);
    void FireRoadsAppliedEvent(int added, int removed) { RoadsAppliedEvent.Fire(added, removed); }
    void FireBuildingAddedEvent(Building* building) { BuildingAddedEvent.Fire(building, GetIslandId()); }
    void FireBuildingRemovedEvent(Building* building) { BuildingRemovedEvent.Fire(building, GetIslandId()); }
    void FireBuildingMovedEvent(Building* building, GridIndex oldIndex) {
        BuildingMovedEvent.Fire(building, oldIndex, GetIslandId());
    }

    // Every road hears the island's road events from its construction until
    // its Release. Only the roads next to a changed cell can react, so they
    // are kept by cell.
    void ListenToRoadEvents(Road& road);
    void StopListeningToRoadEvents(Road& road);

protected:
    StorageDictionary _storage;
    IslandSetupPtr _islandSetup;
    std::unique_ptr<Korv::IsometricGrid> _isometricGrid;
    std::vector<GridTilePtr> _buildings;
    std::vector<RoadPtr> _roads;
    // After the roads, so agents and their listeners go first.
    std::unique_ptr<Korv::WalkerManager> _walkerManager;
    std::unique_ptr<Korv::RoadAgentManager> _roadAgentManager;
    std::unique_ptr<Korv::WeatherManager> _weatherManager;
    // Made with the island, after its weather: model code asks it to show places.
    Korv::IslandCameraOperator _islandCameraOperator;

private:
    void NotifyRoadListeners(Road* road, bool added);

    bool _isActive = false;
    std::unordered_map<GridIndex, std::vector<Road*>> _roadListeners;
};

}  // namespace Korv
