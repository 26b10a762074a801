#pragma once
// The prices of the next copy of a building kind. So far the rules alone,
// over the copy counts the caller gives; the session-wide manager that
// counts copies on the islands and in the warehouse and keeps the viewed
// history comes with the islands.
#include <cstdint>
#include <vector>

#include "economy/Currency.h"

namespace Korv {

class BuildingProperties;
class Multipliers;

class BuildingsManager {
public:
    // How many copies the player level allows: 1 when the kind has no
    // unlock levels, else the levels reached.
    static int GetTotalUnlockedCount(int level, const std::vector<int>& unlockLevels);

    // The next copy's price: the base cost while cash copies remain, then
    // GoldCostAtMax gold, and 2 gold more for every copy not built with cash.
    static Currency ConstructionCostFor(const BuildingProperties& properties, int playerLevel, int cashCopies,
                                        int allCopies);
    // The gold that builds the next copy at once, given its price.
    static Currency InstantConstructionCostFor(const BuildingProperties& properties, const Currency& constructionCost,
                                               const Multipliers& multipliers);
};

}  // namespace Korv
