#pragma once
// The base of the price modifiers an event drives: in effect while the
// query of its event type has an active event; the event ending sooner
// ranks higher.
#include <memory>

#include "economy/CurrencyModificationEffector.h"
#include "liveops/LiveOpsEventQueryManager.h"

namespace Korv {

class EventCurrencyModificationEffector : public CurrencyModificationEffector {
public:
    EventCurrencyModificationEffector(LiveOpsEventQueryManager& liveOpsEventQueryManager, LiveOpsEventType type)
        : _query(&liveOpsEventQueryManager.GetQuery(type)) {}

    bool HasEffect() const override { return _query->ActiveEvent() != nullptr; }
    // 0 without an active event, else max(0, 100 - days left).
    float Priority() const override;
    std::shared_ptr<Korv::LiveOpsEvent> LiveOpsEvent() const { return _query->ActiveEvent(); }
    template <typename T>
    std::shared_ptr<T> GetLiveOpsEvent() const {
        return std::dynamic_pointer_cast<T>(_query->ActiveEvent());
    }

private:
    LiveOpsEventQuery* _query;
};

}  // namespace Korv
