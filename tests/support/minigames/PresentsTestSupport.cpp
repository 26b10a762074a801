/*
 * Builds a small presents package and the balancing lines for its event, and serves the package
 * from a local host. The zip is assembled in memory, with its manifest written from the same lists
 * that gather the texts and images. PresentsContent publishes that zip under its key, points the
 * deployment settings and data folder at its own host and cache, and only then creates the asset
 * service and the handle. Download and Loaded both go through that handle.
 */
#include "support/minigames/PresentsTestSupport.h"

#include "support/assets/AssetFixtures.h"

namespace Korv::Testing {

std::string PresentsPackageZip(const std::set<std::string>& omit) {
    std::vector<std::pair<std::string, std::string>> texts;
    auto text = [&](const std::string& key, const std::string& value) {
        // The value goes into the JSON unescaped, so it must hold no quotes or backslashes.
        if (!omit.count(key)) texts.emplace_back(key, "{\"Text\":\"" + value + "\",\"TextStyleType\":\"WhiteHeaderSh\"}");
    };
    std::vector<std::pair<std::string, std::string>> images;
    std::vector<ArchiveEntry> files;
    auto image = [&](const std::string& key, const std::string& sheet = "") {
        // An omitted image loses both its manifest entry and its PNG, so the two never disagree.
        if (omit.count(key)) return;
        images.emplace_back(key, "{\"ImagePath\":\"" + key + ".png\"" + sheet + "}");
        // A sheet is 128 wide for 8 columns, which makes each frame 16 x 16, the size of a plain
        // image.
        files.push_back({key + ".png", SolidPng(sheet.empty() ? 16 : 128, 16)});
    };
    for (const std::string currency : {"Present", "Ticket"}) {
        for (const char* size : {"Small", "Medium", "Large", "Special"}) image(currency + size);
        image(currency + "SpriteSheet", R"(,"SpriteSheet":{"Rows":1,"Columns":8})");
        text(currency + "Singular", currency == "Present" ? "Gift" : "Coupon");
        text(currency + "Plural", currency == "Present" ? "Gifts" : "Coupons");
    }
    for (const char* key : {"HUD", "Header", "BuildingIcon", "ProgressBar", "TutorialCharacter"}) image(key);
    text("Title", "Winter Gifts");
    text("Convert", "Turn {0} into {1}");
    text("StartingNotification", "{1} starts in {0}");
    text("StartedNotification", "{1} is on for {0}");
    text("EndingNotification", "{1} ends in {0}");
    // Runs last because the manifest needs the finished lists; inserting at the front makes it the
    // archive's first entry.
    files.insert(files.begin(), {"manifest.json", ManifestJson(texts, images)});
    return BuildZip(files);
}

std::vector<std::string> PresentsLines(const std::vector<int>& milestones, const std::string& ticketToGoldPrice) {
    std::vector<std::string> lines{"presentsEvent.ticketToGoldPrice = " + ticketToGoldPrice,
                                   "presentsEvent.notificationDaysBeforeEvent = 7",
                                   "presentsEvent.notificationDaysBeforeEventEnd = 1"};
    for (std::size_t i = 0; i < milestones.size(); ++i) {
        // Keys count from 1: milestones {5, 20} give presentsMilestone1 with 5 and Cash,50, then
        // presentsMilestone2 with 20 and Cash,200.
        const std::string key = "presentsMilestone" + std::to_string(i + 1);
        lines.push_back(key + ".type = presentsEventMilestone");
        lines.push_back(key + ".milestone = " + std::to_string(milestones[i]));
        lines.push_back(key + ".reward = Cash," + std::to_string(milestones[i] * 10));
    }
    return lines;
}

}  // namespace Korv::Testing

#include "content/assets/LoadedAsset.h"
#include "content/assets/RequestableAsset.h"
#include "content/assets/RequestableAssets.h"
#include "core/DeploymentSettings.h"
#include "core/Paths.h"
#include "core/services/AntiCheatDateTime.h"

namespace Korv::Testing {

PresentsContent::PresentsContent(RoutineRunner& runner, const std::set<std::string>& omit) {
    DeploymentSettings::Set(RequestableAssets::ContentHostSetting, host_.BaseUrl());
    DeploymentSettings::Set(RequestableAssets::AllowInsecureSetting, "true");  // loopback only
    Paths::SetPersistentDataDir(cache_.Path());
    host_.ServeManifest({Key});
    host_.Serve(std::string(Key) + "/en.zip", PresentsPackageZip(omit));
    assets_ = std::make_unique<RequestableAssets>(save_, runner);
    asset_ = std::make_unique<RequestableAsset>(*assets_, Key, AntiCheatDateTime::UtcNow().AddDays(60));
}

PresentsContent::~PresentsContent() {
    // Reverse order of creation: the handle was built on the service, so it goes first, and the
    // host stops once neither is left.
    asset_.reset();
    assets_.reset();
    host_.Stop();
    // Settings outlive this object, so the stopped host's address is cleared for later tests.
    DeploymentSettings::Set(RequestableAssets::ContentHostSetting, "");
    DeploymentSettings::Set(RequestableAssets::AllowInsecureSetting, "false");
}

void PresentsContent::Download() { asset_->DownloadAsset(); }

// Asks the handle anew on each call, so a test can poll it between frames.
bool PresentsContent::Loaded() { return asset_->LoadAsset() != nullptr; }

}  // namespace Korv::Testing
