#pragma once
// The backend side of moving an account between devices: a link code asked
// for on the device that holds the account, looked up and linked on the
// other, whose current authentication then carries the account's user.
#include <functional>
#include <string>

#include "backend/GameSparksException.h"
#include "core/DateTime.h"
#include "core/Event.h"

namespace Korv {

class GameSparksAuthenticator;
class KorvGameSparksInstance;

class GameSparksUser {
public:
    struct LinkCode {
        std::string Code;
        DateTime ExpirationDate;
    };
    struct UserMetaData {
        std::string DisplayName;
        int PlayerLevel = 0;
    };
    using Failure = std::function<void(const GameSparksException&)>;

    GameSparksUser(KorvGameSparksInstance& instance, GameSparksAuthenticator& authenticator);

    void RequestLinkCode(std::function<void(const LinkCode&)> onSuccess, Failure onError);
    void GetMetaData(const std::string& linkCode, std::function<void(const std::string&, const UserMetaData&)> onSuccess,
                     Failure onError);
    void LinkPlayer(const std::string& linkCode, std::function<void()> onSuccess, Failure onError);
    void LinkPlayerToUserId(const std::string& userId, std::function<void()> onSuccess, Failure onError);
    void UnlinkPlayer(std::function<void()> onSuccess, Failure onError);

    KorvGameSparksInstance& Instance() { return _instance; }
    Event<> PlayerUnlinkedEvent;

private:
    // The link events' common reply: "UserData" into the current account.
    void ApplyUserData(const class GameSparksLogEventRequest& request, const std::string& action,
                       std::function<void()> onSuccess, Failure onError, bool unlinked);

    KorvGameSparksInstance& _instance;
    GameSparksAuthenticator& _authenticator;
};

}  // namespace Korv
