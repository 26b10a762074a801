#pragma once
// The arithmetic of an expansion block's price: exact decimals throughout,
// except the logarithm that picks the rounding step.
#include <cstdint>

#include "core/Decimal.h"

namespace Korv {

struct ExpansionPriceAmounts {
    std::int64_t cash = 0;
    std::int64_t gold = 0;
};

class ExpansionPrice {
public:
    static constexpr std::int64_t MinimumCashCost = 50000;
    static constexpr int MinimumGoldCost = 10;

    // `cashCost` is the cost entry taken for this block; a block without
    // available cells is free and must not take one (the caller checks).
    // A multiplier of 0 or less is logged and taken as 1.
    static ExpansionPriceAmounts Calculate(int availableCells, int blockCells, std::int64_t cashCost,
                                           Decimal multiplier, int goldCostCounter);

    // Rounds up to the next multiple of 5 × 10^(digits − 3).
    static Decimal RoundCash(const Decimal& amount);
};

}  // namespace Korv
