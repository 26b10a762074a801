// Account links on a scripted backend: the replies' checks, the user data
// the current account takes over, and the unlink event.
#include "backend/GameSparksUser.h"

#include <gtest/gtest.h>

#include "backend/GameSparksAuthenticator.h"
#include "backend/KorvGameSparksPlatform.h"
#include "core/DeploymentSettings.h"
#include "support/backend/SignedInAuthentication.h"
#include "support/platform/ScriptedBackendTransport.h"

namespace Korv {
namespace {

using Testing::ScriptedBackendTransport;

// Runs a real instance and authenticator against a scripted transport, so a request goes through
// the normal path and just the answer is made up. A test sets reply (and status, if not 200),
// calls the user object, pumps, and then looks at account and failure.
class GameSparksUserTest : public ::testing::Test {
protected:
    // DeploymentSettings is reached through static calls and outlives the fixture, so the
    // destructor reloads it after each test. Key and secret are in place before the instance is
    // initialised.
    GameSparksUserTest() {
        DeploymentSettings::Set(KorvGameSparksPlatform::ApiKeySetting, "key123456789");
        DeploymentSettings::Set(KorvGameSparksPlatform::ApiSecretSetting, "secretsecretsecretsecretsecret12");
        auto transport = std::make_unique<ScriptedBackendTransport>();
        // The responder captures this and reads status and reply when a request arrives, not when
        // it is installed. A test can therefore change both between two calls. Pings are answered
        // on their own and don't use up the scripted reply; a request to another path gets none.
        transport->SetResponder([this](const ScriptedBackendTransport::Request& request)
                                    -> std::optional<Backend::TransportReply> {
            if (request.path == Backend::PingPath) return ScriptedBackendTransport::Ok("{}");
            if (request.path == Backend::RequestPath) return Backend::TransportReply{true, status, reply};
            return std::nullopt;
        });
        // The clock given to the instance stands at 0.0, so no behaviour here can depend on
        // elapsed time.
        instance.Initialise(platform, std::move(transport), [] { return 0.0; });
        Pump();
        authenticator.SetCurrentAuthentication(account);
    }
    ~GameSparksUserTest() override { DeploymentSettings::Reload(); }
    // A request and its answer pass between the instance and the platform's main-thread queue, so
    // both are updated, in this order, for three rounds. Results must not be read before this has
    // run.
    void Pump() {
        for (int i = 0; i < 3; ++i) {
            instance.Update();
            platform.UpdateFromMainThread();
        }
    }

