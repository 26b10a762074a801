// The backend's downloadable avatar bundle: the cached copy at start, the
// check against the backend's last-modified time, the download and its
// cache, the sprites by identifier, and the connection's triggers.
#include "backend/GameSparksAssetBundle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "backend/GameSparksAuthenticator.h"
#include "backend/KorvGameSparksPlatform.h"
#include "core/DeploymentSettings.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/services/RoutineRunner.h"
#include "support/assets/AssetFixtures.h"
#include "support/backend/SignedInAuthentication.h"
#include "support/engine/EngineTestSupport.h"
#include "support/http/LoopbackServer.h"
#include "support/platform/ScriptedBackendTransport.h"
#include "support/storage/TempFolder.h"

namespace Korv {
namespace {

using Testing::ScriptedBackendTransport;

class AvatarsAssetBundleTest : public Testing::EngineTest {
protected:
    AvatarsAssetBundleTest() {
        // The data folder is shared by the whole process, so the earlier one is kept here and put
        // back in the destructor.
        previousDir = Paths::PersistentDataDir();
        Paths::SetPersistentDataDir(folder.Path());
        DeploymentSettings::Set(KorvGameSparksPlatform::ApiKeySetting, "key123456789");
        DeploymentSettings::Set(KorvGameSparksPlatform::ApiSecretSetting, "secretsecretsecretsecretsecret12");
        // The text file lies between the pictures to show that it is skipped. The pictures' order
        // in the archive is also the order in which the identifiers are expected.
        bundleBytes = Testing::BuildZip({{"sailor.png", Testing::SolidPng(4, 4)},
                                         {"readme.txt", "not a picture"},
                                         {"captain.png", Testing::SolidPng(4, 4, 0x00FF00FF)},
                                         {"fisher.png", Testing::SolidPng(4, 4, 0x0000FFFF)}});
        // The handler reads the status and the bytes through the fixture at each request, so a
        // test can change either between two syncs.
        server.Raw().Get("/avatars", [this](const httplib::Request&, httplib::Response& res) {
            res.status = serveStatus;
            res.set_content(bundleBytes, "application/octet-stream");
        });
        server.Start();
        auto scripted = std::make_unique<ScriptedBackendTransport>();
        // Taken before the transport is moved into the instance, which owns it from then on; this
        // pointer is only for looking at the requests sent.
        transport = scripted.get();
        scripted->SetResponder([this](const ScriptedBackendTransport::Request& request)
                                   -> std::optional<Backend::TransportReply> {
            if (request.path == Backend::PingPath) return ScriptedBackendTransport::Ok("{}");
            // Any path other than the ping and request paths gets no reply at all.
            if (request.path != Backend::RequestPath) return std::nullopt;
            if (request.body.find("AuthenticationRequest") != std::string::npos)
                return ScriptedBackendTransport::Ok(R"({"authToken":"t0k3n","userId":"player-1"})");
            // Each request that is not a sign-in receives the downloadable reply, with the status
            // and text as they are at that moment.
            return Backend::TransportReply{true, downloadableStatus, downloadableReply};
        });
        instance.Initialise(platform, std::move(scripted), [] { return 0.0; });
        Pump();
    }
    ~AvatarsAssetBundleTest() override {
        // Must come before the members go: the bytes served are declared after the server and so
        // destroyed before it, while its handler still refers to them.
        server.Stop();
        DeploymentSettings::Reload();
        Paths::SetPersistentDataDir(previousDir);
    }
    // The instance goes first and the platform second, so callbacks the instance has queued for
    // the main thread can run in the same pass; the engine's frame follows.
    void Pump(int frames = 3) {
        for (int i = 0; i < frames; ++i) {
            instance.Update();
            platform.UpdateFromMainThread();
            Frames(1);
        }
    }
    // Drives the instance and the platform from inside the condition, as the engine's own frames
    // do not update them. The result tells whether the condition came true, so callers assert on
    // it.
    bool PumpBoth(const std::function<bool()>& done) {
        return PumpUntil([&] {
            instance.Update();
            platform.UpdateFromMainThread();
            return done();
        });
    }
    // A failed assertion in here leaves only this helper; the calling test carries on.
    void SignIn() {
        instance.Send(instance.StandardRequest("AuthenticationRequest"), [](const GSResponse&) {});
        Pump();
        ASSERT_TRUE(instance.HasSession());
    }
    // The time is pasted in without quotes, so "2000" becomes a JSON number in milliseconds. An
    // empty text leaves the field out altogether, which is how the case without a time is made.
    void Answer(const std::string& lastModified) {
        downloadableReply = R"({"shortCode":"avatarsAndroid","url":")" + server.Url("/avatars") + "\"" +
                            (lastModified.empty() ? "" : R"(,"lastModified":)" + lastModified) + "}";
    }
    // Counts by request name in the body, since sign-ins go to the same path.
    std::size_t DownloadableRequests() const {
        std::size_t count = 0;
        for (const auto& request : transport->To(Backend::RequestPath))
            if (request.body.find("GetDownloadableRequest") != std::string::npos) ++count;
        return count;
    }
    // Builds the storage a bundle would find from an earlier run, holding nothing but the
    // last-modified time.
    StorageDictionary Stored(std::int64_t millis) {
        StorageDictionary storage;
        storage.Set(GameSparksAssetBundle::LastModifiedKey, DateTime::FromUnixTimeMilliseconds(millis));
        return storage;
    }

