/*
 * Turns a budget of keys into random rewards. The table picks an item, the item adds to the reward
 * and lowers the caller's key count, and the next draw works with what is left. Each item keeps
 * its own running total against its cap, while building items also take from a list shared with
 * the generator, so a building drawn once cannot come up again through that list.
 */
#include "chests/LootTable.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "island/BuildingProperties.h"
#include "core/Random.h"
#include "economy/city/Reward.h"

namespace Korv {

CurrencyLootItem::CurrencyLootItem(std::string currency, Decimal keyConversionValue, std::int64_t maxCurrency)
    : _currency(std::move(currency)), _maxCurrency(maxCurrency), _keyConversionValue(keyConversionValue) {}

bool CurrencyLootItem::IsItemStillValid() const { return _maxCurrency == 0 || _currencyRewarded < _maxCurrency; }

bool CurrencyLootItem::GenerateReward(Reward& reward, std::int64_t& keysToSpend) {
    std::int64_t amount = Decimal::Truncate(Decimal(keysToSpend) * _keyConversionValue).ToInt64();
    // With a cap of 100 and 70 already given, an amount of 50 is cut to 30.
    if (_maxCurrency >= 1) amount = std::min(amount, _maxCurrency - _currencyRewarded);
    if (amount < 1) return false;
    // A single-precision product, rounded half to even.
    const float product = Random::Value() * static_cast<float>(amount);
    // An amount of 5 at a random 0.5 gives 2.5, hence 2. A roll of 0 still counts as a success, so
    // the item stays in the table.
    const auto roll = static_cast<std::int64_t>(std::nearbyint(product));
    _currencyRewarded += roll;
    reward.Currencies->SetValue(_currency, reward.Currencies->GetValue(_currency) + roll);
    keysToSpend -= Currency::Divide(roll, _keyConversionValue);
    return true;
}

BuildingLootItem::BuildingLootItem(ChestBuildingList& availableBuildings, KeyCost getKeyCost,
                                   Decimal keyConversionValue, std::int64_t maxBuildings)
    : _maxBuildings(maxBuildings),
      _keyConversionValue(keyConversionValue),
      _availableBuildings(availableBuildings),
      _getKeyCost(std::move(getKeyCost)) {}

bool BuildingLootItem::IsItemStillValid() const {
    return !_availableBuildings.empty() && _buildingsRewarded < _maxBuildings;
}

// Takes the first building in list order that the keys can pay for; dearer ones are skipped but
// stay listed.
bool BuildingLootItem::GenerateReward(Reward& reward, std::int64_t& keysToSpend) {
    for (auto it = _availableBuildings.begin(); it != _availableBuildings.end(); ++it) {
        const std::int64_t cost = Currency::Divide(_getKeyCost(**it), _keyConversionValue);
        if (cost > keysToSpend) continue;
        reward.Buildings.push_back(*it);
        _availableBuildings.erase(it);
        keysToSpend -= cost;
        ++_buildingsRewarded;
        return true;
    }
    return false;
}

void LootTable::GenerateRewards(Reward& reward, std::int64_t& keysToSpend) {
    for (int draw = 0; draw < MaxIterations && keysToSpend >= 1 && !_items.empty(); ++draw)
        GenerateReward(reward, keysToSpend);
}

void LootTable::GenerateReward(Reward& reward, std::int64_t& keysToSpend) {
    const int index = Random::Range(0, static_cast<int>(_items.size()));
    LootItem& item = *_items[static_cast<std::size_t>(index)];
    // The item is asked whether it is still valid only after the draw has updated its totals, so
    // one that has just reached its cap leaves at once.
    if (!item.GenerateReward(reward, keysToSpend) || !item.IsItemStillValid()) _items.erase(_items.begin() + index);
}

}  // namespace Korv
