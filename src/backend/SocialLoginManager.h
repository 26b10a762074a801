#pragma once
// The play session's switch for social sign-in: signed in, signed out or
// busy, from the backend's authentication and the player's setting. Signing
// in asks for consent first; signing out asks the player to confirm; a
// refused or withdrawn consent signs out by itself. It owns the account
// linker, whose operations it forwards only while signed in.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "backend/AccountLinker.h"
#include "backend/GameSparksUser.h"
#include "core/Event.h"
#include "core/Givens.h"
#include "core/LifeToken.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class ConsentManager;
class GameSparksServer;
class PopupManager;
class Settings;

class SocialLoginManager : public Givens<PopupManager, Settings, GameSparksServer, ConsentManager> {
public:
    enum class State : std::int32_t { LoggedIn = 0, LoggedOut = 1, Busy = 2 };

    SocialLoginManager(PopupManager& popupManager, Settings& settings, GameSparksServer& gameSparksServer,
                       ConsentManager& consentManager);
    ~SocialLoginManager();
    SocialLoginManager(const SocialLoginManager&) = delete;
    SocialLoginManager& operator=(const SocialLoginManager&) = delete;

    State CurrentState() const { return _state; }
    // Raised after every state update, also when the state stayed.
    Event<> StateChangedEvent;

    void Login(const PopupSequencePtr& sequence);
    void Logout(const PopupSequencePtr& sequence);
    // Signs out without asking.
    void CompleteLogout();

    // Only while signed in; otherwise onError at once (when given), and
    // nothing is sent.
    void GetLinkCode(std::function<void(const GameSparksUser::LinkCode&)> onSuccess, std::function<void()> onError);
    void GetLinkCodeMetaData(const std::string& linkCode,
                             std::function<void(const std::string&, const GameSparksUser::UserMetaData&)> onSuccess,
                             std::function<void()> onError);
    void LinkAccount(const std::string& linkCode, std::function<void()> onSuccess, std::function<void()> onError);

    AccountLinker& Linker() { return *_linker; }
    void Release();

private:
    void UpdateState();
    void EndWaiting();
    void OnConsentChanged(bool hasConsent);
    bool SignedInWithoutAccount() const;

    PopupManager& _popupManager;
    Settings& _settings;
    GameSparksServer& _server;
    ConsentManager& _consentManager;
    std::unique_ptr<AccountLinker> _linker;
    State _state = State::Busy;
    bool _waiting = false;
    Subscription _authenticationChanged, _toggled, _consentChanged;
    LifeToken _life;
};

}  // namespace Korv
