/*
 * Scales the two upgrade prices of the happiness building by community multipliers. Without a
 * multipliers object, both prices stay as the base class computed them.
 */
#include "buildings/CommunityBuilding.h"

#include "economy/Multipliers.h"

namespace Korv {

Currency CommunityBuilding::UpgradeCost() const {
    const Currency cost = HappinessBuilding::UpgradeCost();
    return _multipliers ? cost * _multipliers->GetMultiplier(MultiplierType::CommunityCashCostUpgrade) : cost;
}

// Uses a different multiplier type from UpgradeCost.
Currency CommunityBuilding::UpgradeInstantCost() const {
    const Currency cost = HappinessBuilding::UpgradeInstantCost();
    return _multipliers ? cost * _multipliers->GetMultiplier(MultiplierType::CommunityInstantGoldCostUpgrade) : cost;
}

}  // namespace Korv
