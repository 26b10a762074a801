/*
 * Wraps one custom event: the constructor builds the request for an event key, SetEventAttribute
 * adds named texts and Send hands it to the instance with two callbacks. The macros generate small
 * subclasses that differ only in their key and in taking no attribute or one, so callers can name
 * an event by its type. Attributes have to be set before Send.
 */
#pragma once
// The account side's custom events: one class per event, each naming its
// key and setting its attributes (all texts) in order after "eventKey".
#include <string>

#include "backend/KorvGameSparksInstance.h"

namespace Korv {

class GameSparksLogEventRequest {
public:
    // LogEvent is called on the class, so the event data is built without using the instance; the
    // reference is needed only by Send.
    GameSparksLogEventRequest(KorvGameSparksInstance& instance, const std::string& eventKey)
        : _instance(instance), _request(KorvGameSparksInstance::LogEvent(eventKey)) {}
    virtual ~GameSparksLogEventRequest() = default;

    // Returns the object so calls can be chained; the chain's type is this base class, even when
    // it starts from a subclass.
    GameSparksLogEventRequest& SetEventAttribute(const std::string& name, const std::string& value) {
        _request.Set(name, value);
        return *this;
    }
    const GSData& Request() const { return _request; }
    void Send(KorvGameSparksInstance::Callback onSuccess, KorvGameSparksInstance::Callback onError) {
        _instance.Send(_request, std::move(onSuccess), std::move(onError));
    }

private:
    // Not owned: the instance must still exist when Send is called.
    KorvGameSparksInstance& _instance;
    GSData _request;
};

// For an event without attributes: the class fixes the key and only the instance is given.
#define KORV_GS_REQUEST(Name, Key)                                                        \
    class Name : public GameSparksLogEventRequest {                                        \
    public:                                                                                \
        explicit Name(KorvGameSparksInstance& instance) : GameSparksLogEventRequest(instance, Key) {} \
    };
// For an event with one attribute, set in the constructor: RequestLogout(instance, "abc") makes a
// "Logout" event with "PushId" set to "abc".
#define KORV_GS_REQUEST_1(Name, Key, Attribute)                                           \
    class Name : public GameSparksLogEventRequest {                                        \
    public:                                                                                \
        Name(KorvGameSparksInstance& instance, const std::string& value)                  \
            : GameSparksLogEventRequest(instance, Key) {                                   \
            SetEventAttribute(Attribute, value);                                           \
        }                                                                                  \
    };

// The spelling of the first is the one the callers know it by.
KORV_GS_REQUEST(RequestAcountLinkCode, "PlayerLinkingRequestLinkCode")
KORV_GS_REQUEST_1(RequestUserGetMetaData, "UserGetMetaData", "LinkCode")
KORV_GS_REQUEST_1(RequestLinkAccounts, "PlayerLinkingLinkAccounts", "LinkCode")
KORV_GS_REQUEST_1(RequestLinkAccountsToUserId, "PlayerLinkingLinkAccountsToUserId", "UserId")
KORV_GS_REQUEST(RequestUnlinkAccount, "PlayerLinkingUnlinkAccount")
KORV_GS_REQUEST_1(RequestLogout, "Logout", "PushId")
KORV_GS_REQUEST_1(RequestUserChangeDisplayName, "UserChangeDisplayName", "DisplayName")
KORV_GS_REQUEST_1(RequestUserChangeAvatarIdentifier, "UserChangeAvatarIdentifier", "AvatarIdentifier")
KORV_GS_REQUEST(RequestGetFriendCode, "FriendsGetFriendCode")
KORV_GS_REQUEST_1(RequestCloudStoragePullMetadata, "CloudStoragePullMetadata", "DeviceId")

#undef KORV_GS_REQUEST
#undef KORV_GS_REQUEST_1

}  // namespace Korv
