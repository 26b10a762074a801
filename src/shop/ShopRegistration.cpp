#include "shop/ShopRegistration.h"

#include "content/properties/Properties.h"
#include "economy/LevelUpPopupSequence.h"
#include "economy/MoreCashGoldPopupRequest.h"
#include "shop/CraneOfferCurrencyProperties.h"
#include "shop/CraneOfferIAPProperties.h"
#include "shop/CraneHireBuyPopup.h"
#include "shop/CraneOfferPopup.h"
#include "shop/FlyingStartDealPopup.h"
#include "shop/MoreCashGoldPopup.h"
#include "shop/OneTimeOfferPopupRequest.h"
#include "shop/PaymentSheetPopup.h"
#include "shop/VIPPopup.h"
#include "shop/CraneOfferManagerProperties.h"

namespace Korv {

namespace {
// The one-time offer after a level-up waits its turn in the level-up sequence.
const bool oneTimeOfferQueued = LevelUpPopupSequence::AddQueuedKind<OneTimeOfferPopupRequest>();
// A spend short of cash or gold opens the shop's popup.
const bool moreCashGoldPopupSet = (MoreCashGoldPopupRequest::SetPopupType(typeid(MoreCashGoldPopup)), true);
}  // namespace

void RegisterShop(FeatureRegistry& registry) {
    BalancingFactory& b = registry.balancing;
    b.Add(BalancingKeys::CraneOfferCurrencyPropertiesTypeKey, &BalancingFactory::Make<CraneOfferCurrencyProperties>);
    b.Add(BalancingKeys::CraneOfferIAPPropertiesTypeKey, &BalancingFactory::Make<CraneOfferIAPProperties>);
    registry.popups.Add<CraneHireBuyPopup>([](GameObject* p) { return CraneHireBuyPopup::Create(p); });
    registry.popups.Add<CraneOfferPopup>([](GameObject* p) { return CraneOfferPopup::Create(p); });
    registry.popups.Add<FlyingStartDealPopup>([](GameObject* p) { return FlyingStartDealPopup::Create(p); });
    registry.popups.Add<MoreCashGoldPopup>([](GameObject* p) { return MoreCashGoldPopup::Create(p); });
    registry.popups.Add<PaymentSheetPopup>([](GameObject* p) { return PaymentSheetPopup::Create(p); });
    registry.popups.Add<VIPPopup>([](GameObject* p) { return VIPPopup::Create(p); });
}

}  // namespace Korv
