#pragma once
// A price whose shown value sale effectors may change for a while, and which
// a popup can freeze while it shows it, so that a sale starting or ending
// meanwhile does not change the price the player accepts.
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "core/storage/StorageDictionary.h"
#include "economy/money/Currency.h"
#include "economy/CurrencyModificationEffector.h"

namespace Korv {

class ModifiableCurrency : public IStorable {
public:
    static constexpr const char* BaseCurrencyKey = "BaseCurrencies";
    using Effectors = std::vector<std::shared_ptr<const CurrencyModificationEffector>>;

    ModifiableCurrency(Currency baseCurrency, Effectors modificationEffectors);
    // An absent key reads as a currency with no name and amount 0.
    ModifiableCurrency(const StorageDictionary& storage, Effectors modificationEffectors);

    const Currency& BaseCurrency() const { return _baseCurrency; }
    // The applying effector of the highest priority above -1 (the first on
    // a tie), or null.
    const CurrencyModificationEffector* HighestPriorityModificationEffector() const;
    bool IsModified() const { return HighestPriorityModificationEffector() != nullptr; }
    Currency CurrentCurrency() const;
    std::int64_t BonusValue() const { return CurrentCurrency().Value - _baseCurrency.Value; }

    // Each requester counts once; the first freezes the current value.
    void RequestLockCurrentCurrency(const void* requester);
    // The frozen value goes when no requester is left.
    void RequestUnlockCurrentCurrency(const void* requester);
    bool IsLocked() const { return !_modificationLockRequesters.empty(); }

    StorageDictionary Serialize() const override;

private:
    Effectors _modificationEffectors;
    std::optional<Currency> _lockedModification;
    std::unordered_set<const void*> _modificationLockRequesters;
    Currency _baseCurrency;
};

}  // namespace Korv
