#pragma once
// The callback of a spend: (success, the whole spend, the store purchase
// that paid for it, or null).
#include <functional>
#include <memory>

#include "economy/money/Currency.h"
#include "shop/types/Korv5StoreProduct.h"
#include "shop/types/Purchase.h"

namespace Korv {

using StorePurchase = Purchase<Korv5StoreProduct>;
using StorePurchasePtr = std::shared_ptr<const StorePurchase>;
using PurchaseCallback = std::function<void(bool success, CurrenciesPtr spent, StorePurchasePtr purchase)>;

}  // namespace Korv
