// The game's backend connection against the in-process backend stand-in
// over loopback HTTP: accounts, the lock, sessions kept and ended, a server
// restart, link codes, and the requests the service refuses.
#include <gtest/gtest.h>

#include "backend/GameSparksException.h"
#include "backend/GameSparksServer.h"
#include "backend/GameSparksUtils.h"
#include "core/DeploymentSettings.h"
#include "core/RequestSignature.h"
#include "core/Paths.h"
#include "core/services/RoutineRunner.h"
#include "platform/CredentialStore.h"
#include "privacy/Settings.h"
#include "platform/BackendClient.h"
#include "server/BackendService.h"
#include "support/engine/EngineTestSupport.h"
#include "support/platform/FixedBindings.h"
#include "support/storage/TempFolder.h"

namespace Korv {
namespace {

constexpr const char* Key = "key123456789";
constexpr const char* Secret = "0123456789abcdefghijklmnopqrstuv";

class BackendEndToEndTest : public Testing::EngineTest {
protected:
    BackendEndToEndTest() {
        DeploymentSettings::Set(KorvGameSparksPlatform::ApiKeySetting, Key);
        DeploymentSettings::Set(KorvGameSparksPlatform::ApiSecretSetting, Secret);
        StartServer();
    }
    ~BackendEndToEndTest() override {
        clients.clear();
        StopServer();
        DeploymentSettings::Reload();
        NativeBindings::SetInstance(nullptr);
    }

    void StartServer() {
        store = std::make_unique<Server::BackendStore>(folder / "backend.db");
        http = std::make_unique<Server::HttpServer>(Server::StartedClock(std::nullopt));
        Server::BackendSettings settings{Key, Secret, 5.0};
        service = std::make_unique<Server::BackendService>(*store, settings, http->Now());
        http->AddRoutes([this](httplib::Server& s) { service->Register(s); });
        // The same port again after a restart, as the settings name it.
        ASSERT_TRUE(http->Bind(port));
        port = http->Port();
        http->Start();
    }
    void StopServer() {
        if (service) service->Stop();
        if (http) http->Stop();
        http.reset();
        service.reset();
        store.reset();
    }

    // A game on its own device: its own backend connection over HTTP.
    GameSparksServer& NewClient(const std::string& deviceId, Settings* settings = nullptr) {
        auto bindings = std::make_shared<Testing::FixedBindings>("NL");
        bindings->uniqueID = deviceId;
        NativeBindings::SetInstance(bindings);
        clients.push_back(std::make_unique<GameSparksServer>(
            StorageDictionary(), settings, Backend::MakeHttpTransport("http://127.0.0.1:" + std::to_string(port), &engine->Web())));
        return *clients.back();
    }

    bool UntilAvailable(GameSparksServer& client) {
        return PumpUntil([&] { return client.GameSparksInstance().Available(); }, 0.1);
    }

    GSResponse Send(GameSparksServer& client, GSData request) {
        std::optional<GSResponse> reply;
        client.GameSparksInstance().Send(std::move(request), [&](const GSResponse& r) { reply = r; });
        EXPECT_TRUE(PumpUntil([&] { return reply.has_value(); }, 0.1));
        return reply.value_or(GSResponse{});
    }

    static GSData Standard(const char* type, const std::string& userName, const std::string& credential,
                           const std::string& device) {
        GSData request;
        request.Set("requestType", type);
        request.Set("userName", userName);
        request.Set("password", credential);
        request.Set("displayName", "Harbour " + userName);
        request.Set("deviceId", device);
        return request;
    }

    static std::string Entry(const GSResponse& reply, const char* object, const char* key) {
        const JsonValue* outer = reply.json.Find(object);
        const auto* data = outer ? outer->Get<GSData>() : nullptr;
        const JsonValue* value = data ? data->Find(key) : nullptr;
        const auto* text = value ? value->Get<std::string>() : nullptr;
        return text ? *text : std::string();
    }

