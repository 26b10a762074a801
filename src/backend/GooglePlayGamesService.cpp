/*
 * Runs callers' actions behind a games-service sign-in. A getter goes through DoAuthenticated,
 * which acts at once when the client is signed in and otherwise hands the action to Authenticate
 * as a success callback. Authenticate collects the callbacks in _waiting, and one interactive
 * sign-in settles them together. With no client given, the service falls back to the desktop
 * client, whose failure message reaches the caller's error callback.
 */
#include "backend/GooglePlayGamesService.h"

#include <atomic>

#include "analytics/Analytics.h"

namespace Korv {

namespace {
// The client is configured once a process, whatever number of services.
std::atomic<bool> configured{false};
}  // namespace

GooglePlayGamesPlaystoreImplementation::GooglePlayGamesPlaystoreImplementation(std::shared_ptr<IGamesServiceClient> client)
    : _client(std::move(client)) {
    // The exchange tests and sets the flag in one step, so two services made at the same time
    // cannot both configure.
    if (!configured.exchange(true)) _client->Configure();
}

void GooglePlayGamesPlaystoreImplementation::Authenticate(std::function<void()> onSuccess, TextCallback onError) {
    // Added before the signed-in check, so that Succeed below answers this caller too.
    _waiting.Add(std::move(onSuccess), std::move(onError));
    if (_client->IsSignedIn()) return _waiting.Succeed();
    if (_authenticating) return;
    // Set before the call because a client may answer inside it, as the desktop one does; set
    // afterwards, the flag would stay true and block later sign-ins.
    _authenticating = true;
    _client->SignInInteractive([this](bool success, const std::string& message) {
        _authenticating = false;
        if (!success) return _waiting.Fail(message);
        Analytics::GooglePlayGamesLogin(_client->UserId());
        _waiting.Succeed();
    });
}

void GooglePlayGamesPlaystoreImplementation::DoAuthenticated(std::function<void()> action, TextCallback error) {
    if (_client->IsSignedIn()) {
        action();
    } else {
        Authenticate(std::move(action), std::move(error));
    }
}

void GooglePlayGamesPlaystoreImplementation::GetServerAuthCode(TextCallback onSuccess, TextCallback onError) {
    // The error callback is copied into the action and also passed on, since either the sign-in or
    // an empty code can fail the request.
    DoAuthenticated(
        [this, onSuccess, onError] {
            _client->RequestServerAuthCode([onSuccess, onError](const std::string& code) {
                if (code.empty()) {
                    if (onError) onError(EmptyServerAuthCodeMessage);
                } else if (onSuccess) {
                    onSuccess(code);
                }
            });
        },
        onError);
}

void GooglePlayGamesPlaystoreImplementation::GetDisplayName(TextCallback onSuccess, TextCallback onError) {
    DoAuthenticated([this, onSuccess] { if (onSuccess) onSuccess(_client->DisplayName()); }, onError);
}

void GooglePlayGamesPlaystoreImplementation::GetUserId(TextCallback onSuccess, TextCallback onError) {
    DoAuthenticated([this, onSuccess] { if (onSuccess) onSuccess(_client->UserId()); }, onError);
}

std::optional<std::string> GooglePlayGamesPlaystoreImplementation::UserId() const {
    // Gives none while signed out instead of passing on the client's empty text.
    if (!_client->IsSignedIn()) return std::nullopt;
    return _client->UserId();
}

void GooglePlayGamesPlaystoreImplementation::SignOut() {
    _waiting.Fail(SignedOutMessage);
    _client->SignOut();
}

GooglePlayGamesService::GooglePlayGamesService(std::shared_ptr<IGamesServiceClient> client)
    : _instance(std::make_unique<GooglePlayGamesPlaystoreImplementation>(
          client ? std::move(client) : std::make_shared<DesktopGamesServiceClient>())) {}

}  // namespace Korv
