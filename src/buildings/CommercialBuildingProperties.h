#pragma once
// Balancing data of a commercial building (objects of type "commercial"):
// its profit per level (the profit currency and the same XP every level),
// the length of one profit cycle, its jobs per level and the multiplier of
// the conversions it runs. Every key is required.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "island/BuildingProperties.h"
#include "content/localization/Localization.h"
#include "core/Decimal.h"

namespace Korv {

class CommercialBuildingProperties : public BuildingProperties {
public:
    static constexpr std::string_view ProfitXpKey = "profitXP";
    static constexpr std::string_view ProfitCurrencyTypeKey = "profitCurrencyType";
    static constexpr std::string_view ProfitPerLevelKey = "profitPerLevel";
    static constexpr std::string_view ProfitDurationSecondsKey = "profitDurationSeconds";
    static constexpr std::string_view EmployeesPerLevelKey = "jobs";
    static constexpr std::string_view CurrencyConversionMultiplierKey = "conversionMultiplier";

    CommercialBuildingProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    Korv::BuildingType BuildingType() const override { return Korv::BuildingType::Commercial; }
    Translation::ILocalizedStringPtr CategoryName() const override { return Translation::Localization::Key("shop_commercial"); }
    std::vector<BuildingProperty> GetShownProperties(bool preview) const override;

    const std::string& ProfitCurrencyType() const { return _profitCurrencyType; }
    // Entry i: the profit currency with the i-th amount, then "XP".
    const std::vector<CurrenciesPtr>& ProfitPerLevel() const { return _profitPerLevel; }
    int ProfitDurationSeconds() const { return _profitDurationSeconds; }
    const std::vector<int>& EmployeesPerLevel() const { return _employeesPerLevel; }
    const Decimal& CurrencyConversionMultiplier() const { return _currencyConversionMultiplier; }

    // The entry at the level clamped to the list; an empty set (or 0 jobs)
    // for a kind whose list is empty.
    CurrenciesPtr ProfitAtLevel(int level) const;
    int EmployeesAtLevel(int level) const;

private:
    std::string _profitCurrencyType;
    std::vector<CurrenciesPtr> _profitPerLevel;
    int _profitDurationSeconds;
    std::vector<int> _employeesPerLevel;
    Decimal _currencyConversionMultiplier;
};

}  // namespace Korv
