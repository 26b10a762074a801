#pragma once
// The VIP subscriptions, kept across sessions. Until the shop exists the
// player has none.
#include "core/Event.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class VIPSubscriptionManager : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;
    bool IsSubscribed() const { return false; }
    bool HasBeenSubscribed() const { return false; }
    Event<> VIPSubscriptionChangedEvent;
};

}  // namespace Korv