    Testing::TempFolder folder;
    std::string previousDir;
    Testing::LoopbackServer server;
    std::string bundleBytes;
    // The status of the file server alone; the backend's reply about the file has its own, so each
    // step can fail separately.
    int serveStatus = 200;
    ScriptedBackendTransport* transport = nullptr;
    long downloadableStatus = 200;
    std::string downloadableReply;
    KorvGameSparksPlatform platform;
    KorvGameSparksInstance instance;
    RoutineRunner runner{"GameSparksRoutineRunner"};
};

TEST_F(AvatarsAssetBundleTest, ANewerBundleIsDownloadedCachedAndShownAtOnceOnTheNextStart) {
    // Stored time 1000 against 2000 from the backend makes the file count as newer.
    AvatarsAssetBundle bundle(Stored(1000), instance, runner);
    EXPECT_EQ(bundle.BundleName(), "avatarsAndroid");
    EXPECT_FALSE(bundle.HasSprites());
    // With no bundle loaded there is no list at all, rather than an empty one.
    EXPECT_FALSE(bundle.AvatarIdentifiers().has_value());
    bundle.SyncWithServer();
    EXPECT_EQ(DownloadableRequests(), 0u) << "nothing while signed out";

    SignIn();
    Answer("2000");
    int changes = 0;
    auto sub = bundle.AssetBundleChangedEvent.Subscribe([&] { ++changes; });
    bundle.SyncWithServer();
    // The second call comes while the first sync is still under way and must not send another
    // request.
    bundle.SyncWithServer();
    ASSERT_TRUE(PumpBoth([&] { return bundle.IsSynced(); }));
    EXPECT_EQ(DownloadableRequests(), 1u) << "one sync at a time";
    EXPECT_EQ(server.RequestCount(), 1);
    // Identifiers are the file names without their extension, and readme.txt gives none.
    EXPECT_EQ(bundle.AvatarIdentifiers(), (std::vector<std::string>{"sailor", "captain", "fisher"}));
    EXPECT_NE(bundle.GetAvatar("captain"), nullptr);
    EXPECT_EQ(bundle.LastModified(), DateTime::FromUnixTimeMilliseconds(2000));
    EXPECT_GE(changes, 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "GameSparksAssetBundles/avatarsAndroid"));
    bundle.SyncWithServer();
    EXPECT_EQ(DownloadableRequests(), 1u) << "once a run after a success";

    // The next run shows the cached copy before any network use.
    AvatarsAssetBundle next(bundle.Serialize(), instance, runner);
    // Checked without a single frame in between, so the sprites were already loaded from the
    // cached file when the constructor returned.
    EXPECT_TRUE(next.HasSprites());
    EXPECT_EQ(next.AvatarIdentifiers()->size(), 3u);
    EXPECT_EQ(next.LastModified(), DateTime::FromUnixTimeMilliseconds(2000));
}

TEST_F(AvatarsAssetBundleTest, TheSameTimeDownloadsNothingAndNoTimeDownloadsEveryRun) {
    SignIn();
    Answer("5000");
    AvatarsAssetBundle same(Stored(5000), instance, runner);
    same.SyncWithServer();
    // Equal times end the sync as a success although nothing was fetched; being synced therefore
    // does not mean that there are sprites.
    ASSERT_TRUE(PumpBoth([&] { return same.IsSynced(); }));
    EXPECT_EQ(server.RequestCount(), 0);
    EXPECT_FALSE(same.HasSprites());

    Answer("");
    for (int run = 1; run <= 2; ++run) {
        // A new object stands for each run, as one that has synced does not ask again. The server
        // had no request before the loop, so its count equals the run number.
        AvatarsAssetBundle bundle(Stored(5000), instance, runner);
        bundle.SyncWithServer();
        ASSERT_TRUE(PumpBoth([&] { return bundle.IsSynced(); }));
        EXPECT_EQ(server.RequestCount(), run);
        // The missing time replaces the stored 5000 with the minimum date.
        EXPECT_EQ(bundle.LastModified(), DateTime::MinValue);
    }
}

