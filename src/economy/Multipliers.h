#pragma once
// The 28 server-tunable decimal factors of prices and rewards. The web
// service fills them from its pull answer; every feature that prices or
// rewards something asks for its factor. No factor falls below 0.1.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "core/Decimal.h"
#include "core/OrderedMap.h"
#include "core/storage/StorageDictionary.h"
#include "economy/money/Currency.h"
#include "economy/MultiplierType.h"
#include "economy/types/RoundingMethod.h"

namespace Korv {

class Multipliers : public IStorable {
public:
    struct Multiplier {
        Decimal Value = Decimal::One;
        std::string ServerKey;
    };

    static const Decimal DefaultModifierValue;  // 1
    static const Decimal MinumumModifierValue;  // 0.1

    Multipliers();

    // 1, with an error, for a type without an entry.
    Decimal GetMultiplier(MultiplierType type) const;
    // Each key of the answer read as an invariant decimal; an absent or
    // unreadable one keeps the current value.
    void HandlePullResponse(const std::unordered_map<std::string, std::string>& properties);
    static Decimal ClampMultiplier(const Decimal& value);

    // One decimal per type under the type's name; nothing stores it.
    StorageDictionary Serialize() const override;

private:
    template <typename Map>
    void Apply(const Map& properties);

    OrderedMap<MultiplierType, Multiplier> _multipliersDict;
};

// A price or reward times a multiplier, for getters that run inside a frame:
// a result beyond the 64-bit range saturates at the limit (logged once per
// run) instead of raising, since a server may send any factor.
std::int64_t MultiplyPrice(std::int64_t value, const Decimal& multiplier, RoundingMethod roundingMethod);
Currency MultiplyPrice(const Currency& currency, const Decimal& multiplier,
                       RoundingMethod roundingMethod = RoundingMethod::Nearest);

}  // namespace Korv
