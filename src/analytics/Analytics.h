#pragma once
// The single entry for analytics. Only the user properties are here so far.
#include <string>
#include <string_view>

#include "buildings/BuildingRarity.h"
#include "economy/Currency.h"
#include "island/SurfaceType.h"

namespace Korv {

class Analytics {
public:
    static constexpr std::string_view UserPropertyLocalAbGroup = "abgroup_device";

    Analytics() = delete;

    // Hands the property to the analytics service; false while it is unavailable.
    static bool SetUserProperty(std::string_view key, std::string_view value);
    // The device's local A/B assignments, as the caller built the text.
    static void SetLocalAbGroupUserProperty(const std::string& abGroups);

    // "settings_language_changed" with "value" = the culture identifier.
    static void SettingsLanguageChanged(const std::string& cultureIdentifier);

    // "move_building" with "building_name".
    static void BuildingMoved(const std::string& buildingName);
    // "purchase_building" with the building's name, type, rarity, ground and
    // the first spent currency; nothing without a valid first currency.
    static void BuildingPurchased(const std::string& buildingName, const std::string& buildingType,
                                  BuildingRarity rarity, SurfaceType surfaceType, const CurrenciesPtr& cost);
};

}  // namespace Korv
