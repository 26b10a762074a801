#pragma once
// Doubles the gold-key reward of an instant upgrade for a VIP subscriber
// while a key-to-success event is active. No bounds.
#include "liveops/BuildingLiveOpsEvents.h"
#include "liveops/EventCurrencyModificationEffector.h"

namespace Korv {

class KeyToSuccessCurrencyModificationEffector : public EventCurrencyModificationEffector {
public:
    explicit KeyToSuccessCurrencyModificationEffector(LiveOpsEventQueryManager& liveOpsEventQueryManager)
        : EventCurrencyModificationEffector(liveOpsEventQueryManager, LiveOpsEventType::KeyToSuccess) {}

    bool HasEffect() const override {
        auto event = GetLiveOpsEvent<KeyToSuccessLiveOpsEvent>();
        return event != nullptr && event->ShouldGetRewards();
    }
    Currency GetModifiedCurrency(const Currency& currency) const override {
        return currency * KeyToSuccessLiveOpsEvent::InstantUpgradeMultiplier;
    }
};

}  // namespace Korv
