#pragma once
// Which sign-in the player chose and when to renew it. Until the sign-in
// kinds exist there is no kind to sign in with, so the automatic sign-in
// finds the game where a fresh install wants it (signed out) and succeeds at
// once, sending nothing; social sign-in is never toggled.
#include <functional>

#include "backend/GameSparksAuthenticator.h"

namespace Korv {

class GameSparksAuthenticationController {
public:
    // Null after a log-out.
    using SuccessHandler = std::function<void(const GameSparksAuthenticator::Authentication*)>;

    explicit GameSparksAuthenticationController(GameSparksAuthenticator& authenticator)
        : _authenticator(authenticator) {}

    // Either callback may be none.
    void AutoAuthenticate(const SuccessHandler& onSuccess, const std::function<void()>& /*onError*/) {
        if (onSuccess) onSuccess(&_authenticator.CurrentAuthentication());
    }

private:
    GameSparksAuthenticator& _authenticator;
};

}  // namespace Korv
