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
        bool IsAuthenticated = false;
        std::string DisplayName;
        std::string UserId;
    };

    const Authentication& CurrentAuthentication() const { return _current; }
    // The sign-in's own result; until the sign-in exists, tests set it.
    void SetCurrentAuthentication(Authentication authentication) { _current = std::move(authentication); }

private:
    Authentication _current;
};

}  // namespace Korv
