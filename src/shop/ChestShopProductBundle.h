#pragma once
// A chest's store products: the normal one, its sale variant and the two
// bonus-landmark variants. The sale and key-to-success questions follow the
// live-ops queries once sale events exist; until then no chest is on sale
// and the normal product is the active one.
#include "shop/types/Korv5StoreProduct.h"

namespace Korv {

class LiveOpsEvent;
class LiveOpsEventQueryManager;

class ChestShopProductBundle {
public:
    // Any product may be null (the store does not offer it).
    ChestShopProductBundle(LiveOpsEventQueryManager* liveOpsEventQueryManager, const Korv5StoreProduct* shopProduct,
                           const Korv5StoreProduct* shopSaleProduct,
                           const Korv5StoreProduct* shopBonusLandmarkChanceProduct,
                           const Korv5StoreProduct* shopSaleBonusLandmarkChanceProduct)
        : _liveOpsEventQueryManager(liveOpsEventQueryManager),
          _normalStoreProduct(shopProduct),
          _saleStoreProduct(shopSaleProduct),
          _bonusLandmarkChanceProduct(shopBonusLandmarkChanceProduct),
          _saleBonusLandmarkChanceProduct(shopSaleBonusLandmarkChanceProduct) {}

    bool IsOnSale() const { return false; }
    LiveOpsEvent* SaleEvent() const { return nullptr; }
    const Korv5StoreProduct* NormalStoreProduct() const { return _normalStoreProduct; }
    const Korv5StoreProduct* ActiveProduct() const { return IsOnSale() ? _saleStoreProduct : _normalStoreProduct; }
    const Korv5StoreProduct* BonusLandmarkChanceProduct() const {
        return IsOnSale() ? _saleBonusLandmarkChanceProduct : _bonusLandmarkChanceProduct;
    }
    bool IsKeyToSuccessActive() const { return false; }
    // The running key-to-success event, none while it is not active.
    LiveOpsEvent* KeyToSuccesEvent() const { return nullptr; }

private:
    LiveOpsEventQueryManager* _liveOpsEventQueryManager;
    const Korv5StoreProduct* _normalStoreProduct;
    const Korv5StoreProduct* _saleStoreProduct;
    const Korv5StoreProduct* _bonusLandmarkChanceProduct;
    const Korv5StoreProduct* _saleBonusLandmarkChanceProduct;
};

}  // namespace Korv
