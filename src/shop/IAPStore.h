#pragma once
// The store, kept across sessions on the purchase root. Until the shop
// exists no product is offered and nothing can be bought.
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class IAPStore : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;
};

}  // namespace Korv
