#pragma once
// Changes the gold-key reward of an immediate upgrade while a key-to-success
// event runs. Until those events exist no event is ever active, so the
// reward stays as the balancing data gives it.
#include "economy/CurrencyModificationEffector.h"
#include "liveops/LiveOpsEventQueryManager.h"

namespace Korv {

class KeyToSuccessCurrencyModificationEffector : public CurrencyModificationEffector {
public:
    explicit KeyToSuccessCurrencyModificationEffector(LiveOpsEventQueryManager* liveOpsEventQueryManager)
        : _query(liveOpsEventQueryManager ? &liveOpsEventQueryManager->GetQuery(LiveOpsEventType::KeyToSuccess)
                                          : nullptr) {}

    bool HasEffect() const override { return _query != nullptr && _query->ActiveEvent() != nullptr; }
    float Priority() const override { return 0.0f; }
    // The event's own reward rule comes with the event.
    Currency GetModifiedCurrency(const Currency& currency) const override { return currency; }

private:
    LiveOpsEventQuery* _query;
};

}  // namespace Korv
