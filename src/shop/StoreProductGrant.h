#pragma once
// What the currency-pack consumers share: a product's currencies as the game
// counts them, the "you received" line of its success popup, and the grant
// itself (reason IAP, one flight of flying currencies).
#include "content/types/ILocalizedString.h"
#include "economy/money/Currency.h"
#include "economy/types/CurrenciesEarnedReason.h"

namespace Korv {

class GameState;
class Korv5StoreProduct;

CurrenciesPtr StoreProductCurrencies(const Korv5StoreProduct& product);
// The custom property naming a product's text key, for a product that
// grants no currencies to name it by (a VIP subscription, a chest).
inline constexpr const char* StoreProductTitleKeyProperty = "title_key";
// The product's name in the player's language from its own content: its
// title key, else what it grants (currencies, else cranes); none when it has
// none of these (the store's own title is all there is then).
Translation::ILocalizedStringPtr StoreProductName(const Korv5StoreProduct& product);
// "build_purchase_succeeded_message" with the product's currencies.
Translation::ILocalizedStringPtr StoreProductReceivedText(const Korv5StoreProduct& product);
// False (and logged) for a product without currencies; nothing is earned then.
bool GrantStoreProductCurrencies(GameState* gameState, const Korv5StoreProduct& product,
                                 CurrenciesEarnedReason reason = CurrenciesEarnedReason::IAP);

}  // namespace Korv
