#include "economy/EconomyRegistration.h"

#include "content/properties/Properties.h"
#include "economy/CurrencyConversionProperties.h"
#include "economy/LevelProperties.h"
#include "economy/CurrenciesTraderPopup.h"
#include "economy/LevelUpPopup.h"
#include "economy/ProfitMultiplierPopup.h"
#include "economy/ReceiveRewardPopup.h"
#include "economy/SpeedupPopup.h"
#include "economy/StartingCurrenciesPopup.h"

namespace Korv {

void RegisterEconomy(FeatureRegistry& registry) {
    using P = Properties;
    BalancingFactory& b = registry.balancing;
    b.Add(P::CurrencyConversionPropertiesTypeKey, &BalancingFactory::Make<CurrencyConversionProperties>);
    b.Add(P::CurrencyConversionAlternativePropertiesTypeKey, &BalancingFactory::Make<CurrencyConversionProperties>);
    b.Add(P::LevelPropertiesTypeKey, &BalancingFactory::Make<LevelProperties>);
    registry.popups.Add<ProfitMultiplierPopup>([](GameObject* p) { return ProfitMultiplierPopup::Create(p); });
    registry.popups.Add<LevelUpPopup>([](GameObject* p) { return LevelUpPopup::Create(p); });
    registry.popups.Add<CurrenciesTraderPopup>([](GameObject* p) { return CurrenciesTraderPopup::Create(p); });
    registry.popups.Add<CurrenciesTraderUnavailablePopup>(
        [](GameObject* p) { return CurrenciesTraderUnavailablePopup::Create(p); });
    registry.popups.Add<ReceiveRewardPopup>([](GameObject* p) { return ReceiveRewardPopup::Create(p); });
    registry.popups.Add<SpeedupPopup>([](GameObject* p) { return SpeedupPopup::Create(p); });
    registry.popups.Add<StartingCurrenciesPopup>([](GameObject* p) { return StartingCurrenciesPopup::Create(p); });
    // The currency trader registers itself (economy/trader): it is a building kind.
}

}  // namespace Korv
