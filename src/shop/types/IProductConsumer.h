#pragma once
// How a bought store product reaches the player: the first consumer that
// can consume it grants it.
#include "content/types/ILocalizedString.h"
#include "shop/types/Korv5StoreProduct.h"

namespace Korv {

class IProductConsumer {
public:
    virtual ~IProductConsumer() = default;
    virtual bool CanConsumeProduct(const Korv5StoreProduct& product) const = 0;
    // The body of the success popup after the purchase.
    virtual Translation::ILocalizedStringPtr GetConsumeSuccessPopupBodyText(const Korv5StoreProduct& product) const = 0;
    // True when the product was granted.
    virtual bool ConsumeProduct(const Korv5StoreProduct& product) = 0;
};

}  // namespace Korv
