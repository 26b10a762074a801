#pragma once
// The backend sign-in. Until the backend connection exists nobody is ever
// signed in, so nothing that waits for a sign-in ever starts, and the
// current authentication keeps the friend code it has while one is fetched.
#include <string>

namespace Korv {

class GameSparksAuthenticator {
public:
    struct Authentication {
        // "unknown" until the backend has sent the player's code.
        std::string FriendCode = "unknown";
    };

    const Authentication& CurrentAuthentication() const { return _current; }

private:
    Authentication _current;
};

}  // namespace Korv
