#pragma once
// The island's tile factory: each feature registers the tile kinds it owns
// from its registration function (game/Features.cpp), and an island makes
// the tile its properties' class names. Kinds are tried in registration
// order; the first whose properties class the properties are wins, and
// makes the tile (or refuses, giving null).
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/storage/StorageDictionary.h"
#include "island/GridIndex.h"
#include "island/GridTile.h"
#include "island/GridTileProperties.h"
#include "island/types/IslandId.h"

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
    std::optional<bool> wasBuiltWithCash{};
    IsometricGrid& grid;
    BaseIsland& island;
    IslandId islandId{};
    RoutineRunner* routineRunner = nullptr;
    Timing* timing = nullptr;
    Multipliers* multipliers = nullptr;
    GameState* gameState = nullptr;
    GameStats* gameStats = nullptr;
    PopupManager* popupManager = nullptr;
    CraneManager* craneManager = nullptr;
    IslandsManager* islandsManager = nullptr;
    GameEventSequenceManager* gameEventSequenceManager = nullptr;
    LiveOpsEventQueryManager* liveOpsEventQueryManager = nullptr;
    IslandState* islandState = nullptr;
    PresentsEventManager* presentsEventManager = nullptr;
    CurrenciesTrader* currenciesTrader = nullptr;
    ExpansionManager* expansionManager = nullptr;
};

class GridTileFactory {
public:
    template <typename Properties>
    using Maker = std::function<GridTilePtr(const std::shared_ptr<const Properties>&, GridTileRequest&)>;

    template <typename Properties>
    void Add(Maker<Properties> make) {
        _kinds.push_back(Kind{
            [](const GridTileProperties& properties) {
                if constexpr (std::is_same_v<Properties, GridTileProperties>) {
                    return true;
                } else {
                    return dynamic_cast<const Properties*>(&properties) != nullptr;
                }
            },
            [make = std::move(make)](const std::shared_ptr<const GridTileProperties>& properties,
                                     GridTileRequest& request) {
                // Only called for properties this kind accepted.
                return make(std::static_pointer_cast<const Properties>(properties), request);
            }});
        _kindOfClass.clear();
    }

    // Null when no registered kind takes the properties.
    GridTilePtr Make(const std::shared_ptr<const GridTileProperties>& properties, GridTileRequest& request) const {
        if (!properties) return nullptr;
        const Kind* kind = KindOf(*properties);
        return kind ? kind->make(properties, request) : nullptr;
    }

private:
    struct Kind {
        std::function<bool(const GridTileProperties&)> accepts;
        std::function<GridTilePtr(const std::shared_ptr<const GridTileProperties>&, GridTileRequest&)> make;
    };
    static constexpr std::size_t NoKind = static_cast<std::size_t>(-1);

    // The kind is looked up once per properties class: trying every kind
    // in turn is one dynamic_cast each, and a failed one walks the class
    // tree comparing names, for each of an island's thousands of tiles.
    // Main thread only, like the islands that make tiles.
    const Kind* KindOf(const GridTileProperties& properties) const {
        const std::type_index type(typeid(properties));
        auto it = _kindOfClass.find(type);
        if (it == _kindOfClass.end()) {
            std::size_t found = NoKind;
            for (std::size_t i = 0; i < _kinds.size() && found == NoKind; ++i) {
                if (_kinds[i].accepts(properties)) found = i;
            }
            it = _kindOfClass.emplace(type, found).first;
        }
        return it->second == NoKind ? nullptr : &_kinds[it->second];
    }

    std::vector<Kind> _kinds;
    mutable std::unordered_map<std::type_index, std::size_t> _kindOfClass;
};

// The game's table, filled once from its feature list.
const GridTileFactory& GridTileFactoryTable();

}  // namespace Korv