    Testing::TempFolder folder;
    int port = 0;
    std::unique_ptr<Server::BackendStore> store;
    std::unique_ptr<Server::HttpServer> http;
    std::unique_ptr<Server::BackendService> service;
    std::vector<std::unique_ptr<GameSparksServer>> clients;
};

const std::string Credential = "5BAA61E4C9B93F3F0682250B6CF8331B7EE68FD8";  // the form the game sends

TEST_F(BackendEndToEndTest, RegisterThenSignInFromAnotherRunAndTheLockAfterFiveWrongCredentials) {
    GameSparksServer& first = NewClient("device-a");
    ASSERT_TRUE(UntilAvailable(first));
    GSResponse registered = Send(first, Standard("RegistrationRequest", "anna", Credential, "device-a"));
    ASSERT_FALSE(registered.HasErrors()) << registered.JSONString();
    EXPECT_EQ(registered.json.Find(Backend::AuthTokenKey), nullptr) << "the token stays in the client";
    const std::string userId = Entry(registered, "scriptData", "UserId");
    EXPECT_FALSE(userId.empty());
    EXPECT_EQ(Entry(Send(first, Standard("RegistrationRequest", "anna", "X", "device-a")), "error", "USERNAME"),
              "TAKEN");

    // The next run signs in with the stored account; the credential only
    // ever lies hashed with a salt on the server.
    GameSparksServer& again = NewClient("device-a");
    ASSERT_TRUE(UntilAvailable(again));
    GSResponse signedIn = Send(again, Standard("AuthenticationRequest", "anna", Credential, "device-a"));
    ASSERT_FALSE(signedIn.HasErrors()) << signedIn.JSONString();
    EXPECT_EQ(Entry(signedIn, "scriptData", "UserId"), userId);
    auto account = store->FindAccount("anna");
    ASSERT_TRUE(account.has_value());
    EXPECT_EQ(account->second.find(Credential), std::string::npos);
    EXPECT_EQ(account->second.rfind("scrypt$", 0), 0u);

    for (int i = 1; i <= 4; ++i) {
        GSResponse wrong = Send(again, Standard("AuthenticationRequest", "anna", "WRONG", "device-a"));
        EXPECT_EQ(Entry(wrong, "error", "DETAILS"), "UNRECOGNISED") << i;
        EXPECT_EQ(GameSparksException::ErrorFromResponse(wrong), GSError::InvalidUserDetails);
    }
    EXPECT_EQ(Entry(Send(again, Standard("AuthenticationRequest", "anna", "WRONG", "device-a")), "error", "DETAILS"),
              "LOCKED");
    EXPECT_EQ(Entry(Send(again, Standard("AuthenticationRequest", "anna", Credential, "device-a")), "error", "DETAILS"),
              "LOCKED")
        << "locked for fifteen minutes even with the right credential";
}

Routine Marked(Routine routine, bool* done) {
    co_yield routine;
    *done = true;
}

TEST_F(BackendEndToEndTest, TheStoredAccountSignsInAtStartAndAgainWhenTheOperatorEndsTheSession) {
    const std::string previous = Paths::PersistentDataDir();
    Paths::SetPersistentDataDir(folder.Path());
    Platform::CredentialStore::SetInstance(std::make_shared<Platform::FileCredentialStore>(folder / "Credentials"));
    {
        GameSparksServer& first = NewClient("device-a");
        ASSERT_TRUE(UntilAvailable(first));
        ASSERT_FALSE(Send(first, Standard("RegistrationRequest", "anna", Credential, "device-a")).HasErrors());
        GameSparksUtils::SaveAccountToStorage("anna", Credential);
    }
    Settings settings{StorageDictionary()};
    settings.ToggleSocialAuthenticationAllowed(true);
    GameSparksServer& client = NewClient("device-a", &settings);
    RoutineRunner loader{"Loader"};
    bool synced = false;
    loader.StartRoutine(Marked(client.SyncWithServer(), &synced));
    ASSERT_TRUE(PumpUntil([&] { return synced; }, 0.1));
    EXPECT_TRUE(client.IsSignedIn()) << "signed in within the start-up's ten seconds";
    EXPECT_EQ(client.Authenticator().CurrentAuthentication().DisplayName(), "Harbour anna");

    service->EndSessions("anna");
    ASSERT_TRUE(PumpUntil([&] { return !client.IsSignedIn(); }, 0.1));
    EXPECT_TRUE(PumpUntil([&] { return client.IsSignedIn(); }, 0.1)) << "signed in again after the session ended";
    clients.clear();
    Platform::CredentialStore::SetInstance(nullptr);
    Paths::SetPersistentDataDir(previous);
}

TEST_F(BackendEndToEndTest, SessionsOfTwoDevicesLiveSideBySideUntilTheOperatorEndsThem) {
    GameSparksServer& a = NewClient("device-a");
    GameSparksServer& b = NewClient("device-b");
    ASSERT_TRUE(UntilAvailable(a));
    ASSERT_TRUE(UntilAvailable(b));
    ASSERT_FALSE(Send(a, Standard("RegistrationRequest", "anna", Credential, "device-a")).HasErrors());
    ASSERT_FALSE(Send(b, Standard("AuthenticationRequest", "anna", Credential, "device-b")).HasErrors());
    for (GameSparksServer* client : {&a, &b})
        EXPECT_FALSE(Send(*client, KorvGameSparksInstance::LogEvent("FriendsGetFriendCode")).HasErrors());

    int terminated = 0;
    auto sub = a.GameSparksInstance().SessionTerminatedMessage.Subscribe([&](const GSData&) { ++terminated; });
    EXPECT_EQ(service->EndSessions("anna"), 2);
    EXPECT_TRUE(PumpUntil([&] { return terminated == 1; }, 0.1)) << "the held poll answers at once";
    GSResponse refused = Send(b, KorvGameSparksInstance::LogEvent("FriendsGetFriendCode"));
    EXPECT_EQ(GameSparksException::ErrorFromResponse(refused), GSError::NotAuthenticated);
}

TEST_F(BackendEndToEndTest, AfterAServerRestartTheClientFindsItAgainWithEverySessionKept) {
    GameSparksServer& client = NewClient("device-a");
    ASSERT_TRUE(UntilAvailable(client));
    ASSERT_FALSE(Send(client, Standard("RegistrationRequest", "anna", Credential, "device-a")).HasErrors());
    std::vector<bool> availability;
    auto sub = client.GameSparksInstance().GameSparksAvailable.Subscribe([&](bool up) { availability.push_back(up); });

    StopServer();
    ASSERT_TRUE(PumpUntil([&] { return !client.GameSparksInstance().Available(); }, 0.1));
    StartServer();
    ASSERT_TRUE(UntilAvailable(client));
    EXPECT_EQ(availability, (std::vector<bool>{false, true}));
    GSResponse code = Send(client, KorvGameSparksInstance::LogEvent("FriendsGetFriendCode"));
    EXPECT_FALSE(code.HasErrors()) << code.JSONString();
    EXPECT_EQ(Entry(code, "scriptData", "FriendCode").size(), 8u);
}

TEST_F(BackendEndToEndTest, ALinkCodeOfOneDeviceGivesTheOtherItsUserAndLookupsAreFew) {
    GameSparksServer& a = NewClient("device-a");
    GameSparksServer& b = NewClient("device-b");
    ASSERT_TRUE(UntilAvailable(a));
    ASSERT_TRUE(UntilAvailable(b));
    const std::string userA =
        Entry(Send(a, Standard("RegistrationRequest", "anna", Credential, "device-a")), "scriptData", "UserId");
    ASSERT_FALSE(Send(b, Standard("RegistrationRequest", "bert", Credential, "device-b")).HasErrors());

    GSResponse codeReply = Send(a, KorvGameSparksInstance::LogEvent("PlayerLinkingRequestLinkCode"));
    const JsonValue* linkCode = codeReply.ScriptData() ? codeReply.ScriptData()->Find("LinkCode") : nullptr;
    ASSERT_NE(linkCode, nullptr) << codeReply.JSONString();
    const std::string code = *linkCode->Get<GSData>()->Find("Code")->Get<std::string>();
    EXPECT_EQ(code.size(), 8u);

    GSData lookup = KorvGameSparksInstance::LogEvent("UserGetMetaData");
    lookup.Set("LinkCode", code);
    EXPECT_NE(Send(b, lookup).ScriptData(), nullptr);
    GSData link = KorvGameSparksInstance::LogEvent("PlayerLinkingLinkAccounts");
    link.Set("LinkCode", code);
    GSResponse linked = Send(b, link);
    ASSERT_NE(linked.ScriptData(), nullptr) << linked.JSONString();
    EXPECT_EQ(*linked.ScriptData()->Find("UserData")->Get<GSData>()->Find("UserId")->Get<std::string>(), userA);
    EXPECT_EQ(GameSparksException::ErrorFromResponse(Send(b, link)), GSError::InvalidCode) << "used up";
    // A bare user id proves nothing: another's is refused.
    GSData byId = KorvGameSparksInstance::LogEvent("PlayerLinkingLinkAccountsToUserId");
    byId.Set("UserId", "someone-else");
    EXPECT_EQ(GameSparksException::ErrorFromResponse(Send(b, byId)), GSError::Other);

    GSData guess = KorvGameSparksInstance::LogEvent("UserGetMetaData");
    guess.Set("LinkCode", "AAAAAAAA");
    for (int i = 0; i < 9; ++i) EXPECT_EQ(GameSparksException::ErrorFromResponse(Send(b, guess)), GSError::InvalidCode);
    EXPECT_EQ(GameSparksException::ErrorFromResponse(Send(b, guess)), GSError::Other) << "ten lookups a minute";
}

TEST_F(BackendEndToEndTest, AForgedSignatureAReplayedNonceAndAnUnknownTokenAreRefused) {
    httplib::Client raw("127.0.0.1", port);
    namespace Sig = RequestSignature;
    const std::string body = R"({"eventKey":"FriendsGetFriendCode"})";
    auto post = [&](const std::string& secret, const std::string& nonce, const std::string& token) {
        const std::string timestamp = std::to_string(std::time(nullptr));
        httplib::Headers headers{{Sig::KeyHeader, Key},
                                 {Sig::TimestampHeader, timestamp},
                                 {Sig::NonceHeader, nonce},
                                 {Sig::SignatureHeader, Sig::Sign(secret, "POST", Backend::RequestPath, timestamp, nonce, body)}};
        if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
        auto res = raw.Post(Backend::RequestPath, headers, body, "application/json");
        return res ? res->status : 0;
    };
    EXPECT_EQ(post("not-the-secret", Sig::RandomNonce(), ""), 403);
    const std::string nonce = Sig::RandomNonce();
    EXPECT_EQ(post(Secret, nonce, std::string(64, 'a')), 401) << "signed right, but no such session";
    EXPECT_EQ(post(Secret, nonce, std::string(64, 'a')), 403) << "the same nonce again";
}

}  // namespace
}  // namespace Korv
