/*
 * Computes a price from a fixed base, the strongest active effector and an optional frozen value.
 * CurrentCurrency prefers the frozen value, then the effector's result, then the base. Locks are
 * tracked by requester address, so an unlock must pass the same pointer as its lock.
 */
#include "economy/ModifiableCurrency.h"

namespace Korv {

ModifiableCurrency::ModifiableCurrency(Currency baseCurrency, Effectors modificationEffectors)
    : _modificationEffectors(std::move(modificationEffectors)), _baseCurrency(std::move(baseCurrency)) {}

ModifiableCurrency::ModifiableCurrency(const StorageDictionary& storage, Effectors modificationEffectors)
    : _modificationEffectors(std::move(modificationEffectors)),
      _baseCurrency(storage.GetModel<Currency>(BaseCurrencyKey, [](StorageDictionary d) { return Currency(d); },
                                               [] { return Currency(); })) {}

// Asks the effectors afresh on each call and ignores any lock, so its answer can change while the
// price stays frozen.
const CurrencyModificationEffector* ModifiableCurrency::HighestPriorityModificationEffector() const {
    const CurrencyModificationEffector* best = nullptr;
    float bestPriority = -1.0f;
    for (const auto& effector : _modificationEffectors) {
        if (!effector) continue;
        float priority = effector->Priority();
        if (effector->HasEffect() && priority > bestPriority) {
            best = effector.get();
            bestPriority = priority;
        }
    }
    return best;
}

Currency ModifiableCurrency::CurrentCurrency() const {
    if (_lockedModification) return *_lockedModification;
    if (const auto* effector = HighestPriorityModificationEffector())
        return effector->CalculateModification(_baseCurrency);
    return _baseCurrency;
}

void ModifiableCurrency::RequestLockCurrentCurrency(const void* requester) {
    _modificationLockRequesters.insert(requester);
    // Later requesters share the first value: if a base of 100 was frozen at 80, it stays 80 after
    // the sale ends, until the last requester unlocks.
    if (!_lockedModification) _lockedModification = CurrentCurrency();
}

void ModifiableCurrency::RequestUnlockCurrentCurrency(const void* requester) {
    // Erasing an unknown requester does nothing, so a repeated unlock is harmless to the others.
    _modificationLockRequesters.erase(requester);
    if (_modificationLockRequesters.empty()) _lockedModification.reset();
}

StorageDictionary ModifiableCurrency::Serialize() const {
    StorageDictionary storage;
    // Only the base is stored; effectors must be passed in again on loading, and locks do not
    // survive.
    storage.Set(BaseCurrencyKey, _baseCurrency);
    return storage;
}

}  // namespace Korv
