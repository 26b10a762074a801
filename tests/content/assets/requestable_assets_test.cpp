/*
 * Drives the queue, download and disk cache of requestable assets against a local content host,
 * from a request through the host manifest, the zip and its extraction to the loaded asset. Tests
 * first prepare the host and the save, then call Start(), because the constructor already reads
 * the stored records and requests. Network progress and passing time are pumped separately:
 * Settle() runs zero-length frames, PassSeconds() one-second frames. A restart is played by
 * serializing into the shared save, destroying the object and building a new one on the same save
 * and folder.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/assets/AssetCacheFiles.h"
#include "content/assets/LoadedAsset.h"
#include "content/assets/RequestableAsset.h"
#include "content/assets/RequestableAssets.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/FileSystem.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/services/RoutineRunner.h"
#include "core/DeploymentSettings.h"
#include "engine/http/HttpClient.h"
#include "support/assets/AssetFixtures.h"
#include "support/assets/ContentHost.h"
#include "support/engine/TrustedClockTestSupport.h"
#include "support/localization/LocalizationFixture.h"
#include "support/storage/TempFolder.h"

using namespace Korv;
using namespace Korv::Testing;

namespace {

// Builds a package with one text and two images. The sheet is 512 by 256 pixels in 2 rows and 4
// columns, which makes 8 sprites of 128 by 128. The title is pasted into the JSON as it is, so a
// quote or backslash in it would break the manifest.
std::string EventZip(const std::string& title = "Summer Fair") {
    const std::string manifest = ManifestJson(
        {{"Title", "{\"Text\":\"" + title + "\",\"TextStyleType\":\"WhiteHeaderSh\"}"}},
        {{"Sheet", R"({"ImagePath":"sheet.png","SpriteSheet":{"Rows":2,"Columns":4}})"},
         {"HUD", R"({"ImagePath":"hud.png"})"}});
    return BuildZip({{"manifest.json", manifest}, {"sheet.png", SolidPng(512, 256)}, {"hud.png", SolidPng(32, 32)}});
}

// Gives each test its own host, data folder, log and save. The object under test is not created
// here, so that a test can still change settings, host answers or stored data before Start().
class RequestableAssetsTest : public TrustedClockTest {
protected:
    RequestableAssetsTest() {
        timeServer.SetMode(TimeServer::Mode::Error);
        DeploymentSettings::Set(RequestableAssets::ContentHostSetting, host.BaseUrl());
        DeploymentSettings::Set(RequestableAssets::AllowInsecureSetting, "true");  // loopback only
        // Has to be set before a test starts the cache, because the storage folder lies below this
        // directory.
        Paths::SetPersistentDataDir(data.Path());
        // A marker file beside the cache folder. ExpectNothingOutsideTheCacheTouched() later
        // compares its content and its neighbours.
        FileSystem::CreateDirectories(data / "outside");
        FileSystem::WriteFile(data / "outside/keep.txt", "precious");
        UseShippedLocalization("English");
        // The returned time is not used. Reading the clock and settling the server request here
        // gets both done before the runner exists and before a test counts its frames.
        AntiCheatDateTime::UtcNow();
        SettleServerRequest();
        runner = std::make_unique<RoutineRunner>("GameRoutineRunner");
    }

    // The assets object was built with a reference to the runner, so it has to go first.
    ~RequestableAssetsTest() override {
        assets.reset();
        runner.reset();
        host.Stop();
    }

    // The new object is built before the old pointer is replaced. Tests that start twice therefore
    // reset the old one first, or two objects would share the save and the cache folder for a
    // moment.
    void Start() { assets = std::make_unique<RequestableAssets>(save, *runner); }
    // Serialize() has to come before the reset, since it moves the records from memory into the
    // save. Whatever is not in the save, such as the fetched host manifest, has to be obtained
    // again afterwards.
    void Restart() {
        assets->Serialize();
        assets.reset();
        Start();
    }

    // Frames of zero length: sockets progress, the clocks stand still.
    bool Settle(const std::function<bool()>& done) { return PumpUntil(done, 0.0); }
    // Lets trusted time pass in one-second frames.
    void PassSeconds(int seconds) { Frames(seconds, 1.0); }

    // Computed anew on each call. Comparing two results works only while no time passes between
    // the calls, which zero-length frames guarantee.
    static DateTime Far() { return AntiCheatDateTime::UtcNow().AddDays(7); }
    // The folder of one key; the packages lie below it in one subfolder per language, such as
    // "/en".
    std::string CacheFolder(const std::string& key) const { return RequestableAssets::StorageFolder() + "/" + key; }

    // Checks that the marker file is unchanged, that no file was added beside it, and that no
    // further directory appeared next to the cache folder.
    void ExpectNothingOutsideTheCacheTouched() const {
        EXPECT_EQ(FileSystem::ReadFile(data / "outside/keep.txt"), "precious");
        EXPECT_EQ(FileSystem::ListFiles(data / "outside"), std::vector<std::string>{"keep.txt"});
        for (const auto& name : FileSystem::ListDirectories(data.Path()))
            EXPECT_TRUE(name == "outside" || name == RequestableAssets::StorageFolderKey) << name;
    }

    ContentHost host;
    TempFolder data;
    LogCapture log;
    // Outlives the assets object and so plays the player's save across restarts. Tests edit it
    // between two starts to imitate data from an earlier run.
    StorageDictionary save;
    std::unique_ptr<RoutineRunner> runner;
    std::unique_ptr<RequestableAssets> assets;
};

}  // namespace

// Follows one asset through its whole life: queued, downloaded, loaded, disposed, and found again
// after a restart.
TEST_F(RequestableAssetsTest, ARequestDownloadsAndLoadsTheAssetAndTheCacheOutlivesARestart) {
    host.ServeManifest({"Event1"});
    host.Serve("Event1/en.zip", EventZip());
    Start();

    RequestableAsset handle(*assets, "Event1", Far());
    int downloaded = 0;
    handle.AssetDownloadedEvent.Add([&](RequestableAsset* asset) {
        ++downloaded;
        EXPECT_EQ(asset, &handle);
        EXPECT_TRUE(assets->HasRequestBeenFulfilled("Event1", std::nullopt)) << "cached before the handlers run";
    });
    EXPECT_FALSE(handle.LoadAsset()) << "nothing is loaded before the download";
    handle.DownloadAsset();
    ASSERT_TRUE(Settle([&] { return downloaded == 1; }));
    EXPECT_EQ(host.RequestLog(), (std::vector<std::string>{"manifest.json", "Event1/en.zip"}));
    EXPECT_TRUE(assets->AssetRequests().empty());
    EXPECT_FALSE(assets->IsPullingAsset());

    auto asset = handle.LoadAsset();
    ASSERT_TRUE(asset);
    // Only an output of GetText(); the test does not look at its value.
    TextStyleType style;
    EXPECT_EQ(asset->GetText("Title", style)->Translate(), "Summer Fair");
    std::vector<SpritePtr> sheet;
    SpriteSheetDimensions grid;
    ASSERT_TRUE(asset->TryGetSpriteSheet("Sheet", sheet, grid));
    // 2 rows times 4 columns give 8 sprites, each 512 / 4 = 128 pixels wide.
    EXPECT_EQ(sheet.size(), 8u);
    EXPECT_EQ(sheet[0]->Rect().width, 128);
    EXPECT_EQ(handle.LoadAsset(), asset) << "the handle keeps what it loaded";
    // Disposing makes the loaded asset invalid but does not make the handle forget it: the next
    // LoadAsset() returns the same object. A caller that keeps using a disposed handle has to
    // check IsValid().
    handle.Dispose();
    EXPECT_EQ(handle.LoadAsset(), asset);
    EXPECT_FALSE(asset->IsValid());

    // The save keeps the cache record; the asset is not fetched again.
    Restart();
    // Ten days from now instead of seven. The request for the cached asset has to move the stored
    // expiration to this later date.
    const DateTime later = Far().AddDays(3);
    int atOnce = 0;
    assets->Request("Event1", later, [&] { ++atOnce; }, std::nullopt);
    EXPECT_EQ(atOnce, 1) << "a cached asset calls the handler inside the call";
    EXPECT_EQ(assets->DownloadedAssets().At("Event1")->ExpirationDateTime, later);
    // Waits until the new object has the host manifest, so that a needless second download would
    // have had its chance before the hits are counted.
    ASSERT_TRUE(Settle([&] { return assets->HasAssetManifest(); }));
    EXPECT_EQ(host.Hits("Event1/en.zip"), 1);
    ASSERT_TRUE(assets->Load("Event1", std::nullopt));
}

// Without the test-only setting a plain http content host is refused:
// nothing is asked of it, and the player's game says why in the log.
TEST_F(RequestableAssetsTest, APlainHttpContentHostIsRefused) {
    // Replaces the "true" set by the fixture, so the http address of the local host is no longer
    // accepted.
    DeploymentSettings::Set(RequestableAssets::AllowInsecureSetting, "false");
    host.ServeManifest({"Event1"});
    host.Serve("Event1/en.zip", EventZip());
    Start();
    RequestableAsset handle(*assets, "Event1", Far());
    handle.DownloadAsset();
    PassSeconds(3);
    // The condition never holds, so this pumps as many frames as Settle() allows. An unwanted
    // request gets the time to reach the host before the test claims there was none.
    Settle([] { return false; });
    EXPECT_TRUE(host.RequestLog().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The content host must be an https address"));
    // The refusal also shows in the URL itself, which is empty instead of pointing to the http
    // host.
    EXPECT_EQ(RequestableAssets::AssetUrl("Event1", "en"), "");
}

// Covers two kinds of failure, an HTTP error and an unreadable body. Both leave the request in the
// queue and start another wait of one minute.
TEST_F(RequestableAssetsTest, RequestsWaitForTheHostManifestWhichIsRetriedEveryMinute) {
    host.Fail("manifest.json", 500);
    Start();
    bool done = false;
    assets->Request("Event1", Far(), [&] { done = true; }, std::nullopt);
    ASSERT_TRUE(Settle([&] { return log.Contains("Error pulling asset manifest: HTTP/1.1 500"); }));
    EXPECT_FALSE(assets->HasAssetManifest());
    EXPECT_EQ(assets->AssetRequests().size(), 1u) << "the request waits";

    // The member name carries its underscore; without it the manifest is unreadable.
    host.Serve("manifest.json", R"({"assets":["Event1"]})");
    PassSeconds(59);
    Settle([] { return false; });
    EXPECT_EQ(host.Hits("manifest.json"), 1) << "no retry before a minute of trusted time";
    // 59 + 2 = 61 seconds, just past the minute, so the second attempt runs and meets the
    // unreadable manifest.
    PassSeconds(2);
    ASSERT_TRUE(Settle([&] { return log.Contains("[RequestableAssets] Invalid JSON received. Can't parse manifest."); }));
    EXPECT_EQ(host.Hits("manifest.json"), 2);

    host.ServeManifest({"Event1"});
    host.Serve("Event1/en.zip", EventZip());
    // The unreadable answer started a new minute, so the full wait has to pass again before the
    // third attempt.
    PassSeconds(61);
    ASSERT_TRUE(Settle([&] { return done; }));
    EXPECT_EQ(host.Hits("manifest.json"), 3);
}

// Once the manifest is there, a waiting request whose key it does not list leaves the queue
// without a download, a callback or a warning.
TEST_F(RequestableAssetsTest, ARequestTheHostDoesNotOfferIsDroppedSilently) {
    host.ServeManifest({"Other"});
    Start();
    RequestableAsset handle(*assets, "Event1", Far());
    int downloaded = 0;
    handle.AssetDownloadedEvent.Add([&](RequestableAsset*) { ++downloaded; });
    handle.DownloadAsset();
    ASSERT_TRUE(Settle([&] { return assets->HasAssetManifest(); }));
    EXPECT_TRUE(assets->AssetRequests().empty());
    EXPECT_EQ(downloaded, 0);
    EXPECT_EQ(host.Hits("Event1/en.zip"), 0);
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "Event1"));
}

// A fails first, which puts it behind B and C and holds back all three, although B and C could be
// served.
TEST_F(RequestableAssetsTest, AFailureMovesTheRequestBackAndPausesTheWholeQueueForTwoMinutes) {
    host.ServeManifest({"A", "B", "C"});
    host.Fail("A/en.zip", 500);
    host.Serve("B/en.zip", EventZip("B"));
    host.Serve("C/en.zip", EventZip("C"));
    Start();
    // With the manifest already present, the pull of A can begin as soon as it is requested.
    ASSERT_TRUE(Settle([&] { return assets->HasAssetManifest(); }));
    int doneB = 0, doneC = 0;
    assets->Request("A", Far(), {}, std::nullopt);
    assets->Request("B", Far(), [&] { ++doneB; }, std::nullopt);
    assets->Request("C", Far(), [&] { ++doneC; }, std::nullopt);
    // Relies on the pull of A being under way; an idle queue would meet this condition at once. It
    // ends when A has failed.
    ASSERT_TRUE(Settle([&] { return !assets->IsPullingAsset(); }));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[RequestableAssets] Error downloading asset: Web request failed: HTTP/1.1 500"));

    std::vector<std::string> order;
    for (const auto& r : assets->AssetRequests()) order.push_back(r->Key);
    EXPECT_EQ(order, (std::vector<std::string>{"B", "C", "A"})) << "the failed request goes to the back";
    EXPECT_TRUE(assets->IsCoolingDown());

    // One second short of the 120-second pause. The two seconds added below bring it to 121, and
    // the queue moves again.
    PassSeconds(119);
    Settle([] { return false; });
    EXPECT_EQ(host.Hits("B/en.zip"), 0) << "nothing is fetched for two minutes of trusted time";
    PassSeconds(2);
    // B and C follow one another, then A, first again, fails a second time.
    ASSERT_TRUE(Settle([&] { return doneB == 1 && doneC == 1 && host.Hits("A/en.zip") == 2 && !assets->IsPullingAsset(); }));
    // Only A is left. B and C were removed when their downloads succeeded.
    ASSERT_EQ(assets->AssetRequests().size(), 1u);

    // The same two-minute pause every time: no retry limit, no growing wait.
    PassSeconds(119);
    Settle([] { return false; });
    EXPECT_EQ(host.Hits("A/en.zip"), 2);
    PassSeconds(2);
    ASSERT_TRUE(Settle([&] { return host.Hits("A/en.zip") == 3 && !assets->IsPullingAsset(); }));
    EXPECT_EQ(assets->AssetRequests().size(), 1u) << "still kept until it expires";
}

// Requests run strictly one after another, in the order in which they were made.
TEST_F(RequestableAssetsTest, OnlyTheFirstRequestMovesTheQueue) {
    host.ServeManifest({"A", "B"});
    host.Serve("A/en.zip", EventZip("A"));
    host.Serve("B/en.zip", EventZip("B"));
    Start();
    int doneA = 0, doneB = 0;
    assets->Request("A", Far(), [&] { ++doneA; }, std::nullopt);
    assets->Request("B", Far(), [&] { ++doneB; }, std::nullopt);
    // Before the manifest: nothing runs. Then one at a time, in order.
    EXPECT_FALSE(assets->IsPullingAsset());
    ASSERT_TRUE(Settle([&] { return assets->IsPullingAsset(); }));
    // The request being downloaded stays at the front of the queue until its pull has ended.
    EXPECT_EQ(assets->AssetRequests().front()->Key, "A");
    ASSERT_TRUE(Settle([&] { return doneA == 1 && doneB == 1; }));
    EXPECT_EQ(host.RequestLog(), (std::vector<std::string>{"manifest.json", "A/en.zip", "B/en.zip"}));
}

// A host that accepts the request but sends nothing must not block the queue for good: the
// time-out ends the transfer and is handled like any other failure.
TEST_F(RequestableAssetsTest, AStalledHostTimesOutAndCountsAsAFailure) {
    host.ServeManifest({"Event1"});
    host.Stall("Event1/en.zip");
    Start();
    assets->Request("Event1", Far(), {}, std::nullopt);
    ASSERT_TRUE(Settle([&] { return host.Hits("Event1/en.zip") == 1; }));
    // Passes 25 seconds of engine time, waiting briefly for the sockets in each frame. The
    // transfer has to survive this and end within the next 10 seconds, so the time-out lies
    // between 25 and 35 seconds.
    for (int i = 0; i < 25; ++i) {
        engine->Web().WaitForActivity(0.001);
        engine->Advance(1.0);
    }
    EXPECT_TRUE(assets->IsPullingAsset()) << "still within the stall time-out";
    ASSERT_TRUE(PumpUntil([&] { return !assets->IsPullingAsset(); }, 1.0, 10));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[RequestableAssets] Error downloading asset: Web request failed: "));
    EXPECT_TRUE(assets->IsCoolingDown());
    EXPECT_EQ(engine->Web().ActiveCount(), 0u) << "the transfer was released";
    EXPECT_EQ(assets->AssetRequests().size(), 1u);
}

// A failed load removes the cached copy and its record, so that the next request downloads the
// package again instead of being answered from the damaged files.
TEST_F(RequestableAssetsTest, ATamperedCachedFileIsDeletedAndTheAssetDownloadedAgain) {
    host.ServeManifest({"Event1"});
    host.Serve("Event1/en.zip", EventZip());
    Start();
    const std::string folder = CacheFolder("Event1") + "/en";
    // Both damages leave well-formed files: the JSON still parses and the new image has the same
    // size. Parsing alone would miss them, so the load has to notice that the content changed. The
    // functions run later, one per round, each on a freshly downloaded copy.
    const std::vector<std::pair<std::string, std::function<void()>>> damages = {
        {"manifest edited",
         [&] {
             std::string text = FileSystem::ReadFile(folder + "/manifest.json");
             // Depends on the default title of EventZip(). "Summer Fair" becomes "Wummer Fair",
             // which keeps the length and the JSON syntax intact.
             text[text.find("Summer")] = 'W';
             FileSystem::WriteFile(folder + "/manifest.json", text);
         }},
        {"image replaced", [&] { FileSystem::WriteFile(folder + "/hud.png", SolidPng(32, 32, 0x00FF00FF)); }},
    };
    bool done = false;
    assets->Request("Event1", Far(), [&] { done = true; }, std::nullopt);
    ASSERT_TRUE(Settle([&] { return done; }));
    int downloads = 1;
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        damage();
        log.Clear();
        EXPECT_FALSE(assets->Load("Event1", std::nullopt));
        EXPECT_TRUE(log.Contains(LogLevel::Warning,
                                 "[RequestableAssets] Failed to load downloaded asset for 'Event1'. Deleting the downloaded asset."));
        EXPECT_FALSE(assets->HasRequestBeenFulfilled("Event1", std::nullopt));
        EXPECT_FALSE(FileSystem::Exists(folder));

        done = false;
        assets->Request("Event1", Far(), [&] { done = true; }, std::nullopt);
        ASSERT_TRUE(Settle([&] { return done; }));
        // Counts on from the first download: 2 hits after the first damage, 3 after the second.
        EXPECT_EQ(host.Hits("Event1/en.zip"), ++downloads);
        EXPECT_TRUE(assets->Load("Event1", std::nullopt));
    }
    // Clears the log so that the warning checked below can only come from the unknown key.
    log.Clear();
    EXPECT_FALSE(assets->Load("Nope", std::nullopt));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[RequestableAssets] Key 'Nope' could not be found in the downloaded assets."));
}

// A save with another content version, or with none, loses its cached packages but keeps its
// queued requests.
TEST_F(RequestableAssetsTest, AContentVersionChangePurgesTheCache) {
    const std::vector<std::optional<int>> storedVersions = {2, std::nullopt};
    for (const auto& version : storedVersions) {
        SCOPED_TRACE(version ? std::to_string(*version) : "absent");
        host.ServeManifest({"Event1", "Queued"});
        host.Serve("Event1/en.zip", EventZip());
        // The failing download keeps this request in the queue, which gives the save a pending
        // request to carry over.
        host.Fail("Queued/de.zip", 503);
        Start();
        bool done = false;
        assets->Request("Event1", Far(), [&] { done = true; }, std::nullopt);
        ASSERT_TRUE(Settle([&] { return done; }));
        // The language is given explicitly, so the check after the restart shows that it is stored
        // with the request and not taken from the current English.
        assets->Request("Queued", Far(), {}, std::string("de"));
        ASSERT_TRUE(Settle([&] { return !assets->IsPullingAsset(); }));
        assets->Serialize();
        assets.reset();
        // Has to follow Serialize(), which writes the current version and would overwrite the
        // value set here.
        if (version) {
            save.Set(RequestableAssets::CDNVersionKey, static_cast<std::int32_t>(*version));
        } else {
            save.Remove(RequestableAssets::CDNVersionKey);
        }
        // A package folder without a record in the save. The start has to delete it as well, not
        // only the folders it has records for.
        FileSystem::CreateDirectories(CacheFolder("Stray") + "/en");
        FileSystem::WriteFile(CacheFolder("Stray") + "/en/manifest.json", "{}");

        log.Clear();
        // No frame runs between this and the checks below, so the purge has to be complete when
        // the constructor returns.
        Start();
        EXPECT_TRUE(assets->DownloadedAssets().empty());
        EXPECT_FALSE(FileSystem::Exists(CacheFolder("Event1")));
        EXPECT_FALSE(FileSystem::Exists(CacheFolder("Stray")));
        EXPECT_TRUE(log.Contains(LogLevel::Warning,
                                 "[RequestableAssets] Key 'Stray' was not found in the downloaded assets. Deleting the downloaded asset."));
        ASSERT_EQ(assets->AssetRequests().size(), 1u) << "queued requests survive a version change";
        EXPECT_EQ(assets->AssetRequests()[0]->LanguageISOCode, "de");
        assets->Serialize();
        // The default of 0 differs from the expected 3, so a version that was never written fails
        // the check.
        EXPECT_EQ(save.Get<std::int32_t>(RequestableAssets::CDNVersionKey, 0), 3);
        ExpectNothingOutsideTheCacheTouched();
        // The object refers to the save, so it goes before the save is emptied for the next round.
        assets.reset();
        save = StorageDictionary();
    }
}

// Tests the boundary for cached packages and queued requests alike: an expiration equal to now is
// kept, one a single tick earlier is dropped.
TEST_F(RequestableAssetsTest, OnlyExpirationsBeforeTheTrustedNowAreDropped) {
    host.ServeManifest({"Keep", "Old"});
    host.Serve("Keep/en.zip", EventZip());
    host.Serve("Old/en.zip", EventZip());
    Start();
    int done = 0;
    assets->Request("Keep", Far(), [&] { ++done; }, std::nullopt);
    assets->Request("Old", Far(), [&] { ++done; }, std::nullopt);
    ASSERT_TRUE(Settle([&] { return done == 2; }));
    assets->Serialize();
    assets.reset();

    // No frame runs from here on, so the trusted now stays where it is.
    const DateTime now = AntiCheatDateTime::UtcNow();
    // Nothing is written back after the edits below, so they count only because the returned
    // dictionaries share their content with the save.
    auto records = save.GetStorageDict(RequestableAssets::DownloadedAssetsKey);
    records.GetStorageDict("Keep").Set(DownloadedAsset::ExpirationDateTimeKey, now);
    records.GetStorageDict("Old").Set(DownloadedAsset::ExpirationDateTimeKey, now.AddTicks(-1));
    AssetRequest queuedNow("Later", now, std::string("en"));
    AssetRequest queuedBefore("Earlier", now.AddTicks(-1), std::string("en"));
    save.Set(RequestableAssets::AssetRequestsKey, std::vector<AssetRequest*>{&queuedNow, &queuedBefore});
    // "Earlier" is offered too. If it is not fetched, the reason is its expiration and not its
    // absence from the manifest.
    host.ServeManifest({"Keep", "Old", "Later", "Earlier"});
    host.Serve("Later/en.zip", EventZip());

    Start();
    EXPECT_TRUE(assets->HasRequestBeenFulfilled("Keep", std::nullopt));
    EXPECT_FALSE(assets->HasRequestBeenFulfilled("Old", std::nullopt));
    EXPECT_FALSE(FileSystem::Exists(CacheFolder("Old")));
    // Settle() uses zero-length frames, so "Later", which expires exactly now, does not run out
    // while it is being downloaded.
    ASSERT_TRUE(Settle([&] { return assets->AssetRequests().empty() && !assets->IsPullingAsset(); }));
    EXPECT_TRUE(assets->HasRequestBeenFulfilled("Later", std::nullopt));
    EXPECT_EQ(host.Hits("Earlier/en.zip"), 0);
}

// Tries a path that leaves the cache at each way in: a stored request, the host manifest, a new
// request's key or language, and the content of a zip.
TEST_F(RequestableAssetsTest, TraversalKeysAndEntriesAreRefusedAndNothingOutsideTheCacheIsTouched) {
    // A request of an earlier run whose key would climb out of the cache.
    AssetRequest stored("../outside", Far(), std::string("en"));
    save.Set(RequestableAssets::AssetRequestsKey, std::vector<AssetRequest*>{&stored});
    // The host offers the bad keys itself, so their refusal has to come from the key check and not
    // from a missing manifest entry.
    host.ServeManifest({"../outside", "..", "Event2"});
    const std::string manifest = ManifestJson({}, {{"Art", R"({"ImagePath":"../../../outside/keep.txt"})"}});
    // The entry name and the image path both climb to the marker file, so a careless extraction
    // would replace "precious" with "overwritten".
    host.Serve("Event2/en.zip", BuildZip({{"manifest.json", manifest}, {"../../../outside/keep.txt", "overwritten"}}));
    Start();
    EXPECT_TRUE(assets->AssetRequests().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Dropping the stored request for asset '../outside'"));
    ASSERT_TRUE(Settle([&] { return assets->HasAssetManifest(); }));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Ignoring the asset key '../outside' of the asset manifest"));

    log.Clear();
    // Four refusals follow: a climbing key, a climbing language code, a key with a percent-encoded
    // slash, and ".." asked for through a handle.
    assets->Request("../outside", Far(), {}, std::nullopt);
    assets->Request("Event2", Far(), {}, std::string("../../outside"));
    assets->Request("a%2Fb", Far(), {}, std::nullopt);
    RequestableAsset handle(*assets, "..", Far());
    handle.DownloadAsset();
    std::size_t refused = 0;
    for (const auto& message : log.Messages(LogLevel::Warning))
        refused += message.find("Refusing the request for asset") != std::string::npos;
    EXPECT_EQ(refused, 4u) << "refused at once";
    EXPECT_TRUE(assets->AssetRequests().empty());

    // The key itself is fine, so the package is downloaded and only the extraction refuses it.
    assets->Request("Event2", Far(), {}, std::nullopt);
    ASSERT_TRUE(Settle([&] { return host.Hits("Event2/en.zip") == 1 && !assets->IsPullingAsset(); }));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Error downloading asset: Failed to extract zip for 'Event2': InvalidDataError: Cannot find image "
                             "'../../../outside/keep.txt'"));
    // A failed extraction leaves no language folder behind that a later start could take for a
    // package.
    EXPECT_FALSE(FileSystem::Exists(CacheFolder("Event2") + "/en"));
    for (const auto& path : host.RequestLog()) EXPECT_EQ(path.find(".."), std::string::npos) << path;
    ExpectNothingOutsideTheCacheTouched();
}

// Requests are merged by key. The merged one keeps the language of the first request, takes the
// latest expiration, and calls every handler when it ends.
TEST_F(RequestableAssetsTest, HandlesOfOneKeyShareOneRequestInTheLanguageOfTheirTime) {
    host.ServeManifest({"Event1"});
    host.Serve("Event1/en.zip", EventZip());
    Start();
    // Both ask before the host manifest has arrived.
    RequestableAsset first(*assets, "Event1", Far());
    RequestableAsset second(*assets, "Event1", Far().AddDays(3));
    int done = 0;
    first.AssetDownloadedEvent.Add([&](RequestableAsset*) { ++done; });
    second.AssetDownloadedEvent.Add([&](RequestableAsset*) { ++done; });
    first.DownloadAsset();
    second.DownloadAsset();
    ASSERT_EQ(assets->AssetRequests().size(), 1u);
    EXPECT_EQ(assets->AssetRequests()[0]->ExpirationDateTime, Far().AddDays(3)) << "the later expiration wins";
    EXPECT_EQ(assets->AssetRequests()[0]->LanguageISOCode, "en");

    // Switches the language while the English request is still waiting, so the third request meets
    // one made in another language.
    Translation::Localization::SetCurrentCulture(FindCulture("German"));
    assets->Request("Event1", Far(), [&] { ++done; }, std::nullopt);
    ASSERT_EQ(assets->AssetRequests().size(), 1u) << "a language switch adds no second download";
    EXPECT_EQ(assets->AssetRequests()[0]->LanguageISOCode, "en");

    // One download answers three handlers: those of the two handles and the one passed directly.
    ASSERT_TRUE(Settle([&] { return done == 3; }));
    EXPECT_EQ(host.Hits("Event1/en.zip"), 1);
    EXPECT_EQ(host.Hits("Event1/de.zip"), 0);
    EXPECT_TRUE(assets->Load("Event1", std::nullopt)) << "German is preferred, English is what there is";
    // Without a language the load may fall back to English, but a question about German by name is
    // not answered by the English copy.
    EXPECT_FALSE(assets->HasRequestBeenFulfilled("Event1", std::string("de")));
}

// A package first fetched in English, then the player picks another
// language: the event's handles, old (same run) and new (after the reload),
// fetch and show the package in that language; English serves meanwhile.
TEST_F(RequestableAssetsTest, AHandleFollowsThePlayersLanguageAfterASwitch) {
    struct Case {
        const char* culture;
        const char* code;
        const char* title;
    };
    for (const Case& c : {Case{"German", "de", "Winterfest"}, Case{"Arabic", "ar", "مهرجان الشتاء"},
                          Case{"French", "fr", "Fête d'hiver"}}) {
        SCOPED_TRACE(c.culture);
        // The previous round left the player in another language, and each round has to begin in
        // English.
        UseShippedLocalization("English");
        host.ServeManifest({"Event1"});
        host.Serve("Event1/en.zip", EventZip("Winter Fair"));
        host.Serve(std::string("Event1/") + c.code + ".zip", EventZip(c.title));
        Start();
        // Returns a marker text for a missing asset, so a failed load shows up as a readable
        // mismatch instead of a null access.
        auto title = [](const std::shared_ptr<LoadedAsset>& asset) {
            TextStyleType style;
            return asset ? asset->GetText("Title", style)->Translate() : std::string("(none)");
        };
        RequestableAsset old(*assets, "Event1", Far());
        int oldDone = 0;
        old.AssetDownloadedEvent.Add([&](RequestableAsset*) { ++oldDone; });
        old.DownloadAsset();
        ASSERT_TRUE(Settle([&] { return oldDone == 1; }));
        EXPECT_EQ(title(old.LoadAsset()), "Winter Fair");

        Translation::Localization::SetCurrentCulture(FindCulture(c.culture));
        RequestableAsset fresh(*assets, "Event1", Far());
        int freshDone = 0;
        fresh.AssetDownloadedEvent.Add([&](RequestableAsset*) { ++freshDone; });
        fresh.DownloadAsset();
        EXPECT_EQ(freshDone, 0) << "the English copy does not end the request";
        EXPECT_EQ(title(fresh.LoadAsset()), "Winter Fair") << "English serves until the player's language arrives";
        ASSERT_TRUE(Settle([&] { return freshDone == 1; }));
        EXPECT_EQ(host.Hits(std::string("Event1/") + c.code + ".zip"), 1);
        EXPECT_EQ(title(fresh.LoadAsset()), c.title);
        // This handle had already loaded the English package. What it keeps has to give way once
        // the package in the current language is there, without a new DownloadAsset() on it.
        EXPECT_EQ(title(old.LoadAsset()), c.title) << "a handle of the same run reloads too";

        Restart();
        RequestableAsset afterRestart(*assets, "Event1", Far());
        int restartDone = 0;
        afterRestart.AssetDownloadedEvent.Add([&](RequestableAsset*) { ++restartDone; });
        afterRestart.DownloadAsset();
        // The handler ran inside DownloadAsset(), since no frame was pumped in between.
        EXPECT_EQ(restartDone, 1) << "cached in the player's language: no new download";
        EXPECT_EQ(title(afterRestart.LoadAsset()), c.title);
        EXPECT_EQ(host.Hits(std::string("Event1/") + c.code + ".zip"), 1);

        // Removes object, save and cache folder, so that the next round finds no English copy and
        // has to download it again.
        assets.reset();
        save = StorageDictionary();
        FileSystem::DeleteDirectory(RequestableAssets::StorageFolder());
    }
}

// The callback must not run once the assets object is destroyed. The runner lives on, so anything
// left running on it still gets its frames.
TEST_F(RequestableAssetsTest, AnOwnerGoneMidDownloadIsNotCalledBack) {
    host.ServeManifest({"Event1"});
    host.Stall("Event1/en.zip");
    Start();
    bool called = false;
    assets->Request("Event1", Far(), [&] { called = true; }, std::nullopt);
    ASSERT_TRUE(Settle([&] { return host.Hits("Event1/en.zip") == 1; }));
    assets.reset();  // the game root went away with the transfer still running
    // The host never finishes the answer, so the transfer has to end by other means. Up to 60
    // seconds are allowed, more than the stall time-out needs.
    ASSERT_TRUE(PumpUntil([&] { return engine->Web().ActiveCount() == 0; }, 1.0, 60));
    // Longer than the two-minute pause after a failure, so a late retry or callback would also
    // show.
    Frames(200, 1.0);
    EXPECT_FALSE(called);
}
