#pragma once
// Per paid chest type and key currency, a recorded key balance (the paid
// chest tutorial keeps what it last showed itself for). Stored as one
// 64-bit value per pair under "<chest type>_<currency type>", both as their
// numbers.
#include <cstdint>
#include <map>
#include <string>

#include "chests/types/TreasureChestType.h"
#include "core/storage/StorageDictionary.h"
#include "economy/types/CurrencyType.h"

namespace Korv {

class ShownForCurrencyBalances {
public:
    ShownForCurrencyBalances() = default;
    explicit ShownForCurrencyBalances(const StorageDictionary& storage);

    std::int64_t Get(TreasureChestType chestType, CurrencyType currencyType) const;
    void Set(TreasureChestType chestType, CurrencyType currencyType, std::int64_t amount);
    bool ChestTypeHasCurrencies(TreasureChestType chestType) const;

    static std::string GetStorageKey(TreasureChestType chestType, CurrencyType currencyType);
    StorageDictionary Serialize() const;
    std::string ToString() const;

private:
    std::map<TreasureChestType, std::map<CurrencyType, std::int64_t>> _shownForCurrencyBalances;
};

}  // namespace Korv
