#pragma once
// The expansion sale: halves the cash price, the gold price or both of the
// land the player buys while it runs.
#include <cstdint>

#include "core/Decimal.h"
#include "core/EnumNames.h"
#include "liveops/LiveOpsEvent.h"

namespace Korv {

// Bit flags, so a cash-and-gold sale contains both kinds.
enum class ExpansionDiscountType : std::int32_t {
    Cash = 1,
    Gold = 2,
    CashAndGold = 3,
};
KORV_ENUM_NAMES(ExpansionDiscountType, {ExpansionDiscountType::Cash, "Cash"}, {ExpansionDiscountType::Gold, "Gold"},
                {ExpansionDiscountType::CashAndGold, "CashAndGold"})

class ExpansionSaleEvent : public LiveOpsEvent {
public:
    using DiscountType = ExpansionDiscountType;
    static constexpr const char* ActiveDiscountTypeKey = "ActiveDiscountType";
    // Always half price.
    static const Decimal DiscountMultiplier;

    ExpansionSaleEvent(const LiveOpsEventTiming& timing, const LiveOpsEventServices& services,
                       DiscountType activeDiscountType);
    // Outside a session (tests of the island): a sale with no timing.
    explicit ExpansionSaleEvent(DiscountType activeDiscountType) : ExpansionSaleEvent({}, {}, activeDiscountType) {}
    ExpansionSaleEvent(StorageDictionary storage, const LiveOpsEventServices& services);
    Korv::LiveOpsEventType LiveOpsEventType() const override { return Korv::LiveOpsEventType::Expansion; }

    DiscountType ActiveDiscountType() const { return _activeDiscountType; }
    bool Discounts(DiscountType type) const {
        return (static_cast<std::int32_t>(_activeDiscountType) & static_cast<std::int32_t>(type)) ==
               static_cast<std::int32_t>(type);
    }

    bool Equals(const LiveOpsEvent* other) const override;
    StorageDictionary Serialize() const override;

protected:
    bool TryGetStartAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request) override;

private:
    static const StoredFields<ExpansionSaleEvent>& Fields();
    DiscountType _activeDiscountType = DiscountType::Cash;
};

}  // namespace Korv
