#pragma once
// The game-wide cursor into the list of expansion cash costs: every block
// whose price is computed, on any island, takes the next entry; past the end
// the last entry repeats.
#include <cstdint>

#include "core/storage/StorageDictionary.h"
#include "island/ExpansionCostProperties.h"

namespace Korv {

class ExpansionCostManager : public IStorable {
public:
    static constexpr const char* StorageKey = "ExpansionCostManager";
    static constexpr const char* CurrentPositionKey = "CurrentPosition";

    ExpansionCostManager(StorageDictionary storage, const ExpansionCostProperties& costProperties);

    // Advances the cursor (and saves it) while entries are left. An empty
    // list logs an error and costs 0.
    std::int64_t GetCashCost();
    int CurrentPosition() const { return _currentPosition; }

    StorageDictionary Serialize() const override;

private:
    StorageDictionary _storage;
    const ExpansionCostProperties& _costProperties;
    int _currentPosition;
};

}  // namespace Korv
