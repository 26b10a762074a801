#pragma once
// The island's tile factory: each feature registers the tile kinds it owns
// from its registration function (game/Features.cpp), and an island makes
// the tile its properties' class names. Kinds are tried in registration
// order; the first whose properties class the properties are wins.
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/storage/StorageDictionary.h"
#include "island/GridIndex.h"
#include "island/GridTile.h"
#include "island/GridTileProperties.h"
#include "island/IslandId.h"

namespace Korv {

class BaseIsland;
class CraneManager;
class CurrenciesTrader;
class ExpansionManager;
class GameEventSequenceManager;
class GameState;
class GameStats;
class IslandState;
class IslandsManager;
class IsometricGrid;
class LiveOpsEventQueryManager;
class Multipliers;
class PopupManager;
class PresentsEventManager;
class RoutineRunner;
class Timing;

// One tile to make, and the island's collaborators a kind may hand it.
struct GridTileRequest {
    StorageDictionary storage;
    GridIndex index;
    std::optional<bool> wasBuiltWithCash;
    IsometricGrid& grid;
    BaseIsland& island;
    IslandId islandId;
    RoutineRunner* routineRunner;
    Timing* timing;
    Multipliers* multipliers;
    GameState* gameState;
    GameStats* gameStats;
    PopupManager* popupManager;
    CraneManager* craneManager;
    IslandsManager* islandsManager;
    GameEventSequenceManager* gameEventSequenceManager;
    LiveOpsEventQueryManager* liveOpsEventQueryManager;
    IslandState* islandState;
    PresentsEventManager* presentsEventManager;
    CurrenciesTrader* currenciesTrader;
    ExpansionManager* expansionManager;
};

class GridTileFactory {
public:
    template <typename Properties>
    using Maker = std::function<GridTilePtr(const std::shared_ptr<const Properties>&, GridTileRequest&)>;

    template <typename Properties>
    void Add(Maker<Properties> make) {
        _kinds.push_back([make = std::move(make)](const std::shared_ptr<const GridTileProperties>& properties,
                                                  GridTileRequest& request) -> std::optional<GridTilePtr> {
            auto p = std::dynamic_pointer_cast<const Properties>(properties);
            if (!p) return std::nullopt;
            return make(p, request);
        });
    }

    // Null when no registered kind takes the properties.
    GridTilePtr Make(const std::shared_ptr<const GridTileProperties>& properties, GridTileRequest& request) const {
        for (const auto& kind : _kinds)
            if (std::optional<GridTilePtr> tile = kind(properties, request)) return *tile;
        return nullptr;
    }

private:
    std::vector<std::function<std::optional<GridTilePtr>(const std::shared_ptr<const GridTileProperties>&,
                                                         GridTileRequest&)>>
        _kinds;
};

// The game's table, filled once from its feature list.
const GridTileFactory& GridTileFactoryTable();

}  // namespace Korv
