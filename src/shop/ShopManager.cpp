/*
 * Builds the cash and gold bundle lists from the store's products at construction and again
 * whenever the store's initialised event fires. Each list is all or nothing: one category with the
 * wrong product count leaves that currency without bundles. Purchases take a separate path,
 * selected by category and granted through the shared helper.
 */
#include "shop/ShopManager.h"

#include "core/Log.h"
#include "core/StringFormat.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "shop/StoreProductGrant.h"
#include "shop/types/IAPStore.h"

namespace Korv {

namespace {

const char* CategoryName(StoreProductCategory category) {
    switch (category) {
        case StoreProductCategory::Shop: return "Shop";
        case StoreProductCategory::ShopSale: return "ShopSale";
        case StoreProductCategory::ShopBonusKeys: return "ShopBonusKeys";
        case StoreProductCategory::ShopSaleBonusKeys: return "ShopSaleBonusKeys";
        default: return "Unknown";
    }
}

}  // namespace

// The order is a contract: BundlesFor passes the lists on by position as normal, sale, normal with
// keys and sale with keys.
const std::vector<StoreProductCategory>& ShopManager::CurrencyCategories() {
    static const std::vector<StoreProductCategory> categories{
        StoreProductCategory::Shop, StoreProductCategory::ShopSale, StoreProductCategory::ShopBonusKeys,
        StoreProductCategory::ShopSaleBonusKeys};
    return categories;
}

ShopManager::ShopManager(GameState& gameState, IAPStore& iapStore, LiveOpsEventQueryManager& liveOpsEventQueryManager)
    : Givens(gameState, iapStore, liveOpsEventQueryManager) {
    Rebuild();
    _storeInitialized = iapStore.InitializedEvent.Subscribe([this] { Rebuild(); });
}

void ShopManager::Release() { _storeInitialized.Reset(); }

// Both lists are replaced before the event fires, so its listeners never see a new cash list
// beside an old gold one.
void ShopManager::Rebuild() {
    _cashBundles = BundlesFor(CurrencyType::Cash);
    _goldBundles = BundlesFor(CurrencyType::Gold);
    ShopProductBundlesChangedEvent.Fire();
}

ShopManager::Bundles ShopManager::BundlesFor(CurrencyType currency) const {
    if (!Given<IAPStore>() || !Given<LiveOpsEventQueryManager>()) return {};
    std::vector<std::vector<IAPStore::ProductPtr>> lists;
    for (StoreProductCategory category : CurrencyCategories()) {
        auto products = Given<IAPStore>()->GetProducts(
            [&](const Korv5StoreProduct& p) { return p.Category() == category && p.CurrencyAmount(currency) > 0; },
            false);
        // With four products in each of the four categories, 16 products make 4 bundles; a
        // category with 3 logs an error and gives an empty list.
        if (static_cast<int>(products.size()) != CurrencyExpectedLength) {
            Log::Error(Fmt("Shop product bundle collection can't be created because products of category '{0}' aren't "
                           "the expected length of {1}",
                           CategoryName(category), CurrencyExpectedLength));
            return {};
        }
        lists.push_back(std::move(products));
    }
    Bundles bundles;
    // Bundle i takes the i-th product of each list, so the store must return every category in
    // matching order.
    for (int i = 0; i < CurrencyExpectedLength; ++i)
        bundles.push_back(std::make_shared<CurrencyShopProductBundle>(*Given<LiveOpsEventQueryManager>(), lists[0][i],
                                                                      lists[1][i], lists[2][i], lists[3][i]));
    return bundles;
}

// The pointer is to the member list itself, so a rebuild changes what it shows.
const ShopManager::Bundles* ShopManager::GetShopBundles(const std::string& currencyType) const {
    if (currencyType == "Gold") return &_goldBundles;
    if (currencyType == "Cash") return &_cashBundles;
    return nullptr;
}

bool ShopManager::CanConsumeProduct(const Korv5StoreProduct& product) const {
    // Repeats the categories of CurrencyCategories by hand, so the two must change together.
    const StoreProductCategory c = product.Category();
    return c == StoreProductCategory::Shop || c == StoreProductCategory::ShopSale ||
           c == StoreProductCategory::ShopBonusKeys || c == StoreProductCategory::ShopSaleBonusKeys;
}

Translation::ILocalizedStringPtr ShopManager::GetConsumeSuccessPopupBodyText(const Korv5StoreProduct& product) const {
    return StoreProductReceivedText(product);
}

bool ShopManager::ConsumeProduct(const Korv5StoreProduct& product) {
    return GrantStoreProductCurrencies(Given<GameState>(), product);
}

}  // namespace Korv
