#pragma once
// Something that may change a price for a while (the expansion, island and
// key sales of live-ops events), with a priority among its peers.
#include "economy/money/Currency.h"

namespace Korv {

class CurrencyModificationEffector {
public:
    virtual ~CurrencyModificationEffector() = default;
    virtual bool HasEffect() const = 0;
    virtual float Priority() const = 0;
    virtual Currency GetModifiedCurrency(const Currency& currency) const = 0;

    Currency CalculateModification(const Currency& baseCurrency) const {
        return HasEffect() ? GetModifiedCurrency(baseCurrency) : baseCurrency;
    }
};

}  // namespace Korv
