#pragma once
// One object per way of being signed in: what every signed-in account has
// (backend player id, the game's user id, display name, friend code,
// avatar), read from the sign-in reply, and the kinds that sign in: user
// name, Google Play Games, Game Center, and the signed-out object.
#include <functional>
#include <memory>
#include <string>

#include "backend/GameSparksException.h"
#include "backend/KorvGameSparksInstance.h"
#include "core/Event.h"
#include "core/LifeToken.h"

namespace Korv {

class Settings;

class GameSparksAuthentication {
public:
    using Success = std::function<void(bool authenticated)>;
    using Failure = std::function<void(const GameSparksException&)>;

    GameSparksAuthentication(KorvGameSparksInstance* instance, Settings* settings, std::string displayName);
    virtual ~GameSparksAuthentication() = default;

    virtual std::string ToString() const = 0;
    // The client holds a session and it is this object's player's.
    virtual bool IsAuthenticated() const;
    virtual void Authenticate(Success onSuccess, Failure onError) = 0;
    virtual void ChangeDisplayName(const std::string& displayName, std::function<void()> onSuccess, Failure onError);
    void ChangeAvatarIdentifier(const std::string& avatarIdentifier, std::function<void()> onSuccess, Failure onError);

    const std::string& PlayerId() const { return _playerId; }
    const std::string& UserId() const { return _userId; }
    const std::string& DisplayName() const { return _displayName; }
    const std::string& AvatarIdentifier() const { return _avatarIdentifier; }
    // The code, or "unknown" while it is fetched (the first read starts it).
    std::string FriendCode();
    // "PushId" and "PushNotificationsEnabled", fresh on every read.
    GSData ExtraAuthenticationData() const;

    void HandleAuthenticationResponse(const GSResponse& reply, const Success& onSuccess, const Failure& onError);
    void HandleRegistrationResponse(const GSResponse& reply, const Success& onSuccess, const Failure& onError) {
        HandleAuthenticationResponse(reply, onSuccess, onError);
    }
    // Throws GameSparksException ("UpdateUserData") when the data fails its check.
    void UpdateUserData(const GSData& data);

    Event<> AvatarIdentifierChangedEvent;

protected:
    std::string Describe(const char* kind) const;
    // Sends a sign-in request of the kind; its reply goes through
    // HandleAuthenticationResponse, its error to onError under `action`.
    void SendSignIn(GSData request, const std::string& action, Success onSuccess, Failure onError);

    KorvGameSparksInstance* _instance;
    Settings* _settings;
    std::string _friendCode;
    bool _fetchingFriendCode = false;
    std::string _playerId;
    std::string _userId;
    std::string _displayName;
    std::string _avatarIdentifier;
    // Lets replies that arrive after the object is dropped find it gone.
    LifeToken _life;
};

class GameSparksUsernameAuthentication final : public GameSparksAuthentication {
public:
    static constexpr int MinUserNameLength = 3;
    static constexpr int MaxUserNameLength = 25;
    static constexpr int MinPasswordLength = 5;

    // `password` is the credential (the hashed form), never the typed one.
    GameSparksUsernameAuthentication(KorvGameSparksInstance& instance, Settings* settings, std::string userName,
                                     std::string password);
    std::string ToString() const override { return Describe("GameSparksUsernameAuthentication"); }
    void Authenticate(Success onSuccess, Failure onError) override;
    void Register(const std::string& displayName, Success onSuccess, Failure onError);
    const std::string& UserName() const { return _userName; }
    const std::string& Password() const { return _password; }

    static bool IsValidUsername(const std::string& text);
    static bool IsValidPassword(const std::string& text);

private:
    std::string _userName;
    std::string _password;
};

class GameSparksGooglePlayAuthentication final : public GameSparksAuthentication {
public:
    GameSparksGooglePlayAuthentication(KorvGameSparksInstance& instance, Settings* settings, std::string displayName,
                                       std::string serverAuthCode);
    std::string ToString() const override { return Describe("GameSparksGooglePlayAuthentication"); }
    void Authenticate(Success onSuccess, Failure onError) override;
    const std::string& ServerAuthCode() const { return _serverAuthCode; }

private:
    std::string _serverAuthCode;
};

class GameSparksGameCenterAuthentication final : public GameSparksAuthentication {
public:
    GameSparksGameCenterAuthentication(KorvGameSparksInstance& instance, Settings* settings, std::string displayName,
                                       std::string gameCenterId, std::string publicKeyUrl, std::string signature,
                                       std::string salt, std::int64_t timestamp);
    std::string ToString() const override { return Describe("GameSparksGameCenterAuthentication"); }
    void Authenticate(Success onSuccess, Failure onError) override;

private:
    std::string _gameCenterId;
    std::string _publicKeyUrl;
    std::string _signature;
    std::string _salt;
    std::int64_t _timestamp;
};

class GameSparksNoAuthentication final : public GameSparksAuthentication {
public:
    explicit GameSparksNoAuthentication(Settings* settings) : GameSparksAuthentication(nullptr, settings, "") {}
    std::string ToString() const override { return Describe("GameSparksNoAuthentication"); }
    bool IsAuthenticated() const override { return false; }
    void Authenticate(Success onSuccess, Failure) override {
        if (onSuccess) onSuccess(false);
    }
    void ChangeDisplayName(const std::string&, std::function<void()>, Failure onError) override {
        if (onError) onError(GameSparksException("GameSparksNoAuthentication Authenticate", GSError::NoConnection));
    }
};

}  // namespace Korv
