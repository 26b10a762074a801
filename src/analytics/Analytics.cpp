#include "analytics/Analytics.h"

#include "core/EnumNames.h"
#include "core/Log.h"
#include "platform/AnalyticsUserProperties.h"

namespace Korv {

bool Analytics::SetUserProperty(std::string_view key, std::string_view value) {
    IAnalyticsUserPropertySink& sink = AnalyticsUserProperties::Current();
    if (!sink.IsAvailable()) return false;
    sink.SetUserProperty(key, value);
    return true;
}

void Analytics::SetLocalAbGroupUserProperty(const std::string& abGroups) {
    SetUserProperty(UserPropertyLocalAbGroup, abGroups);
}

void Analytics::SettingsLanguageChanged(const std::string& cultureIdentifier) {
    // The event service comes with the analytics catalogue; until then the
    // event goes to the log.
    Log::Info("[Analytics] settings_language_changed value=" + cultureIdentifier);
}

}  // namespace Korv

namespace Korv {

void Analytics::BuildingMoved(const std::string& buildingName) {
    Log::Info("[Analytics] move_building building_name=" + buildingName);
}

void Analytics::BuildingPurchased(const std::string& buildingName, const std::string& buildingType,
                                  BuildingRarity rarity, SurfaceType surfaceType, const CurrenciesPtr& cost) {
    if (!cost || cost->KeyCount() == 0) return;
    const Currency first = cost->GetCurrency(0);
    if (!first.IsValid()) return;
    Log::Info("[Analytics] purchase_building building_name=" + buildingName + " building_type=" + buildingType +
              " building_rarity=" + EnumNames<BuildingRarity>::Name(rarity) +
              " surface_type=" + EnumNames<SurfaceType>::Name(surfaceType) + " " + *first.Name + "=" +
              std::to_string(first.Value));
}

}  // namespace Korv
