// The sign-in layer on a scripted backend: the authentication kinds, the
// authenticator's changes and the controller's automatic sign-in.
#include <gtest/gtest.h>

#include "backend/GameSparksAuthenticationController.h"
#include "backend/GameSparksAuthenticator.h"
#include "backend/GameSparksUtils.h"
#include "backend/KorvGameSparksPlatform.h"
#include "core/DeploymentSettings.h"
#include "core/Paths.h"
#include "platform/CredentialStore.h"
#include "privacy/Settings.h"
#include "support/analytics/RecordingAnalyticsService.h"
#include "support/platform/ScriptedBackendTransport.h"
#include "support/storage/TempFolder.h"

namespace Korv {
namespace {

using Testing::ScriptedBackendTransport;

// Drives the sign-in layer from authenticator to controller against replies looked up by request
// kind. A test fills answers, calls the authenticator or controller, and Pump carries requests out
// and replies back; a request with no entry waits until one is added. The authenticator holds the
// current authentication and tells of changes, while the controller decides from the settings and
// the stored account which kind to use. The session lives in the client instance, so tests use
// Reset to get back to a signed-out state. ControllerTest moves the stored account into a
// temporary folder.
const char* SignedInReply = R"({"authToken":"t","userId":"p1","scriptData":{"UserId":"u1","DisplayName":"Ann"}})";

class SignInTest : public ::testing::Test {
protected:
    SignInTest() {
        DeploymentSettings::Set(KorvGameSparksPlatform::ApiKeySetting, "key123456789");
        DeploymentSettings::Set(KorvGameSparksPlatform::ApiSecretSetting, "secretsecretsecretsecretsecret12");
        auto transport = std::make_unique<ScriptedBackendTransport>();
        // The local variable hides the member of the same name, hence this->. The pointer is kept
        // because the instance takes the transport over below.
        this->transport = transport.get();
        transport->SetResponder([this](const ScriptedBackendTransport::Request& request)
                                    -> std::optional<Backend::TransportReply> {
            // Pings are answered without a script, so that the client becomes available; paths
            // other than pings and requests are left waiting.
            if (request.path == Backend::PingPath) return ScriptedBackendTransport::Ok("{}");
            if (request.path != Backend::RequestPath) return std::nullopt;
            const GSData body = *Json::Deserialize(request.body).Get<GSData>();
            // Standard requests are named by requestType and events by eventKey. A requestType
            // without an entry falls through to eventKey, and a request that matches neither stays
            // unanswered.
            for (const char* key : {"requestType", "eventKey"})
                if (const JsonValue* kind = body.Find(key))
                    if (auto it = answers.find(*kind->Get<std::string>()); it != answers.end())
                        return Backend::TransportReply{true, it->second.first, it->second.second};
            return std::nullopt;
        });
        // The clock reads the member now, which these tests leave at 0, so no time limit can run
        // out, however often they pump.
        instance.Initialise(platform, std::move(transport), [this] { return now; });
        // The first rounds let the opening ping be answered, so a test starts with the service
        // available.
        Pump();
    }
    ~SignInTest() override { DeploymentSettings::Reload(); }

    // One round has two steps: Update drives the client, then the platform runs what was queued
    // for the main thread. Callbacks may need more than one round, hence three by default.
    void Pump(int frames = 3) {
        for (int i = 0; i < frames; ++i) {
            instance.Update();
            platform.UpdateFromMainThread();
        }
    }
    // Parses the recorded bodies anew at each call. Pings are left out, so the size is the number
    // of real requests.
    std::vector<GSData> Sent() const {
        std::vector<GSData> sent;
        for (const auto& request : transport->To(Backend::RequestPath))
            sent.push_back(*Json::Deserialize(request.body).Get<GSData>());
        return sent;
    }

