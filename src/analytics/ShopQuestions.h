#pragma once
// The offer-decision service's two questions of the shop's gold and cash
// tabs: how the look-A packs show their value, and whether the gold tab
// sells the thirty days of gold.
#include <cstdint>

#include "analytics/OfferDecisionQuestion.h"

namespace Korv {

// Flags: added value, currency icons, sale badge.
enum class Shop2IAPStyleOptions : std::int32_t {
    Regular = 0,
    AddedValue = 1,
    CurrencyIcon = 2,
    AddedValueCurrencyIcon = 3,
    SaleBadge = 4,
    AddedValueSaleBadge = 5,
    CurrencyIconSaleBadge = 6,
    AddedValueCurrencyIconSaleBadge = 7,
};

inline bool HasFlag(Shop2IAPStyleOptions options, Shop2IAPStyleOptions flag) {
    return (static_cast<std::int32_t>(options) & static_cast<std::int32_t>(flag)) != 0;
}

enum class TemporaryGoldSubscriptionOptions : std::int32_t { On = 0, Off = 1 };

class Shop2IAPStyleQuestion : public OfferDecisionQuestion<Shop2IAPStyleOptions> {};
class TemporaryGoldSubscriptionQuestion : public OfferDecisionQuestion<TemporaryGoldSubscriptionOptions> {};

}  // namespace Korv
