/*
 * Answers the game's social network calls locally from a few process-wide flags. Init copies the
 * analytics service's on/off state into initialized, and app events, logins and graph queries all
 * depend on that flag. A login ends as loginOutcome says, and a graph query needs a successful
 * login before graphOutcome is considered. Results are delivered within the call itself, so a
 * callback runs before the calling function returns.
 */
#include "backend/SocialNetworkClient.h"

#include <atomic>
#include <utility>

#include "core/DevicePreferences.h"
#include "core/Guid.h"

namespace Korv {

namespace {
std::atomic<bool> initialized{false};
// Login and graph calls run on the main thread only.
bool loggedIn = false;
bool initCompletes = true;
SocialNetworkClient::LoginOutcome loginOutcome = SocialNetworkClient::LoginOutcome::Connect;
SocialNetworkClient::GraphOutcome graphOutcome = SocialNetworkClient::GraphOutcome::Answer;

// Made on the first login and kept, so the same device is the same user.
std::string LocalUserId() {
    DevicePreferences& preferences = DevicePreferences::Shared();
    std::string id = preferences.GetString(SocialNetworkClient::LocalUserIdKey);
    if (id.empty()) {
        id = Guid::NewGuid();
        preferences.SetString(SocialNetworkClient::LocalUserIdKey, id);
        preferences.Save();
    }
    return id;
}
}  // namespace

// Each call takes over the service's current state, so a later call can also switch the client
// back to not initialised.
bool SocialNetworkClient::Init() {
    initialized = LocalAnalyticsServices::Current().IsOn();
    return initialized;
}

void SocialNetworkClient::Init(std::function<void()> onComplete) {
    // Returns before starting anything: a held-back completion also leaves initialized unchanged.
    if (!initCompletes) return;
    Init();
    if (onComplete) onComplete();
}

bool SocialNetworkClient::IsInitialized() { return initialized; }

void SocialNetworkClient::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                      std::span<const AnalyticsParameter> parameters) {
    if (initialized) LocalAnalyticsServices::Current().LogAppEvent(name, valueToSum, parameters);
}

void SocialNetworkClient::ActivateApp() {
    if (initialized) LocalAnalyticsServices::Current().ActivateApp();
}

void SocialNetworkClient::LogInWithReadPermissions(const std::vector<std::string>&,
                                                   std::function<void(const LoginResult&)> onResult) {
    // onResult is not called here, so a caller must not count on an answer before initialisation.
    if (!initialized) return;
    LoginResult result;
    // Only Connect touches loggedIn; a cancelled or failed attempt leaves an earlier login
    // standing.
    switch (loginOutcome) {
        case LoginOutcome::Connect: loggedIn = true; break;
        case LoginOutcome::Cancel: result.Cancelled = true; break;
        case LoginOutcome::Fail: result.Error = "the social network could not be reached"; break;
    }
    if (onResult) onResult(result);
}

bool SocialNetworkClient::IsLoggedIn() { return initialized && loggedIn; }

void SocialNetworkClient::GraphGet(std::string_view path, std::function<void(const GraphResult&)> onResult) {
    GraphResult result;
    if (!IsLoggedIn()) {
        result.Error = "not logged in";
    } else if (graphOutcome == GraphOutcome::Cancel) {
        result.Cancelled = true;
    } else if (graphOutcome == GraphOutcome::Fail) {
        result.Error = "the social network did not answer";
    } else if (path.substr(0, path.find('?')) == "/me") {
        // The path is compared without its query: "/me?fields=id" is cut at position 3 to "/me".
        // With no question mark find gives npos, and substr keeps the whole path.
        result.Values["id"] = LocalUserId();
    } else {
        result.Error = "unknown graph path";
    }
    if (onResult) onResult(result);
}

void SocialNetworkClient::LogOut() { loggedIn = false; }

void SocialNetworkClient::SetLoginOutcome(LoginOutcome outcome) { loginOutcome = outcome; }
void SocialNetworkClient::SetGraphOutcome(GraphOutcome outcome) { graphOutcome = outcome; }
void SocialNetworkClient::SetInitCompletes(bool completes) { initCompletes = completes; }

// Resets every flag but not the stored local id, so a later login is the same user again.
void SocialNetworkClient::Shutdown() {
    initialized = false;
    loggedIn = false;
    initCompletes = true;
    loginOutcome = LoginOutcome::Connect;
    graphOutcome = GraphOutcome::Answer;
}

}  // namespace Korv
