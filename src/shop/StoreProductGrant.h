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
// "build_purchase_succeeded_message" with the product's currencies.
Translation::ILocalizedStringPtr StoreProductReceivedText(const Korv5StoreProduct& product);
// False (and logged) for a product without currencies; nothing is earned then.
bool GrantStoreProductCurrencies(GameState* gameState, const Korv5StoreProduct& product,
                                 CurrenciesEarnedReason reason = CurrenciesEarnedReason::IAP);

}  // namespace Korv
