#pragma once
// The cloud copy of the save. Until the backend exists the player is never
// signed in, so nothing is pulled or pushed and there is never a conflict.
#include <cstdint>

#include "engine/Routine.h"

namespace Korv {

class CloudStorage {
public:
    // Ends at once: pulling needs a sign-in.
    Routine SyncWithServer() { co_return; }
    // Nothing is pushed without a sign-in.
    void TryPush(std::int64_t playerLevel) { _lastPushRequestLevel = playerLevel; ++_pushRequests; }
    void EnablePullOnAuthenticationChange() {}

    // How often a push was asked for, and with which level last (tests).
    int PushRequests() const { return _pushRequests; }
    std::int64_t LastPushRequestLevel() const { return _lastPushRequestLevel; }

private:
    int _pushRequests = 0;
    std::int64_t _lastPushRequestLevel = 0;
};

}  // namespace Korv
