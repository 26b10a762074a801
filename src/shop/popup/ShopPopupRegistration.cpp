/*
 * Ties the shop's request to its popup type during static initialisation, and gives the registry a
 * builder when RegisterShopPopup is called.
 */
#include "shop/popup/ShopPopupRegistration.h"

#include <typeinfo>

#include "shop/ShopPopupRequest.h"
#include "shop/popup/ShopPopup.h"

namespace Korv {

namespace {
const bool shopPopupSet = (ShopPopupRequest::SetPopupType(typeid(ShopPopup)), true);
}  // namespace

void RegisterShopPopup(FeatureRegistry& registry) {
    registry.popups.Add<ShopPopup>([](GameObject* p) { return ShopPopup::Create(p); });
}

}  // namespace Korv
