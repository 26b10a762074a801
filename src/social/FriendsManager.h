#pragma once
// Friends, friend requests and gifts. Until the backend exists the player
// has no friends; the "FriendsManager" entry stays as saved.
#include "core/Event.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class FriendsManager : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;
    bool HasPendingGift() const { return false; }
    bool HasFriendRequest() const { return false; }
    void ApplicationPaused(bool) {}
    Event<> GiftsChangedEvent;
};

}  // namespace Korv
