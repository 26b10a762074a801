#pragma once
// The store, kept across sessions on the purchase root. It is a stand-in:
// the game's catalogue is empty, so no product is offered in play; tests
// and tools fill it with SetCatalogue, as a store that finished
// initialising would.
#include <functional>
#include <memory>
#include <vector>

#include "core/Event.h"
#include "core/storage/UntouchedEntry.h"
#include "shop/types/Korv5StoreProduct.h"

namespace Korv {

class IAPStore : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;

    struct Entry {
        std::shared_ptr<Korv5StoreProduct> product;
        bool available = true;
    };

    // The first catalogue product matching, in catalogue order; unavailable
    // products only when asked for. None when nothing matches.
    std::shared_ptr<Korv5StoreProduct> FindProduct(const std::function<bool(const Korv5StoreProduct&)>& predicate,
                                                   bool includeUnavailable) const {
        for (const Entry& entry : _catalogue)
            if (entry.product && (entry.available || includeUnavailable) && predicate(*entry.product))
                return entry.product;
        return nullptr;
    }
    // Replaces the catalogue and raises InitializedEvent.
    void SetCatalogue(std::vector<Entry> catalogue) {
        _catalogue = std::move(catalogue);
        InitializedEvent.Fire();
    }
    // Raised when the store has (re)initialised and its catalogue is updated.
    Event<> InitializedEvent;

private:
    std::vector<Entry> _catalogue;
};

}  // namespace Korv
