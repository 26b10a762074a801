#include "liveops/BuildingLiveOpsEvents.h"

#include <algorithm>

#include "content/localization/Localization.h"

namespace Korv {

using Translation::Localization;

Currency BuildingLiveOpsEvent::GetDiscountedCurrency(const Currency& currency) const {
    if (!currency.IsValid() || currency.Value <= 0) return currency;
    const Decimal discounted = Decimal::Round(Decimal(static_cast<long long>(currency.Value)) * _discountMultiplier);
    return Currency(*currency.Name, std::max<std::int64_t>(1, discounted.ToInt64()));
}

int BuildingLiveOpsEvent::DiscountPercentage() const {
    return static_cast<int>(Decimal::Round((Decimal(1) - _discountMultiplier) * Decimal(100)).ToInt64());
}

bool BuildingSaleEvent::IsRelevantForBuilding(Korv::BuildingType buildingType, Korv::BuildingRarity buildingRarity) const {
    if (buildingType != _buildingType) return false;
    switch (_costType) {
        case SaleCostType::Cash: return buildingRarity == BuildingRarity::Common;
        case SaleCostType::Gold: return buildingRarity == BuildingRarity::Rare;
        case SaleCostType::CashAndGold: return true;
    }
    return false;
}

bool UpgradeSaleEvent::IsRelevantForBuilding(const std::string& baseKey) const {
    return _baseKeys.empty() || _baseKeys.contains(baseKey);
}

}  // namespace Korv
