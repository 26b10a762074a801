/*
 * Turns a store product's currency list into the game's Currencies and uses the result for the
 * product's name, the success text and the grant. Nothing is kept between calls; each one converts
 * the list afresh.
 */
#include "shop/StoreProductGrant.h"

#include "content/localization/Localization.h"
#include "core/Log.h"
#include "core/services/KorvUtilities.h"
#include "economy/CurrencyEnumExtensions.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "shop/types/Korv5StoreProduct.h"

namespace Korv {

using Translation::Localization;

CurrenciesPtr StoreProductCurrencies(const Korv5StoreProduct& product) {
    auto currencies = std::make_shared<Currencies>();
    for (const StoreProductCurrency& c : product.Currencies()) currencies->SetValue(ToCurrencyString(c.type), c.amount);
    return currencies;
}

Translation::ILocalizedStringPtr StoreProductName(const Korv5StoreProduct& product) {
    // A title key that is present but empty counts as none and falls through to the currencies.
    if (const std::string* key = product.CustomProperties().Find(std::string(StoreProductTitleKeyProperty));
        key && !key->empty())
        return Localization::Key(*key);
    if (!product.Currencies().empty()) return KorvUtilities::LocalizedString(*StoreProductCurrencies(product));
    // Reached only without currencies. For 3 cranes, the count both picks the plural form and
    // fills the placeholder.
    if (product.CraneCount() > 0)
        return Localization::Format(Localization::PluralKey("iap.title.cranes", product.CraneCount()),
                                    {Localization::Integer(product.CraneCount())});
    return nullptr;
}

Translation::ILocalizedStringPtr StoreProductReceivedText(const Korv5StoreProduct& product) {
    return Localization::Format(Localization::Key("build_purchase_succeeded_message"),
                                {KorvUtilities::LocalizedString(*StoreProductCurrencies(product))});
}

bool GrantStoreProductCurrencies(GameState* gameState, const Korv5StoreProduct& product,
                                 CurrenciesEarnedReason reason) {
    // Checked before anything is earned, so a refused product leaves the balances alone and the
    // caller learns of it by false.
    if (product.Currencies().empty()) {
        Log::Error("Can't consume product '" + product.Title() + "' because it has no currencies in its properties.");
        return false;
    }
    if (gameState)
        gameState->EarnCurrencies(StoreProductCurrencies(product), reason,
                                  FlyingCurrenciesData(nullptr, 1, 1.0f));
    return true;
}

}  // namespace Korv
