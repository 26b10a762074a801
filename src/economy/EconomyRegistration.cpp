#include "economy/EconomyRegistration.h"

#include "content/properties/Properties.h"
#include "economy/CurrenciesTraderBuildingProperties.h"
#include "economy/CurrencyConversionProperties.h"
#include "economy/LevelProperties.h"
#include "economy/ProfitMultiplierPopup.h"
#include "island/GridTileFactory.h"
#include "economy/CurrenciesTraderBuilding.h"

namespace Korv {

void RegisterEconomy(FeatureRegistry& registry) {
    using P = Properties;
    BalancingFactory& b = registry.balancing;
    b.Add(P::CurrenciesTraderBuildingPropertiesTypeKey, &BalancingFactory::Make<CurrenciesTraderBuildingProperties>);
    b.Add(P::CurrencyConversionPropertiesTypeKey, &BalancingFactory::Make<CurrencyConversionProperties>);
    b.Add(P::CurrencyConversionAlternativePropertiesTypeKey, &BalancingFactory::Make<CurrencyConversionProperties>);
    b.Add(P::LevelPropertiesTypeKey, &BalancingFactory::Make<LevelProperties>);
    registry.popups.Add<ProfitMultiplierPopup>([](GameObject* p) { return ProfitMultiplierPopup::Create(p); });
    // The currencies trader stands on the island's grid.
    registry.Get<GridTileFactory>().Add<CurrenciesTraderBuildingProperties>(
        [](const auto& p, GridTileRequest& r) -> GridTilePtr {
            return std::make_shared<CurrenciesTraderBuilding>(r.storage, p, r.grid, r.index, r.currenciesTrader,
                                                              r.popupManager);
        });
}

}  // namespace Korv
