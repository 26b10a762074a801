#pragma once
// The backend's friend events: one custom event per operation, its answer
// checked before it is read, a refused request mapped to a FriendError, and
// the four friend messages the backend pushes turned into events. It keeps
// no friend data; the friends manager holds the results.
#include <functional>
#include <memory>
#include <string>

#include "backend/FriendData.h"
#include "backend/FriendList.h"
#include "backend/types/GSData.h"
#include "core/Event.h"
#include "economy/money/Currency.h"
#include "social/types/FriendError.h"

namespace Korv {

class KorvGameSparksInstance;
struct GSResponse;

// A custom event of the friends: "eventKey" first, then its fields in order
// (numbers and objects as themselves, unlike the account's text-only ones).
class GameSparksFriendsRequest {
public:
    GameSparksFriendsRequest(KorvGameSparksInstance& instance, const std::string& eventKey);
    virtual ~GameSparksFriendsRequest() = default;
    const GSData& Request() const { return _request; }
    void Send(std::function<void(const GSResponse&)> onSuccess, std::function<void(const GSResponse&)> onError);

protected:
    void Set(std::string name, JsonValue value) { _request.Set(std::move(name), std::move(value)); }
    // Every friends event but the gift collection carries it.
    void SetGameVersion();

private:
    KorvGameSparksInstance& _instance;
    GSData _request;
};

class RequestGetFriendsList : public GameSparksFriendsRequest {
public:
    explicit RequestGetFriendsList(KorvGameSparksInstance& instance);
};
class RequestGetFriendSuggestions : public GameSparksFriendsRequest {
public:
    RequestGetFriendSuggestions(KorvGameSparksInstance& instance, int amount, int level);
};
class RequestSendFriendRequest : public GameSparksFriendsRequest {
public:
    RequestSendFriendRequest(KorvGameSparksInstance& instance, const std::string& friendCode);
};
class RequestDeclineFriendRequest : public GameSparksFriendsRequest {
public:
    RequestDeclineFriendRequest(KorvGameSparksInstance& instance, const std::string& friendCode);
};
class RequestFriendsGiveGift : public GameSparksFriendsRequest {
public:
    RequestFriendsGiveGift(KorvGameSparksInstance& instance, const std::string& userId, const Currencies& currencies);
};
class RequestFriendsReceiveGift : public GameSparksFriendsRequest {
public:
    RequestFriendsReceiveGift(KorvGameSparksInstance& instance, const std::string& userId);
};
class RequestIslandVisitingPullMetadata : public GameSparksFriendsRequest {
public:
    RequestIslandVisitingPullMetadata(KorvGameSparksInstance& instance, const std::string& userId);
};

// The pushed friend messages: each class registers its code in the message
// table when first used; the table builds the message for every pushed
// message of that code and notifies its listeners.
// A message knows the backend instance it arrived on, so each client takes
// only its own connection's messages.
template <typename Self>
class FriendScriptMessage {
public:
    FriendScriptMessage(GSData data, const KorvGameSparksInstance* instance)
        : _data(std::move(data)), _instance(instance) {}
    const GSData& Data() const { return _data; }
    const KorvGameSparksInstance* Instance() const { return _instance; }
    static std::unique_ptr<Self> Create(const GSData& data, const KorvGameSparksInstance* instance = nullptr) {
        return std::make_unique<Self>(data, instance);
    }
    void NotifyListeners() const { Listener().Fire(static_cast<const Self&>(*this)); }
    static Event<const Self&>& Listener() {
        static Event<const Self&> listener;
        return listener;
    }

private:
    GSData _data;
    const KorvGameSparksInstance* _instance;
};

class MessageFriendRequestReceived : public FriendScriptMessage<MessageFriendRequestReceived> {
public:
    static constexpr const char* Code = ".ScriptMessage_FriendRequestReceived";
    using FriendScriptMessage::FriendScriptMessage;
};
class MessageFriendRequestAccepted : public FriendScriptMessage<MessageFriendRequestAccepted> {
public:
    static constexpr const char* Code = ".ScriptMessage_FriendRequestAccepted";
    using FriendScriptMessage::FriendScriptMessage;
};
class MessageFriendRequestDeclined : public FriendScriptMessage<MessageFriendRequestDeclined> {
public:
    static constexpr const char* Code = ".ScriptMessage_FriendRequestDeclined";
    using FriendScriptMessage::FriendScriptMessage;
};
class MessageFriendGiftReceived : public FriendScriptMessage<MessageFriendGiftReceived> {
public:
    static constexpr const char* Code = ".ScriptMessage_FriendGiftReceived";
    using FriendScriptMessage::FriendScriptMessage;
};

// The pushed messages' table: by "@class", what builds and notifies one.
class GameSparksMessageTable {
public:
    using Handler = std::function<void(const GSData& data, const KorvGameSparksInstance* instance)>;
    static void Register(const std::string& code, Handler handler);
    // The message's "data" object goes to its code's handler; false when no
    // handler has the code.
    static bool Dispatch(const GSData& message, const KorvGameSparksInstance* instance);
};

class GameSparksFriends {
public:
    using ListCallback = std::function<void(const FriendListPtr&)>;

    explicit GameSparksFriends(KorvGameSparksInstance& instance);
    ~GameSparksFriends();
    GameSparksFriends(const GameSparksFriends&) = delete;
    GameSparksFriends& operator=(const GameSparksFriends&) = delete;
    void Release();

    void GetFriendsList(ListCallback onSuccess, std::function<void()> onError);
    void GetFriendSuggestions(int amount, int level, ListCallback onSuccess, std::function<void()> onError);
    void SendFriendRequest(const std::string& friendCode, std::function<void(const FriendData&)> onSuccess,
                           std::function<void(FriendError)> onError);
    void DeclineFriendRequest(const std::string& friendCode, std::function<void()> onSuccess,
                              std::function<void()> onError);
    void RemoveFriend(const std::string& friendCode, std::function<void()> onSuccess, std::function<void()> onError);
    // onSuccess gets the cooldown in milliseconds.
    void SendGift(const std::string& userId, const Currencies& currencies, std::function<void(double)> onSuccess,
                  std::function<void()> onError);
    void ReceiveGift(const std::string& userId, std::function<void(const CurrenciesPtr&)> onSuccess,
                     std::function<void()> onError);

    static FriendError FriendErrorFromText(const std::string& text);

    Event<const FriendData&> FriendRequestReceivedEvent;
    Event<const FriendData&> FriendRequestAcceptedEvent;
    Event<const std::string&> FriendRequestDeclinedEvent;
    Event<const FriendData&> FriendGiftReceivedEvent;

private:
    void GetList(GameSparksFriendsRequest request, const char* listKey, const char* action, ListCallback onSuccess,
                 std::function<void()> onError);
    void Decline(const std::string& friendCode, const char* action, std::function<void()> onSuccess,
                 std::function<void()> onError);

    KorvGameSparksInstance& _instance;
    std::vector<Subscription> _subscriptions;
};

}  // namespace Korv