    double now = 0;
    std::map<std::string, std::pair<long, std::string>> answers;
    KorvGameSparksPlatform platform;
    KorvGameSparksInstance instance;
    ScriptedBackendTransport* transport = nullptr;
    // Declared after instance, whose address it keeps, so it is destroyed before it.
    GameSparksAuthenticator authenticator{&instance, nullptr};
};

TEST_F(SignInTest, AUserNameSignInBecomesCurrentAndIsTold) {
    answers["AuthenticationRequest"] = {200, SignedInReply};
    std::vector<std::pair<std::string, std::string>> changes;
    // The texts are taken inside the callback, as the event passes references to the two
    // authentications and the earlier one may not last beyond it.
    auto sub = authenticator.AuthenticationChangedEvent.Subscribe(
        [&](const GameSparksAuthenticator::Authentication& now, const GameSparksAuthenticator::Authentication& before) {
            changes.emplace_back(now->ToString(), before->ToString());
        });
    bool succeeded = false;
    authenticator.AuthenticateUserName("anna", "CRED", [&](const auto&) { succeeded = true; }, nullptr);
    Pump();
    ASSERT_TRUE(succeeded);
    auto& current = authenticator.CurrentAuthentication();
    EXPECT_TRUE(authenticator.IsAuthenticatedWith<GameSparksUsernameAuthentication>());
    EXPECT_EQ(current.PlayerId(), "p1");
    EXPECT_EQ(current.UserId(), "u1");
    EXPECT_EQ(current.DisplayName(), "Ann");
    EXPECT_EQ(current.AvatarIdentifier(), "") << "a reply without it reads as empty";
    // Exactly one change is expected, from the signed-out object to the signed-in one, with the
    // new authentication given first.
    EXPECT_EQ(changes, (std::vector<std::pair<std::string, std::string>>{
                           {"GameSparksUsernameAuthentication: True. ID: p1", "GameSparksNoAuthentication: False. ID: "}}));

    const GSData request = Sent().at(0);
    EXPECT_EQ(*request.Find("userName")->Get<std::string>(), "anna");
    EXPECT_EQ(*request.Find("password")->Get<std::string>(), "CRED");
    EXPECT_EQ(*request.Find("deviceId")->Get<std::string>(), platform.DeviceId());
    // Only the presence of the push fields is checked; their values depend on the device and the
    // settings.
    const GSData& extra = *request.Find("scriptData")->Get<GSData>();
    EXPECT_NE(extra.Find("PushId"), nullptr);
    EXPECT_NE(extra.Find("PushNotificationsEnabled"), nullptr);
}

// Two ways to fail: the service refuses the details, or it answers 200 but without a display name.
// The second must not leave a half-filled authentication behind, and its error names the step that
// read the reply rather than the one that sent the request.
TEST_F(SignInTest, FailedAndMalformedSignInsKeepTheCurrentAuthentication) {
    struct Case {
        const char* name;
        long status;
        const char* reply;
        GSError error;
        const char* action;
    };
    const Case cases[] = {
        {"wrong details", 400, R"({"error":{"DETAILS":"UNRECOGNISED"}})", GSError::InvalidUserDetails, "AuthenticateUserName"},
        {"no display name", 200, R"({"authToken":"t","userId":"p1","scriptData":{"UserId":"u1"}})",
         GSError::SchemaValidationError, "HandleAuthenticationResponse"},
    };
    for (const Case& c : cases) {
        answers["AuthenticationRequest"] = {c.status, c.reply};
        // Listeners hear of a failed attempt as well, with the current authentication passed as
        // both now and before. Code that listens must therefore compare the two before treating
        // the event as a change. The subscription lasts for one case.
        int sameTwice = 0;
        auto sub = authenticator.AuthenticationChangedEvent.Subscribe(
            [&](const auto& now, const auto& before) { sameTwice += now == before; });
        std::optional<GameSparksException> failure;
        authenticator.AuthenticateUserName("anna", "CRED", nullptr, [&](const GameSparksException& e) { failure = e; });
        Pump();
        ASSERT_TRUE(failure.has_value()) << c.name;
        EXPECT_EQ(failure->Error(), c.error) << c.name;
        EXPECT_NE(failure->ToString().find(std::string("while doing ") + c.action), std::string::npos) << c.name;
        EXPECT_NE(dynamic_cast<GameSparksNoAuthentication*>(&authenticator.CurrentAuthentication()), nullptr) << c.name;
        EXPECT_EQ(sameTwice, 1) << c.name << ": told with the same object twice";
        // Clears the client's session state, so the next case starts signed out.
        instance.Reset();
    }
}

// The registration reply already carries the token and the user's data, so the authenticator signs
// in from it; the single request sent proves that no AuthenticationRequest follows.
TEST_F(SignInTest, RegisteringSignsInWithoutASecondRequestAndLogoutResetsTheSession) {
    answers["RegistrationRequest"] = {200, SignedInReply};
    bool registered = false;
    authenticator.RegisterUserName("Ann", "anna", "CRED", [&](const auto&) { registered = true; }, nullptr);
    Pump();
    ASSERT_TRUE(registered);
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_TRUE(authenticator.IsAuthenticatedWith<GameSparksUsernameAuthentication>());

    bool loggedOut = false;
    // The success callback receives a null authentication, while CurrentAuthentication afterwards
    // still refers to an object, one of the signed-out kind.
    authenticator.Logout(
        [&](const GameSparksAuthenticator::Authentication& authentication) { loggedOut = authentication == nullptr; },
        nullptr);
    Pump();
    EXPECT_TRUE(loggedOut);
    EXPECT_FALSE(instance.HasSession());
    EXPECT_NE(dynamic_cast<GameSparksNoAuthentication*>(&authenticator.CurrentAuthentication()), nullptr);
    // The count is still that of the registration, so the logout was carried out on the client
    // alone.
    EXPECT_EQ(Sent().size(), 1u) << "without a push token no Logout goes out";
}

// A session that ends on the service's side does not replace the current authentication: the
// object stays and keeps its user id, but no longer counts as authenticated. Whether one is signed
// in must be asked of IsAuthenticated, not told from the presence of a user id.
TEST_F(SignInTest, AnEndedSessionLeavesTheAuthenticationStale) {
    answers["AuthenticationRequest"] = {200, SignedInReply};
    authenticator.AuthenticateUserName("anna", "CRED", nullptr, nullptr);
    Pump();
    ASSERT_TRUE(authenticator.CurrentAuthentication().IsAuthenticated());
    // Replaces the whole responder. The 401 to a poll is what ends the session; everything else
    // now waits.
    transport->SetResponder([](const ScriptedBackendTransport::Request& request) -> std::optional<Backend::TransportReply> {
        if (request.path == Backend::PollPath) return Backend::TransportReply{true, 401, "{}"};
        return std::nullopt;
    });
    Pump();
    EXPECT_FALSE(authenticator.CurrentAuthentication().IsAuthenticated());
    EXPECT_EQ(authenticator.CurrentAuthentication().UserId(), "u1");
}

TEST_F(SignInTest, TheFriendCodeIsFetchedOnceWhileUnknown) {
    answers["AuthenticationRequest"] = {200, SignedInReply};
    authenticator.AuthenticateUserName("anna", "CRED", nullptr, nullptr);
    Pump();
    auto& current = authenticator.CurrentAuthentication();
    // The first read starts the fetch and returns the placeholder at once. The second finds the
    // fetch under way and sends no other.
    EXPECT_EQ(current.FriendCode(), "unknown");
    EXPECT_EQ(current.FriendCode(), "unknown");
    EXPECT_EQ(Sent().size(), 2u) << "the sign-in and one fetch for two reads";
    // The fetch is already waiting, so adding its answer now completes it without a new request.
    answers["FriendsGetFriendCode"] = {200, R"({"scriptData":{"FriendCode":"ABCD2345"}})"};
    Pump();
    EXPECT_EQ(current.FriendCode(), "ABCD2345");
}

TEST_F(SignInTest, SignedOutChangesFailAtOnceWithoutSending) {
    // Nothing is pumped in this test: both failures have to arrive before the calls return.
    std::optional<GSError> avatar, name;
    authenticator.SetAvatarIdentifier("a", nullptr, [&](const GameSparksException& e) { avatar = e.Error(); });
    authenticator.SetDisplayName("n", nullptr, [&](const GameSparksException& e) { name = e.Error(); });
    EXPECT_EQ(avatar, GSError::NotAuthenticated);
    EXPECT_EQ(name, GSError::NotAuthenticated);
    EXPECT_TRUE(Sent().empty());
}

// Names may have 3 to 25 characters and passwords need at least 5. The cases sit on both sides of
// each limit: 2 and 3, 4 and 5, 25 and 26. A password of 26 is still valid, as the upper limit
// holds for names only.
TEST(UsernameRulesTest, LengthsOfNamesAndPasswords) {
    struct Case {
        std::string text;
        bool validName;
        bool validPassword;
    };
    const Case cases[] = {{"ab", false, false}, {"abc", true, false}, {"abcd", true, false},
                          {"abcde", true, true}, {std::string(25, 'x'), true, true}, {std::string(26, 'x'), false, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(GameSparksUsernameAuthentication::IsValidUsername(c.text), c.validName) << c.text.size();
        EXPECT_EQ(GameSparksUsernameAuthentication::IsValidPassword(c.text), c.validPassword) << c.text.size();
    }
}

class ControllerTest : public SignInTest {
protected:
    // The present folder is remembered in the initialiser before the body replaces it, so the
    // destructor can put it back.
    ControllerTest() : previous(Paths::PersistentDataDir()), settings(StorageDictionary()) {
        // The device account in a folder of the test's own.
        Paths::SetPersistentDataDir(folder.Path());
        Platform::CredentialStore::SetInstance(std::make_shared<Platform::FileCredentialStore>(folder / "Credentials"));
    }
    ~ControllerTest() override {
        Platform::CredentialStore::SetInstance(nullptr);
        Paths::SetPersistentDataDir(previous);
    }
    // Made on demand rather than in the fixture, because the stored flags are read from the
    // storage passed in, and some tests need to change the settings or the storage first.
    GameSparksAuthenticationController Make(StorageDictionary storage = StorageDictionary()) {
        return GameSparksAuthenticationController(storage, &settings, authenticator, nullptr, nullptr);
    }
    Testing::TempFolder folder;
    std::string previous;
    Settings settings;
};

// SocialAuthenticationType tells which kind would be used, CurrentType which one is in force.
// Until social sign-in is allowed the second stays None, whatever the first says.
TEST_F(ControllerTest, AFreshInstallIsSignedOutAndTheDesktopDefaultIsTheUserNameAccount) {
    auto controller = Make();
    EXPECT_EQ(controller.CurrentType(), AuthenticationType::None);
    EXPECT_EQ(controller.SocialAuthenticationType(), AuthenticationType::Username);
    bool succeeded = false;
    // With the type None there is nothing to sign in to, which counts as success: the callback
    // runs within the call and nothing is sent.
    controller.AutoAuthenticate([&](const auto&) { succeeded = true; }, nullptr);
    EXPECT_TRUE(succeeded);
    EXPECT_TRUE(Sent().empty());
    // The controller follows the setting as it stands now; it need not be made anew.
    settings.ToggleSocialAuthenticationAllowed(true);
    EXPECT_EQ(controller.CurrentType(), AuthenticationType::Username);

    StorageDictionary stored;
    // A stored flag wins over the desktop default, also on a platform that would not choose that
    // kind itself.
    stored.Set(GameSparksAuthenticationController::GooglePlayGamesEnabledKey, true);
    EXPECT_EQ(Make(stored).CurrentType(), AuthenticationType::GooglePlayGames) << "a stored flag is kept";
}

TEST_F(ControllerTest, TheStoredAccountSignsInOnceAndWrongDetailsSwitchSocialSignInOff) {
    settings.ToggleSocialAuthenticationAllowed(true);
    auto controller = Make();
    GameSparksUtils::SaveAccountToStorage("anna", "CRED");
    answers["AuthenticationRequest"] = {200, SignedInReply};
    bool succeeded = false;
    controller.AutoAuthenticate([&](const auto&) { succeeded = true; }, nullptr);
    Pump();
    ASSERT_TRUE(succeeded);
    // The scripted answer is still there, so a second sign-in would succeed unnoticed; only the
    // count of requests shows that none was sent.
    controller.AutoAuthenticate(nullptr, nullptr);
    Pump();
    EXPECT_EQ(Sent().size(), 1u) << "signed in with the matching kind: nothing sent";

    // Ends the session, as the controller sends nothing while the matching kind is signed in.
    instance.Reset();
    answers["AuthenticationRequest"] = {400, R"({"error":{"DETAILS":"UNRECOGNISED"}})"};
    bool failed = false;
    controller.AutoAuthenticate(nullptr, [&] { failed = true; });
    Pump();
    EXPECT_TRUE(failed);
    // Refused details switch the setting itself off, which takes the current type back to None, so
    // the same wrong account is not tried again at each start.
    EXPECT_FALSE(settings.SocialAuthenticationAllowed());
    EXPECT_EQ(controller.CurrentType(), AuthenticationType::None);
}

// With a push token known, signing out has to tell the service, and the token goes out in two
// Logout requests. The count is written down as the present behaviour; a change that sends one or
// three fails here.
TEST_F(ControllerTest, SwitchingSocialSignInOffWithAPushTokenSendsLogoutTwiceAndTellsNone) {
    Testing::AnalyticsTestScope analytics(false);
    // Without a token no Logout would be sent, as the test of registering and logging out shows.
    analytics.firebase->OnTokenReceived("push-token-9");
    settings.ToggleSocialAuthenticationAllowed(true);
    auto controller = Make();
    GameSparksUtils::SaveAccountToStorage("anna", "CRED");
    answers["AuthenticationRequest"] = {200, SignedInReply};
    answers["Logout"] = {200, R"({"scriptData":{}})"};
    controller.AutoAuthenticate(nullptr, nullptr);
    Pump();
    ASSERT_TRUE(authenticator.CurrentAuthentication().IsAuthenticated());
    // Drops the events of the sign-in above, which would otherwise be caught by the search for
    // "login" below.
    analytics.service.Clear();

    std::vector<AuthenticationType> toggled;
    auto sub = controller.SocialAuthenticationToggledEvent.Subscribe([&](AuthenticationType type) { toggled.push_back(type); });
    bool succeeded = false;
    controller.ToggleSocialAuthenticationAllowed(false, [&] { succeeded = true; }, nullptr);
    // More rounds than usual, as both Logouts and their answers have to pass before the callback.
    Pump(6);
    ASSERT_TRUE(succeeded);
    std::vector<std::string> logouts;
    for (const GSData& sent : Sent())
        if (const JsonValue* key = sent.Find("eventKey"); key && *key == JsonValue("Logout")) logouts.push_back(*sent.Find("PushId")->Get<std::string>());
    EXPECT_EQ(logouts, (std::vector<std::string>{"push-token-9", "push-token-9"}));
    EXPECT_FALSE(instance.HasSession()) << "the client session is reset";
    // The event is told once, with None, though two requests went out.
    EXPECT_EQ(toggled, std::vector<AuthenticationType>{AuthenticationType::None});
    for (const std::string& name : analytics.service.EventNames())
        EXPECT_EQ(name.find("login"), std::string::npos) << "a sign-out logs no sign-in event: " << name;
    EXPECT_FALSE(settings.SocialAuthenticationAllowed());
}

// No account has been saved, yet the controller still sends a sign-in instead of failing on its
// own. The setting is back off once the service refuses, so a failed attempt leaves the player as
// before.
TEST_F(ControllerTest, SwitchingOnWithoutAStoredAccountStillTriesAndAFailureLeavesItOff) {
    auto controller = Make();
    answers["AuthenticationRequest"] = {400, R"({"error":{"DETAILS":"UNRECOGNISED"}})"};
    bool failed = false;
    controller.ToggleSocialAuthenticationAllowed(true, nullptr, [&] { failed = true; });
    Pump();
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(*Sent()[0].Find("userName"), JsonValue(""));
    EXPECT_EQ(*Sent()[0].Find("password"), JsonValue(""));
    EXPECT_TRUE(failed);
    EXPECT_FALSE(settings.SocialAuthenticationAllowed());
    EXPECT_EQ(controller.CurrentType(), AuthenticationType::None);
}

}  // namespace
}  // namespace Korv
