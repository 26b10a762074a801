#pragma once
// The social network's client library as the game uses it: app events, an
// initialisation with completion, a login with read permissions, a graph
// query and a logout. The network itself is a third party's; this stand-in
// hands app events to the local analytics service, which writes them beside
// the analytics, and its login connects a local identity: an id made on the
// first login and kept in the device preferences (no e-mail). It initialises
// only while that service is on. Tests say how the next logins end.
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AnalyticsService.h"

namespace Korv {

class SocialNetworkClient {
public:
    // The device preference that keeps the local identity.
    static constexpr const char* LocalUserIdKey = "socialnetwork_local_user_id";

    struct LoginResult {
        bool Cancelled = false;
        std::string Error;  // empty on success
    };
    struct GraphResult {
        bool Cancelled = false;
        std::string Error;
        std::map<std::string, std::string> Values;
    };
    // How a login ends (tests choose; the game always connects).
    enum class LoginOutcome { Connect, Cancel, Fail };
    // How a graph query of a logged-in user ends (tests choose; the game's
    // are always answered).
    enum class GraphOutcome { Answer, Cancel, Fail };

    SocialNetworkClient() = delete;

    // Starts the client; true when it is initialised afterwards.
    static bool Init();
    // Starts the client and calls onComplete once it is initialised (at once
    // here, unless a test holds the completion back).
    static void Init(std::function<void()> onComplete);
    static bool IsInitialized();
    static void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                            std::span<const AnalyticsParameter> parameters);
    static void ActivateApp();

    // Nothing happens while not initialised.
    static void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                         std::function<void(const LoginResult&)> onResult);
    static bool IsLoggedIn();
    // Only "/me" is known: the local identity's "id" (and no "email").
    static void GraphGet(std::string_view path, std::function<void(const GraphResult&)> onResult);
    static void LogOut();

    // Tests: how the following logins and graph queries end, and whether an
    // initialisation ever completes.
    static void SetLoginOutcome(LoginOutcome outcome);
    static void SetGraphOutcome(GraphOutcome outcome);
    static void SetInitCompletes(bool completes);
    // Back to not initialised and logged out, logins connecting and queries
    // answered (tests, and
    // a process that switches analytics off).
    static void Shutdown();
};

}  // namespace Korv
