/*
 * Fills the shared feature registry with the economy's part: each balancing key is paired with the
 * factory function that makes its class, and each popup type with a lambda that passes the given
 * game object on to that popup's Create.
 */
#include "economy/EconomyRegistration.h"

#include "content/properties/Properties.h"
#include "economy/CurrencyConversionProperties.h"
#include "economy/LevelProperties.h"
#include "economy/CurrenciesTraderPopup.h"
#include "economy/SpeedupPopup.h"
#include "economy/StartingCurrenciesPopup.h"
#include "economy/CurrencyConversionsProperties.h"
#include "economy/GameStateProperties.h"

namespace Korv {

void RegisterEconomy(FeatureRegistry& registry) {
    BalancingFactory& b = registry.balancing;
    b.Add(BalancingKeys::CurrencyConversionPropertiesTypeKey, &BalancingFactory::Make<CurrencyConversionProperties>);
    // Two keys share one class, so the alternative conversion data has the same type as the
    // regular data and only the key tells them apart.
    b.Add(BalancingKeys::CurrencyConversionAlternativePropertiesTypeKey, &BalancingFactory::Make<CurrencyConversionProperties>);
    b.Add(BalancingKeys::LevelPropertiesTypeKey, &BalancingFactory::Make<LevelProperties>);
    registry.popups.Add<CurrenciesTraderPopup>([](GameObject* p) { return CurrenciesTraderPopup::Create(p); });
    registry.popups.Add<CurrenciesTraderUnavailablePopup>(
        [](GameObject* p) { return CurrenciesTraderUnavailablePopup::Create(p); });
    registry.popups.Add<SpeedupPopup>([](GameObject* p) { return SpeedupPopup::Create(p); });
    registry.popups.Add<StartingCurrenciesPopup>([](GameObject* p) { return StartingCurrenciesPopup::Create(p); });
    // The currency trader (economy/trader) and the parts that read the city
    // (economy/city) register themselves: they sit above the buildings.
}

}  // namespace Korv
