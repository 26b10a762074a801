/*
 * Applies an island sale to one price kind, fixed at construction. HasEffect decides whether the
 * sale covers that kind, and GetModifiedCurrency does the multiplication without checking the kind
 * again, so ask HasEffect first.
 */
#pragma once
// Lowers an island's unlock price of one kind (cash or gold) by the active
// island sale's multiplier, to at least 1.
#include <algorithm>

#include "liveops/EventCurrencyModificationEffector.h"
#include "liveops/SaleEvents.h"

namespace Korv {

class IslandSaleCurrencyModificationEffector : public EventCurrencyModificationEffector {
public:
    IslandSaleCurrencyModificationEffector(LiveOpsEventQueryManager& liveOpsEventQueryManager,
                                           IslandSaleEvent::DiscountType discountType)
        : EventCurrencyModificationEffector(liveOpsEventQueryManager, LiveOpsEventType::Island),
          _discountType(discountType) {}

    IslandSaleEvent::DiscountType DiscountType() const { return _discountType; }
    bool HasEffect() const override {
        auto sale = GetLiveOpsEvent<IslandSaleEvent>();
        // A CashAndGold sale matches an effector of either kind; a sale of a single kind matches
        // only its own.
        return sale != nullptr && (sale->ActiveDiscountType() == IslandSaleEvent::DiscountType::CashAndGold ||
                                   sale->ActiveDiscountType() == _discountType);
    }
    Currency GetModifiedCurrency(const Currency& currency) const override {
        auto sale = GetLiveOpsEvent<IslandSaleEvent>();
        if (!sale) return currency;
        Currency modified = currency * sale->DiscountMultiplier();
        // Keeps a discounted price from reaching zero: a product of 0 becomes 1, while 40 stays
        // 40.
        modified.Value = std::max<std::int64_t>(1, modified.Value);
        return modified;
    }

private:
    IslandSaleEvent::DiscountType _discountType;
};

}  // namespace Korv
