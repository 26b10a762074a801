#pragma once
// The flying-start deal offered after the initial tutorial. Until the shop
// exists it never starts.
#include "core/Event.h"
#include "core/storage/UntouchedEntry.h"
#include "shop/IProductConsumer.h"

namespace Korv {

class FlyingStartDealManager : public UntouchedEntry, public IProductConsumer {
public:
    using UntouchedEntry::UntouchedEntry;
    bool IsActive() const { return false; }
    Event<bool> ActiveChangedEvent;
    bool CanConsumeProduct(const Korv5StoreProduct&) const override { return false; }
    Translation::ILocalizedStringPtr GetConsumeSuccessPopupBodyText(const Korv5StoreProduct&) const override {
        return nullptr;
    }
    bool ConsumeProduct(const Korv5StoreProduct&) override { return false; }
};

}  // namespace Korv
