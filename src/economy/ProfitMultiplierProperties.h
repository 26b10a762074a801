#pragma once
// Balancing data of the profit multiplier offer (base key "profitMultiplier"):
// the gold prices of multiplying and of collecting all waiting profit, the
// counts that switch between the gold and the video offer, the least waiting
// cash worth an offer, and the multiplier. Every key may be left out.
#include "content/properties/FixedSlot.h"
#include <cstdint>
#include <string>
#include <string_view>

#include "content/properties/BaseProperties.h"
#include "economy/money/Currency.h"

namespace Korv {

class ProfitMultiplierProperties : public BaseProperties {
public:
    static constexpr std::string_view DoubleProfitPriceKey = "doubleProfitPrice";
    static constexpr std::string_view CollectProfitPriceKey = "collectProfitPrice";
    static constexpr std::string_view ClosedWithoutSpendingThresholdKey = "closedWithoutSpendingThreshold";
    static constexpr std::string_view VideosSeenThresholdKey = "videosSeenThreshold";
    static constexpr std::string_view MinimumCashKey = "minimumCash";
    static constexpr std::string_view MultiplierKey = "multiplier";

    ProfitMultiplierProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    const Currency& MultipliedProfitPrice() const { return _multipliedProfitPrice; }
    const Currency& CollectProfitPrice() const { return _collectProfitPrice; }
    std::int32_t ClosedWithoutSpendingThreshold() const { return _closedWithoutSpendingThreshold; }
    std::int32_t VideosSeenThreshold() const { return _videosSeenThreshold; }
    std::int64_t MinimumCash() const { return _minimumCash; }
    std::int32_t Multiplier() const { return _multiplier; }

private:
    Currency _multipliedProfitPrice;
    Currency _collectProfitPrice;
    std::int32_t _closedWithoutSpendingThreshold;
    std::int32_t _videosSeenThreshold;
    std::int64_t _minimumCash;
    std::int32_t _multiplier;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view ProfitMultiplierPropertiesBaseKey = "profitMultiplier";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct ProfitMultiplierProperties : FixedSlot<Korv::ProfitMultiplierProperties> {};
}  // namespace Slots

}  // namespace Korv
