#pragma once
// The games-service sign-in, so that any number of callers can wait for one
// running sign-in. The desktop has no games service: the client here fails
// every sign-in, and the service answers every waiting caller with its
// message.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/SignInWaiters.h"

namespace Korv {

using TextCallback = std::function<void(const std::string&)>;

// The games-service client plugin, as the store implementation uses it.
class IGamesServiceClient {
public:
    virtual ~IGamesServiceClient() = default;
    // Once a process: the scope and a server code without forced refresh.
    virtual void Configure() = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void SignInInteractive(std::function<void(bool success, const std::string& message)> done) = 0;
    virtual void RequestServerAuthCode(TextCallback done) = 0;
    virtual std::string UserId() const = 0;
    virtual std::string DisplayName() const = 0;
    virtual void SignOut() = 0;
};

// This platform's client: there is no games service.
class DesktopGamesServiceClient final : public IGamesServiceClient {
public:
    static constexpr const char* NoServiceMessage = "No games service on this platform.";
    void Configure() override {}
    bool IsSignedIn() const override { return false; }
    void SignInInteractive(std::function<void(bool, const std::string&)> done) override { done(false, NoServiceMessage); }
    void RequestServerAuthCode(TextCallback done) override { done(""); }
    std::string UserId() const override { return {}; }
    std::string DisplayName() const override { return {}; }
    void SignOut() override {}
};

class IGooglePlayGamesImplementation {
public:
    virtual ~IGooglePlayGamesImplementation() = default;
    virtual void Authenticate(std::function<void()> onSuccess, TextCallback onError) = 0;
    virtual void SignOut() = 0;
    virtual void GetServerAuthCode(TextCallback onSuccess, TextCallback onError) = 0;
    virtual void GetDisplayName(TextCallback onSuccess, TextCallback onError) = 0;
    virtual void GetUserId(TextCallback onSuccess, TextCallback onError) = 0;
    virtual bool Authenticated() const = 0;
    // None while signed out.
    virtual std::optional<std::string> UserId() const = 0;
};

class GooglePlayGamesPlaystoreImplementation final : public IGooglePlayGamesImplementation {
public:
    static constexpr const char* EmptyServerAuthCodeMessage = "Received empty server auth code.";
    static constexpr const char* SignedOutMessage = "Manually signed out of Google Play.";

    explicit GooglePlayGamesPlaystoreImplementation(std::shared_ptr<IGamesServiceClient> client);

    void Authenticate(std::function<void()> onSuccess, TextCallback onError) override;
    void SignOut() override;
    void GetServerAuthCode(TextCallback onSuccess, TextCallback onError) override;
    void GetDisplayName(TextCallback onSuccess, TextCallback onError) override;
    void GetUserId(TextCallback onSuccess, TextCallback onError) override;
    bool Authenticated() const override { return _client->IsSignedIn(); }
    std::optional<std::string> UserId() const override;

private:
    void DoAuthenticated(std::function<void()> action, TextCallback error);

    std::shared_ptr<IGamesServiceClient> _client;
    SignInWaiters _waiting;
    bool _authenticating = false;
};

// Fixed answers for platforms without the games service; the service itself
// never uses it.
class GooglePlayGamesDummyImplementation final : public IGooglePlayGamesImplementation {
public:
    void Authenticate(std::function<void()> onSuccess, TextCallback) override {
        if (onSuccess) onSuccess();
    }
    void SignOut() override {}
    void GetServerAuthCode(TextCallback onSuccess, TextCallback) override {
        if (onSuccess) onSuccess("MOCK_CODE");
    }
    void GetDisplayName(TextCallback onSuccess, TextCallback) override {
        if (onSuccess) onSuccess("MOCK_DISPLAY_NAME");
    }
    void GetUserId(TextCallback onSuccess, TextCallback) override {
        if (onSuccess) onSuccess("MOCK_USER_ID");
    }
    bool Authenticated() const override { return true; }
    std::optional<std::string> UserId() const override { return "MOCK_USER_ID"; }
};

class GooglePlayGamesService {
public:
    // The store implementation over this platform's client, or a given one.
    explicit GooglePlayGamesService(std::shared_ptr<IGamesServiceClient> client = nullptr);
    IGooglePlayGamesImplementation& Instance() { return *_instance; }

private:
    std::unique_ptr<IGooglePlayGamesImplementation> _instance;
};

}  // namespace Korv
