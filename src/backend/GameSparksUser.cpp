/*
 * Sends the link-code and account-link requests to the backend and turns each reply into a plain
 * result or a GameSparksException. The calls follow one path: the success handler checks the
 * reply's script data against a schema before reading it, and both a schema failure and an error
 * reply end in onError. The link and unlink calls share ApplyUserData, which also writes the
 * returned user into the authenticator's current authentication. Either callback may be empty, as
 * each is tested before it is called.
 */
#include "backend/GameSparksUser.h"

#include "backend/GameSparksAuthenticator.h"
#include "backend/GameSparksJsonSchema.h"
#include "backend/GameSparksRequests.h"
#include "backend/GameSparksUtils.h"

namespace Korv {

namespace {

// RequestLinkCode reads the reply by these same names, so a key renamed here has to be renamed
// there too.
const GameSparksJsonSchema& LinkCodeSchema() {
    static const GameSparksJsonSchema schema = GameSparksJsonSchema().Field(
        "LinkCode", GameSparksJsonSchema().Field<std::string>("Code").Field<std::int64_t>("ExpirationDateMillis"));
    return schema;
}

const GameSparksJsonSchema& MetaDataSchema() {
    static const GameSparksJsonSchema schema = GameSparksJsonSchema().Field(
        "MetaData", GameSparksJsonSchema().Field<std::string>("DisplayName").Field<int>("PlayerLevel"));
    return schema;
}

// Asks only for UserData as an object; its contents go on to UpdateUserData as they are.
const GameSparksJsonSchema& LinkSchema() {
    static const GameSparksJsonSchema schema = GameSparksJsonSchema().Field<GSData>("UserData");
    return schema;
}

// Dereferences the entry without a test of its own, so call it only on data that Checked has
// passed with a schema naming this key.
const GSData& Object(const GSData& data, const char* key) { return *data.Find(key)->Get<GSData>(); }

// Checks the reply's script data; throws the action's schema error.
const GSData& Checked(const GSResponse& reply, const GameSparksJsonSchema& schema, const std::string& action) {
    // Validate answers with an empty string when the data fits and with the reason when it does
    // not. The reference returned below belongs to the reply, so the handlers copy what they pass
    // on.
    const std::string failure = schema.Validate(reply.ScriptData());
    if (!failure.empty()) throw GameSparksException(action, failure, GSError::SchemaValidationError);
    return *reply.ScriptData();
}

}  // namespace

GameSparksUser::GameSparksUser(KorvGameSparksInstance& instance, GameSparksAuthenticator& authenticator)
    : _instance(instance), _authenticator(authenticator) {}

void GameSparksUser::RequestLinkCode(std::function<void(const LinkCode&)> onSuccess, Failure onError) {
    RequestAcountLinkCode(_instance).Send(
        [onSuccess, onError](const GSResponse& reply) {
            // The schema error is caught inside the handler and becomes an onError call instead of
            // escaping to whoever delivers the reply. A GameSparksException thrown by onSuccess
            // takes the same way.
            try {
                const GSData& code = Object(Checked(reply, LinkCodeSchema(), "RequestLinkCode"), "LinkCode");
                const LinkCode linkCode{*code.Find("Code")->Get<std::string>(),
                                        GameSparksUtils::GetDateTime("ExpirationDateMillis", code)};
                if (onSuccess) onSuccess(linkCode);
            } catch (const GameSparksException& e) {
                if (onError) onError(e);
            }
        },
        [onError](const GSResponse& reply) {
            if (onError) onError(GameSparksException("RequestLinkCode", reply));
        });
}

void GameSparksUser::GetMetaData(const std::string& linkCode,
                                 std::function<void(const std::string&, const UserMetaData&)> onSuccess,
                                 Failure onError) {
    RequestUserGetMetaData(_instance, linkCode)
        .Send(
            [linkCode, onSuccess, onError](const GSResponse& reply) {
                try {
                    const GSData& meta = Object(Checked(reply, MetaDataSchema(), "GetMetaData"), "MetaData");
                    // The level is read as a 64-bit number and narrowed to the int that
                    // UserMetaData holds.
                    const UserMetaData data{*meta.Find("DisplayName")->Get<std::string>(),
                                            static_cast<int>(*meta.Find("PlayerLevel")->Get<std::int64_t>())};
                    // The link code goes back with the data, so a caller with several lookups
                    // under way can tell which one this answers.
                    if (onSuccess) onSuccess(linkCode, data);
                } catch (const GameSparksException& e) {
                    if (onError) onError(e);
                }
            },
            [onError](const GSResponse& reply) {
                if (onError) onError(GameSparksException("GetMetaData", reply));
            });
}

void GameSparksUser::ApplyUserData(const GameSparksLogEventRequest& request, const std::string& action,
                                   std::function<void()> onSuccess, Failure onError, bool unlinked) {
    GameSparksLogEventRequest copy = request;
    // The handler keeps this, so the GameSparksUser has to live until the reply has come. The
    // action is captured by value because it names the call in either error.
    copy.Send(
        [this, action, onSuccess, onError, unlinked](const GSResponse& reply) {
            try {
                const GSData& data = Checked(reply, LinkSchema(), action);
                // The account is updated before the event and onSuccess run, so listeners already
                // find the new user in the current authentication.
                _authenticator.CurrentAuthentication().UpdateUserData(Object(data, "UserData"));
                if (unlinked) PlayerUnlinkedEvent.Fire();
                if (onSuccess) onSuccess();
            } catch (const GameSparksException& e) {
                if (onError) onError(e);
            }
        },
        [action, onError](const GSResponse& reply) {
            if (onError) onError(GameSparksException(action, reply));
        });
}

void GameSparksUser::LinkPlayer(const std::string& linkCode, std::function<void()> onSuccess, Failure onError) {
    ApplyUserData(RequestLinkAccounts(_instance, linkCode), "LinkPlayer", std::move(onSuccess), std::move(onError), false);
}

void GameSparksUser::LinkPlayerToUserId(const std::string& userId, std::function<void()> onSuccess, Failure onError) {
    ApplyUserData(RequestLinkAccountsToUserId(_instance, userId), "LinkPlayerToUserId", std::move(onSuccess),
                  std::move(onError), false);
}

void GameSparksUser::UnlinkPlayer(std::function<void()> onSuccess, Failure onError) {
    ApplyUserData(RequestUnlinkAccount(_instance), "UnlinkPlayer", std::move(onSuccess), std::move(onError), true);
}

}  // namespace Korv
