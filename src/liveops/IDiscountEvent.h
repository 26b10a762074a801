#pragma once
// A sale: the fraction of a price that remains while it runs.
#include "core/Decimal.h"

namespace Korv {

class IDiscountEvent {
public:
    virtual ~IDiscountEvent() = default;
    virtual Decimal DiscountMultiplier() const = 0;
};

}  // namespace Korv
