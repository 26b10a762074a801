#pragma once
// The chests a bought VIP subscription brings (two silver for the monthly,
// one platinum for the yearly). They follow the store's report of the
// purchase, as the purchase handler passes it on before it saves and
// confirms it, and are granted once per transaction: the transaction is
// recorded as handled with the chests in that same save, so a subscription
// reported again is not rewarded twice.
#include <optional>

#include "core/Event.h"
#include "shop/types/IAPStore.h"
#include "shop/types/VIPGameManager.h"

namespace Korv {

class PurchaseHandler;

class VIPSubscriptionRewarder {
public:
    VIPSubscriptionRewarder(IAPStore& store, VIPGameManager& vipGameManager)
        : _store(store), _vipGameManager(vipGameManager) {}

    // Rewards the subscriptions the handler reports from now on.
    void Follow(PurchaseHandler& handler);
    // A VIP subscription not rewarded before gets its chests; answers whether it did.
    bool Reward(const IAPStore::StorePurchase& purchase);
    // The subscription a VIP product sells, none for any other product.
    static std::optional<VIPSubscriptionType> SubscriptionTypeOf(const Korv5StoreProduct& product);

private:
    IAPStore& _store;
    VIPGameManager& _vipGameManager;
    Subscription _followed;
};

}  // namespace Korv
