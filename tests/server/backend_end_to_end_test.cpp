// The game's backend connection against the in-process backend stand-in
// over loopback HTTP: accounts, the lock, sessions kept and ended, a server
// restart, link codes, and the requests the service refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>

#include "backend/GameSparksException.h"
#include "backend/GameSparksServer.h"
#include "backend/GameSparksTransferProcess.h"
#include "core/Compression.h"
#include "backend/GameSparksUtils.h"
#include "core/DeploymentSettings.h"
#include "core/RequestSignature.h"
#include "core/Paths.h"
#include "core/services/RoutineRunner.h"
#include "core/services/StorageController.h"
#include "backend/CloudStorage.h"
#include "server/BackendTransfers.h"
#include "platform/CredentialStore.h"
#include "privacy/Settings.h"
#include "platform/BackendClient.h"
#include "server/BackendService.h"
#include "server/FriendsService.h"
#include "support/engine/EngineTestSupport.h"
#include "support/platform/FixedBindings.h"
#include "support/storage/TempFolder.h"

namespace Korv {
namespace {

// The game gets this pair through DeploymentSettings and the service through BackendSettings. Both
// sides must hold the same secret, since a request signed with another one is answered with 403.
constexpr const char* Key = "key123456789";
constexpr const char* Secret = "0123456789abcdefghijklmnopqrstuv";

// Runs the service and its clients in one process, joined only by HTTP on 127.0.0.1. The stores
// all open the same backend.db in the test's temporary folder, so StopServer followed by
// StartServer acts as a restart that loses memory and keeps data. Nothing moves on a client until
// the engine is pumped, so tests wait with PumpUntil on a condition instead of reading a result
// straight after a call.
class BackendEndToEndTest : public Testing::EngineTest {
protected:
    // The settings are in place before any client is made, and the server is up before any address
    // is built from its port.
    BackendEndToEndTest() {
        DeploymentSettings::Set(KorvGameSparksPlatform::ApiKeySetting, Key);
        DeploymentSettings::Set(KorvGameSparksPlatform::ApiSecretSetting, Secret);
        StartServer();
    }
    // Clients go first: their transports talk to the server and borrow the engine's web object,
    // which belongs to the base class and is still alive while this body runs. Reloading the
    // settings drops the key and secret set here, so they don't reach the next test.
    ~BackendEndToEndTest() override {
        clients.clear();
        StopServer();
        DeploymentSettings::Reload();
        NativeBindings::SetInstance(nullptr);
    }

    // Builds from the bottom up, because each object is handed a reference or pointer to the ones
    // before it: the stores first, then the service and the transfers, then the routes that call
    // them. It is called by the constructor and again by tests that restart the server.
    void StartServer() {
        store = std::make_unique<Server::BackendStore>(folder / "backend.db");
        http = std::make_unique<Server::HttpServer>(Server::StartedClock(std::nullopt));
        Server::BackendSettings settings{Key, Secret, 5.0};
        // The service and the transfers both start from the time of the same HTTP server, so that
        // object has to exist before either of them.
        service = std::make_unique<Server::BackendService>(*store, settings, http->Now());
        transferStore = std::make_unique<Server::TransferStore>(folder / "backend.db");
        transfers = std::make_unique<Server::BackendTransfers>(
            *transferStore, Server::TransferSettings{folder / "downloadables"}, http->Now());
        messages = std::make_unique<Server::BackendMessageStore>(folder / "backend.db");
        // Only raw pointers are passed, so the fixture still owns both objects and must keep them
        // until the service is gone.
        service->Attach(transfers.get(), messages.get());
        // The lambda reads the service member when it is run, so the service must have been
        // created by then.
        http->AddRoutes([this](httplib::Server& s) { service->Register(s); });
        transfers->Register(*http);
        // The same port again after a restart, as the settings name it.
        ASSERT_TRUE(http->Bind(port));
        // On the first start port is 0, which lets the system choose a free one, and the number it
        // gave is read back here. The next StartServer binds that same number, so clients made
        // before a restart still have the right address.
        port = http->Port();
        http->Start();
    }
    // Takes down in the reverse of the order of use. The HTTP server is destroyed before the
    // service and transfers its routes call, and those before the stores they refer to. The null
    // checks allow a call when nothing is running.
    void StopServer() {
        if (service) service->Stop();
        if (http) http->Stop();
        http.reset();
        service.reset();
        transfers.reset();
        transferStore.reset();
        messages.reset();
        store.reset();
    }

    // The address is fixed from port at the time of the call, so this is of use only after
    // StartServer has bound.
    std::unique_ptr<Backend::ITransport> Http() {
        return Backend::MakeHttpTransport("http://127.0.0.1:" + std::to_string(port), &engine->Web());
    }

    // A game on its own device: its own backend connection over HTTP.
    GameSparksServer& NewClient(const std::string& deviceId, Settings* settings = nullptr,
                                std::unique_ptr<Backend::ITransport> transport = nullptr) {
        // The bindings go in through a static setter before the client is constructed, so the new
        // client starts up under its own device id. The last call wins: after making a and then b,
        // the installed id is b's.
        auto bindings = std::make_shared<Testing::FixedBindings>("NL");
        bindings->uniqueID = deviceId;
        NativeBindings::SetInstance(bindings);
        // Without a transport of its own the client gets plain HTTP. The vector holds pointers, so
        // a returned reference stays good when later clients make it grow, and ends with
        // clients.clear().
        clients.push_back(
            std::make_unique<GameSparksServer>(StorageDictionary(), settings, transport ? std::move(transport) : Http()));
        return *clients.back();
    }

    // Returns false when the wait runs out, so callers assert on it before they send anything.
    bool UntilAvailable(GameSparksServer& client) {
        return PumpUntil([&] { return client.GameSparksInstance().Available(); }, 0.1);
    }

    // Turns the callback into a plain return value by pumping until the reply is in. Without a
    // reply the expectation fails and an empty response is returned, so the test goes on to its
    // own checks instead of reading an empty optional.
    GSResponse Send(GameSparksServer& client, GSData request) {
        std::optional<GSResponse> reply;
        client.GameSparksInstance().Send(std::move(request), [&](const GSResponse& r) { reply = r; });
        EXPECT_TRUE(PumpUntil([&] { return reply.has_value(); }, 0.1));
        return reply.value_or(GSResponse{});
    }

