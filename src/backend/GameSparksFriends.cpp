/*
 * Sends the friends' requests and turns both replies and pushed messages into checked values. Each
 * operation builds a request object, sends it through the instance and ends in the caller's
 * success or error handler, with failures logged on the way. Pushed messages travel from the
 * instance's ScriptMessage event through the message table to a static listener per message class,
 * and from there to the events of the client whose instance received them. The table and the
 * listeners are shared by all clients in the process, while the subscriptions belong to one
 * GameSparksFriends and end with Release.
 */
#include "backend/GameSparksFriends.h"

#include <map>

#include "backend/GSResponse.h"
#include "backend/GameSparksException.h"
#include "backend/GameSparksJsonSchema.h"
#include "backend/GameSparksUtils.h"
#include "backend/KorvGameSparksInstance.h"
#include "core/GameVersion.h"
#include "platform/BackendClient.h"

namespace Korv {

namespace {

// Built on first use and then shared; SendGift checks its answer against it before reading the
// cooldown.
const GameSparksJsonSchema& GiftSchema() {
    static const GameSparksJsonSchema schema = GameSparksJsonSchema().Field<double>("Cooldown");
    return schema;
}

const GameSparksJsonSchema& CollectSchema() {
    static const GameSparksJsonSchema schema = GameSparksJsonSchema().Field<GSData>("Currencies");
    return schema;
}

// Takes a reference so that callers can pass a temporary exception, which lives until the call has
// ended.
void LogError(const GameSparksException& exception) { GameSparksUtils::LogGameSparksError(&exception); }

// A static inside the function exists from the first call on, so registering does not depend on
// the order in which globals are initialised.
std::map<std::string, GameSparksMessageTable::Handler>& Handlers() {
    static std::map<std::string, GameSparksMessageTable::Handler> handlers;
    return handlers;
}

// Registers the message class's builder under its code, once.
template <typename Message>
void RegisterMessage() {
    // Each message class gets its own static flag, so building a second GameSparksFriends does not
    // register the handler again.
    static const bool registered = [] {
        GameSparksMessageTable::Register(Message::Code, [](const GSData& data, const KorvGameSparksInstance* instance) {
            // Create passes the instance into the message; the subscribers compare it with their
            // own to drop other connections' messages.
            Message::Create(data, instance)->NotifyListeners();
        });
        return true;
    }();
    (void)registered;
}

// The record a friend message carries, or none (logged) when it fails its check.
template <typename Message>
std::optional<FriendData> Record(const Message& message) {
    // A bad push has no caller to report to, so it is logged and the subscriber simply fires
    // nothing.
    try {
        return FriendData(message.Data());
    } catch (const GameSparksException& e) {
        LogError(e);
        return std::nullopt;
    }
}

}  // namespace

// The event key goes in first through LogEvent; the derived constructors then add their fields in
// the order of their Set calls.
GameSparksFriendsRequest::GameSparksFriendsRequest(KorvGameSparksInstance& instance, const std::string& eventKey)
    : _instance(instance), _request(KorvGameSparksInstance::LogEvent(eventKey)) {}

void GameSparksFriendsRequest::SetGameVersion() { Set("GameVersion", std::string(KorvGameVersion::BuildVersion)); }

// The request objects are mostly temporaries that are gone once the sending statement ends, so the
// reply handlers must not refer to them.
void GameSparksFriendsRequest::Send(std::function<void(const GSResponse&)> onSuccess,
                                    std::function<void(const GSResponse&)> onError) {
    _instance.Send(_request, std::move(onSuccess), std::move(onError));
}

RequestGetFriendsList::RequestGetFriendsList(KorvGameSparksInstance& instance)
    : GameSparksFriendsRequest(instance, "FriendsGetFriendsList") {
    SetGameVersion();
}

// Both numbers go out as given; no range is checked here.
RequestGetFriendSuggestions::RequestGetFriendSuggestions(KorvGameSparksInstance& instance, int amount, int level)
    : GameSparksFriendsRequest(instance, "FriendsGetFriendSuggestions") {
    Set("Amount", amount);
    Set("Level", level);
    SetGameVersion();
}

RequestSendFriendRequest::RequestSendFriendRequest(KorvGameSparksInstance& instance, const std::string& friendCode)
    : GameSparksFriendsRequest(instance, "FriendsSendFriendRequest") {
    Set("FriendCode", friendCode);
    SetGameVersion();
}

// Also sent to remove an existing friend, see Decline.
RequestDeclineFriendRequest::RequestDeclineFriendRequest(KorvGameSparksInstance& instance,
                                                         const std::string& friendCode)
    : GameSparksFriendsRequest(instance, "FriendsDeclineFriendRequest") {
    Set("FriendCode", friendCode);
    SetGameVersion();
}

RequestFriendsGiveGift::RequestFriendsGiveGift(KorvGameSparksInstance& instance, const std::string& userId,
                                               const Currencies& currencies)
    : GameSparksFriendsRequest(instance, "FriendsGiveGift") {
    Set("UserId", userId);
    Set("Currencies", currencies.ToGSData());
    SetGameVersion();
}

// Sends the user id alone, with no currencies: what the gift holds is learnt from the answer.
RequestFriendsReceiveGift::RequestFriendsReceiveGift(KorvGameSparksInstance& instance, const std::string& userId)
    : GameSparksFriendsRequest(instance, "FriendsReceiveGift") {
    Set("UserId", userId);
}

// Like the gift collection, this event carries no game version.
RequestIslandVisitingPullMetadata::RequestIslandVisitingPullMetadata(KorvGameSparksInstance& instance,
                                                                     const std::string& userId)
    : GameSparksFriendsRequest(instance, "IslandVisitingPullMetadata") {
    Set("UserId", userId);
}

// A second handler for the same code replaces the first.
void GameSparksMessageTable::Register(const std::string& code, Handler handler) {
    Handlers()[code] = std::move(handler);
}

bool GameSparksMessageTable::Dispatch(const GSData& message, const KorvGameSparksInstance* instance) {
    // A message without a text class entry, or with a code nobody registered, is left alone and
    // gives false. That is normal, since every script message of the instance passes through here.
    const JsonValue* kind = message.Find(Backend::MessageClassKey);
    const std::string* code = kind ? kind->Get<std::string>() : nullptr;
    if (!code) return false;
    auto it = Handlers().find(*code);
    if (it == Handlers().end()) return false;
    const JsonValue* data = message.Find("data");
    const GSData* object = data ? data->Get<GSData>() : nullptr;
    // A missing or non-object "data" becomes an empty object, so the handler still runs and the
    // record check decides. True therefore means that a handler was found, not that the record was
    // good.
    it->second(object ? *object : GSData(), instance);
    return true;
}

// Registers the message classes, then subscribes to their listeners, and only last to the
// instance, so a push finds handlers and subscribers in place. Keep one client per instance: two
// would each dispatch the same push, and each would then hear it twice.
GameSparksFriends::GameSparksFriends(KorvGameSparksInstance& instance) : _instance(instance) {
    RegisterMessage<MessageFriendRequestReceived>();
    RegisterMessage<MessageFriendRequestAccepted>();
    RegisterMessage<MessageFriendRequestDeclined>();
    RegisterMessage<MessageFriendGiftReceived>();
    _subscriptions.push_back(MessageFriendRequestReceived::Listener().Subscribe([this](const auto& message) {
        // The listener is static and shared. With clients on instances A and B, a push on A
        // reaches both subscribers, and B's returns here.
        if (message.Instance() != &_instance) return;
        if (auto record = Record(message)) FriendRequestReceivedEvent.Fire(*record);
    }));
    _subscriptions.push_back(MessageFriendRequestAccepted::Listener().Subscribe([this](const auto& message) {
        if (message.Instance() != &_instance) return;
        if (auto record = Record(message)) FriendRequestAcceptedEvent.Fire(*record);
    }));
    _subscriptions.push_back(MessageFriendRequestDeclined::Listener().Subscribe([this](const auto& message) {
        if (message.Instance() != &_instance) return;
        // Unlike the other three events, this one passes on only the friend code, though the whole
        // record still has to be valid.
        if (auto record = Record(message)) FriendRequestDeclinedEvent.Fire(record->FriendCode());
    }));
    _subscriptions.push_back(MessageFriendGiftReceived::Listener().Subscribe([this](const auto& message) {
        if (message.Instance() != &_instance) return;
        if (auto record = Record(message)) FriendGiftReceivedEvent.Fire(*record);
    }));
    // The instance hands every pushed message on; the table picks the friends'.
    _subscriptions.push_back(_instance.ScriptMessage.Subscribe(
        [this](const GSData& message) { GameSparksMessageTable::Dispatch(message, &_instance); }));
}

GameSparksFriends::~GameSparksFriends() { Release(); }

// The handlers capture this, so they have to go before the object does. The destructor calls it
// too; a second call finds an empty list and changes nothing.
void GameSparksFriends::Release() { _subscriptions.clear(); }

FriendError GameSparksFriends::FriendErrorFromText(const std::string& text) {
    static const std::pair<const char*, FriendError> table[] = {
        {"INVALID_FRIENDCODE", FriendError::InvalidFriendCode},
        {"INVALID_PLAYERID", FriendError::InvalidPlayerId},
        {"ALREADY_FRIENDS", FriendError::AlreadyFriends},
        {"ALREADY_PENDING", FriendError::AlreadyPending},
        {"MY_FRIENDLIST_FULL", FriendError::MyFriendListFull},
        {"THEIR_FRIENDLIST_FULL", FriendError::TheirFriendListFull},
    };
    // The comparison is exact and case-sensitive: "ALREADY_FRIENDS" gives AlreadyFriends, while
    // "already_friends" gives Unknown.
    for (const auto& [name, error] : table)
        if (text == name) return error;
    return FriendError::Unknown;
}

// Shared by the friends list and the suggestions, which differ in request, list key and the action
// named in the log. The request is taken by value as the base class; nothing is lost, because the
// derived classes add constructors but no data.
void GameSparksFriends::GetList(GameSparksFriendsRequest request, const char* listKey, const char* action,
                                ListCallback onSuccess, std::function<void()> onError) {
    // Copied into strings, since the handlers may run long after this call and should not depend
    // on the caller's pointers.
    const std::string key = listKey;
    const std::string name = action;
    request.Send(
        [key, name, onSuccess, onError](const GSResponse& reply) {
            // The handler turns every GameSparksException into a log entry and onError, so none
            // leaves it. This covers onSuccess as well, because it is called inside the try.
            try {
                const GSData* data = reply.ScriptData();
                const JsonValue* listValue = data ? data->Find(key) : nullptr;
                // Each step yields null when the one before it did, so missing script data, a
                // missing key and a value that is no array all end in the same check.
                const JsonArray* list = listValue ? listValue->Get<JsonArray>() : nullptr;
                // An answer without the list fails like one with a bad record,
                // so the manager's fetch never stays marked as running.
                if (!list) throw GameSparksException(name, "no " + key + " in the answer", GSError::SchemaValidationError);
                std::vector<FriendData> records;
                records.reserve(list->size());
                // One bad item fails the whole answer: with 20 items of which the last is no
                // object, onError runs and the 19 good records are dropped.
                for (const JsonValue& item : *list) {
                    const GSData* object = item.Get<GSData>();
                    if (!object)
                        throw GameSparksException("FriendData Constructor", "a list item is no object",
                                                  GSError::SchemaValidationError);
                    records.emplace_back(*object);
                }
                // Stays -1 when the answer has no whole-number "FriendsListSize"; the list is
                // still delivered. Reading data without a check is fine at this point, because a
                // list was found in it.
                std::int32_t size = -1;
                const JsonValue* sizeValue = data->Find("FriendsListSize");
                if (const auto* whole = sizeValue ? sizeValue->Get<std::int64_t>() : nullptr)
                    size = static_cast<std::int32_t>(*whole);
                auto friendList = std::make_shared<FriendList>(records, size);
                if (onSuccess) onSuccess(friendList);
            } catch (const GameSparksException& e) {
                LogError(e);
                if (onError) onError();
            }
        },
        [name, onError](const GSResponse& reply) {
            LogError(GameSparksException(name, reply));
            if (onError) onError();
        });
}

void GameSparksFriends::GetFriendsList(ListCallback onSuccess, std::function<void()> onError) {
    GetList(RequestGetFriendsList(_instance), "FriendsList", "GetFriendsList", std::move(onSuccess),
            std::move(onError));
}

void GameSparksFriends::GetFriendSuggestions(int amount, int level, ListCallback onSuccess,
                                             std::function<void()> onError) {
    GetList(RequestGetFriendSuggestions(_instance, amount, level), "FriendSuggestions", "GetFriendSuggestions",
            std::move(onSuccess), std::move(onError));
}

void GameSparksFriends::SendFriendRequest(const std::string& friendCode,
                                          std::function<void(const FriendData&)> onSuccess,
                                          std::function<void(FriendError)> onError) {
    RequestSendFriendRequest(_instance, friendCode)
        .Send(
            [onSuccess, onError](const GSResponse& reply) {
                try {
                    const GSData* data = reply.ScriptData();
                    const JsonValue* value = data ? data->Find("FriendData") : nullptr;
                    const GSData* object = value ? value->Get<GSData>() : nullptr;
                    if (!object)
                        throw GameSparksException("FriendData Constructor", "no FriendData in the answer",
                                                  GSError::SchemaValidationError);
                    const FriendData record(*object);
                    if (onSuccess) onSuccess(record);
                } catch (const GameSparksException& e) {
                    LogError(e);
                    if (onError) onError(FriendError::Unknown);
                }
            },
            [onError](const GSResponse& reply) {
                LogError(GameSparksException("SendFriendRequest", reply));
                // On a refusal the same key holds text instead of an object: "ALREADY_PENDING"
                // becomes AlreadyPending. With no errors, no such entry or a value that is not
                // text, the result is Unknown.
                const GSData* errors = reply.Errors();
                const JsonValue* value = errors ? errors->Find("FriendData") : nullptr;
                const std::string* text = value ? value->Get<std::string>() : nullptr;
                if (onError) onError(text ? FriendErrorFromText(*text) : FriendError::Unknown);
            });
}

// Declining a request and removing a friend send the same backend event with the friend code. Only
// the action name differs, so that the log shows which was asked for.
void GameSparksFriends::Decline(const std::string& friendCode, const char* action, std::function<void()> onSuccess,
                                std::function<void()> onError) {
    const std::string name = action;
    RequestDeclineFriendRequest(_instance, friendCode)
        .Send(
            [onSuccess](const GSResponse&) {
                // The content of the answer is not looked at; any success reply counts.
                if (onSuccess) onSuccess();
            },
            [name, onError](const GSResponse& reply) {
                LogError(GameSparksException(name, reply));
                if (onError) onError();
            });
}

void GameSparksFriends::DeclineFriendRequest(const std::string& friendCode, std::function<void()> onSuccess,
                                             std::function<void()> onError) {
    Decline(friendCode, "DeclineFriendRequest", std::move(onSuccess), std::move(onError));
}

void GameSparksFriends::RemoveFriend(const std::string& friendCode, std::function<void()> onSuccess,
                                     std::function<void()> onError) {
    Decline(friendCode, "RemoveFriend", std::move(onSuccess), std::move(onError));
}

void GameSparksFriends::SendGift(const std::string& userId, const Currencies& currencies,
                                 std::function<void(double)> onSuccess, std::function<void()> onError) {
    RequestFriendsGiveGift(_instance, userId, currencies)
        .Send(
            [onSuccess, onError](const GSResponse& reply) {
                // An empty string means the answer passed. The check comes first because the code
                // below dereferences the script data and the "Cooldown" entry without testing
                // them.
                const std::string failure = GiftSchema().Validate(reply.ScriptData());
                if (!failure.empty()) {
                    LogError(GameSparksException("SendGift validation", failure, GSError::SchemaValidationError));
                    if (onError) onError();
                    return;
                }
                const JsonValue* value = reply.ScriptData()->Find("Cooldown");
                double cooldown = 0.0;
                // The number may be held as an integer or as a double, and Get matches one type,
                // so both are tried: an integer 5000 is passed on as 5000.0.
                if (const auto* whole = value->Get<std::int64_t>())
                    cooldown = static_cast<double>(*whole);
                else if (const auto* number = value->Get<double>())
                    cooldown = *number;
                if (onSuccess) onSuccess(cooldown);
            },
            [onError](const GSResponse& reply) {
                LogError(GameSparksException("SendGift", reply));
                if (onError) onError();
            });
}

void GameSparksFriends::ReceiveGift(const std::string& userId, std::function<void(const CurrenciesPtr&)> onSuccess,
                                    std::function<void()> onError) {
    RequestFriendsReceiveGift(_instance, userId)
        .Send(
            [onSuccess, onError](const GSResponse& reply) {
                // Proves that "Currencies" is there and is an object, which the chained
                // dereferences below rely on.
                const std::string failure = CollectSchema().Validate(reply.ScriptData());
                if (!failure.empty()) {
                    LogError(GameSparksException("ReceiveGift validation", failure, GSError::SchemaValidationError));
                    if (onError) onError();
                    return;
                }
                // The schema looks no deeper than the object itself, so an error raised while
                // parsing its contents is caught here and ends in onError like a failed check.
                try {
                    CurrenciesPtr gift = Currencies::Parse(*reply.ScriptData()->Find("Currencies")->Get<GSData>());
                    if (onSuccess) onSuccess(gift);
                } catch (const GameSparksException& e) {
                    LogError(e);
                    if (onError) onError();
                }
            },
            [onError](const GSResponse& reply) {
                LogError(GameSparksException("ReceiveGift", reply));
                if (onError) onError();
            });
}

}  // namespace Korv
