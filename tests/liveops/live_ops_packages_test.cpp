// The announcement packages as the game gets them with no content host set:
// the loopback stand-in serves data-folder packages, the asset service
// downloads them from it, and event pictures follow the download.
#include <gtest/gtest.h>

#include <memory>

#include "content/assets/AssetArchive.h"
#include "content/assets/LoadedAsset.h"
#include "content/assets/RequestableAsset.h"
#include "content/assets/RequestableAssets.h"
#include "core/DeploymentSettings.h"
#include "core/FileSystem.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/services/RoutineRunner.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "liveops/AnnouncementLiveOpsEvent.h"
#include "liveops/LiveOpsEventImage.h"
#include "platform/LocalLiveOpsService.h"
#include "support/assets/AssetFixtures.h"
#include "support/engine/TrustedClockTestSupport.h"
#include "support/localization/LocalizationFixture.h"
#include "support/storage/TempFolder.h"

using namespace Korv;
using namespace Korv::Testing;

namespace {

class LiveOpsPackagesTest : public TrustedClockTest {
protected:
    LiveOpsPackagesTest() {
        timeServer.SetMode(TimeServer::Mode::Error);
        // These settings are static and outlive a test. One test below sets a content host, which
        // would otherwise carry over into the next.
        DeploymentSettings::Set(RequestableAssets::ContentHostSetting, "");
        DeploymentSettings::Set(RequestableAssets::AllowInsecureSetting, "false");
        Paths::SetPersistentDataDir(save.Path());
        UseShippedLocalization("English");
        FileSystem::CreateDirectories(packages / "welcome");
        // Every member is a case of its own: Title exists in both languages, Subtitle only in
        // German, Background and HUD have picture files, Climbing leaves the art folder, and
        // Absent names a file that is not written.
        FileSystem::WriteFile(packages / "welcome/texts.json",
                              R"({"Texts":{"Title":{"en":"Hello","de":"Hallo","style":"WhiteHeaderSh"},)"
                              R"("Subtitle":{"de":"Nur Deutsch"}},)"
                              R"("Images":{"Background":"LiveOps/welcome/Background","HUD":"LiveOps/welcome/HUD",)"
                              R"("Climbing":"../../secret","Absent":"LiveOps/welcome/Absent"}})");
        FileSystem::CreateDirectories(art / "LiveOps/welcome");
        FileSystem::WriteFile(art / "LiveOps/welcome/Background.png", SolidPng(52, 30));
        FileSystem::WriteFile(art / "LiveOps/welcome/HUD.png", SolidPng(16, 16));
        FileSystem::WriteFile(save / "secret.png", SolidPng(4, 4));
        FileSystem::CreateDirectories(packages / "not a key");
        // Nothing here creates none.json; these tests rely on the packages given on the next line.
        service = std::make_unique<Platform::LocalLiveOpsService>(packages / "none.json", save.Path());
        service->SetPackages(packages.Path(), art.Path());
        AntiCheatDateTime::UtcNow();
        SettleServerRequest();
        runner = std::make_unique<RoutineRunner>("GameRoutineRunner");
    }
    ~LiveOpsPackagesTest() override {
        // The local host is static too, so it is cleared for the next test, which may count on
        // having none.
        RequestableAssets::SetLocalContentHost("");
        assets.reset();
        runner.reset();
        service.reset();
    }

