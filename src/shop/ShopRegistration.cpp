#include "shop/ShopRegistration.h"

#include "content/properties/Properties.h"
#include "shop/CraneOfferCurrencyProperties.h"
#include "shop/CraneOfferIAPProperties.h"
#include "shop/CraneHireBuyPopup.h"
#include "shop/MoreCashGoldPopup.h"
#include "shop/ShopPopup.h"

namespace Korv {

void RegisterShop(FeatureRegistry& registry) {
    using P = Properties;
    BalancingFactory& b = registry.balancing;
    b.Add(P::CraneOfferCurrencyPropertiesTypeKey, &BalancingFactory::Make<CraneOfferCurrencyProperties>);
    b.Add(P::CraneOfferIAPPropertiesTypeKey, &BalancingFactory::Make<CraneOfferIAPProperties>);
    registry.popups.Add<ShopPopup>([](GameObject* p) { return ShopPopup::Create(p); });
    registry.popups.Add<CraneHireBuyPopup>([](GameObject* p) { return CraneHireBuyPopup::Create(p); });
    registry.popups.Add<MoreCashGoldPopup>([](GameObject* p) { return MoreCashGoldPopup::Create(p); });
}

}  // namespace Korv
