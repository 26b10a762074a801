#pragma once
// The temporary gold subscription. Until the shop exists the player has none.
#include "core/storage/UntouchedEntry.h"
#include "shop/IProductConsumer.h"

namespace Korv {

class TemporaryGoldSubscriptionManager : public UntouchedEntry, public IProductConsumer {
public:
    using UntouchedEntry::UntouchedEntry;
    bool CanConsumeProduct(const Korv5StoreProduct&) const override { return false; }
    Translation::ILocalizedStringPtr GetConsumeSuccessPopupBodyText(const Korv5StoreProduct&) const override {
        return nullptr;
    }
    bool ConsumeProduct(const Korv5StoreProduct&) override { return false; }
};

}  // namespace Korv
