#pragma once
// A sale: the fraction of a price that remains while it runs.
#include <algorithm>

#include "core/Decimal.h"

namespace Korv {

class IDiscountEvent {
public:
    virtual ~IDiscountEvent() = default;
    virtual Decimal DiscountMultiplier() const = 0;
};

// A new sale never raises a price and never takes more than 90 % off.
inline Decimal ClampDiscountMultiplier(const Decimal& given) {
    static const Decimal floor = Decimal::Parse("0.1");
    return std::min(Decimal::One, std::max(floor, given));
}

}  // namespace Korv
