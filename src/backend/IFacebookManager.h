#pragma once
// The social network's login as the game uses it (FacebookManagerImplementation).
#include "engine/Routine.h"

namespace Korv {

class IFacebookManager {
public:
    virtual ~IFacebookManager() = default;
    virtual bool IsAvailable() const = 0;
    virtual void ConnectAccount() = 0;
    virtual void DisconnectAccount() = 0;
    // Run once per loading; never fails the loading.
    virtual Routine SyncWithServer() = 0;
};

}  // namespace Korv
