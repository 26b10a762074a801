#pragma once
// Moving this device onto another account by a short code: asks the backend
// for a code, looks one up, and links, holding back cloud pushes while the
// link runs (waiting for a running push to end first), then pulls the
// account's cloud save. Failures show the backend error popup.
//
// The hold ends after the forced pull, whether it worked or not, and when the
// linker goes: a link that worked must not keep the new account's saves from
// the cloud for the rest of the session.
#include <functional>
#include <memory>
#include <string>

#include "backend/GameSparksUser.h"
#include "core/Event.h"
#include "core/LifeToken.h"

namespace Korv {

class CloudStorage;
class GameSparksException;
class PopupManager;

class AccountLinker {
public:
    AccountLinker(GameSparksUser& user, CloudStorage& cloudStorage, PopupManager& popupManager);
    ~AccountLinker();
    AccountLinker(const AccountLinker&) = delete;
    AccountLinker& operator=(const AccountLinker&) = delete;

    void GetCode(std::function<void(const GameSparksUser::LinkCode&)> onSuccess, std::function<void()> onError);
    void GetMetaData(const std::string& linkCode,
                     std::function<void(const std::string&, const GameSparksUser::UserMetaData&)> onSuccess,
                     std::function<void()> onError);
    void LinkAccount(const std::string& linkCode, std::function<void()> onSuccess, std::function<void()> onError);
    void ClearAccountLinkingData();
    void Release();

    bool IsLinking() const { return _linking; }
    bool HoldsPushes() const { return _holding; }

private:
    void TryLink();
    void AfterLink();
    void OnLinkFailed(const GameSparksException& exception);
    void EndHold();
    void ShowError(const GameSparksException& exception);

    GameSparksUser& _user;
    CloudStorage* _cloudStorage;
    PopupManager& _popupManager;
    std::string _linkCode;
    std::function<void()> _onSuccess, _onError;
    bool _linking = false;
    bool _holding = false;
    Subscription _pushCompleted;
    LifeToken _life;
};

}  // namespace Korv
