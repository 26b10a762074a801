#pragma once
// The player's VIP state. Until the shop's trial and subscription exist,
// nothing sets it and the player is not VIP.
#include "core/Event.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class VIPGameManager : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;
    bool IsVIP() const { return _isVIP; }
    bool IsSubscribed() const { return false; }
    // What a started or ended trial or subscription will set; raises
    // IsVIPChangedEvent only on a change.
    void SetIsVIP(bool isVIP) {
        if (isVIP == _isVIP) return;
        _isVIP = isVIP;
        IsVIPChangedEvent.Fire(isVIP);
    }
    Event<bool> IsVIPChangedEvent;

private:
    bool _isVIP = false;
};

}  // namespace Korv
