#pragma once
// The player's VIP state. Until the shop exists the player is never VIP.
#include "core/Event.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class VIPGameManager : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;
    bool IsVIP() const { return false; }
    bool IsSubscribed() const { return false; }
    Event<bool> IsVIPChangedEvent;
};

}  // namespace Korv
