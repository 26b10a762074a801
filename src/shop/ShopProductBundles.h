#pragma once
// The variants of one shop pack (normal, sale, and each with bonus diamond
// keys) and which of them to sell now, as the live-ops sale and
// key-to-success events decide.
#include <memory>

#include "shop/types/Korv5StoreProduct.h"

namespace Korv {

class KeyToSuccessLiveOpsEvent;
class LiveOpsEvent;
class LiveOpsEventQuery;
class LiveOpsEventQueryManager;

class ShopProductBundleBase {
public:
    using ProductPtr = std::shared_ptr<Korv5StoreProduct>;

    // Without queries (none given) no sale or key-to-success event applies.
    ShopProductBundleBase(LiveOpsEventQueryManager* queries, ProductPtr normal, ProductPtr sale,
                          ProductPtr keyToSuccessNormal, ProductPtr keyToSuccessSale);
    virtual ~ShopProductBundleBase() = default;

    bool IsOnSale() const;
    std::shared_ptr<LiveOpsEvent> SaleEvent() const;
    bool IsOnSingleSale() const;
    bool HasKeyToSuccessProducts() const { return _keyToSuccessNormal && _keyToSuccessSale; }
    std::shared_ptr<KeyToSuccessLiveOpsEvent> KeyToSuccesEvent() const;
    bool IsKeyToSuccessActive() const;
    const ProductPtr& NormalStoreProduct() const;
    const ProductPtr& SaleStoreProduct() const;
    const ProductPtr& ActiveProduct() const;
    virtual bool IsValid() const { return _normal && _sale; }

protected:
    ProductPtr _normal;
    ProductPtr _sale;
    ProductPtr _keyToSuccessNormal;
    ProductPtr _keyToSuccessSale;
    LiveOpsEventQuery* _saleQuery = nullptr;
    LiveOpsEventQuery* _bonusKeysQuery = nullptr;
};

class CurrencyShopProductBundle : public ShopProductBundleBase {
public:
    CurrencyShopProductBundle(LiveOpsEventQueryManager& queries, ProductPtr normal, ProductPtr sale,
                              ProductPtr keyToSuccessNormal, ProductPtr keyToSuccessSale);

    StoreProductCurrency NormalCurrency() const;
    StoreProductCurrency SaleCurrency() const;
    bool IsCurrencyTypeOnSale() const;
    std::int64_t BonusKeysAmount() const;
    bool IsValid() const override { return ShopProductBundleBase::IsValid() && HasKeyToSuccessProducts(); }

private:
    LiveOpsEventQuery* _currencySaleQuery = nullptr;
};

}  // namespace Korv
