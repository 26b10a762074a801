#pragma once
// Balancing data of friends and friend gifts (base key "friends"): what one
// gift carries and how many gifts a player may send per local day.
#include <string>
#include <string_view>

#include "content/properties/BaseProperties.h"
#include "content/properties/FixedSlot.h"
#include "economy/money/Currency.h"

namespace Korv {

class FriendsManagerProperties : public BaseProperties {
public:
    static constexpr const char* GiftCurrenciesKey = "giftCurrencies";
    static constexpr const char* MaxGiftsKey = "maxGifts";

    FriendsManagerProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    const CurrenciesPtr& GiftCurrencies() const { return _giftCurrencies; }
    // 0 or less: no daily cap.
    int MaxGifts() const { return _maxGifts; }

private:
    CurrenciesPtr _giftCurrencies;
    int _maxGifts;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view FriendsManagerPropertiesBaseKey = "friends";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct FriendsManagerProperties : FixedSlot<Korv::FriendsManagerProperties> {};
}  // namespace Slots

}  // namespace Korv
