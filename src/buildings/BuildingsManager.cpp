/*
 * Answers what the player may build, what it costs and how many kinds in the shop are still
 * unseen. Limits and prices rest on the copies a player owns, summed over the islands and the
 * warehouse and remembered until either side reports a new version. The static cost functions hold
 * the price rules and take all numbers as arguments, while the member versions supply the current
 * player level and copies. Viewed kinds are saved as a list, and one event tells listeners that
 * the number of unseen kinds may have changed.
 */
#include "buildings/BuildingsManager.h"

#include <algorithm>

#include "island/BuildingProperties.h"
#include "buildings/BuildingWarehouseManager.h"
#include "content/properties/Properties.h"
#include "economy/GameState.h"
#include "economy/GoldCostUtility.h"
#include "island/IslandsManager.h"

namespace Korv {

BuildingsManager::BuildingsManager(StorageDictionary storage, GameState& gameState, IslandsManager& islandsManager,
                                   BuildingWarehouseManager& buildingWarehouseManager, Multipliers& multipliers,
                                   Properties& properties)
    : _storage(std::move(storage)),
      _gameState(gameState),
      _islandsManager(islandsManager),
      _buildingWarehouseManager(buildingWarehouseManager),
      _multipliers(multipliers),
      _properties(properties) {
    _viewedBuildingHistory = _storage.GetList<std::string>(ViewedBuildingHistoryKey);
    // The list keeps the order for the save, the set answers lookups. Both must hold the same
    // keys, so additions go through AddViewedBuilding.
    _viewed.insert(_viewedBuildingHistory.begin(), _viewedBuildingHistory.end());
    // The handler captures this, so the destructor removes it by token; the game state must
    // therefore outlive this manager.
    _levelToken = _gameState.VisuallyLevelledUpEvent.Add([this](int level) { OnVisuallyLevelledUp(level); }, this);
}

BuildingsManager::~BuildingsManager() { _gameState.VisuallyLevelledUpEvent.Remove(_levelToken); }

StorageDictionary BuildingsManager::Serialize() const {
    _storage.Set(ViewedBuildingHistoryKey, _viewedBuildingHistory);
    return _storage;
}

// The set's insert doubles as the duplicate check: a kind seen before is not appended again, fires
// nothing and returns false.
bool BuildingsManager::AddViewedBuilding(const BuildingProperties& buildingProperties) {
    if (!_viewed.insert(buildingProperties.BaseKey()).second) return false;
    _viewedBuildingHistory.push_back(buildingProperties.BaseKey());
    FireViewedBuildingHistoryChangedEvent();
    return true;
}

// A new level can unlock kinds and so change the number of unseen ones, though the history itself
// stays the same. The level is not needed, as listeners ask for the count again.
void BuildingsManager::OnVisuallyLevelledUp(int level) {
    (void)level;
    FireViewedBuildingHistoryChangedEvent();
}

// Remembers the answer for one kind only, the last one asked for. It is reused while the name and
// both count versions match; asking for another kind, or any change of copies on an island or in
// the warehouse, adds the numbers up again.
BuildingsManager::Copies BuildingsManager::CopiesOf(const BuildingProperties& buildingProperties) const {
    const std::string& name = buildingProperties.BaseKey();
    const std::uint64_t islands = _islandsManager.BuildingCountsVersion();
    const std::uint64_t warehouse = _buildingWarehouseManager.BuildingCountsVersion();
    if (_copiesKnown && islands == _copiesIslandsVersion && warehouse == _copiesWarehouseVersion && name == _copiesName)
        return _copies;
    _copies.all = _islandsManager.GetTotalBuildingCount(name) + _buildingWarehouseManager.GetBuildingCount(name);
    _copies.cash = _islandsManager.GetCashBuildingCount(name) + _buildingWarehouseManager.GetCashBuildingCount(name);
    _copiesName = name;
    _copiesIslandsVersion = islands;
    _copiesWarehouseVersion = warehouse;
    _copiesKnown = true;
    return _copies;
}

int BuildingsManager::GetTotalBuildingCount(const BuildingProperties& buildingProperties) const {
    return CopiesOf(buildingProperties).all;
}

// Each entry is the level that allows one more copy: with levels 1, 5 and 10, a player at level 7
// may have two. A level listed twice allows two copies at once. An empty list means one copy at
// every level.
int BuildingsManager::GetTotalUnlockedCount(int level, const std::vector<int>& unlockLevels) {
    if (unlockLevels.empty()) return 1;
    return static_cast<int>(std::count_if(unlockLevels.begin(), unlockLevels.end(), [&](int u) { return u <= level; }));
}

// Decorations and kinds of any rarity but common have no copy limit.
bool BuildingsManager::CanBeBuilt(const BuildingProperties& buildingProperties) const {
    if (buildingProperties.BuildingType() == BuildingType::Decoration ||
        buildingProperties.BuildingRarity() != BuildingRarity::Common) {
        return true;
    }
    // Copies in the warehouse use up the limit too, so storing a building makes no room for
    // another. With two allowed and two owned the answer is no.
    return GetTotalBuildingCount(buildingProperties) <
           GetTotalUnlockedCount(_gameState.Level(), buildingProperties.UnlockLevels());
}

// Kinds without unlock levels, or without a valid cost, keep their base price, so their copies
// need not be counted. ConstructionCostFor repeats this test because it can also be called by
// itself.
Currency BuildingsManager::GetConstructionCost(const BuildingProperties& buildingProperties) const {
    const Currency& cost = buildingProperties.BaseConstructionCost();
    if (buildingProperties.UnlockLevels().empty() || !cost.IsValid()) return cost;
    const Copies copies = CopiesOf(buildingProperties);
    return ConstructionCostFor(buildingProperties, _gameState.Level(), copies.cash, copies.all);
}

Currency BuildingsManager::GetInstantConstructionCost(const BuildingProperties& buildingProperties) const {
    return InstantConstructionCostFor(buildingProperties, GetConstructionCost(buildingProperties), _multipliers);
}

// Only these three types are counted; the overload below returns 0 for the others.
int BuildingsManager::GetNewBuildingCount() const {
    return GetNewBuildingCount(BuildingType::Residential) + GetNewBuildingCount(BuildingType::Commercial) +
           GetNewBuildingCount(BuildingType::Community);
}

int BuildingsManager::GetNewBuildingCount(BuildingType buildingType) const {
    const std::vector<std::shared_ptr<BuildingProperties>>* kinds = nullptr;
    switch (buildingType) {
        case BuildingType::Residential: kinds = &_properties.Fixed<Slots::AllResidentialBuildings>(); break;
        case BuildingType::Commercial: kinds = &_properties.Fixed<Slots::AllCommercialBuildings>(); break;
        case BuildingType::Community: kinds = &_properties.Fixed<Slots::AllCommunityBuildings>(); break;
        default: return 0;
    }
    // A kind counts as new when the shop shows it, the player's level unlocks it and it has not
    // been viewed.
    const int level = _gameState.Level();
    return static_cast<int>(std::count_if(kinds->begin(), kinds->end(), [&](const auto& kind) {
        return kind->ShowInShop() && kind->IsUnlocked(level) && !_viewed.count(kind->BaseKey());
    }));
}

// Once the cash copies reach the number unlocked, the price changes to gold; copies not built with
// cash then add 2 gold each. With two unlocked, two cash copies, five copies in all and a gold
// price of 10, the cost is 10 + 2 * 3 = 16.
Currency BuildingsManager::ConstructionCostFor(const BuildingProperties& properties, int playerLevel, int cashCopies,
                                               int allCopies) {
    Currency cost = properties.BaseConstructionCost();
    if (properties.UnlockLevels().empty() || !cost.IsValid()) return cost;
    if (!cost.IsMatchingName("Gold") &&
        cashCopies >= GetTotalUnlockedCount(playerLevel, properties.UnlockLevels())) {
        cost = Currency::GoldCurrency(properties.GoldCostAtMax());
    }
    // Tested after the switch above, so the surcharge reaches both kinds that have just changed to
    // gold and kinds priced in gold from the start. A price in another currency stays as it is.
    if (cost.IsMatchingName("Gold")) cost.Value += 2 * std::max(0, allCopies - cashCopies);
    return cost;
}

// Adds the gold part of the construction cost to the gold for skipping the building time, with the
// kind's own instant price as the lower bound. For 10 gold and a speedup of 4, a bound of 12 gives
// 14 and a bound of 20 gives 20. A cost in another currency adds nothing to the sum.
Currency BuildingsManager::InstantConstructionCostFor(const BuildingProperties& properties,
                                                      const Currency& constructionCost,
                                                      const Multipliers& multipliers) {
    const std::int64_t g = constructionCost.IsMatchingName("Gold") ? constructionCost.Value : 0;
    const std::int64_t s =
        GoldCostUtility::GetSpeedupCostGoldForSeconds(multipliers, properties.ConstructionDurationSeconds());
    return Currency::GoldCurrency(std::max(g + s, properties.ConstructionInstantGoldCost()));
}

}  // namespace Korv
