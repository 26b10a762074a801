#pragma once
// The social-network login on its client: connecting, the user's id from the
// graph, disconnecting, and the client's start-up during loading.
#include <functional>

#include "backend/IFacebookManager.h"
#include "backend/SocialNetworkClient.h"

namespace Korv {

class FacebookStateManager;

class FacebookManagerImplementation final : public IFacebookManager {
public:
    // How long the loading waits for the client to start, in game seconds.
    static constexpr double InitializationTimeout = 3.0;
    using Clock = std::function<double()>;

    // statusChanged runs after every login (worked or not) and every
    // disconnect. The clock is the engine's game time unless a test gives one.
    FacebookManagerImplementation(FacebookStateManager& stateManager, std::function<void()> statusChanged,
                                  Clock gameTime = {});

    bool IsAvailable() const override;
    void ConnectAccount() override;
    void DisconnectAccount() override;
    Routine SyncWithServer() override;

private:
    void OnLoginComplete(const SocialNetworkClient::LoginResult& result);
    void OnInfoComplete(const SocialNetworkClient::GraphResult& result);

    FacebookStateManager& _stateManager;
    std::function<void()> _statusChanged;
    Clock _gameTime;
};

}  // namespace Korv
