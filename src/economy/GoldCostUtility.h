#pragma once
// The gold price of time: a speed-up costs by the bucket its remaining
// seconds fall in, and missing cash costs its share of a gold price.
#include <array>
#include <cstdint>

#include "core/Decimal.h"

namespace Korv {

class Multipliers;

struct GoldCostBucket {
    GoldCostBucket(const Decimal& maxHours, std::int64_t goldCost);
    Decimal MaxSeconds;
    std::int64_t GoldCost;
};

class GoldCostUtility {
public:
    static const std::array<GoldCostBucket, 30>& GoldCosts();
    // At least 1, whatever the duration or the multiplier.
    static std::int64_t GetSpeedupCostGoldForSeconds(const Multipliers& multipliers, std::int64_t seconds);
    static std::int64_t GetGoldCostForMissingCash(std::int64_t currentCash, std::int64_t cashCost,
                                                  std::int32_t maxGoldCost);
};

}  // namespace Korv
