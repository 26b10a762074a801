#pragma once
// Halves an expansion price while an expansion sale that discounts this
// kind of price (cash or gold) is active.
#include "core/Decimal.h"
#include "economy/CurrencyModificationEffector.h"
#include "liveops/ExpansionSaleEvent.h"
#include "liveops/LiveOpsEventQueryManager.h"

namespace Korv {

class ExpansionSaleCurrencyModificationEffector : public CurrencyModificationEffector {
public:
    ExpansionSaleCurrencyModificationEffector(LiveOpsEventQueryManager* liveOpsEventQueryManager,
                                              ExpansionDiscountType discountType)
        : _query(liveOpsEventQueryManager ? &liveOpsEventQueryManager->GetQuery(LiveOpsEventType::Expansion)
                                          : nullptr),
          _discountType(discountType) {}

    bool HasEffect() const override {
        const auto* sale = _query ? dynamic_cast<const ExpansionSaleEvent*>(_query->ActiveEvent().get()) : nullptr;
        return sale != nullptr && sale->Discounts(_discountType);
    }
    // The sale that gives the effect, or null.
    std::shared_ptr<Korv::LiveOpsEvent> LiveOpsEvent() const {
        return _query ? _query->ActiveEvent() : nullptr;
    }
    // The days-left ranking among several sales comes with the event schedule.
    float Priority() const override { return 0.0f; }
    Currency GetModifiedCurrency(const Currency& currency) const override {
        return currency * Decimal::Parse("0.5");
    }

private:
    LiveOpsEventQuery* _query;
    ExpansionDiscountType _discountType;
};

}  // namespace Korv