    // Registration and sign-in take the same fields here, so one builder serves both. The display
    // name is derived from the user name: "anna" becomes "Harbour anna", which later tests look
    // for.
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

    // Reads a text two levels down. For a reply of {"error":{"DETAILS":"LOCKED"}}, the object
    // "error" and key "DETAILS" give "LOCKED". A missing object, a missing key or a value of
    // another type gives an empty string, so a comparison fails with a readable message instead of
    // following a null pointer.
    static std::string Entry(const GSResponse& reply, const char* object, const char* key) {
        const JsonValue* outer = reply.json.Find(object);
        const auto* data = outer ? outer->Get<GSData>() : nullptr;
        const JsonValue* value = data ? data->Find(key) : nullptr;
        const auto* text = value ? value->Get<std::string>() : nullptr;
        return text ? *text : std::string();
    }

    // Declared first and so destroyed last, after the stores that have their database open in it.
    Testing::TempFolder folder;
    // Stays 0 until the first bind and then keeps its number for the whole test, over restarts
    // too.
    int port = 0;
    std::unique_ptr<Server::BackendStore> store;
    std::unique_ptr<Server::HttpServer> http;
    std::unique_ptr<Server::BackendService> service;
    std::unique_ptr<Server::TransferStore> transferStore;
    std::unique_ptr<Server::BackendTransfers> transfers;
    std::unique_ptr<Server::BackendMessageStore> messages;
    // The clients outlive the scope that made them: a reference from NewClient may go out of scope
    // while its client stays connected.
    std::vector<std::unique_ptr<GameSparksServer>> clients;
};

const std::string Credential = "5B471832015FA1C0345C6DCA049587F81D97175B";  // the form the game sends

// The second client stands for the next run of the game on the same device. The account is checked
// both from outside, by replies, and from inside, by reading the store directly.
TEST_F(BackendEndToEndTest, RegisterThenSignInFromAnotherRunAndTheLockAfterFiveWrongCredentials) {
    GameSparksServer& first = NewClient("device-a");
    ASSERT_TRUE(UntilAvailable(first));
    GSResponse registered = Send(first, Standard("RegistrationRequest", "anna", Credential, "device-a"));
    ASSERT_FALSE(registered.HasErrors()) << registered.JSONString();
    EXPECT_EQ(registered.json.Find(Backend::AuthTokenKey), nullptr) << "the token stays in the client";
    const std::string userId = Entry(registered, "scriptData", "UserId");
    EXPECT_FALSE(userId.empty());
    // The credential differs from the registered one and the answer is still TAKEN: the name alone
    // decides.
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
    // The second half of the pair is the stored credential. It must not contain the sent form
    // anywhere.
    EXPECT_EQ(account->second.find(Credential), std::string::npos);
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(account->second.rfind("scrypt$", 0), 0u);

    // Four wrong tries are answered as unrecognised and the fifth, after the loop, is the first to
    // say LOCKED. The good sign-in above does not count towards the five.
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

// Lets a test see when a routine has ended: the flag is set after the yielded routine is through.
// The flag is only pointed to, so it has to live until then.
Routine Marked(Routine routine, bool* done) {
    co_yield routine;
    *done = true;
}

// Covers two ways to be signed in without the player doing anything: at start-up from the stored
// account, and again after the service has ended the session.
TEST_F(BackendEndToEndTest, TheStoredAccountSignsInAtStartAndAgainWhenTheOperatorEndsTheSession) {
    const std::string previous = Paths::PersistentDataDir();
    // The data folder and the credential store are process-wide, so both are turned to the
    // temporary folder before an account is saved, and put back at the end of the test.
    Paths::SetPersistentDataDir(folder.Path());
    Platform::CredentialStore::SetInstance(std::make_shared<Platform::FileCredentialStore>(folder / "Credentials"));
    {
        // Plays the earlier run that left an account behind. Registering puts it on the server,
        // and SaveAccountToStorage puts it on the device, where the client made below finds it.
        GameSparksServer& first = NewClient("device-a");
        ASSERT_TRUE(UntilAvailable(first));
        ASSERT_FALSE(Send(first, Standard("RegistrationRequest", "anna", Credential, "device-a")).HasErrors());
        GameSparksUtils::SaveAccountToStorage("anna", Credential);
    }
    Settings settings{StorageDictionary()};
    // The client under test is given settings with social sign-in allowed, unlike the first one,
    // which has none.
    settings.ToggleSocialAuthenticationAllowed(true);
    GameSparksServer& client = NewClient("device-a", &settings);
    RoutineRunner loader{"Loader"};
    bool synced = false;
    // The start-up routine is only started here. It advances while PumpUntil runs the engine.
    loader.StartRoutine(Marked(client.SyncWithServer(), &synced));
    ASSERT_TRUE(PumpUntil([&] { return synced; }, 0.1));
    EXPECT_TRUE(client.IsSignedIn()) << "signed in within the start-up's ten seconds";
    EXPECT_EQ(client.Authenticator().CurrentAuthentication().DisplayName(), "Harbour anna");

    service->EndSessions("anna");
    // The signed-out state has to be seen first. Waiting only for IsSignedIn would succeed at once
    // on the old session and prove nothing.
    ASSERT_TRUE(PumpUntil([&] { return !client.IsSignedIn(); }, 0.1));
    EXPECT_TRUE(PumpUntil([&] { return client.IsSignedIn(); }, 0.1)) << "signed in again after the session ended";
    // The client holds a pointer to the local settings, so it must go before they do. The
    // fixture's destructor would clear it only after the test body has ended.
    clients.clear();
    Platform::CredentialStore::SetInstance(nullptr);
    Paths::SetPersistentDataDir(previous);
}

// One account is signed in on two devices at once. The second sign-in must not push out the first,
// which the loop shows by sending a request from both.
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
    // The count is of sessions ended, one for each device. Device a is then checked by the message
    // it is sent, and device b by the refusal of its next request.
    EXPECT_EQ(service->EndSessions("anna"), 2);
    EXPECT_TRUE(PumpUntil([&] { return terminated == 1; }, 0.1)) << "the held poll answers at once";
    GSResponse refused = Send(b, KorvGameSparksInstance::LogEvent("FriendsGetFriendCode"));
    EXPECT_EQ(GameSparksException::ErrorFromResponse(refused), GSError::NotAuthenticated);
}

// The restarted service is a new object on the old database, so a session that still works can
// only have come from the file.
TEST_F(BackendEndToEndTest, AfterAServerRestartTheClientFindsItAgainWithEverySessionKept) {
    GameSparksServer& client = NewClient("device-a");
    ASSERT_TRUE(UntilAvailable(client));
    ASSERT_FALSE(Send(client, Standard("RegistrationRequest", "anna", Credential, "device-a")).HasErrors());
    std::vector<bool> availability;
    // Subscribed once the client is already available, so the first "up" is not recorded and the
    // expected list starts with the loss.
    auto sub = client.GameSparksInstance().GameSparksAvailable.Subscribe([&](bool up) { availability.push_back(up); });

    StopServer();
    // The client has to notice the loss before the server returns. Otherwise UntilAvailable could
    // pass on the old state and the list would lack its false.
    ASSERT_TRUE(PumpUntil([&] { return !client.GameSparksInstance().Available(); }, 0.1));
    StartServer();
    ASSERT_TRUE(UntilAvailable(client));
    EXPECT_EQ(availability, (std::vector<bool>{false, true}));
    // Sent without signing in again: it succeeds only if the token from before the restart is
    // still accepted.
    GSResponse code = Send(client, KorvGameSparksInstance::LogEvent("FriendsGetFriendCode"));
    EXPECT_FALSE(code.HasErrors()) << code.JSONString();
    EXPECT_EQ(Entry(code, "scriptData", "FriendCode").size(), 8u);
}

// Follows one link code through its life: issued to a, looked up by b, used by b, and refused the
// second time. The rest shows what b can't do without a valid code.
TEST_F(BackendEndToEndTest, ALinkCodeOfOneDeviceGivesTheOtherItsUserAndLookupsAreFew) {
    GameSparksServer& a = NewClient("device-a");
    GameSparksServer& b = NewClient("device-b");
    ASSERT_TRUE(UntilAvailable(a));
    ASSERT_TRUE(UntilAvailable(b));
    const std::string userA =
        Entry(Send(a, Standard("RegistrationRequest", "anna", Credential, "device-a")), "scriptData", "UserId");
    ASSERT_FALSE(Send(b, Standard("RegistrationRequest", "bert", Credential, "device-b")).HasErrors());

    GSResponse codeReply = Send(a, KorvGameSparksInstance::LogEvent("PlayerLinkingRequestLinkCode"));
    // The reply holds an object under "LinkCode" with the text under "Code", so two steps are
    // needed to reach it.
    const JsonValue* linkCode = codeReply.ScriptData() ? codeReply.ScriptData()->Find("LinkCode") : nullptr;
    ASSERT_NE(linkCode, nullptr) << codeReply.JSONString();
    const std::string code = *linkCode->Get<GSData>()->Find("Code")->Get<std::string>();
    EXPECT_EQ(code.size(), 8u);

    GSData lookup = KorvGameSparksInstance::LogEvent("UserGetMetaData");
    lookup.Set("LinkCode", code);
    // Looking a code up does not use it up: the link request after it still succeeds with the same
    // code.
    EXPECT_NE(Send(b, lookup).ScriptData(), nullptr);
    GSData link = KorvGameSparksInstance::LogEvent("PlayerLinkingLinkAccounts");
    link.Set("LinkCode", code);
    GSResponse linked = Send(b, link);
    ASSERT_NE(linked.ScriptData(), nullptr) << linked.JSONString();
    // The user returned is a's, not that of b, who asked.
    EXPECT_EQ(*linked.ScriptData()->Find("UserData")->Get<GSData>()->Find("UserId")->Get<std::string>(), userA);
    EXPECT_EQ(GameSparksException::ErrorFromResponse(Send(b, link)), GSError::InvalidCode) << "used up";
    // A bare user id proves nothing: another's is refused.
    GSData byId = KorvGameSparksInstance::LogEvent("PlayerLinkingLinkAccountsToUserId");
    byId.Set("UserId", "someone-else");
    EXPECT_EQ(GameSparksException::ErrorFromResponse(Send(b, byId)), GSError::Other);

    GSData guess = KorvGameSparksInstance::LogEvent("UserGetMetaData");
    // Has the length of a real code, eight characters, but was never issued.
    guess.Set("LinkCode", "AAAAAAAA");
    // The look-up of the real code further up is the first of the ten in this minute, so nine
    // guesses still get InvalidCode and the one after them is refused as Other. The two link
    // requests in between are not counted: with them the limit would be reached inside the loop.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(GameSparksException::ErrorFromResponse(Send(b, guess)), GSError::InvalidCode);
    EXPECT_EQ(GameSparksException::ErrorFromResponse(Send(b, guess)), GSError::Other) << "ten lookups a minute";
}

// Uses a bare HTTP client, since the game's own connection would not let the test choose the
// secret, nonce and token.
TEST_F(BackendEndToEndTest, AForgedSignatureAReplayedNonceAndAnUnknownTokenAreRefused) {
    httplib::Client raw("127.0.0.1", port);
    namespace Sig = RequestSignature;
    const std::string body = R"({"eventKey":"FriendsGetFriendCode"})";
    // Signs the very body string it sends, with the current time, and returns the status, or 0
    // when there was no answer at all. An empty token leaves the Authorization header out.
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
    // The status tells how far the request got: 401 means that the signature was accepted and the
    // session was what failed.
    EXPECT_EQ(post(Secret, nonce, std::string(64, 'a')), 401) << "signed right, but no such session";
    // Identical but for the time, yet now 403 instead of 401. The nonce is therefore looked at
    // before the token, and it counts as used even though the first request was refused.
    EXPECT_EQ(post(Secret, nonce, std::string(64, 'a')), 403) << "the same nonce again";
}

// Sends one file all the way round: uploaded by a, inspected in the store, downloaded again, seen
// by b through its level, and finally replaced by a newer one.
TEST_F(BackendEndToEndTest, AGzipUploadDownloadsEqualAndItsLevelAnswersTheLinkCodeLookup) {
    GameSparksServer& a = NewClient("device-a");
    GameSparksServer& b = NewClient("device-b");
    ASSERT_TRUE(UntilAvailable(a));
    ASSERT_TRUE(UntilAvailable(b));
    const std::string userA =
        Entry(Send(a, Standard("RegistrationRequest", "anna", Credential, "device-a")), "scriptData", "UserId");
    ASSERT_FALSE(Send(b, Standard("RegistrationRequest", "bert", Credential, "device-b")).HasErrors());

    // Larger than any request of the frame may be, smaller than a file.
    std::string text;
    // The size is tested before each line is added, so the text ends just past 307200 bytes. The
    // changing numbers keep the lines different, and the tick takes several bytes in UTF-8, so the
    // comparison at the end also covers text beyond ASCII.
    for (int i = 0; text.size() < 300 * 1024; ++i) text += "Insel " + std::to_string(i * 7919) + " ✓\n";
    RoutineRunner runner{"GameSparksRoutineRunner"};
    GSData meta;
    meta.Set("Type", "IslandsData");
    meta.Set("IsCompressed", true);
    meta.Set("PlayerLevel", 12);
    int uploaded = 0;
    // Shared by the uploads and downloads of this test. The waits also end on an error, so a
    // failure shows at once with its text instead of as a timeout.
    std::vector<GameSparksException> errors;
    auto fail = [&](const GameSparksException& e) { errors.push_back(e); };
    // The last flag asks for compression: the stored bytes checked below are gzip, though plain
    // text is handed in here.
    GameSparksUploadProcess upload(a.GameSparksInstance(), runner, "PushIslandData", meta, text, "islandsData", true,
                                   [&] { ++uploaded; }, fail);
    ASSERT_TRUE(PumpUntil([&] { return uploaded == 1 || !errors.empty(); }, 0.1)) << "upload";
    ASSERT_TRUE(errors.empty()) << errors[0].ToString();

    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    // Asks the server object directly for the address that a client would be given.
    auto url = transfers->LatestUrl(userA, "IslandsData", base);
    ASSERT_TRUE(url.has_value());
    auto latest = transferStore->Latest(userA, "IslandsData");
    ASSERT_TRUE(latest.has_value());
    EXPECT_EQ(latest->fileName, "islandsData");
    EXPECT_NE(latest->metaData.find(R"("PlayerLevel":12)"), std::string::npos) << "kept with its metadata";
    const std::string stored = transferStore->File(latest->downloadId).value_or("");
    ASSERT_GE(stored.size(), 2u);
    // A gzip stream starts with the byte 0x1f, so the server has neither unpacked the file nor
    // changed its start.
    EXPECT_EQ(static_cast<unsigned char>(stored[0]), 0x1f) << "kept as sent: gzip";
    EXPECT_LT(stored.size(), text.size());

    std::optional<std::string> downloaded;
    // Told that the file is compressed, so the callback gets the unpacked text, which must equal
    // what was uploaded.
    GameSparksDownloadProcess download(runner, *url, true, "PullIslandData",
                                       [&](const std::string& t) { downloaded = t; }, fail);
    ASSERT_TRUE(PumpUntil([&] { return downloaded.has_value() || !errors.empty(); }, 0.1));
    EXPECT_EQ(downloaded.value_or(""), text);

    // Another player's look-up of A's link code sees the level A last saved.
    GSResponse codeReply = Send(a, KorvGameSparksInstance::LogEvent("PlayerLinkingRequestLinkCode"));
    GSData lookup = KorvGameSparksInstance::LogEvent("UserGetMetaData");
    lookup.Set("LinkCode", *codeReply.ScriptData()->Find("LinkCode")->Get<GSData>()->Find("Code")->Get<std::string>());
    GSResponse metaReply = Send(b, lookup);
    ASSERT_NE(metaReply.ScriptData(), nullptr) << metaReply.JSONString();
    // The 12 was sent only as metadata of the upload, so the look-up takes the level from the
    // latest file of the code's owner.
    EXPECT_EQ(*metaReply.ScriptData()->Find("MetaData")->Get<GSData>()->Find("PlayerLevel")->Get<std::int64_t>(), 12);

    // A newer file of the kind replaces the older, whose address then ends.
    int again = 0;
    GameSparksUploadProcess second(a.GameSparksInstance(), runner, "PushIslandData", meta, "newer", "islandsData",
                                   false, [&] { ++again; }, fail);
    ASSERT_TRUE(PumpUntil([&] { return again == 1 || !errors.empty(); }, 0.1));
    // The first address was copied into url before this upload, so the two can be compared, and
    // the old one can still be tried below.
    EXPECT_NE(transfers->LatestUrl(userA, "IslandsData", base), url);
    GameSparksDownloadProcess gone(runner, *url, true, "PullIslandData", [&](const std::string&) {}, fail);
    ASSERT_TRUE(PumpUntil([&] { return !errors.empty(); }, 0.1));
    // The old address no longer gives a file, and the download process reports that as an error
    // rather than as empty text.
    EXPECT_EQ(errors[0].Error(), GSError::UserOrEnvironmentError);
}

// Works through the clients' island visiting on both ends: a pushes, b pulls by user id, and the
// service joins the upload with the player's name and likes.
TEST_F(BackendEndToEndTest, OnePlayersPushedIslandsArePulledByAnotherFromTheLatestUpload) {
    Server::FriendsService friends(folder / "backend.db", Server::FriendsSettings{});
    service->SetFriends(&friends);
    // The service outlives this test body while friends is a local. Declared after friends, the
    // guard is destroyed before it and takes the pointer out of the service first, also when an
    // assertion leaves the test early.
    struct Detach {
        Server::BackendService& service;
        ~Detach() { service.SetFriends(nullptr); }
    } detach{*service};
    // The port is known only at run time, so the host setting is filled in here, before the
    // clients are made.
    DeploymentSettings::Set(KorvGameSparksPlatform::HostSetting, "http://127.0.0.1:" + std::to_string(port));
    GameSparksServer& a = NewClient("device-a");
    GameSparksServer& b = NewClient("device-b");
    ASSERT_TRUE(UntilAvailable(a));
    ASSERT_TRUE(UntilAvailable(b));
    const std::string userA =
        Entry(Send(a, Standard("RegistrationRequest", "anna", Credential, "device-a")), "scriptData", "UserId");
    const std::string userB =
        Entry(Send(b, Standard("RegistrationRequest", "bert", Credential, "device-b")), "scriptData", "UserId");

    std::optional<GSData> record;
    std::vector<GameSparksException> errors;
    // Clears both results before asking, so what is read afterwards belongs to this pull. It
    // returns when either a record or an error has come.
    auto pull = [&](const std::string& userId) {
        record.reset();
        errors.clear();
        b.IslandVisiting().PullIslandData(
            userId, [&](const GSData& r) { record = r; }, [&](const GameSparksException& e) { errors.push_back(e); });
        EXPECT_TRUE(PumpUntil([&] { return record.has_value() || !errors.empty(); }, 0.1));
    };
    pull(userA);
    EXPECT_EQ(errors.size(), 1u) << "nothing uploaded yet";
    // The expected error is removed, because the pushes below take any entry in the list as their
    // own failure.
    errors.clear();

    // Pushes twice with different contents, so the pull can tell the latest upload from the first:
    // level 3 with its grid, then level 4 with its own.
    for (const char* level : {"3", "4"}) {
        StorageDictionary islands;
        islands.Set("Island01", std::string("grid of level ") + level);
        StorageDictionary exported;
        exported.Set("Islands", islands);
        exported.Set("Level", std::stoi(level));
        exported.Set("LevelProgress", 0.5f);
        // These figures are part of an exported city but not checked here, so each is simply 1.
        for (const char* key : {"Happiness", "Population", "Housing", "Employees", "Jobs"}) exported.Set(key, 1);
        int pushed = 0;
        a.IslandVisiting().PushIslandData(exported, [&] { ++pushed; }, [&](const GameSparksException& e) {
            errors.push_back(e);
        });
        ASSERT_TRUE(PumpUntil([&] { return pushed == 1 || !errors.empty(); }, 0.1));
        ASSERT_TRUE(errors.empty()) << errors[0].ToString();
    }
    pull(userA);
    ASSERT_TRUE(record.has_value()) << (errors.empty() ? "" : errors[0].ToString());
    // The name was not in the pushed data; it comes from the account, as Standard built it at
    // registration.
    EXPECT_EQ(*record->Find("DisplayName")->Get<std::string>(), "Harbour anna");
    EXPECT_EQ(*record->Find("Level")->Get<std::int64_t>(), 4) << "the latest upload";
    EXPECT_EQ(*record->Find("Islands")->Get<GSData>()->Find("Island01")->Get<std::string>(), "grid of level 4");
    EXPECT_EQ(*record->Find("Likes")->Get<std::int64_t>(), 0);
    // Here b asks for its own id. It has an account but has pushed nothing, which is an error and
    // not an empty record.
    pull(userB);
    EXPECT_EQ(errors.size(), 1u) << "a player without an upload";
}

TEST_F(BackendEndToEndTest, AnUploadAddressTakesOneFileOfAtMostSixteenMegabytes) {
    GameSparksServer& client = NewClient("device-a");
    ASSERT_TRUE(UntilAvailable(client));
    // Only a signed-in player gets an address.
    GSData ask = client.GameSparksInstance().StandardRequest("GetUploadUrlRequest");
    EXPECT_EQ(GameSparksException::ErrorFromResponse(Send(client, ask)), GSError::NotAuthenticated);
    ASSERT_FALSE(Send(client, Standard("RegistrationRequest", "anna", Credential, "device-a")).HasErrors());
    auto address = [&] {
        GSResponse reply = Send(client, client.GameSparksInstance().StandardRequest("GetUploadUrlRequest"));
        const JsonValue* url = reply.json.Find("url");
        const auto* text = url ? url->Get<std::string>() : nullptr;
        EXPECT_NE(text, nullptr) << reply.JSONString();
        const std::string path = text ? *text : "";
        return path.substr(path.find("/backend/"));
    };
    httplib::Client raw("127.0.0.1", port);
    // Sends a form with one file part of the given size and returns the status, or 0 without an
    // answer.
    auto post = [&](const std::string& path, std::size_t bytes) {
        httplib::MultipartFormDataItems items{{"file", std::string(bytes, 'x'), "saveData", "string"}};
        auto res = raw.Post(path.c_str(), items);
        return res ? res->status : 0;
    };
    const std::string once = address();
    EXPECT_EQ(post(once, 1000), 200);
    EXPECT_EQ(post(once, 1000), 403) << "one file an address";
    const std::string large = address();
    // One byte over the limit is enough for 413.
    EXPECT_EQ(post(large, Server::BackendTransfers::MaxFileBytes + 1), 413);
    // An address is used up by a file that was accepted, not by the attempt, so a smaller file can
    // still follow.
    EXPECT_EQ(post(large, 10), 200) << "refused, the address was kept";
    EXPECT_EQ(post(Server::UploadPath + std::string(64, 'a'), 10), 403) << "a guessed address";
    auto res = raw.Get((Server::DownloadPath + std::string(64, 'a')).c_str());
    ASSERT_TRUE(res);
    // An unknown address to download from is answered with 404, where the upload side says 403.
    EXPECT_EQ(res->status, 404);
}

// The short code is the file's name in the downloadables folder. The reply names an address, and
// the bytes are fetched from it in a second request.
TEST_F(BackendEndToEndTest, DownloadablesComeFromTheirFolderByShortCode) {
    // The server was given this path at its start, before the folder existed, so files put there
    // later are found without a restart.
    std::filesystem::create_directories(folder / "downloadables");
    { std::ofstream(folder / "downloadables/avatarsAndroid", std::ios::binary) << "PK bundle"; }
    GameSparksServer& client = NewClient("device-a");
    ASSERT_TRUE(UntilAvailable(client));
    ASSERT_FALSE(Send(client, Standard("RegistrationRequest", "anna", Credential, "device-a")).HasErrors());
    auto ask = [&](const std::string& code) {
        GSData request = client.GameSparksInstance().StandardRequest("GetDownloadableRequest");
        request.Set("shortCode", code);
        return Send(client, request);
    };
    GSResponse reply = ask("avatarsAndroid");
    ASSERT_FALSE(reply.HasErrors()) << reply.JSONString();
    const std::string url = *reply.json.Find("url")->Get<std::string>();
    const std::int64_t modified = *reply.json.Find("lastModified")->Get<std::int64_t>();
    // Tells the units apart: a present-day time is about 1.7 million million in milliseconds but
    // only about 1.7 thousand million in seconds, far below this bound.
    EXPECT_GT(modified, 1'600'000'000'000) << "milliseconds";
    httplib::Client raw("127.0.0.1", port);
    auto res = raw.Get(url.substr(url.find("/backend/")).c_str());
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, "PK bundle");
    // The first code names a file that does exist, one level above the folder, so an answer
    // without errors would mean that a code can lead out of it. The empty code names no file, and
    // the last one a file that isn't there.
    for (const char* outside : {"../backend.db", "", "missing"})
        EXPECT_TRUE(ask(outside).HasErrors()) << outside;
}

TEST_F(BackendEndToEndTest, PushTokensAreKeptUntilSignOutAndQueuedMessagesArriveByThePoll) {
    GameSparksServer& client = NewClient("device-a");
    ASSERT_TRUE(UntilAvailable(client));
    const std::string userId =
        Entry(Send(client, Standard("RegistrationRequest", "anna", Credential, "device-a")), "scriptData", "UserId");
    // Push tokens are kept under the player id, while messages further down are queued by the user
    // id, so both are fetched.
    const std::string playerId = store->FindAccount("anna")->first.playerId;
    GSData toggle = KorvGameSparksInstance::LogEvent("PushNotificationsToggle");
    toggle.Set("PushId", "push-token-1");
    // Sent as text and kept as a bool. Turning notifications off keeps the token and only marks it
    // as not enabled.
    toggle.Set("Enabled", "false");
    ASSERT_FALSE(Send(client, toggle).HasErrors());
    auto tokens = messages->PushTokens(playerId);
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].pushId, "push-token-1");
    EXPECT_FALSE(tokens[0].enabled);
    // The logout event names the token to forget; after it the player has none left.
    GSData logout = KorvGameSparksInstance::LogEvent("Logout");
    logout.Set("PushId", "push-token-1");
    ASSERT_FALSE(Send(client, logout).HasErrors());
    EXPECT_TRUE(messages->PushTokens(playerId).empty());

    std::vector<std::string> received;
    auto sub = client.GameSparksInstance().ScriptMessage.Subscribe([&](const GSData& message) {
        // Kept as text, so the message can be searched after the callback has returned.
        received.push_back(Json::Serialize(JsonValue(message)));
    });
    JsonObject message;
    message.Set("@class", "ScriptMessage");
    message.Set("extCode", "FriendRequestMessage");
    // The result is 1 for the one connected client. The message still reaches it through its poll,
    // although its push token is gone.
    EXPECT_EQ(service->QueueMessage(userId, message), 1);
    EXPECT_TRUE(PumpUntil([&] { return received.size() == 1; }, 0.1)) << "a held poll answers at once";
    ASSERT_EQ(received.size(), 1u);
    EXPECT_NE(received[0].find("FriendRequestMessage"), std::string::npos);
}


