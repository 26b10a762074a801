// The backend connection on a scripted service: the per-frame pump, pause,
// the start-up sync and the release.
#include "backend/GameSparksServer.h"

#include <gtest/gtest.h>

#include "backend/GameSparksException.h"
#include "backend/GameSparksUtils.h"
#include "core/DeploymentSettings.h"
#include "core/Paths.h"
#include "platform/CredentialStore.h"
#include "privacy/Settings.h"
#include "core/services/RoutineRunner.h"
#include "support/engine/EngineTestSupport.h"
#include "support/platform/ScriptedBackendTransport.h"
#include "support/storage/TempFolder.h"

namespace Korv {
namespace {

using Testing::ScriptedBackendTransport;

// Runs the backend server object inside the engine's frame loop against a transport whose replies
// the tests switch while it runs. Start builds the server and hands it the transport; from then on
// Frames moves time and pumps the client, and the responder looks at up_, answer_ and
// signInAnswer_ at the moment a request is put to it. A test can therefore leave a request waiting
// and let the service answer it later. Changes of availability are collected in order, and the
// requests are read back from the transport. StartUpSignInTest adds a stored account and settings
// that allow social sign-in.
class GameSparksServerTest : public Testing::EngineTest {
protected:
    // The key and secret have to be in the settings before Start creates the server. They are
    // global to the process, so the destructor reloads the settings for the tests that follow.
    GameSparksServerTest() {
        DeploymentSettings::Set(KorvGameSparksPlatform::ApiKeySetting, "key123456789");
        DeploymentSettings::Set(KorvGameSparksPlatform::ApiSecretSetting, "secretsecretsecretsecretsecret12");
    }
    ~GameSparksServerTest() override { DeploymentSettings::Reload(); }

    void Start(Settings* settings = nullptr) {
        auto transport = std::make_unique<ScriptedBackendTransport>();
        // The server takes ownership of the transport below; this plain pointer stays usable only
        // as long as the server keeps it.
        transport_ = transport.get();
        transport_->SetResponder([this](const ScriptedBackendTransport::Request& request)
                                     -> std::optional<Backend::TransportReply> {
            // The order matters: a service that is down refuses even pings, and answer_ replies to
            // any request, sign-ins included, before signInAnswer_ is looked at. Returning nothing
            // leaves the request waiting rather than failing it.
            if (!up_) return ScriptedBackendTransport::Refused();
            if (request.path == Backend::PingPath) return ScriptedBackendTransport::Ok("{}");
            if (request.path == Backend::RequestPath && answer_) return ScriptedBackendTransport::Ok(*answer_);
            if (request.path == Backend::RequestPath && request.body.find("AuthenticationRequest") != std::string::npos &&
                signInAnswer_)
                return ScriptedBackendTransport::Ok(*signInAnswer_);
            return std::nullopt;
        });
        server_ = std::make_unique<GameSparksServer>(StorageDictionary(), settings, std::move(transport));
        sub_ = server_->GameSparksInstance().GameSparksAvailable.Subscribe(
            [this](bool available) { availability_.push_back(available); });
    }

