#pragma once
// Timed crane offers. Until the shop exists none runs.
#include "core/Event.h"
#include "core/storage/UntouchedEntry.h"
#include "shop/IProductConsumer.h"

namespace Korv {

class CraneOfferManager : public UntouchedEntry, public IProductConsumer {
public:
    using UntouchedEntry::UntouchedEntry;
    bool HasCraneOffer() const { return false; }
    Event<> OfferEndedEvent;
    bool CanConsumeProduct(const Korv5StoreProduct&) const override { return false; }
    Translation::ILocalizedStringPtr GetConsumeSuccessPopupBodyText(const Korv5StoreProduct&) const override {
        return nullptr;
    }
    bool ConsumeProduct(const Korv5StoreProduct&) override { return false; }
};

}  // namespace Korv
