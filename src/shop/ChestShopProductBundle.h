#pragma once
// A chest's store products: the normal one, its sale variant and the two
// bonus-landmark-chance variants, which take the key-to-success places of
// the shop's bundle, so the sale and key-to-success events pick the one to
// sell as they do for the currency packs.
#include "shop/ShopProductBundles.h"

namespace Korv {

class ChestShopProductBundle : public ShopProductBundleBase {
public:
    // Any product may be null (the store does not offer it); so may the queries.
    ChestShopProductBundle(LiveOpsEventQueryManager* queries, ProductPtr shopProduct, ProductPtr shopSaleProduct,
                           ProductPtr shopBonusLandmarkChanceProduct, ProductPtr shopSaleBonusLandmarkChanceProduct)
        : ShopProductBundleBase(queries, std::move(shopProduct), std::move(shopSaleProduct),
                                std::move(shopBonusLandmarkChanceProduct),
                                std::move(shopSaleBonusLandmarkChanceProduct)) {}

    // The chest views hold plain pointers; these read the base's answers so.
    const Korv5StoreProduct* ActiveProduct() const { return ShopProductBundleBase::ActiveProduct().get(); }
    const Korv5StoreProduct* NormalStoreProduct() const { return ShopProductBundleBase::NormalStoreProduct().get(); }
    LiveOpsEvent* SaleEvent() const { return ShopProductBundleBase::SaleEvent().get(); }
    LiveOpsEvent* KeyToSuccesEvent() const;
};

}  // namespace Korv
