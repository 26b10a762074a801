/*
 * Keeps one factor per multiplier type, starting at one and updated from the web service's answer.
 * The constructor fixes the set of types and their keys; HandlePullResponse then changes values
 * only, and each passes the lower clamp. GetMultiplier serves the current value, and the free
 * MultiplyPrice functions apply such a factor to a price.
 */
#include "economy/Multipliers.h"

#include <atomic>
#include <limits>

#include "core/Log.h"
#include "core/ParsingUtility.h"
#include "core/StringFormat.h"

namespace Korv {

const Decimal Multipliers::DefaultModifierValue = Decimal::One;
// A mantissa of 1 with scale 1, that is 0.1.
const Decimal Multipliers::MinumumModifierValue = Decimal::FromParts(1, 0, 0, false, 1);

Multipliers::Multipliers() {
    _multipliersDict.reserve(EnumNames<MultiplierType>::Values().size());
    // Pairs types with keys by position, so both lists must have the same order and length.
    std::size_t i = 0;
    for (MultiplierType type : EnumNames<MultiplierType>::Values())
        _multipliersDict.Set(type, Multiplier{DefaultModifierValue, std::string(MultiplierServerKeys[i++])});
}

Decimal Multipliers::GetMultiplier(MultiplierType type) const {
    if (const Multiplier* m = _multipliersDict.Find(type)) return m->Value;
    // A missing type is logged and treated as factor one, which leaves prices unchanged.
    Log::Error(Fmt("Multiplier of type '{0}' could not be found", EnumNames<MultiplierType>::Name(type)));
    return DefaultModifierValue;
}

template <typename Map>
void Multipliers::Apply(const Map& properties) {
    // The present value is passed as the fallback, so a partial answer need not reset other
    // factors to one. Keys that match no entry are ignored.
    for (auto& [type, multiplier] : _multipliersDict)
        multiplier.Value = ClampMultiplier(ParsingUtility::Get(properties, multiplier.ServerKey, multiplier.Value));
}

void Multipliers::HandlePullResponse(const std::unordered_map<std::string, std::string>& properties) {
    Apply(properties);
}

Decimal Multipliers::ClampMultiplier(const Decimal& value) {
    // Only the lower end is bounded: 0.05 becomes 0.1, while 50 stays 50.
    return value < MinumumModifierValue ? MinumumModifierValue : value;
}

StorageDictionary Multipliers::Serialize() const {
    StorageDictionary storage;
    for (const auto& [type, multiplier] : _multipliersDict)
        storage.Set(EnumNames<MultiplierType>::Name(type), multiplier.Value);
    return storage;
}

std::int64_t MultiplyPrice(std::int64_t value, const Decimal& multiplier, RoundingMethod roundingMethod) {
    return Currency::MultiplyPrice(value, multiplier, roundingMethod);
}

Currency MultiplyPrice(const Currency& currency, const Decimal& multiplier, RoundingMethod roundingMethod) {
    // Copying first keeps the currency's other fields; only the amount is scaled.
    Currency result = currency;
    result.Value = MultiplyPrice(currency.Value, multiplier, roundingMethod);
    return result;
}

}  // namespace Korv
