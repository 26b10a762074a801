#pragma once
// The expansion sale: halves the cash price, the gold price or both of the
// land the player buys while it runs.
#include <cstdint>

#include "liveops/LiveOpsEvent.h"

namespace Korv {

enum class ExpansionDiscountType : std::int32_t {
    Cash = 1,
    Gold = 2,
    CashAndGold = 3,
};

class ExpansionSaleEvent : public LiveOpsEvent {
public:
    static constexpr const char* ActiveDiscountTypeKey = "ActiveDiscountType";

    explicit ExpansionSaleEvent(ExpansionDiscountType activeDiscountType = ExpansionDiscountType::Cash,
                                const LiveOpsEventTiming& timing = {}, const LiveOpsEventServices& services = {})
        : LiveOpsEvent(timing, services), _activeDiscountType(activeDiscountType) {}
    Korv::LiveOpsEventType LiveOpsEventType() const override { return Korv::LiveOpsEventType::Expansion; }

    ExpansionDiscountType ActiveDiscountType() const { return _activeDiscountType; }
    bool Discounts(ExpansionDiscountType type) const {
        return (static_cast<std::int32_t>(_activeDiscountType) & static_cast<std::int32_t>(type)) ==
               static_cast<std::int32_t>(type);
    }

private:
    ExpansionDiscountType _activeDiscountType;
};

}  // namespace Korv
