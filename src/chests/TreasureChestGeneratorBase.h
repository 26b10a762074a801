#pragma once
// What both chest generators share: the building lists of one opening, the
// bonus and guaranteed rewards, the chance rewards and the leftover keys.
// Every draw goes through Random in the order the steps name, so a seeded
// or scripted source repeats an opening exactly.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Decimal.h"
#include "economy/money/Currency.h"

namespace Korv {

class BuildingProperties;
class BuildingsManager;
class GameEventSequenceManager;
class GameState;
class PresentsEventManager;
class TreasureChestManagerProperties;
class TreasureChestProperties;
class TreasureChestRewards;

using ChestBuildingPtr = std::shared_ptr<const BuildingProperties>;
using ChestBuildingList = std::vector<ChestBuildingPtr>;

class TreasureChestGeneratorBase {
public:
    static constexpr const char* ContainsLandmarkKey = "Landmark";
    static constexpr const char* ContainsCashBuildingKey = "BuildingCash";
    static constexpr const char* ContainsGoldBuildingKey = "BuildingGold";

    // The buildings manager and the presents event may be null (no building
    // placed, no event running).
    TreasureChestGeneratorBase(const TreasureChestManagerProperties& treasureChestManagerProperties,
                               const GameState& gameState, const BuildingsManager* buildingsManager,
                               ChestBuildingList allLandmarkBuildings, ChestBuildingList allBuildings,
                               const PresentsEventManager* presentsEventManager,
                               GameEventSequenceManager* gameEventSequenceManager);
    virtual ~TreasureChestGeneratorBase() = default;

    virtual std::shared_ptr<TreasureChestRewards> GenerateTreasureChest(const TreasureChestProperties& chestProperties,
                                                                        bool hasBonusLandmarkChance, bool isVip) = 0;

    bool IsPresentsEventEnabled() const;
    // Diamond keys while on, the presents currencies while their event runs.
    bool IsCurrencyAvailable(std::string_view currency) const;
    // Landmarks of the catalogue the player has none of, in catalogue order.
    ChestBuildingList GetAllUncollectedLandmarkBuildings() const;
    // Common buildings with a silver key price, shuffled.
    ChestBuildingList GetAllSilverKeyBuildings() const;
    // Rare buildings with a gold key price, in catalogue order.
    ChestBuildingList GetAllGoldKeyBuildings() const;
    static bool IsGoldBuilding(const BuildingProperties& building);

    // Always draws, even when the chance fixes the answer.
    static bool ShouldAddItem(float chance);
    void AddLandmarks(int amount, TreasureChestRewards& rewards, ChestBuildingList& uncollectedLandmarkBuildings) const;
    void AddGuaranteedRewards(TreasureChestRewards& rewards, const TreasureChestProperties& chestProperties,
                              ChestBuildingList& uncollectedLandmarkBuildings, ChestBuildingList& goldKeyBuildings,
                              ChestBuildingList& silverKeyBuildings) const;
    bool CanReceiveXP(const TreasureChestRewards& rewards) const;
    // One unit of the currency for keyValue keys when the chance hits (the
    // keys may go below 0), else nothing.
    static Currencies GenerateChanceCurrency(const TreasureChestProperties& chestProperties, const std::string& currency,
                                             std::int64_t keyValue, std::int64_t& keysToSpend);
    // Every key left, as currency at keyValue keys a unit, or as the pass's own
    // keys (fromCurrency) without a value; the keys are gone afterwards.
    static Currencies GenerateLeftOverCurrency(const std::string* currency, const std::string& fromCurrency,
                                               const Decimal& keyValue, std::int64_t& keysToSpend);

    // Sums currencies into the reward.
    static void AddCurrencies(TreasureChestRewards& rewards, const Currencies& currencies);
    static void AddBuilding(TreasureChestRewards& rewards, const ChestBuildingPtr& building);

protected:
    const TreasureChestManagerProperties& _treasureChestManagerProperties;
    const GameState& _gameState;
    const BuildingsManager* _buildingManager;
    const PresentsEventManager* _presentsEventManager;
    GameEventSequenceManager* _gameEventSequenceManager;
    ChestBuildingList _allLandmarkBuildings;
    ChestBuildingList _allBuildings;
};

}  // namespace Korv
