/*
 * Prices an expansion block in cash and gold by the share of its cells that are available, each
 * amount rounded up to a step.
 */
#include "island/ExpansionPrice.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "core/StringFormat.h"

namespace Korv {

Decimal ExpansionPrice::RoundCash(const Decimal& amount) {
    // The step follows the size of the amount: 123456 gives k = 5 - 2 = 3, so a step of 5000 and a
    // result of 125000. The logarithm needs an amount above zero.
    const double k = std::floor(std::log10(amount.ToDouble())) - 2.0;
    const Decimal step = Decimal(5) * Decimal::FromDouble(std::pow(10.0, k));
    return step * Decimal::Ceiling(amount / step);
}

ExpansionPriceAmounts ExpansionPrice::Calculate(int availableCells, int blockCells, std::int64_t cashCost,
                                                Decimal multiplier, int goldCostCounter) {
    if (availableCells <= 0 || blockCells <= 0) return {};
    if (multiplier <= Decimal(0)) {
        // The logarithm of the rounding step is undefined for such amounts.
        Log::Error(Fmt("Expansion cash cost multiplier {0} is not positive; 1 is used", multiplier.ToString()));
        multiplier = Decimal(1);
    }
    const Decimal share = Decimal(availableCells) / Decimal(blockCells);
    const Decimal base = std::max(Decimal(MinimumCashCost), Decimal(cashCost) * share);
    const Decimal cash = RoundCash(base * multiplier);
    const Decimal perBlock(std::max(MinimumGoldCost, 5 * goldCostCounter + 25));
    // With 48 of 64 cells and a counter of 2, perBlock is 35, the share of it 26.25, and the price
    // 30.
    const Decimal gold = Decimal(5) * Decimal::Ceiling(share * perBlock / Decimal(5));
    return {Decimal::Truncate(cash).ToInt64(), Decimal::Truncate(gold).ToInt64()};
}

}  // namespace Korv
