#pragma once
// Halves an expansion price while an expansion sale that discounts this
// kind of price (cash or gold) is active. No floor: a price of 1 becomes 0.
#include "liveops/EventCurrencyModificationEffector.h"
#include "liveops/ExpansionSaleEvent.h"

namespace Korv {

class ExpansionSaleCurrencyModificationEffector : public EventCurrencyModificationEffector {
public:
    ExpansionSaleCurrencyModificationEffector(LiveOpsEventQueryManager& liveOpsEventQueryManager,
                                              ExpansionSaleEvent::DiscountType discountType)
        : EventCurrencyModificationEffector(liveOpsEventQueryManager, LiveOpsEventType::Expansion),
          _discountType(discountType) {}

    bool HasEffect() const override {
        auto sale = GetLiveOpsEvent<ExpansionSaleEvent>();
        return sale != nullptr && sale->Discounts(_discountType);
    }
    Currency GetModifiedCurrency(const Currency& currency) const override {
        return currency * ExpansionSaleEvent::DiscountMultiplier;
    }

private:
    ExpansionSaleEvent::DiscountType _discountType;
};

}  // namespace Korv
