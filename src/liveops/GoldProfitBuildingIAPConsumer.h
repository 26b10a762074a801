#pragma once
// Grants a gold-profit building bought in the store. No such product is
// sold yet.
#include "shop/IProductConsumer.h"

namespace Korv {

class GoldProfitBuildingIAPConsumer : public IProductConsumer {
public:
    bool CanConsumeProduct(const Korv5StoreProduct&) const override { return false; }
    Translation::ILocalizedStringPtr GetConsumeSuccessPopupBodyText(const Korv5StoreProduct&) const override {
        return nullptr;
    }
    bool ConsumeProduct(const Korv5StoreProduct&) override { return false; }
};

}  // namespace Korv
