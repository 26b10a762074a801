#include "economy/trader/CurrenciesTraderRegistration.h"

#include "content/properties/Properties.h"
#include "economy/trader/CurrenciesTraderBuilding.h"
#include "economy/trader/CurrenciesTraderBuildingProperties.h"
#include "economy/trader/CurrenciesTraderViews.h"
#include "island/GridTileFactory.h"
#include "island/SpecialBuildingKinds.h"

namespace Korv {

namespace {
// A layout's currency trader is the one trader kind of the balancing.
const bool currenciesTraderKindSet = SpecialBuildingKinds::Set(
    SpecialBuildingType::CurrenciesTrader, [](Properties& properties) -> std::shared_ptr<const GridTileProperties> {
        return properties.Fixed<Slots::CurrenciesTraderBuildingProperties>();
    });
}  // namespace

void RegisterCurrenciesTrader(FeatureRegistry& registry) {
    registry.balancing.Add(BalancingKeys::CurrenciesTraderBuildingPropertiesTypeKey,
                           &BalancingFactory::Make<CurrenciesTraderBuildingProperties>);
    // The currencies trader stands on the island's grid, in its own view.
    CurrenciesTraderBuildingView::RegisterWithIslandTemplates();
    registry.Get<GridTileFactory>().Add<CurrenciesTraderBuildingProperties>(
        [](const auto& p, GridTileRequest& r) -> GridTilePtr {
            return std::make_shared<CurrenciesTraderBuilding>(r.storage, p, r.grid, r.index, r.currenciesTrader,
                                                              r.popupManager);
        });
}

}  // namespace Korv
