#pragma once
// The account the game is signed in with, and every change of it: sign-in
// of each kind, registration, log-out and switching accounts, each told to
// the listeners with the new and the previous authentication.
#include <functional>
#include <memory>
#include <string>

#include "backend/GameSparksAuthentication.h"
#include "core/Event.h"

namespace Korv {

class GameSparksAuthenticator {
public:
    using Authentication = std::shared_ptr<GameSparksAuthentication>;
    using SuccessHandler = std::function<void(const Authentication&)>;  // null after a log-out
    using Failure = GameSparksAuthentication::Failure;

    explicit GameSparksAuthenticator(KorvGameSparksInstance* instance = nullptr, Settings* settings = nullptr);

    // Never null: the signed-out object when nobody is signed in.
    GameSparksAuthentication& CurrentAuthentication() const { return *_current; }
    const Authentication& Current() const { return _current; }
    // Handlers get (new, previous).
    Event<const Authentication&, const Authentication&> AuthenticationChangedEvent;

    template <typename Kind>
    bool IsAuthenticatedWith() const {
        return _current->IsAuthenticated() && dynamic_cast<const Kind*>(_current.get()) != nullptr;
    }

    void AuthenticateUserName(const std::string& userName, const std::string& password, SuccessHandler onSuccess,
                              Failure onError);
    void AuthenticateGooglePlayGames(const std::string& displayName, const std::string& authCode,
                                     SuccessHandler onSuccess, Failure onError);
    void AuthenticateGameCenter(const std::string& displayName, const std::string& gameCenterId,
                                const std::string& publicKeyUrl, const std::string& signature, const std::string& salt,
                                std::int64_t timestamp, SuccessHandler onSuccess, Failure onError);
    void RegisterUserName(const std::string& displayName, const std::string& userName, const std::string& password,
                          SuccessHandler onSuccess, Failure onError);
    void Logout(SuccessHandler onSuccess, Failure onError);
    void SetDisplayName(const std::string& displayName, std::function<void()> success, Failure error);
    void SetAvatarIdentifier(const std::string& avatarIdentifier, std::function<void()> onSuccess, Failure onError);

    // Puts an authentication in place without signing in (tests, tools).
    void SetCurrentAuthentication(Authentication authentication) { _current = std::move(authentication); }

private:
    void AuthenticateWith(Authentication authentication, SuccessHandler onSuccess, Failure onError);
    void Login(Authentication authentication, SuccessHandler onSuccess, Failure onError);
    void LogoutInternal(std::function<void()> onSuccess, Failure onError);

    KorvGameSparksInstance* _instance;
    Settings* _settings;
    Authentication _current;
};

}  // namespace Korv