// HTTP underneath, but the first poll answer that carries messages never
// reaches the client: it reads as no answer, as a held poll the client had
// given up on does. With `holdAfterLoss` the polls after it wait in the
// transport until `Release()` (the service can restart meanwhile).
class LosingFirstMessagesTransport final : public Backend::ITransport {
public:
    // Takes the real transport over. Tests keep a plain reference to this object, which is good as
    // long as the client that owns it.
    explicit LosingFirstMessagesTransport(std::unique_ptr<Backend::ITransport> inner) : _inner(std::move(inner)) {}
    // Lets everything but polls through unchanged. Each poll's body is noted first, also when the
    // poll is then held back. The reply is looked at on its way to the client, so the service has
    // truly handed the messages out and believes them sent.
    std::uint64_t Post(const std::string& path, const Headers& headers, const std::string& body, Done done) override {
        if (path == Backend::PollPath) pollBodies.push_back(body);
        if (path == Backend::PollPath && lost && holdAfterLoss) {
            // Nothing has been posted yet, so there is no id to give. The 0 returned is what
            // Cancel takes as nothing to cancel.
            held.push_back({path, headers, body, std::move(done)});
            return 0;
        }
        return _inner->Post(path, headers, body, [this, path, done = std::move(done)](const Backend::TransportReply& r) {
            // The brace after the bracket means at least one message: an idle answer with
            // "messages":[] does not match and passes through.
            if (path == Backend::PollPath && !lost && r.body.find("\"messages\":[{") != std::string::npos) {
                // Set before the callback runs, because the client may send its next poll from
                // inside it, and that poll must already find the loss recorded.
                lost = true;
                // A default reply stands for no answer at all.
                done(Backend::TransportReply{});
                return;
            }
            done(r);
        });
    }
    void Cancel(std::uint64_t id) override {
        if (id != 0) _inner->Cancel(id);
    }
    void Poll() override { _inner->Poll(); }
    // Ends the holding first and empties the list before walking it, so a poll sent from a
    // callback meanwhile goes straight through and can't change the list under the loop. The held
    // polls go directly to the inner transport, so their bodies are not noted twice.
    void Release() {
        holdAfterLoss = false;
        for (Held& poll : std::exchange(held, {})) _inner->Post(poll.path, poll.headers, poll.body, std::move(poll.done));
    }

