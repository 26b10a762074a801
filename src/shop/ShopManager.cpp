#include "shop/ShopManager.h"

#include "content/localization/Localization.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "core/services/KorvUtilities.h"
#include "economy/CurrencyEnumExtensions.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/money/Currency.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "shop/types/IAPStore.h"

namespace Korv {

using Translation::Localization;

namespace {

CurrenciesPtr ToCurrencies(const Korv5StoreProduct& product) {
    auto currencies = std::make_shared<Currencies>();
    for (const StoreProductCurrency& c : product.Currencies()) currencies->SetValue(ToCurrencyString(c.type), c.amount);
    return currencies;
}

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
        if (static_cast<int>(products.size()) != CurrencyExpectedLength) {
            Log::Error(Fmt("Shop product bundle collection can't be created because products of category '{0}' aren't "
                           "the expected length of {1}",
                           CategoryName(category), CurrencyExpectedLength));
            return {};
        }
        lists.push_back(std::move(products));
    }
    Bundles bundles;
    for (int i = 0; i < CurrencyExpectedLength; ++i)
        bundles.push_back(std::make_shared<CurrencyShopProductBundle>(*Given<LiveOpsEventQueryManager>(), lists[0][i],
                                                                      lists[1][i], lists[2][i], lists[3][i]));
    return bundles;
}

const ShopManager::Bundles* ShopManager::GetShopBundles(const std::string& currencyType) const {
    if (currencyType == "Gold") return &_goldBundles;
    if (currencyType == "Cash") return &_cashBundles;
    return nullptr;
}

bool ShopManager::CanConsumeProduct(const Korv5StoreProduct& product) const {
    const StoreProductCategory c = product.Category();
    return c == StoreProductCategory::Shop || c == StoreProductCategory::ShopSale ||
           c == StoreProductCategory::ShopBonusKeys || c == StoreProductCategory::ShopSaleBonusKeys;
}

Translation::ILocalizedStringPtr ShopManager::GetConsumeSuccessPopupBodyText(const Korv5StoreProduct& product) const {
    return Localization::Format(Localization::Key("build_purchase_succeeded_message"),
                                {KorvUtilities::LocalizedString(*ToCurrencies(product))});
}

bool ShopManager::ConsumeProduct(const Korv5StoreProduct& product) {
    if (product.Currencies().empty()) {
        Log::Error("Can't consume product '" + product.Title() + "' because it has no currencies in its properties.");
        return false;
    }
    if (Given<GameState>()) Given<GameState>()->EarnCurrencies(ToCurrencies(product), CurrenciesEarnedReason::IAP,
                                      FlyingCurrenciesData(nullptr, 1, 1.0f));
    return true;
}

}  // namespace Korv
