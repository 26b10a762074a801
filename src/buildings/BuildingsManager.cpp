#include "buildings/BuildingsManager.h"

#include <algorithm>

#include "buildings/BuildingProperties.h"
#include "economy/GoldCostUtility.h"

namespace Korv {

int BuildingsManager::GetTotalUnlockedCount(int level, const std::vector<int>& unlockLevels) {
    if (unlockLevels.empty()) return 1;
    return static_cast<int>(std::count_if(unlockLevels.begin(), unlockLevels.end(), [&](int u) { return u <= level; }));
}

Currency BuildingsManager::ConstructionCostFor(const BuildingProperties& properties, int playerLevel, int cashCopies,
                                               int allCopies) {
    Currency cost = properties.BaseConstructionCost();
    if (properties.UnlockLevels().empty() || !cost.IsValid()) return cost;
    if (!cost.IsMatchingName("Gold") &&
        cashCopies >= GetTotalUnlockedCount(playerLevel, properties.UnlockLevels())) {
        cost = Currency::GoldCurrency(properties.GoldCostAtMax());
    }
    if (cost.IsMatchingName("Gold")) cost.Value += 2 * std::max(0, allCopies - cashCopies);
    return cost;
}

Currency BuildingsManager::InstantConstructionCostFor(const BuildingProperties& properties,
                                                      const Currency& constructionCost,
                                                      const Multipliers& multipliers) {
    const std::int64_t g = constructionCost.IsMatchingName("Gold") ? constructionCost.Value : 0;
    const std::int64_t s =
        GoldCostUtility::GetSpeedupCostGoldForSeconds(multipliers, properties.ConstructionDurationSeconds());
    return Currency::GoldCurrency(std::max(g + s, properties.ConstructionInstantGoldCost()));
}

}  // namespace Korv