    // Set once and never cleared: only the first answer with messages is dropped.
    bool lost = false;
    bool holdAfterLoss = false;
    // Shows a test that polling has begun, and what the client reports back in its latest poll.
    std::vector<std::string> pollBodies;

private:
    struct Held {
        std::string path;
        Headers headers;
        std::string body;
        Done done;
    };
    // Complete requests, callbacks included, in the order they came.
    std::vector<Held> held;
    std::unique_ptr<Backend::ITransport> _inner;
};

// The service can't see that its answer was lost, so it has to keep a batch until a later poll
// reports it as read.
TEST_F(BackendEndToEndTest, AMessageHandedToAPollThatWasNeverReadComesWithTheNextOneAndOnlyOnce) {
    auto owned = std::make_unique<LosingFirstMessagesTransport>(Http());
    // Taken before ownership moves into the client; the object itself stays where it is, so the
    // reference remains good.
    LosingFirstMessagesTransport& transport = *owned;
    GameSparksServer& client = NewClient("device-a", nullptr, std::move(owned));
    ASSERT_TRUE(UntilAvailable(client));
    std::vector<bool> availability;
    // Subscribed while the client is already available, so an empty list later means that it never
    // changed.
    auto availabilitySub = client.GameSparksInstance().GameSparksAvailable.Subscribe([&](bool up) { availability.push_back(up); });
    const std::string userId =
        Entry(Send(client, Standard("RegistrationRequest", "anna", Credential, "device-a")), "scriptData", "UserId");
    std::vector<std::string> received;
    auto sub = client.GameSparksInstance().ScriptMessage.Subscribe([&](const GSData& message) {
        received.push_back(Json::Serialize(JsonValue(message)));
    });
    const auto queue = [&](const char* code) {
        JsonObject message;
        message.Set("@class", "ScriptMessage");
        message.Set("extCode", code);
        EXPECT_EQ(service->QueueMessage(userId, message), 1);
    };
    // Waits until a poll has gone out, so the message below meets a client that is already
    // polling.
    ASSERT_TRUE(PumpUntil([&] { return !transport.pollBodies.empty(); }, 0.1));

    queue("FirstMessage");
    // The first delivery was swallowed, so whatever arrives here was sent a second time.
    ASSERT_TRUE(PumpUntil([&] { return !received.empty(); }, 0.1)) << "the lost batch is sent again";
    EXPECT_TRUE(transport.lost);
    EXPECT_TRUE(availability.empty()) << "a poll without an answer is no outage while the ping answers";
    queue("SecondMessage");
    ASSERT_TRUE(PumpUntil([&] { return received.size() >= 2; }, 0.1));
    // The condition is never true, so this only lets time pass, and its result is ignored on
    // purpose.
    PumpUntil([] { return false; }, 0.1, 30);  // a few more polls: nothing comes twice
    ASSERT_EQ(received.size(), 2u);
    EXPECT_NE(received[0].find("FirstMessage"), std::string::npos);
    EXPECT_NE(received[1].find("SecondMessage"), std::string::npos);
    // The client's polls carry the "read" entry that tells the service which messages have arrived
    // and may be dropped.
    EXPECT_NE(transport.pollBodies.back().find("\"read\""), std::string::npos);
}

