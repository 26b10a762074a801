#pragma once
// The figures a building popup shows with an icon each; keys of the
// building property sprite collection.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

enum class BuildingProperty : std::int32_t {
    People = 0,
    Employees = 1,
    Profit = 2,
    ProfitXp = 3,
    TimeUntilProfit = 4,
    Happiness = 5,
    ConstructionXp = 6,
    BoostPercentage = 7,
    BoostReach = 8,
};

KORV_ENUM_NAMES(BuildingProperty, {BuildingProperty::People, "People"}, {BuildingProperty::Employees, "Employees"},
                {BuildingProperty::Profit, "Profit"}, {BuildingProperty::ProfitXp, "ProfitXp"},
                {BuildingProperty::TimeUntilProfit, "TimeUntilProfit"}, {BuildingProperty::Happiness, "Happiness"},
                {BuildingProperty::ConstructionXp, "ConstructionXp"},
                {BuildingProperty::BoostPercentage, "BoostPercentage"}, {BuildingProperty::BoostReach, "BoostReach"})

}  // namespace Korv
