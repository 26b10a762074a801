/*
 * Lets many callers share one Game Center sign-in. Authenticate queues each caller's callbacks,
 * then either settles the queue at once or leaves it for the single library request in progress.
 * GetSignatureVerification goes through DoAuthenticated, so the signature is requested only once
 * the player is signed in.
 */
#include "backend/GameCenterService.h"

#include "analytics/Analytics.h"

namespace Korv {

GameCenterService::GameCenterService(std::shared_ptr<IGameCenterLibrary> library)
    : _library(library ? std::move(library) : std::make_shared<LumivaneGameCenterSDK>()) {}

void GameCenterService::UseLibrary(std::shared_ptr<IGameCenterLibrary> library) {
    _library = library ? std::move(library) : std::make_shared<LumivaneGameCenterSDK>();
}

void GameCenterService::Authenticate(std::function<void()> onSuccess, TextCallback onError) {
    _waiting.Add(std::move(onSuccess), std::move(onError));
    // The caller is queued before these checks, so every path answers through _waiting. A disabled
    // session fails here without reaching the library again.
    if (_disabledThisSession) return _waiting.Fail(DisabledText);
    if (GetIsAuthenticated()) return _waiting.Succeed();
    if (_authenticating) return;
    // Set before the call because a library may answer inside it, as this platform's does.
    _authenticating = true;
    _library->AuthenticatePlayer(
        [this] {
            _authenticating = false;
            Analytics::GameCenterLogin(GetPlayerId());
            _waiting.Succeed();
        },
        [this](const std::string& error) {
            // Both flags are settled before the waiters run, so an error callback that calls
            // Authenticate again gets DisabledText after a refusal, or starts a fresh request
            // after another error.
            _authenticating = false;
            _disabledThisSession = error.find(DisabledErrorMessage) != std::string::npos;
            _waiting.Fail(error);
        });
}

bool GameCenterService::GetIsAuthenticated() {
    const bool authenticated = _library->GetIsAuthenticated();
    if (authenticated) _disabledThisSession = false;
    return authenticated;
}

bool GameCenterService::GameCenterDisabledThisSession() { return _disabledThisSession && !GetIsAuthenticated(); }

void GameCenterService::DoAuthenticated(std::function<void()> action, TextCallback error) {
    if (GetIsAuthenticated()) {
        action();
    } else {
        Authenticate(std::move(action), std::move(error));
    }
}

void GameCenterService::GetSignatureVerification(SignatureVerificationCallback onSuccess, TextCallback onError) {
    DoAuthenticated(
        [this, onSuccess, onError] {
            _library->GetSignatureVerification(
                [onSuccess](const std::string& url, const std::string& signature, const std::string& salt,
                            std::uint64_t timestamp) {
                    if (onSuccess) onSuccess(url, signature, salt, timestamp);
                },
                [onError](const std::string& error) {
                    if (onError) onError(error);
                });
        },
        onError);
}

}  // namespace Korv