    TempFolder save, packages, art;
    std::unique_ptr<Platform::LocalLiveOpsService> service;
    std::unique_ptr<RoutineRunner> runner;
    std::unique_ptr<RequestableAssets> assets;
    StorageDictionary saved;
};

TEST_F(LiveOpsPackagesTest, ThePackagesAreTheContentHostsManifestAndArchivesPerLanguage) {
    EXPECT_EQ(service->AssetList(), R"({"_assets":["welcome"]})") << "a folder that cannot be a key is not offered";

    // Package returns the archive's bytes directly, so its contents can be checked without
    // starting the server.
    AssetArchive english(service->Package("welcome", "en"));
    const JsonValue manifest = Json::Deserialize(english.Read("manifest.json"));
    const JsonObject& texts = *manifest.Get<JsonObject>()->Find("Texts")->Get<JsonObject>();
    // Asking for "en" reduces the per-language entry to a single Text, and the style member
    // reappears as TextStyleType.
    EXPECT_EQ(Json::Serialize(*texts.Find("Title")), R"({"Text":"Hello","TextStyleType":"WhiteHeaderSh"})");
    EXPECT_FALSE(texts.Contains("Subtitle")) << "a text the language lacks is left out";
    const JsonObject& images = *manifest.Get<JsonObject>()->Find("Images")->Get<JsonObject>();
    EXPECT_TRUE(images.Contains("Background"));
    EXPECT_TRUE(images.Contains("HUD"));
    EXPECT_FALSE(images.Contains("Climbing")) << "only pictures of the art folder";
    EXPECT_FALSE(images.Contains("Absent"));
    // The picture sits at the top of the archive, without the LiveOps/welcome path it has in the
    // art folder.
    EXPECT_TRUE(english.Contains("Background.png"));

    // One text is enough for a package, as English shows without its Subtitle. French has neither
    // text and so gets none. Failure is an empty string, as it is for an unknown key and for "..",
    // which would name the parent of the packages folder.
    EXPECT_EQ(service->Package("welcome", "fr"), "") << "a language with no text at all";
    EXPECT_EQ(service->Package("missing", "en"), "");
    EXPECT_EQ(service->Package("..", "en"), "");
}

TEST_F(LiveOpsPackagesTest, OnlyALoopbackAddressServesAsTheGamesOwnContentHost) {
    RequestableAssets::SetLocalContentHost("http://content.example.net");
    EXPECT_EQ(RequestableAssets::URL(), "");
    RequestableAssets::SetLocalContentHost("http://127.0.0.1:4100");
    EXPECT_EQ(RequestableAssets::URL(), "http://127.0.0.1:4100/requestableassets/korv5/v3");
    // The loopback host is still set at this point, so the result shows which of the two takes
    // precedence.
    DeploymentSettings::Set(RequestableAssets::ContentHostSetting, "https://cdn.example.net");
    EXPECT_EQ(RequestableAssets::URL(), "https://cdn.example.net/requestableassets/korv5/v3")
        << "a set content host wins over the stand-in";
}

TEST_F(LiveOpsPackagesTest, AnEventPictureShowsOnceItsPackageIsDownloadedAndOnlyWithItsKey) {
    // The service is started before its address is handed on, because the downloads go to that
    // address.
    ASSERT_TRUE(service->Start());
    RequestableAssets::SetLocalContentHost(service->BaseUrl());
    assets = std::make_unique<RequestableAssets>(saved, *runner);
    RequestableAsset welcome(*assets, "welcome", AntiCheatDateTime::UtcNow().AddDays(3));

    GameObject* object = UI::Controls::CreateUIObject("Picture", nullptr);
    auto* picture = object->AddComponent<UI::Image>();
    auto* hud = object->AddComponent<LiveOpsEventImage>();
    hud->SetImage(picture);
    int changes = 0;
    Subscription counted = hud->IsShowingChangedEvent.Subscribe([&] { ++changes; });
    hud->Initialize(&welcome, "HUD");
    // No frame has run since Initialize, so the package cannot have arrived yet.
    EXPECT_FALSE(hud->IsShowing()) << "still downloading";
    EXPECT_FALSE(object->ActiveSelf());

    welcome.DownloadAsset();
    ASSERT_TRUE(PumpUntil([&] { return hud->IsShowing(); }, 0.0));
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_NE(picture->GetSprite(), nullptr);
    // Hiding while the download runs and showing afterwards make two changes. The check is a lower
    // bound, so further notifications do not fail it.
    EXPECT_GE(changes, 2);

    // "Sheet" is not among the Images written in the constructor. The same component is
    // initialized again while showing, so it must drop the old picture and not just leave it up.
    hud->Initialize(&welcome, "Sheet");
    EXPECT_FALSE(hud->IsShowing()) << "a key the package lacks keeps it hidden";
    // The component was given the address of welcome, a local of this test, so it is detached and
    // its object destroyed before welcome goes out of scope.
    hud->Deinitialize();
    EXPECT_FALSE(hud->IsShowing());
    GameObject::Destroy(object);
}

// The host's list may come after the event expired: an end asset it does
// not offer then counts as missing at once, not only after the grace. The
// host opens only after the first check, so its list cannot come before it
// (the first ask fails, and the list is asked for again a minute later).
TEST_F(LiveOpsPackagesTest, AnEndAssetTheHostsLateListLacksLetsTheExpiredEventEnd) {
    // Capturing starts before the asset service exists, so the warning of its first failed request
    // cannot be missed.
    LogCapture capture;
    LiveOpsEventTiming timing;
    timing.id = 77;
    timing.startDateTime = AntiCheatDateTime::UtcNow().AddDays(-2);
    // The window closed an hour ago, so the event is past its end from the first check, and only
    // the end announcement keeps it from finishing.
    timing.endDateTime = AntiCheatDateTime::UtcNow().AddHours(-1);
    timing.endAnnouncementAssetKey = "never_offered";
    assets = std::make_unique<RequestableAssets>(saved, *runner);
    ASSERT_FALSE(assets->HasAssetManifest());
    AnnouncementLiveOpsEvent event(timing, LiveOpsEventServices{assets.get(), nullptr, runner.get(), nullptr});
    // Started with the start announcement seen, so only the end one is owed.
    StorageDictionary stored = event.Serialize();
    // The first event serves only to produce a valid stored form. The flag is changed there, and
    // the event under test is restored from it.
    stored.Set(LiveOpsEvent::HasShownStartAnnouncementKey, true);
    AnnouncementLiveOpsEvent restored(stored, LiveOpsEventServices{assets.get(), nullptr, runner.get(), nullptr});
    int ended = 0;
    Subscription counted = restored.LiveOpsEventEndedEvent.Subscribe([&](LiveOpsEvent*) { ++ended; });
    restored.StartStateRoutine();
    // Frames of no length let the first request fail without moving the clock towards the next
    // one.
    ASSERT_TRUE(PumpUntil([&] { return capture.Contains(LogLevel::Warning, "Error pulling asset manifest"); }, 0.0));
    // Two more frames give the state routine a chance to end the event too early, which the checks
    // below would catch.
    Frames(2, 0.0);
    EXPECT_FALSE(assets->HasAssetManifest());
    EXPECT_EQ(restored.DetermineState(), LiveOpsEvent::State::Expired) << "the end asset may still come";
    EXPECT_FALSE(restored.HasShownEndAnnouncement());
    EXPECT_EQ(ended, 0);

    ASSERT_TRUE(service->Start());
    RequestableAssets::SetLocalContentHost(service->BaseUrl());
    // One frame of 61 seconds steps just past the minute, so the list is asked for again, this
    // time with the host open.
    Frames(1, 61.0);
    ASSERT_TRUE(PumpUntil([&] { return assets->HasAssetManifest(); }, 0.0));
    Frames(2, 0.0);
    // Nothing was displayed: an asset missing from the list settles the announcement as shown,
    // which is what lets the state move from Expired to Ended.
    EXPECT_TRUE(restored.HasShownEndAnnouncement());
    EXPECT_EQ(restored.DetermineState(), LiveOpsEvent::State::Ended);
    // Exactly one notification, although the state was checked over many frames before and after
    // the list arrived.
    EXPECT_EQ(ended, 1);
}

}  // namespace
