#include "shop/ShopRegistration.h"

#include "content/properties/Properties.h"
#include "shop/CraneOfferCurrencyProperties.h"
#include "shop/CraneOfferIAPProperties.h"

namespace Korv {

void RegisterShop(FeatureRegistry& registry) {
    using P = Properties;
    BalancingFactory& b = registry.balancing;
    b.Add(P::CraneOfferCurrencyPropertiesTypeKey, &BalancingFactory::Make<CraneOfferCurrencyProperties>);
    b.Add(P::CraneOfferIAPPropertiesTypeKey, &BalancingFactory::Make<CraneOfferIAPProperties>);
}

}  // namespace Korv
