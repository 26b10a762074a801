/*
 * Keeps the two currency sets of a running conversion and adds them to what the base process saves
 * and restores. Both directions go through one field table, so a set is written and read under the
 * same key.
 */
#include "economy/CurrencyConversionProcess.h"

#include <utility>

#include "core/storage/StoredFields.h"

namespace Korv {

namespace {

// Replaces a null set with a new empty one, so a process built from parts can be read without null
// checks.
CurrenciesPtr OrEmpty(CurrenciesPtr currencies) {
    return currencies ? std::move(currencies) : std::make_shared<Currencies>();
}

}  // namespace

// Built on first use and then shared by all processes. A new stored member needs an entry here, or
// it is neither saved nor restored.
const StoredFields<CurrencyConversionProcess>& CurrencyConversionProcess::Fields() {
    static const StoredFields<CurrencyConversionProcess> fields{
        Stored(FromCurrenciesKey, &CurrencyConversionProcess::_fromCurrencies),
        Stored(ToCurrenciesKey, &CurrencyConversionProcess::_toCurrencies),
    };
    return fields;
}

CurrencyConversionProcess::CurrencyConversionProcess(const Timing& timing, const Multipliers& multipliers,
                                                     GameState& gameState, CurrenciesPtr fromCurrencies,
                                                     CurrenciesPtr toCurrencies, double duration)
    : NormalUpspeedableProcess(timing, multipliers, gameState, duration, CurrenciesSpentReason::Unknown),
      _fromCurrencies(OrEmpty(std::move(fromCurrencies))),
      _toCurrencies(OrEmpty(std::move(toCurrencies))) {}

CurrencyConversionProcess::CurrencyConversionProcess(const StorageDictionary& storage, const Timing& timing,
                                                     const Multipliers& multipliers, GameState& gameState)
    : NormalUpspeedableProcess(storage, timing, multipliers, gameState) {
    // Runs after the base has restored its own part from the same storage.
    Fields().Read(*this, storage);
}

StorageDictionary CurrencyConversionProcess::Serialize() const {
    // Starts from the base's dictionary, so its entries are kept and the currency sets are added
    // to them.
    StorageDictionary storage = NormalUpspeedableProcess::Serialize();
    Fields().Write(*this, storage);
    return storage;
}

}  // namespace Korv
