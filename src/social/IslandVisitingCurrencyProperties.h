#pragma once
// Balancing data of the currency earned by visiting friends' islands (base
// key "islandVisitingCurrency"): the currency, the possible pieces on one
// island, how long one friend's draw holds, and the two daily caps. With the
// defaults no piece is ever handed out.

#include <string>
#include <string_view>
#include <vector>

#include "content/properties/FixedSlot.h"

#include "content/properties/BaseProperties.h"

namespace Korv {

class IslandVisitingCurrencyProperties : public BaseProperties {
public:
    static constexpr const char* CurrencyKey = "currency";
    static constexpr const char* AmountRangeKey = "amountRange";
    static constexpr const char* CollectDurationSecondsKey = "collectDurationSeconds";
    static constexpr const char* DailyAmountPerFriendKey = "dailyAmountPerFriend";
    static constexpr const char* DailyAmountTotalKey = "dailyAmountTotal";

    IslandVisitingCurrencyProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    const std::string& Currency() const { return _currency; }
    const std::vector<int>& AmountRange() const { return _amountRange; }
    int CollectDurationSeconds() const { return _collectDurationSeconds; }
    int DailyAmountPerFriend() const { return _dailyAmountPerFriend; }
    int DailyAmountTotal() const { return _dailyAmountTotal; }

private:
    std::string _currency;
    std::vector<int> _amountRange;
    int _collectDurationSeconds;
    int _dailyAmountPerFriend;
    int _dailyAmountTotal;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view IslandVisitingCurrencyBaseKey = "islandVisitingCurrency";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct IslandVisitingCurrencyProperties : FixedSlot<Korv::IslandVisitingCurrencyProperties> {};
}  // namespace Slots

}  // namespace Korv
