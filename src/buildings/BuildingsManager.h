#pragma once
// The session's catalogue of building kinds: how many copies of a kind the
// player owns (on all islands and in the warehouse), whether another may be
// built, what the next copy costs (cash while cash copies remain, then gold,
// 2 gold more for every copy not built with cash) and what building it at
// once costs, and which kinds the player has already seen in the shop.
// The copy counts come from counters the islands and the warehouse keep,
// so a price never walks a grid or a list.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "buildings/types/BuildingType.h"
#include "core/Event.h"
#include "core/storage/StorageDictionary.h"
#include "economy/money/Currency.h"

namespace Korv {

class BuildingProperties;
class BuildingWarehouseManager;
class GameState;
class IslandsManager;
class Multipliers;
class Properties;

class BuildingsManager {
public:
    static constexpr std::string_view ViewedBuildingHistoryKey = "ViewedBuildingHistoryList";

    BuildingsManager(StorageDictionary storage, GameState& gameState, IslandsManager& islandsManager,
                     BuildingWarehouseManager& buildingWarehouseManager, Multipliers& multipliers,
                     Properties& properties);
    ~BuildingsManager();
    BuildingsManager(const BuildingsManager&) = delete;
    BuildingsManager& operator=(const BuildingsManager&) = delete;

    StorageDictionary Serialize() const;

    // The base keys of the kinds seen in the shop, in the order seen.
    const std::vector<std::string>& ViewedBuildingHistory() const { return _viewedBuildingHistory; }
    // True (and the event) only the first time a kind is seen.
    bool AddViewedBuilding(const BuildingProperties& buildingProperties);
    Event<> ViewedBuildingHistoryChangedEvent;
    void FireViewedBuildingHistoryChangedEvent() { ViewedBuildingHistoryChangedEvent.Fire(); }

    // Copies on all islands plus records in the warehouse.
    int GetTotalBuildingCount(const BuildingProperties& buildingProperties) const;
    // How many copies the player level allows: 1 when the kind has no
    // unlock levels, else the levels reached.
    static int GetTotalUnlockedCount(int level, const std::vector<int>& unlockLevels);
    // Decorations and kinds that are not Common are never limited.
    bool CanBeBuilt(const BuildingProperties& buildingProperties) const;
    Currency GetConstructionCost(const BuildingProperties& buildingProperties) const;
    Currency GetInstantConstructionCost(const BuildingProperties& buildingProperties) const;

    // Kinds shown in the shop, unlocked and not seen yet: residential,
    // commercial and community (decorations and landmarks never count).
    int GetNewBuildingCount() const;
    int GetNewBuildingCount(BuildingType buildingType) const;

    // The price rules over given copy counts, for callers that count themselves.
    static Currency ConstructionCostFor(const BuildingProperties& properties, int playerLevel, int cashCopies,
                                        int allCopies);
    static Currency InstantConstructionCostFor(const BuildingProperties& properties, const Currency& constructionCost,
                                               const Multipliers& multipliers);

private:
    // Badges recount when the level-up popup shows the new level.
    void OnVisuallyLevelledUp(int level);

    // One kind's copies over the islands and the warehouse, kept while
    // neither count changes: a shop shows price, instant price and limit of
    // one kind together, and each would otherwise ask every island again.
    struct Copies {
        int all = 0;
        int cash = 0;
    };
    Copies CopiesOf(const BuildingProperties& buildingProperties) const;
    mutable std::string _copiesName;
    mutable std::uint64_t _copiesIslandsVersion = 0, _copiesWarehouseVersion = 0;
    mutable Copies _copies;
    mutable bool _copiesKnown = false;

    StorageDictionary _storage;
    GameState& _gameState;
    IslandsManager& _islandsManager;
    BuildingWarehouseManager& _buildingWarehouseManager;
    Multipliers& _multipliers;
    Properties& _properties;
    std::vector<std::string> _viewedBuildingHistory;
    std::unordered_set<std::string> _viewed;
    EventToken _levelToken = 0;
};

}  // namespace Korv
