/*
 * Hands out prices through a stored cursor that is never moved back here, so a loaded game goes on
 * after the last price taken.
 */
#include "island/ExpansionCostManager.h"

#include <utility>

#include "core/Log.h"
#include "core/StringFormat.h"

namespace Korv {

ExpansionCostManager::ExpansionCostManager(StorageDictionary storage, const ExpansionCostProperties& costProperties)
    : _storage(std::move(storage)),
      _costProperties(costProperties),
      _currentPosition(_storage.Get<int>(CurrentPositionKey, 0)) {}

std::int64_t ExpansionCostManager::GetCashCost() {
    const auto& costs = _costProperties.Costs();
    if (costs.empty()) {
        // Without a list there is no last entry; the price floor still applies.
        Log::Error(Fmt("'{0}.{1}' is empty: expansion cash cost taken as 0", _costProperties.BaseKey(),
                       ExpansionCostProperties::CashCostKey));
        return 0;
    }
    const int count = static_cast<int>(costs.size());
    // With costs {100, 250}, three calls return 100, 250 and 250 while the cursor goes to 1, 2 and
    // 2. It rests at the list's length, so an entry appended later would be the next one taken.
    if (_currentPosition < count) {
        const std::int64_t cost = costs[static_cast<std::size_t>(_currentPosition)];
        ++_currentPosition;
        Serialize();
        return cost;
    }
    return costs.back();
}

StorageDictionary ExpansionCostManager::Serialize() const {
    _storage.Set(CurrentPositionKey, _currentPosition);
    return _storage;
}

}  // namespace Korv