    ScriptedBackendTransport* transport_ = nullptr;
    std::unique_ptr<GameSparksServer> server_;
    std::vector<bool> availability_;
    std::optional<std::string> answer_;
    std::optional<std::string> signInAnswer_;
    bool up_ = true;
    // Declared after server_, so it is destroyed first and the subscription ends before the server
    // goes.
    Subscription sub_;
};

TEST_F(GameSparksServerTest, EveryFramePumpsTheClientAndItsAnswersArriveOnTheMainThread) {
    Start();
    Frames(3);
    // Three frames give a single entry: availability is told on a change, not on each frame.
    EXPECT_EQ(availability_, std::vector<bool>{true});

    answer_ = R"({"scriptData":{"Enabled":"true"}})";
    std::optional<GSResponse> reply;
    GSData toggle = KorvGameSparksInstance::LogEvent("PushNotificationsToggle");
    toggle.Set("Enabled", "true");
    server_->GameSparksInstance().Send(toggle, [&](const GSResponse& response) { reply = response; });
    // Checked before another frame runs: the request goes out within Send, while its answer needs
    // the frames below.
    EXPECT_EQ(transport_->To(Backend::RequestPath).back().body, R"({"eventKey":"PushNotificationsToggle","Enabled":"true"})");
    Frames(2);
    ASSERT_TRUE(reply.has_value());
    EXPECT_FALSE(reply->HasErrors());
}

TEST_F(GameSparksServerTest, PauseDisconnectsAndResumeReconnects) {
    Start();
    Frames(3);
    server_->ApplicationPaused(true);
    Frames(2);
    EXPECT_EQ(availability_, (std::vector<bool>{true, false}));
    // Taken after the pause has settled, so that the twenty seconds that follow must add nothing
    // to it.
    const std::size_t pings = transport_->To(Backend::PingPath).size();
    Frames(20, 1.0);
    EXPECT_EQ(transport_->To(Backend::PingPath).size(), pings) << "nothing is looked for while paused";

    server_->ApplicationPaused(false);
    Frames(3);
    EXPECT_EQ(availability_, (std::vector<bool>{true, false, true}));
}

TEST_F(GameSparksServerTest, OfflineARequestEndsAsNoConnectionAfterThirtySeconds) {
    up_ = false;
    Start();
    std::optional<GSResponse> reply;
    server_->GameSparksInstance().Send(KorvGameSparksInstance::LogEvent("Logout"),
                                       [&](const GSResponse& response) { reply = response; });
    // 29 frames of one second stay just under the limit of thirty, and two more bring the total to
    // 31.
    Frames(29, 1.0);
    EXPECT_FALSE(reply.has_value());
    Frames(2, 1.0);
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(GameSparksException::ErrorFromResponse(*reply), GSError::NoConnection);
    EXPECT_TRUE(availability_.empty());
}

TEST_F(GameSparksServerTest, WithoutAServiceAddressEveryRequestAnswersAsOffline) {
    DeploymentSettings::Set(KorvGameSparksPlatform::HostSetting, "");
    // A server of its own instead of Start, because the changed setting must be in place before
    // construction.
    GameSparksServer server{StorageDictionary()};
    EXPECT_FALSE(server.GameSparksInstance().IsInitialised());
    std::optional<GSResponse> reply;
    server.GameSparksInstance().Send(KorvGameSparksInstance::LogEvent("Logout"),
                                     [&](const GSResponse& response) { reply = response; });
    // No frame has run since Send, so the offline answer is given within the call itself.
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(GameSparksException::ErrorFromResponse(*reply), GSError::NoConnection);
}

TEST_F(GameSparksServerTest, SyncEndsWhenTheSignInAnswersAndReleaseShutsTheClientDown) {
    // Started without settings, and no sign-in answer is scripted; the sync still has to end
    // within one frame.
    Start();
    RoutineRunner loader{"Loader"};
    loader.StartRoutine(server_->SyncWithServer());
    Frames(1);
    EXPECT_TRUE(server_->IsSynced()) << "the sign-in answered at once: no waiting for the ten seconds";

    bool shutdown = false;
    auto sub = server_->ShutdownEvent.Subscribe([&] { shutdown = true; });
    std::optional<GSResponse> reply;
    // Lets the client become available, so that the Logout really goes out and is waiting at the
    // transport when Release comes.
    Frames(3);
    server_->GameSparksInstance().Send(KorvGameSparksInstance::LogEvent("Logout"),
                                       [&](const GSResponse& response) { reply = response; });
    server_->Release();
    EXPECT_TRUE(shutdown);
    // From here the service would answer anything, and forty seconds also pass the thirty-second
    // limit. A client still at work would thus report either a reply or a timeout.
    answer_ = "{}";
    Frames(40, 1.0);
    EXPECT_FALSE(reply.has_value()) << "a request left at shutdown is dropped";
    EXPECT_TRUE(transport_->To(Backend::RequestPath).back().cancelled);
}

// With social sign-in on and a stored account, as a returning player has.
class StartUpSignInTest : public GameSparksServerTest {
protected:
    // The old folder is remembered in the initialiser, before the body points the global path at
    // the temporary one. The account must be stored after both the path and the credential store
    // have been replaced, or it would land outside the test's folder.
    StartUpSignInTest() : previous_(Paths::PersistentDataDir()) {
        Paths::SetPersistentDataDir(folder_.Path());
        Platform::CredentialStore::SetInstance(std::make_shared<Platform::FileCredentialStore>(folder_ / "Credentials"));
        GameSparksUtils::SaveAccountToStorage("anna", "CRED");
        settings_.ToggleSocialAuthenticationAllowed(true);
    }
    ~StartUpSignInTest() override {
        // The server belongs to the base class and would otherwise outlive settings_, which it was
        // given a pointer to and which is destroyed with this class.
        server_.reset();
        Platform::CredentialStore::SetInstance(nullptr);
        Paths::SetPersistentDataDir(previous_);
    }
    // Counts the sign-ins sent, whether they were answered or not.
    std::size_t SignIns() const {
        std::size_t count = 0;
        for (const auto& request : transport_->To(Backend::RequestPath))
            count += request.body.find("AuthenticationRequest") != std::string::npos;
        return count;
    }

