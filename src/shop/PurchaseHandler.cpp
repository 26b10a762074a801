#include "shop/PurchaseHandler.h"

#include "shop/ProductConsumers.h"

namespace Korv {

void PurchaseHandler::InitiatePurchase(std::shared_ptr<Korv5StoreProduct> product, Callback purchaseCollected,
                                       Callback purchaseFailed) {
    _pending = std::move(product);
    _collected = std::move(purchaseCollected);
    _failed = std::move(purchaseFailed);
}

void PurchaseHandler::CompletePendingPurchase(bool bought) {
    auto product = std::move(_pending);
    Callback collected = std::move(_collected), failed = std::move(_failed);
    _pending = nullptr;
    if (!product) return;
    IProductConsumer* consumer = bought && _productConsumers ? _productConsumers->ConsumerFor(*product) : nullptr;
    if (consumer && consumer->ConsumeProduct(*product)) {
        if (collected) collected();
    } else if (failed) {
        failed();
    }
}

}  // namespace Korv