// The loss and the restart together leave the message nowhere but in the database: the client
// never saw it, and the service that sent it is gone.
TEST_F(BackendEndToEndTest, AMessageHandedToAPollThatWasNeverReadOutlastsARestartOfTheService) {
    auto owned = std::make_unique<LosingFirstMessagesTransport>(Http());
    LosingFirstMessagesTransport& transport = *owned;
    // Set before the client exists, so the first poll after the loss is sure to be held.
    transport.holdAfterLoss = true;
    GameSparksServer& client = NewClient("device-a", nullptr, std::move(owned));
    ASSERT_TRUE(UntilAvailable(client));
    const std::string userId =
        Entry(Send(client, Standard("RegistrationRequest", "anna", Credential, "device-a")), "scriptData", "UserId");
    std::vector<std::string> received;
    auto sub = client.GameSparksInstance().ScriptMessage.Subscribe([&](const GSData& message) {
        received.push_back(Json::Serialize(JsonValue(message)));
    });
    const auto queue = [&](const char* code) {
        JsonObject message;
        message.Set("@class", "ScriptMessage");
        message.Set("extCode", code);
        EXPECT_EQ(service->QueueMessage(userId, message), 1);
    };
    ASSERT_TRUE(PumpUntil([&] { return !transport.pollBodies.empty(); }, 0.1));

    // The answer with the message is lost, and the service restarts before
    // the next poll reaches it.
    queue("FirstMessage");
    // Waits for the loss, not for a message: with the following polls held, nothing can arrive
    // yet.
    ASSERT_TRUE(PumpUntil([&] { return transport.lost; }, 0.1));
    // The engine is not pumped between stop and start, and the held poll is let go only
    // afterwards, so the new service is the one that answers it.
    StopServer();
    StartServer();
    transport.Release();
    ASSERT_TRUE(PumpUntil([&] { return !received.empty(); }, 0.1)) << "the batch was kept over the restart";
    EXPECT_NE(received[0].find("FirstMessage"), std::string::npos);
    // Later batches are numbered past the kept one: the next read drops
    // none of them, and nothing comes twice.
    queue("SecondMessage");
    // Exactly two in the end: the second message was neither taken for one already read nor
    // delivered twice.
    ASSERT_TRUE(PumpUntil([&] { return received.size() >= 2; }, 0.1));
    PumpUntil([] { return false; }, 0.1, 30);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_NE(received[1].find("SecondMessage"), std::string::npos);
}

