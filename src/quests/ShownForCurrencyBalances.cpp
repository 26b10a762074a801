/*
 * Keeps the amounts in a map of maps, chest type first, and converts them to and from flat
 * storage. GetStorageKey builds the key for both loading and Serialize, so the two agree on the
 * format. A pair that was never set has no entry: Get reads it as 0 and Serialize writes nothing
 * for it.
 */
#include "quests/ShownForCurrencyBalances.h"

#include "core/EnumNames.h"
#include "core/StringFormat.h"

namespace Korv {

namespace {

// The paid chests: the wooden one is free.
constexpr TreasureChestType PaidChestTypes[] = {TreasureChestType::Silver, TreasureChestType::Gold,
                                                TreasureChestType::Platinum};

}  // namespace

ShownForCurrencyBalances::ShownForCurrencyBalances(const StorageDictionary& storage) {
    for (TreasureChestType chest : PaidChestTypes) {
        for (CurrencyType currency : EnumNames<CurrencyType>::Values()) {
            // A missing key leaves no entry behind, while a stored 0 is set like any other amount.
            if (auto amount = storage.GetIfPresent<std::int64_t>(GetStorageKey(chest, currency)))
                Set(chest, currency, *amount);
        }
    }
}

// Looks up with find at both levels, so asking for an unknown pair gives 0 without creating an
// entry that ChestTypeHasCurrencies or Serialize would then see.
std::int64_t ShownForCurrencyBalances::Get(TreasureChestType chestType, CurrencyType currencyType) const {
    const auto chest = _shownForCurrencyBalances.find(chestType);
    if (chest == _shownForCurrencyBalances.end()) return 0;
    const auto amount = chest->second.find(currencyType);
    return amount == chest->second.end() ? 0 : amount->second;
}

void ShownForCurrencyBalances::Set(TreasureChestType chestType, CurrencyType currencyType, std::int64_t amount) {
    // Creates the inner map on the first amount for a chest type; later calls for the same pair
    // overwrite.
    _shownForCurrencyBalances[chestType][currencyType] = amount;
}

// Asks whether an entry exists, not how large it is: an amount of 0 that was set counts.
bool ShownForCurrencyBalances::ChestTypeHasCurrencies(TreasureChestType chestType) const {
    const auto chest = _shownForCurrencyBalances.find(chestType);
    return chest != _shownForCurrencyBalances.end() && !chest->second.empty();
}

// Chest number 2 with currency number 5 gives "2_5". Renumbering either enum would make saved
// amounts load under another pair or not at all.
std::string ShownForCurrencyBalances::GetStorageKey(TreasureChestType chestType, CurrencyType currencyType) {
    return Fmt("{0}_{1}", static_cast<std::int32_t>(chestType), static_cast<std::int32_t>(currencyType));
}

StorageDictionary ShownForCurrencyBalances::Serialize() const {
    StorageDictionary storage;
    for (const auto& [chest, amounts] : _shownForCurrencyBalances) {
        for (const auto& [currency, amount] : amounts) storage.Set(GetStorageKey(chest, currency), amount);
    }
    return storage;
}

std::string ShownForCurrencyBalances::ToString() const {
    std::string text;
    for (const auto& [chest, amounts] : _shownForCurrencyBalances) {
        text += EnumNames<TreasureChestType>::Name(chest) + "\n";
        for (const auto& [currency, amount] : amounts) {
            text += Fmt("{0}: {1}", EnumNames<CurrencyType>::Name(currency), amount) + "\n";
        }
        text += "\n";
    }
    return text;
}

}  // namespace Korv
