#pragma once
// The store, kept across sessions on the purchase root. Until the shop
// exists no product is offered and nothing can be bought.
#include <functional>

#include "core/Event.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class Korv5StoreProduct;

class IAPStore : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;

    // The first catalogue product matching; none while the catalogue is empty.
    const Korv5StoreProduct* FindProduct(const std::function<bool(const Korv5StoreProduct&)>&,
                                         bool /*includeUnavailable*/) const {
        return nullptr;
    }
    // Raised when the store has (re)initialised and its catalogue is updated.
    Event<> InitializedEvent;
};

}  // namespace Korv