// The game's store loaded fresh for one test and dropped after it.
struct LoadedStore {
    // Resetting before loading clears what an earlier test may have left in the static store.
    LoadedStore() {
        StorageController::ResetForTesting();
        StorageController::LoadStorage();
    }
    ~LoadedStore() { StorageController::ResetForTesting(); }
};

// Both clients share the one static store of this process, so the city in it plays A's at first
// and B's later, when the marker is overwritten. What tells the devices apart is the client used
// and what the server remembers of each.
TEST_F(BackendEndToEndTest, ACloudSavePushedByOneDeviceIsPulledAndLoadedOnAnotherSignedInAsTheSameAccount) {
    LoadedStore loaded;
    GameSparksServer& a = NewClient("device-a");
    GameSparksServer& b = NewClient("device-b");
    ASSERT_TRUE(UntilAvailable(a));
    ASSERT_TRUE(UntilAvailable(b));
    bool registered = false;
    // Goes through the authenticator instead of a bare request, because the user id read next
    // comes from its current authentication.
    a.Authenticator().RegisterUserName("Mayor", "mayor", Credential, [&](const auto&) { registered = true; }, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return registered; }, 0.1));
    const std::string userA = a.Authenticator().CurrentAuthentication().UserId();

    // A's save, written and pushed as the game does after every save.
    StorageController::GameRoot().Set("Marker", std::string("city of A"));
    CloudStorage& cloudA = a.CloudStorage();
    // Writes the user id and the save's ids into the cloud part of the store; the push below sends
    // that state.
    cloudA.Serialize();
    EXPECT_EQ(StorageController::CloudStorageRoot().Get(CloudStorage::UserIdKey, std::string()), userA) << "signed";
    ASSERT_TRUE(cloudA.IsAllowedToPush());
    int pushed = 0;
    auto pushSub = cloudA.PushCompletedEvent.Subscribe([&] { ++pushed; });
    // The argument is the player level: 7 comes back in the record that B pulls, and the second
    // push sends 8.
    cloudA.TryPush(7);
    EXPECT_FALSE(cloudA.IsAllowedToPush()) << "one push at a time";
    ASSERT_TRUE(PumpUntil([&] { return pushed == 1; }, 0.1));
    auto latest = transferStore->Latest(userA, Server::CloudSaveKind);
    ASSERT_TRUE(latest.has_value());
    EXPECT_EQ(latest->fileName, "saveData");
    // Copied now, because A serializes again before its second push; the pulls are compared with
    // the state of the first.
    const std::string stateA = StorageController::CloudStorageRoot().Get(CloudStorage::SaveStateGuidKey, std::string());
    EXPECT_NE(latest->metaData.find(stateA), std::string::npos);

    // B signs in as the same account and pulls the record of A's push.
    bool signedIn = false;
    b.Authenticator().AuthenticateUserName("mayor", Credential, [&](const auto&) { signedIn = true; }, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return signedIn; }, 0.1));
    CloudStorage& cloudB = b.CloudStorage();
    bool pulled = false;
    cloudB.ForcePull([&] { pulled = true; }, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return pulled; }, 0.1));
    ASSERT_NE(cloudB.LastCloudGameState(), nullptr);
    const CloudGameState& record = *cloudB.LastCloudGameState();
    // The fields are optional. Falling back to an empty string turns a missing one into a failed
    // comparison.
    EXPECT_EQ(record.UserId.value_or(""), userA);
    EXPECT_EQ(record.DisplayName.value_or(""), "Mayor");
    EXPECT_EQ(record.SaveGuid.value_or(""), cloudA.SaveGuid());
    EXPECT_EQ(record.SaveStateGuid.value_or(""), stateA);
    EXPECT_EQ(record.PlayerLevel, 7);
    EXPECT_EQ(record.UTCSaveTime, cloudA.UTCSaveTime());
    EXPECT_EQ(record.GameVersion.ToString(), "3.6.0");
    EXPECT_TRUE(record.IsCompressed);
    EXPECT_FALSE(record.DeviceLastPushedSaveStateGuid.has_value()) << "B never pushed";
    EXPECT_EQ(cloudB.LastResolutionResult(), CloudStorage::ConflictSolution::PickCloud);

    // A's own pull names the state A pushed last.
    bool pulledA = false;
    cloudA.ForcePull([&] { pulledA = true; }, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return pulledA; }, 0.1));
    // The same record gives A a value where B had none: the last pushed state is remembered for
    // each device, not for the account.
    EXPECT_EQ(cloudA.LastCloudGameState()->DeviceLastPushedSaveStateGuid.value_or(""), stateA);

    // B loads the cloud copy in place of its own city, kept as a backup first.
    StorageController::GameRoot().Set("Marker", std::string("city of B"));
    bool loadedCloud = false, failed = false;
    // Success and failure each have a flag, so the wait ends on either and the assertion after it
    // tells which.
    cloudB.LoadLastCloudSaveGame([&] { loadedCloud = true; }, [&] { failed = true; });
    ASSERT_TRUE(PumpUntil([&] { return loadedCloud || failed; }, 0.1));
    ASSERT_TRUE(loadedCloud);
    EXPECT_EQ(StorageController::GameRoot().Get("Marker", std::string()), "city of A");
    // B takes over the save's identity with its contents, so both devices now continue the same
    // save.
    EXPECT_EQ(cloudB.SaveGuid(), cloudA.SaveGuid());
    const std::string backup = StorageController::StoragePath() + "/" + CloudStorage::BackupFileName;
    StorageDictionary before;
    std::ifstream in(backup, std::ios::binary);
    ASSERT_TRUE(in.good()) << backup;
    // Read into a dictionary of its own, leaving the loaded city alone. The marker lies in the
    // game root inside the cloud storage root.
    ASSERT_TRUE(StorageController::StringToStorage(std::string(std::istreambuf_iterator<char>(in), {}), before));
    EXPECT_EQ(before.GetStorageDict(StorageController::CloudStorageRootKey)
                  .GetStorageDict(StorageController::GameRootKey)
                  .Get("Marker", std::string()),
              "city of B");

    // The next push keeps the previous record as the account's backup.
    cloudA.ConflictResolved();
    cloudA.Serialize();
    cloudA.TryPush(8);
    ASSERT_TRUE(PumpUntil([&] { return pushed == 2; }, 0.1));
    EXPECT_TRUE(transferStore->Latest(userA, Server::CloudSaveBackupKind).has_value());
    // The level follows the newest push, 8 instead of 7, although the older record is still kept
    // as the backup.
    EXPECT_EQ(transferStore->LatestLevel(userA), 8);
}

}  // namespace
}  // namespace Korv
