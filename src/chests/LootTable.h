#pragma once
// The small table the loot-table generator draws from: up to ten draws, each
// picking one item that takes a random part of the keys left. An item that
// gives nothing, or is used up, leaves the table.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chests/TreasureChestGeneratorBase.h"
#include "core/Decimal.h"

namespace Korv {

class Reward;

class LootItem {
public:
    virtual ~LootItem() = default;
    virtual bool IsItemStillValid() const = 0;
    // False when the item could give nothing for the keys left.
    virtual bool GenerateReward(Reward& reward, std::int64_t& keysToSpend) = 0;
};

class CurrencyLootItem : public LootItem {
public:
    // keyConversionValue: units of the currency per key; maxCurrency 0: no cap.
    CurrencyLootItem(std::string currency, Decimal keyConversionValue, std::int64_t maxCurrency);
    bool IsItemStillValid() const override;
    bool GenerateReward(Reward& reward, std::int64_t& keysToSpend) override;

private:
    std::string _currency;
    std::int64_t _maxCurrency;
    Decimal _keyConversionValue;
    std::int64_t _currencyRewarded = 0;
};

class BuildingLootItem : public LootItem {
public:
    using KeyCost = std::function<std::int64_t(const BuildingProperties&)>;
    // availableBuildings is the generator's list of that colour, shared.
    BuildingLootItem(ChestBuildingList& availableBuildings, KeyCost getKeyCost, Decimal keyConversionValue,
                     std::int64_t maxBuildings);
    bool IsItemStillValid() const override;
    bool GenerateReward(Reward& reward, std::int64_t& keysToSpend) override;

private:
    std::int64_t _maxBuildings;
    Decimal _keyConversionValue;
    ChestBuildingList& _availableBuildings;
    KeyCost _getKeyCost;
    std::int64_t _buildingsRewarded = 0;
};

class LootTable {
public:
    static constexpr int MaxIterations = 10;

    void AddItem(std::unique_ptr<LootItem> item) { _items.push_back(std::move(item)); }
    void GenerateRewards(Reward& reward, std::int64_t& keysToSpend);
    void GenerateReward(Reward& reward, std::int64_t& keysToSpend);
    std::size_t Count() const { return _items.size(); }

private:
    std::vector<std::unique_ptr<LootItem>> _items;
};

}  // namespace Korv