    long status = 200;
    std::string reply;
    // Declaration order matters: authenticator takes the address of instance, and user takes
    // references to both. Members are built from top to bottom and destroyed in reverse, so user
    // goes before the objects it refers to.
    KorvGameSparksPlatform platform;
    KorvGameSparksInstance instance;
    GameSparksAuthenticator authenticator{&instance, nullptr};
    // Starts as "Bert" with the id "uB". Tests compare against these values to tell whether a
    // reply was applied or left the account alone.
    std::shared_ptr<Testing::SignedInAuthentication> account = Testing::SignedInAuthentication::Make(true, "Bert", "uB");
    GameSparksUser user{instance, authenticator};
    // Filled by onError and not emptied by it, so a test that makes several calls resets it before
    // each one whose failure it inspects.
    std::optional<GameSparksException> failure;
    GameSparksUser::Failure onError = [this](const GameSparksException& e) { failure = e; };
};

TEST_F(GameSparksUserTest, LinkCodeAndMetaDataRepliesAreCheckedBeforeTheyAreRead) {
    struct Case {
        const char* name;
        const char* reply;
        bool metaData;
        const char* action;
    };
    // Both replies arrive with status 200, so the error can come from nowhere but the check of
    // their content. The first lacks ExpirationDateMillis; the second has the level as the string
    // "7" where a number is expected.
    const Case failing[] = {
        {"code without its end", R"({"scriptData":{"LinkCode":{"Code":"ABCD2345"}}})", false, "RequestLinkCode"},
        {"level not a number", R"({"scriptData":{"MetaData":{"DisplayName":"Ann","PlayerLevel":"7"}}})", true, "GetMetaData"},
    };
    for (const Case& c : failing) {
        reply = c.reply;
        failure.reset();
        bool succeeded = false;
        if (c.metaData)
            user.GetMetaData("ABCD2345", [&](const std::string&, const auto&) { succeeded = true; }, onError);
        else
            user.RequestLinkCode([&](const auto&) { succeeded = true; }, onError);
        Pump();
        EXPECT_FALSE(succeeded) << c.name;
        ASSERT_TRUE(failure.has_value()) << c.name;
        EXPECT_EQ(failure->Error(), GSError::SchemaValidationError) << c.name;
        // The error text has to name the operation, for example "while doing RequestLinkCode".
        EXPECT_NE(failure->ToString().find(std::string("while doing ") + c.action), std::string::npos) << c.name;
    }

    reply = R"({"scriptData":{"LinkCode":{"Code":"ABCD2345","ExpirationDateMillis":1600128900000}}})";
    std::optional<GameSparksUser::LinkCode> code;
    user.RequestLinkCode([&](const GameSparksUser::LinkCode& c) { code = c; }, onError);
    Pump();
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(code->Code, "ABCD2345");
    // The reply counts in milliseconds: 1600128900000 / 1000 gives the 1600128900 seconds compared
    // here.
    EXPECT_EQ(code->ExpirationDate, DateTime::FromUnixTimeSeconds(1600128900));
}

TEST_F(GameSparksUserTest, ALinkTakesTheAccountsUserAndARefusalNamesItsKind) {
    // The avatar "x" is sent on purpose: the account starts without one, so an empty avatar
    // afterwards shows that this field of the reply was not taken over.
    reply = R"({"scriptData":{"UserData":{"UserId":"uA","DisplayName":"Ann","FriendCode":"FRIENDAA","AvatarIdentifier":"x"}}})";
    bool linked = false;
    user.LinkPlayer("ABCD2345", [&] { linked = true; }, onError);
    Pump();
    ASSERT_TRUE(linked);
    EXPECT_EQ(account->UserId(), "uA");
    EXPECT_EQ(account->DisplayName(), "Ann");
    EXPECT_EQ(account->FriendCode(), "FRIENDAA");
    EXPECT_EQ(account->AvatarIdentifier(), "") << "the account keeps its own avatar";

    struct Case {
        const char* reply;
        GSError error;
    };
    const Case refusals[] = {{R"({"error":{"Result":"AlreadyLinkedToSameUser"}})", GSError::AlreadyLinkedToSameUser},
                             {R"({"error":{"Result":"InvalidCode"}})", GSError::InvalidCode}};
    // From here on the replies are refusals. The status changes together with the body, and the
    // kind of error is expected to follow the body's Result text.
    status = 400;
    for (const Case& c : refusals) {
        reply = c.reply;
        failure.reset();
        user.LinkPlayer("ABCD2345", nullptr, onError);
        Pump();
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->Error(), c.error) << c.reply;
    }
}

TEST_F(GameSparksUserTest, UnlinkingToldOnlyAfterTheUserDataWasApplied) {
    int unlinked = 0;
    // The id is checked inside the handler, at the moment the event is raised. A check after Pump
    // could not tell whether the user data was applied before or after the event.
    auto sub = user.PlayerUnlinkedEvent.Subscribe([&] {
        ++unlinked;
        EXPECT_EQ(account->UserId(), "uNew");
    });
    reply = R"({"scriptData":{"UserData":{"UserId":"uNew","DisplayName":"Bert"}}})";
    user.UnlinkPlayer(nullptr, onError);
    Pump();
    EXPECT_EQ(unlinked, 0) << "user data without friend code and avatar fails its check";
    ASSERT_TRUE(failure.has_value());
    // The failed check leaves the account as it was: the new id in the rejected reply is not
    // applied on its own.
    EXPECT_EQ(account->UserId(), "uB");

    // An empty AvatarIdentifier passes, so the check asks for the field to be present, not for it
    // to hold text.
    reply = R"({"scriptData":{"UserData":{"UserId":"uNew","DisplayName":"Bert","FriendCode":"F2","AvatarIdentifier":""}}})";
    user.UnlinkPlayer(nullptr, onError);
    Pump();
    EXPECT_EQ(unlinked, 1);
}

}  // namespace
}  // namespace Korv