    Testing::TempFolder folder_;
    std::string previous_;
    Settings settings_{StorageDictionary()};
    RoutineRunner loader_{"Loader"};
};

TEST_F(StartUpSignInTest, OfflineTheSyncEndsAfterTenSecondsAndTheReturnOfTheServiceSignsIn) {
    up_ = false;
    Start(&settings_);
    loader_.StartRoutine(server_->SyncWithServer());
    // 19 frames of half a second make 9.5 seconds, still inside the ten-second wait; two more make
    // 10.5. The sync then ends without a sign-in, so a player who is offline is not held up.
    Frames(19, 0.5);
    EXPECT_FALSE(server_->IsSynced());
    Frames(2, 0.5);
    EXPECT_TRUE(server_->IsSynced());
    EXPECT_FALSE(server_->IsSignedIn());

    // The sign-in begun during the sync is still pending. No new one is asked for here; the
    // service coming back is enough.
    up_ = true;
    signInAnswer_ = R"({"authToken":"t","userId":"p1","scriptData":{"UserId":"u1","DisplayName":"Ann"}})";
    Frames(12, 0.5);
    EXPECT_TRUE(server_->IsSignedIn()) << "the waiting sign-in went out once the service answered";
}

TEST_F(StartUpSignInTest, AvailabilityDuringTheSyncAddsNoSignInAndEachLaterOneDoes) {
    // signInAnswer_ stays unset, so the start-up sign-in is left unanswered and the sync has to
    // run out its ten seconds.
    Start(&settings_);
    loader_.StartRoutine(server_->SyncWithServer());
    Frames(4, 0.5);  // available while the start-up sign-in waits unanswered
    EXPECT_EQ(SignIns(), 1u);
    // Ten more seconds after the two above, enough to end the sync by its time limit. That end
    // must not send a second sign-in either.
    Frames(20, 0.5);
    ASSERT_TRUE(server_->IsSynced());
    EXPECT_EQ(SignIns(), 1u);

    // Pausing and resuming makes the service unavailable and available again, which is what sets
    // off the next sign-in.
    server_->ApplicationPaused(true);
    server_->ApplicationPaused(false);
    Frames(3, 0.5);
    EXPECT_EQ(SignIns(), 2u) << "available again after the sync: signed in again";
}

TEST_F(StartUpSignInTest, TheNotificationsToggleGoesOutOnlyWhileSignedInAndOnlyOnAChange) {
    Start(&settings_);
    // Two real changes while signed out. They end on true, so that the false set after signing in
    // is a change again.
    settings_.ToggleNotifications(false);
    settings_.ToggleNotifications(true);
    Frames(3);
    EXPECT_TRUE(transport_->To(Backend::RequestPath).empty()) << "signed out: nothing is sent";

    signInAnswer_ = R"({"authToken":"t","userId":"p1","scriptData":{"UserId":"u1","DisplayName":"Ann"}})";
    server_->AuthenticationController().AutoAuthenticate(nullptr, nullptr);
    Frames(3);
    ASSERT_TRUE(server_->IsSignedIn());
    settings_.ToggleNotifications(false);
    // The sign-in also checks the avatar bundle; only the toggles count here.
    std::vector<std::string> toggles;
    for (const auto& request : transport_->To(Backend::RequestPath))
        if (request.body.find(R"("eventKey":"PushNotificationsToggle")") != std::string::npos) toggles.push_back(request.body);
    // One request in all: the two earlier toggles were not saved up and sent after the sign-in.
    ASSERT_EQ(toggles.size(), 1u);
    EXPECT_NE(toggles.back().find(R"("Enabled":"false")"), std::string::npos);
}

}  // namespace
}  // namespace Korv
