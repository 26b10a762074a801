/*
 * Runs login, logout, the profile lookup and the client's start-up, and writes the results to the
 * state manager. ConnectAccount leads through the client to OnLoginComplete, which asks for the
 * profile and reports the status without waiting for the answer; OnInfoComplete stores the id when
 * it arrives. SyncWithServer is a routine that the loading steps through until the client has
 * started or the time is up.
 */
#include "backend/FacebookManagerImplementation.h"

#include <memory>
#include <utility>

#include "analytics/Analytics.h"
#include "backend/FacebookStateManager.h"
#include "engine/Time.h"

namespace Korv {

namespace {
// A value of the graph's answer, or empty when the answer failed or lacks it.
std::string Value(const SocialNetworkClient::GraphResult& result, const std::string& key) {
    if (!result.Error.empty() || result.Cancelled) return {};
    auto found = result.Values.find(key);
    return found == result.Values.end() ? std::string() : found->second;
}
}  // namespace

FacebookManagerImplementation::FacebookManagerImplementation(FacebookStateManager& stateManager,
                                                             std::function<void()> statusChanged, Clock gameTime)
    : _stateManager(stateManager),
      _statusChanged(std::move(statusChanged)),
      _gameTime(gameTime ? std::move(gameTime) : Clock([] { return Time::TimeSinceStart(); })) {}

bool FacebookManagerImplementation::IsAvailable() const { return SocialNetworkClient::IsInitialized(); }

void FacebookManagerImplementation::ConnectAccount() {
    if (!SocialNetworkClient::IsInitialized()) return;
    SocialNetworkClient::LogInWithReadPermissions(
        {"email"}, [this](const SocialNetworkClient::LoginResult& result) { OnLoginComplete(result); });
}

void FacebookManagerImplementation::OnLoginComplete(const SocialNetworkClient::LoginResult& result) {
    // The client's login state is asked separately from the result: if an earlier login still
    // stands, the profile is fetched even after a cancelled attempt, but only a result without
    // error or cancellation sets the account as connected.
    if (SocialNetworkClient::IsLoggedIn())
        SocialNetworkClient::GraphGet("/me?fields=id,email",
                                      [this](const SocialNetworkClient::GraphResult& info) { OnInfoComplete(info); });
    if (!result.Cancelled && result.Error.empty()) _stateManager.SetAccountConnected(true);
    if (_statusChanged) _statusChanged();
}

// The previous id is overwritten even by a failed answer.
void FacebookManagerImplementation::OnInfoComplete(const SocialNetworkClient::GraphResult& result) {
    _stateManager.SetUserId(Value(result, "id"));
    // The login is reported even when the answer has no email, which is then an empty string.
    Analytics::FacebookLoggedIn(Value(result, "email"));
}

void FacebookManagerImplementation::DisconnectAccount() {
    if (!SocialNetworkClient::IsInitialized()) return;
    SocialNetworkClient::LogOut();
    // Set before the callback, so that a listener reading the connection state already sees false.
    _stateManager.SetAccountConnected(false);
    if (_statusChanged) _statusChanged();
}

Routine FacebookManagerImplementation::SyncWithServer() {
    // With the client already running there is nothing to wait for: the activation is reported and
    // the routine yields once.
    if (SocialNetworkClient::IsInitialized()) {
        SocialNetworkClient::ActivateApp();
        co_yield nullptr;
        co_return;
    }
    // With the clock at 10.0 the deadline is 13.0; the loop below still yields at exactly 13.0 and
    // ends at the first later reading.
    const double deadline = _gameTime() + InitializationTimeout;
    // Shared with the completion, which may come after this routine ended.
    auto completed = std::make_shared<bool>(false);
    SocialNetworkClient::Init([completed] {
        *completed = true;
        // Reported from the completion, so a client that starts only after the timeout still
        // counts as activated.
        SocialNetworkClient::ActivateApp();
    });
    while (!*completed && _gameTime() <= deadline) co_yield nullptr;
}

}  // namespace Korv
