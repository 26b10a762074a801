/*
 * Decides which variant of a pack to sell by asking the live-ops queries at every call, so an
 * event that starts or ends takes effect without rebuilding the bundle. The constructors look the
 * queries up once and keep plain pointers, so the queries must outlive the bundles. Sale and bonus
 * keys are judged separately, and ActiveProduct combines the two answers.
 */
#include "shop/ShopProductBundles.h"

#include "shop/ChestShopProductBundle.h"

#include "liveops/BuildingLiveOpsEvents.h"
#include "liveops/LiveOpsEventQuery.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "liveops/SaleEvents.h"

namespace Korv {

// The sale query reads the member _normal, not the parameter, which has been moved from by then;
// this relies on _normal being declared before _saleQuery.
ShopProductBundleBase::ShopProductBundleBase(LiveOpsEventQueryManager* queries, ProductPtr normal, ProductPtr sale,
                                             ProductPtr keyToSuccessNormal, ProductPtr keyToSuccessSale)
    : _normal(std::move(normal)),
      _sale(std::move(sale)),
      _keyToSuccessNormal(std::move(keyToSuccessNormal)),
      _keyToSuccessSale(std::move(keyToSuccessSale)),
      _saleQuery(queries && _normal ? &queries->GetQuery(_normal) : nullptr),
      _bonusKeysQuery(queries ? &queries->GetQuery(LiveOpsEventType::KeyToSuccess) : nullptr) {}

bool ShopProductBundleBase::IsOnSale() const { return _saleQuery && _saleQuery->ActiveEvent() != nullptr; }

std::shared_ptr<LiveOpsEvent> ShopProductBundleBase::SaleEvent() const {
    return _saleQuery ? _saleQuery->ActiveEvent() : nullptr;
}

bool ShopProductBundleBase::IsOnSingleSale() const {
    // Casting a null event gives null, so no sale also means no single sale.
    return std::dynamic_pointer_cast<SingleIAPSaleEvent>(SaleEvent()) != nullptr;
}

std::shared_ptr<KeyToSuccessLiveOpsEvent> ShopProductBundleBase::KeyToSuccesEvent() const {
    // Both key variants are required, so an active key event can't select a missing product.
    if (!HasKeyToSuccessProducts() || !_bonusKeysQuery) return nullptr;
    return std::dynamic_pointer_cast<KeyToSuccessLiveOpsEvent>(_bonusKeysQuery->ActiveEvent());
}

bool ShopProductBundleBase::IsKeyToSuccessActive() const {
    const auto event = KeyToSuccesEvent();
    // The event is asked about the normal product even during a sale.
    return event && _normal && event->StoreProductGetsBonusDiamondKeys(*_normal);
}

const ShopProductBundleBase::ProductPtr& ShopProductBundleBase::NormalStoreProduct() const {
    return IsKeyToSuccessActive() ? _keyToSuccessNormal : _normal;
}

const ShopProductBundleBase::ProductPtr& ShopProductBundleBase::SaleStoreProduct() const {
    return IsKeyToSuccessActive() ? _keyToSuccessSale : _sale;
}

// Sale and keys together give the sale variant with keys, keys alone the normal variant with keys.
// The result is null when the chosen variant without keys is missing.
const ShopProductBundleBase::ProductPtr& ShopProductBundleBase::ActiveProduct() const {
    const bool keys = IsKeyToSuccessActive();
    const bool sale = IsOnSale();
    if (keys) return sale ? _keyToSuccessSale : _keyToSuccessNormal;
    return sale ? _sale : _normal;
}

CurrencyShopProductBundle::CurrencyShopProductBundle(LiveOpsEventQueryManager& queries, ProductPtr normal,
                                                     ProductPtr sale, ProductPtr keyToSuccessNormal,
                                                     ProductPtr keyToSuccessSale)
    : ShopProductBundleBase(&queries, std::move(normal), std::move(sale), std::move(keyToSuccessNormal),
                            std::move(keyToSuccessSale)) {
    // Asks by currency type where _saleQuery asks by product; only the normal product's first
    // currency counts.
    if (_normal && !_normal->Currencies().empty()) _currencySaleQuery = &queries.GetQuery(_normal->Currencies().front().type);
}

StoreProductCurrency CurrencyShopProductBundle::NormalCurrency() const {
    return _normal && !_normal->Currencies().empty() ? _normal->Currencies().front() : StoreProductCurrency{};
}

StoreProductCurrency CurrencyShopProductBundle::SaleCurrency() const {
    return _sale && !_sale->Currencies().empty() ? _sale->Currencies().front() : StoreProductCurrency{};
}

bool CurrencyShopProductBundle::IsCurrencyTypeOnSale() const {
    return _currencySaleQuery && _currencySaleQuery->ActiveEvent() != nullptr;
}

std::int64_t CurrencyShopProductBundle::BonusKeysAmount() const {
    const ProductPtr& active = ActiveProduct();
    return active ? active->CurrencyAmount(CurrencyType::DiamondKey) : 0;
}

LiveOpsEvent* ChestShopProductBundle::KeyToSuccesEvent() const {
    return ShopProductBundleBase::KeyToSuccesEvent().get();
}

}  // namespace Korv