TEST_F(AvatarsAssetBundleTest, FailuresKeepTheCacheAndALaterTriggerTriesAgain) {
    SignIn();
    LogCapture log;
    downloadableStatus = 400;
    downloadableReply = R"({"error":{"shortCode":"INVALID"}})";
    AvatarsAssetBundle bundle(Stored(0), instance, runner);
    bundle.SyncWithServer();
    // Waits for the end of the attempt rather than for success, which a refused request does not
    // bring.
    ASSERT_TRUE(PumpBoth([&] { return !bundle.IsSyncing(); }));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "DownloadAssetBundle"));

    downloadableStatus = 200;
    Answer("9000");
    serveStatus = 503;
    bundle.SyncWithServer();
    // The request count is part of the condition so that the wait cannot end before the download
    // has reached the server.
    ASSERT_TRUE(PumpBoth([&] { return server.RequestCount() == 1 && !bundle.IsSyncing(); }));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Failed to download downloadable: "));
    EXPECT_FALSE(bundle.IsSynced());
    EXPECT_FALSE(std::filesystem::exists(folder / "GameSparksAssetBundles/avatarsAndroid"));

    // A body that is no bundle is kept out of the cache as well.
    serveStatus = 200;
    // The status is a success this time, so only a look at the content can tell that this is no
    // bundle. After it, neither sprites nor a cached file may exist.
    bundleBytes = "<html>captive portal</html>";
    bundle.SyncWithServer();
    ASSERT_TRUE(PumpBoth([&] { return server.RequestCount() == 2 && !bundle.IsSyncing(); }));
    EXPECT_FALSE(bundle.IsSynced());
    EXPECT_FALSE(bundle.HasSprites());
    EXPECT_FALSE(std::filesystem::exists(folder / "GameSparksAssetBundles/avatarsAndroid"));
}

TEST_F(AvatarsAssetBundleTest, AvatarsByIdentifierAndByASeedThatGivesEveryDeviceTheSameOne) {
    SignIn();
    // Any time other than the stored 0 will do; it makes the sync below download the file.
    Answer("1");
    AvatarsAssetBundle bundle(Stored(0), instance, runner);
    {
        // The block ends this capture before the sync, so the errors logged here are not in the
        // count taken afterwards.
        LogCapture log;
        EXPECT_EQ(bundle.GetAvatar("pirate"), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot find avatar sprite with identifier: pirate"));
        EXPECT_EQ(bundle.GetAvatar(""), nullptr);
        EXPECT_EQ(bundle.GetRandomAvatar("u1"), nullptr) << "no bundle, no fallback";
    }
    bundle.SyncWithServer();
    ASSERT_TRUE(PumpBoth([&] { return bundle.IsSynced(); }));
    LogCapture log;
    EXPECT_EQ(bundle.GetAvatar("pirate"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "only before the sync";
    // Sailor is the first picture in the archive, so the empty seed has a fixed result.
    EXPECT_EQ(bundle.GetRandomAvatar(""), bundle.GetAvatar("sailor")) << "an empty seed: the first";
    EXPECT_EQ(bundle.GetRandomAvatar("user-42"), bundle.GetRandomAvatar("user-42"));
    bundle.Release();
    EXPECT_FALSE(bundle.HasSprites());
}

TEST_F(AvatarsAssetBundleTest, TheConnectionsBundlesSyncWhenASignInSucceedsAndKeepTheirTimeUnderAvatars) {
    GameSparksAuthenticator authenticator(&instance, nullptr);
    StorageDictionary storage;
    // The avatars' storage is a dictionary nested in the connection's own, under its own key.
    storage.Set(GameSparksAssetBundles::AvatarsKey, Stored(7));
    GameSparksAssetBundles bundles(storage, instance, authenticator, runner);
    EXPECT_EQ(bundles.AvatarsAssetBundle().LastModified(), DateTime::FromUnixTimeMilliseconds(7));
    // The same time as the stored one, so the sync that follows succeeds without a download.
    Answer("7");
    auto failed = Testing::SignedInAuthentication::Make(false);
    // Fired by hand, since this test is about the reaction to the event and not about how the
    // authenticator comes to raise it.
    authenticator.AuthenticationChangedEvent.Fire(failed, failed);
    SignIn();
    Pump();
    // The session opened by SignIn counts as no trigger either: only the authenticator's event
    // starts a sync.
    EXPECT_EQ(DownloadableRequests(), 0u) << "a failed sign-in is no trigger";
    auto account = Testing::SignedInAuthentication::Make(true);
    authenticator.AuthenticationChangedEvent.Fire(account, failed);
    ASSERT_TRUE(PumpBoth([&] { return bundles.AvatarsAssetBundle().IsSynced(); }));
    EXPECT_EQ(DownloadableRequests(), 1u);
    EXPECT_EQ(bundles.Serialize().GetStorageDict(GameSparksAssetBundles::AvatarsKey).GetDateTime(
                  GameSparksAssetBundle::LastModifiedKey, DateTime::MinValue),
              DateTime::FromUnixTimeMilliseconds(7));
}

}  // namespace
}  // namespace Korv
