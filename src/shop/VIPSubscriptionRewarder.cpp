/*
 * Turns reported purchases into VIP chests: Follow passes each one to Reward, which works out the
 * subscription type, checks the store's record of handled transactions, grants and then records.
 */
#include "shop/VIPSubscriptionRewarder.h"

#include "core/Log.h"
#include "shop/PurchaseHandler.h"

namespace Korv {

void VIPSubscriptionRewarder::Follow(PurchaseHandler& handler) {
    _followed = handler.SubscriptionPurchasedEvent.Subscribe(
        [this](const PurchaseHandler::PurchasePtr& purchase) {
            if (purchase) Reward(*purchase);
        });
}

std::optional<VIPSubscriptionType> VIPSubscriptionRewarder::SubscriptionTypeOf(const Korv5StoreProduct& product) {
    // The category is tested first, so a product of another category with a matching name gives
    // none.
    if (product.Category() != StoreProductCategory::VIP) return std::nullopt;
    if (product.GameProductName() == "vip_yearly") return VIPSubscriptionType::VIPYearly;
    if (product.GameProductName() == "vip_monthly") return VIPSubscriptionType::VIPMonthly;
    return std::nullopt;
}

bool VIPSubscriptionRewarder::Reward(const IAPStore::StorePurchase& purchase) {
    if (!purchase.Product()) return false;
    const auto type = SubscriptionTypeOf(*purchase.Product());
    if (!type || _store.IsHandled(purchase.TransactionId())) return false;
    _vipGameManager.BuySubscription(*type);
    // Recorded under its transaction, so the same purchase reported again stops at the check
    // above.
    _store.RecordHandled(purchase);
    Log::Info("VIP subscription " + purchase.TransactionId() + " rewarded.");
    return true;
}

}  // namespace Korv
