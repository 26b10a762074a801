/*
 * Prices time and missing cash in gold. A speed-up takes the first bucket whose limit covers the
 * duration and scales its gold by the UpspeedGoldCost multiplier, while missing cash takes the
 * missing fraction of a maximum price. Both round to nearest, but only the speed-up has a minimum.
 */
#include "economy/GoldCostUtility.h"

#include <algorithm>

#include "economy/money/Currency.h"
#include "economy/Multipliers.h"

namespace Korv {

GoldCostBucket::GoldCostBucket(const Decimal& maxHours, std::int64_t goldCost)
    : MaxSeconds(maxHours * Decimal(3600)), GoldCost(goldCost) {}

const std::array<GoldCostBucket, 30>& GoldCostUtility::GoldCosts() {
    // Limits are in hours and must ascend, because the search stops at the first match.
    static const std::array<GoldCostBucket, 30> costs{{
        {1, 1},    {2, 2},    {3, 3},    {5, 4},    {8, 5},    {12, 6},   {17, 7},   {23, 8},
        {30, 9},   {38, 10},  {47, 11},  {57, 12},  {68, 13},  {80, 14},  {93, 15},  {107, 16},
        {122, 17}, {138, 18}, {155, 19}, {173, 20}, {192, 21}, {212, 22}, {233, 23}, {255, 24},
        {278, 25}, {302, 26}, {327, 27}, {353, 28}, {380, 29}, {999999999, 30},
    }};
    return costs;
}

std::int64_t GoldCostUtility::GetSpeedupCostGoldForSeconds(const Multipliers& multipliers, std::int64_t seconds) {
    const Decimal m = multipliers.GetMultiplier(MultiplierType::UpspeedGoldCost);
    const auto& costs = GoldCosts();
    const Decimal s(static_cast<long long>(seconds));
    // Limits are inclusive: 14400 s is over 3 h (10800) but within 5 h (18000), so it costs 4
    // before the multiplier.
    auto bucket = std::find_if(costs.begin(), costs.end(), [&](const GoldCostBucket& b) { return s <= b.MaxSeconds; });
    if (bucket == costs.end()) bucket = std::prev(costs.end());
    return std::max<std::int64_t>(1, Currency::MultiplyPrice(bucket->GoldCost, m, RoundingMethod::Nearest));
}

std::int64_t GoldCostUtility::GetGoldCostForMissingCash(std::int64_t currentCash, std::int64_t cashCost,
                                                        std::int32_t maxGoldCost) {
    // Also keeps a zero divisor out of the division below.
    if (cashCost <= 0 || currentCash >= cashCost) return 0;
    // Holding 250 of 1000 with a maximum of 40 leaves 0.75 missing, which costs 30.
    const Decimal missing =
        Decimal::One - Decimal(static_cast<long long>(currentCash)) / Decimal(static_cast<long long>(cashCost));
    return Currency::MultiplyPrice(maxGoldCost, missing, RoundingMethod::Nearest);
}

}  // namespace Korv
