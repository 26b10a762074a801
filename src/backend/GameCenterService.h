#pragma once
// The Game Center sign-in, so that any number of callers can wait for one
// running sign-in. Game Center exists only on another platform: the
// library here fails every request with PlatformUnsupportedMessage.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/SignInWaiters.h"

namespace Korv {

// The maker's Game Center library, as the service calls it.
class IGameCenterLibrary {
public:
    using SignatureCallback =
        std::function<void(const std::string& publicKeyUrl, const std::string& signature, const std::string& salt,
                           std::uint64_t timestamp)>;
    using ErrorCallback = std::function<void(const std::string& error)>;
    virtual ~IGameCenterLibrary() = default;
    virtual void AuthenticatePlayer(std::function<void()> success, ErrorCallback error) = 0;
    virtual void GetSignatureVerification(SignatureCallback success, ErrorCallback error) = 0;
    virtual std::string GetDisplayName() = 0;
    virtual std::string GetPlayerId() = 0;
    virtual bool GetIsAuthenticated() = 0;
};

// This platform's library: every request fails at once.
class LumivaneGameCenterSDK final : public IGameCenterLibrary {
public:
    static constexpr const char* PlatformUnsupportedMessage =
        "LumivaneGameCenterSDK is an iOS-only feature, and is not supported on this platform.";
    void AuthenticatePlayer(std::function<void()>, ErrorCallback error) override {
        if (error) error(PlatformUnsupportedMessage);
    }
    void GetSignatureVerification(SignatureCallback, ErrorCallback error) override {
        if (error) error(PlatformUnsupportedMessage);
    }
    std::string GetDisplayName() override { return {}; }
    std::string GetPlayerId() override { return {}; }
    bool GetIsAuthenticated() override { return false; }
};

class GameCenterService {
public:
    static constexpr const char* DisabledErrorMessage =
        "The requested operation has been canceled or disabled by the user.";
    static constexpr const char* DisabledText = "GameCenter Disabled";
    using SignatureVerificationCallback = IGameCenterLibrary::SignatureCallback;
    using TextCallback = std::function<void(const std::string&)>;

    // This platform's library, or a given one.
    explicit GameCenterService(std::shared_ptr<IGameCenterLibrary> library = nullptr);
    // Another library in place of this platform's (a device's adapter; tests
    // script the player's answers). Nothing may be waiting on a sign-in.
    void UseLibrary(std::shared_ptr<IGameCenterLibrary> library);

    void Authenticate(std::function<void()> onSuccess, TextCallback onError);
    void GetSignatureVerification(SignatureVerificationCallback onSuccess, TextCallback onError);
    std::string GetDisplayName() { return _library->GetDisplayName(); }
    std::string GetPlayerId() { return _library->GetPlayerId(); }
    // A signed-in player also ends the disabled state.
    bool GetIsAuthenticated();
    bool GameCenterDisabledThisSession();

private:
    void DoAuthenticated(std::function<void()> action, TextCallback error);

    std::shared_ptr<IGameCenterLibrary> _library;
    SignInWaiters _waiting;
    bool _authenticating = false;
    bool _disabledThisSession = false;
};

}  // namespace Korv
