/*
 * Turns the balancing dictionary into per-level tables once, at construction, and answers level
 * lookups from them afterwards. Profit amounts become ready-made currency sets there, so a lookup
 * hands out a shared pointer instead of building a set again. Both level lists go through the same
 * length check and the same clamped lookup.
 */
#include "buildings/CommercialBuildingProperties.h"

#include <utility>

#include "buildings/BuildingLevelLists.h"

namespace Korv {

CommercialBuildingProperties::CommercialBuildingProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BuildingProperties(propsDict, std::move(baseKey)),
      _profitCurrencyType(GetProperty<std::string>(ProfitCurrencyTypeKey, std::string("Cash"))),
      _profitDurationSeconds(GetProperty<int>(ProfitDurationSecondsKey, 0)),
      _employeesPerLevel(GetProperty<std::vector<int>>(EmployeesPerLevelKey, {})),
      _currencyConversionMultiplier(GetProperty<Decimal>(CurrencyConversionMultiplierKey, Decimal::One)) {
    const auto xp = GetProperty<std::int64_t>(ProfitXpKey, 0);
    const auto amounts = GetProperty<std::vector<std::int64_t>>(ProfitPerLevelKey, {});
    // The XP is one number repeated in each entry: amounts 100 and 250 with XP 5 give {100, 5} and
    // {250, 5}.
    for (std::int64_t amount : amounts) {
        auto profit = std::make_shared<Currencies>();
        profit->SetValue(_profitCurrencyType, amount);
        profit->SetValue("XP", xp);
        _profitPerLevel.push_back(std::move(profit));
    }
    BuildingLevelLists::CheckLength(*this, ProfitPerLevelKey, _profitPerLevel.size());
    BuildingLevelLists::CheckLength(*this, EmployeesPerLevelKey, _employeesPerLevel.size());
}

std::vector<BuildingProperty> CommercialBuildingProperties::GetShownProperties(bool preview) const {
    std::vector<BuildingProperty> shown = BuildingProperties::GetShownProperties(preview);
    shown.push_back(BuildingProperty::Profit);
    // The XP row is left out of previews; the rows from the base class stay in front either way.
    if (!preview) shown.push_back(BuildingProperty::ProfitXp);
    shown.push_back(BuildingProperty::Employees);
    shown.push_back(BuildingProperty::TimeUntilProfit);
    return shown;
}

CurrenciesPtr CommercialBuildingProperties::ProfitAtLevel(int level) const {
    CurrenciesPtr profit = BuildingLevelLists::AtClampedLevel(_profitPerLevel, level);
    // A null lookup result becomes a new empty set, so callers can read the profit without a null
    // check.
    return profit ? profit : std::make_shared<Currencies>();
}

int CommercialBuildingProperties::EmployeesAtLevel(int level) const {
    return BuildingLevelLists::AtClampedLevel(_employeesPerLevel, level);
}

}  // namespace Korv
