#pragma once
// Lowers an island's unlock price of one kind (cash or gold) while an island
// sale runs. Island sale events come with the live-ops schedule; until then
// no sale is ever active and the price stays at its base.
#include "economy/CurrencyModificationEffector.h"
#include "liveops/ExpansionSaleEvent.h"
#include "liveops/LiveOpsEventQueryManager.h"

namespace Korv {

class IslandSaleCurrencyModificationEffector : public CurrencyModificationEffector {
public:
    IslandSaleCurrencyModificationEffector(LiveOpsEventQueryManager* liveOpsEventQueryManager,
                                           ExpansionDiscountType discountType)
        : _query(liveOpsEventQueryManager ? &liveOpsEventQueryManager->GetQuery(LiveOpsEventType::Island) : nullptr),
          _discountType(discountType) {}

    ExpansionDiscountType DiscountType() const { return _discountType; }
    bool HasEffect() const override { return false; }
    float Priority() const override { return 0.0f; }
    Currency GetModifiedCurrency(const Currency& currency) const override { return currency; }

private:
    LiveOpsEventQuery* _query;
    ExpansionDiscountType _discountType;
};

}  // namespace Korv
