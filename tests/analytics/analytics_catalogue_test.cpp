// Every event method once, through the recording service, against the
// reviewed catalogue in fixtures/analytics_catalogue.jsonl: a renamed event or
// parameter, or a changed order, fails here. Set HF_WRITE_GOLDEN=1 to write
// the file anew from what the methods send (then review the difference).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "analytics/Analytics.h"
#include "backend/FacebookEventsImplementation.h"
#include "backend/SocialNetworkClient.h"
#include "support/analytics/RecordingAnalyticsService.h"

namespace Korv {
namespace {

// The path starts at the source directory fixed at build time, so the test finds the fixture from
// any working directory, and write mode changes the file in the source tree.
const std::string GoldenPath = std::string(HF_SOURCE_DIR) + "/tests/analytics/fixtures/analytics_catalogue.jsonl";

CurrenciesPtr Cost(std::vector<Currency> entries) { return std::make_shared<Currencies>(entries); }

// The order of the calls is the order of the fixture's lines, so a call put in the middle moves
// all lines after it. A new event method needs a call here and a rewritten fixture. The arguments
// are constants, with no clock or random value among them, so that two runs can be compared.
void CallEveryEvent() {
    using A = Analytics;
    // Currencies and thresholds.
    A::SpendVirtualCurrency("Gold", CurrenciesSpentReason::Expansion, 5);
    A::EarnVirtualCurrency("Cash", CurrenciesEarnedReason::BuildingCollect, 120, 5120);
    A::GoldSpent(30, 20, 3);
    A::MoneySpent(Decimal::Parse("26.50"), Decimal::Parse("20.00"));
    A::IAPTabOpened(5, 4);
    A::FriendCountChanged(1, 0);
    A::MinutePlayed(9, 10, 30, 1);
    // User properties and the user id.
    A::SetUserId("install-1");
    A::SetUserKey("user-key-1");
    A::TrySetSaveGuid("save-guid-1");
    A::SetABGroup("notset");
    A::SetNotificationsEnabled(true);
    A::SetIAPConsumedCountUserProperty(3);
    A::SetLocalAbGroupUserProperty("_12B_15A_");
    A::SetLiveOpsAbGroupUserProperty("_7A_");
    A::SetActiveLiveOpsEvents("_101_");
    A::SetIDFVUserProperty("idfv-1");
    // Levels, speed-ups and city figures.
    A::LevelUp(9, 10, 200, 80, 150, 95, 2);
    A::Speedup(1, 5, 4, 1, true);
    A::SpeedupDuringTutorial();
    A::PopulationReached(500);
    A::EmployeesReached(250);
    A::RoadsChanged(3, 1, 40);
    A::CollectedStartingCurrencies(true, false);
    A::CurrencyConversionStarted("Cash", 1000, "Gold", 2);
    A::LogViewingCurrenciesTraderDeal(true, Cost({Currency("Cash", 500)}), Cost({Currency("SilverKeys", 1)}));
    A::LogAcceptedCurrenciesTraderOffer(false, Cost({Currency("Cash", 500)}), Cost({Currency("SilverKeys", 1)}));
    // Buildings, warehouse, expansions, islands, balloons.
    A::BuildingPurchased("bakery", "Commercial", BuildingRarity::Rare, SurfaceType::Grass,
                         Cost({Currency("Cash", 800), Currency("Gold", 2)}));
    // The cost must hold a real currency for this call to leave a line: an upgrade with a null or
    // empty cost sends nothing.
    A::BuildingUpgradeStarted("bakery", 2, Cost({Currency("Cash", 300)}));
    A::BuildingDemolished("old_house");
    A::BuildingMoved("bakery");
    A::BuildingMovedToWarehouse("bakery", 2, WarehouseSource::OnePointFive);
    A::BuildingMovedFromWarehouse("bakery", 2, WarehouseSource::HUDVideoButton);
    A::BuildingImmediateBuild();
    // One call can send several events: the numbers 1, 1, 1 send three and 4, 1, 2 send one.
    // Changing the arguments can therefore change how many lines the fixture needs.
    A::ExpansionBoughtWithGold(2, 1, 5);
    A::ExpansionBoughtWithCash(1, 7);
    // The session is part of the event's name, so this covers just one of the names; the
    // AnalyticsEvents tests run the edges, such as 0 and 5.
    A::FirstExpansionBought(2);
    // The last two numbers are the island count and the hours played. A count of 3 adds an event
    // named after both, next to island_purchased; a count of 4 would send island_purchased alone.
    A::IslandPurchased("Island03", Currency("Gold", 40), 3, 1);
    A::IslandOpened("Island01");
    A::AirshipSent("Island01", "Island02");
    A::WalkerRewardBalloonClicked("SilverKey", Currency("SilverKeys", 1));
    A::WalkerExclamationBalloonClicked("Unemployed");
    // Quests and tutorials.
    A::QuestAccepted("daily_collect", 1, 4);
    // The 60 is hours since the first play: past 48 but within 72, so of the three timed events
    // only the 72-hour one goes out, after quest_completed and unlock_achievement.
    A::QuestCompleted("daily_collect", 10, Currency("Cash", 250), 60, 1, 3);
    A::QuestRewardClaimed("daily_collect", 1, 3);
    A::TutorialStarted(TutorialType::BuildRoad, TutorialSequenceType::InitialSequence, 3, 1, 3);
    A::TutorialRestarted(TutorialType::BuildRoad, TutorialSequenceType::InitialSequence, 3, 1, 1);
    A::TutorialStepReached(TutorialType::BuildRoad, TutorialSequenceType::InitialSequence, 3, 2, 1, 9);
    A::TutorialFinished(TutorialType::BuildRoad, TutorialSequenceType::InitialSequence, 3, 1, 3);
    A::TutorialStopped(TutorialType::Warehouse, TutorialSequenceType::WarehouseSequence, 10, 1, 1);
    A::TutorialQuit(TutorialType::Warehouse, TutorialSequenceType::WarehouseSequence, 10);
    A::TutorialCharacterChosen(TutorialCharacterType::Female);
    A::ExpansionWarehouseTutorialGroupSet("B");
    A::EligibleForExpansionWarehouseTutorial(true);
    // Chests, key deals, wheel, fishing, presents, streaks, challenges, live-ops.
    A::WoodenTreasureChestOpen("Wooden", true, 1, 2);
    A::TreasureChestPurchasedWithKeys("Silver", "SilverKeys", 10, 1, 3);
    A::TreasureChestPurchasedWithoutKeys("Platinum", 1, 1);
    A::KeyDealPurchased("statue", Currency("GoldKeys", 3));
    A::WheelOfFortuneSpent("Gold", 5);
    A::WheelOfFortuneEarned("Cash", 1000);
    A::FishingQuestStarted();
    A::FishingQuestExpired();
    A::FishingMinigameStarted();
    A::FishingRewardCollected(Currency("Cash", 400), 3600);
    A::PresentsEventMilestoneReached(3);
    A::DailyBonusStreakCompleted(1, 1, 0);
    A::WeeklyChallengesEventChallengeAchieved("wc_1");
    A::WeeklyChallengesEventChallengeRewardCollected("wc_1");
    A::WeeklyChallengesEventChallengeDiscarded("wc_2");
    A::WeeklyChallengesEventChallengeSkipped("wc_3");
    A::WeeklyChallengesEventWeekRewardCollected("week_1");
    A::LiveOpsEventParticipated(4242, LiveOpsEventType::WeeklyChallenges);
    // Videos and interstitials.
    A::VideoOpened(1, 2, VideoSource::DoubleDailyReward);
    A::VideoWatched(1, 2, VideoSource::DoubleDailyReward);
    A::VideoCanceled(1, 1, VideoSource::FreeKeys);
    // The second number is the running total, and 1 is a mark, so video_clicked_1 follows
    // video_clicked.
    A::VideoClicked(1, 1, VideoSource::FreeKeys);
    A::InterstitialOpened(1, 1);
    A::InterstitialWatched(1, 1, 0);
    A::InterstitialClicked(1, 1, 0);
    A::AdmobSmartSegmentationPredication();
    A::AdmobAdRevenue(12500, "EUR", "estimated");
    A::HUDVideoButtonShown();
    A::HUDVideoButtonClicked();
    // Shop, currency menu, purchases, offers, subscriptions.
    A::CurrencyMenuWatched(12, 3, 2, 4, 5);
    A::IAPViewed("gold_pack_1", 1, 6);
    A::IAPPaymentInitiated("gold_pack_1");
    A::IAPPaymentCancelled("gold_pack_1", "UserCancelled");
    A::IAPPaymentConfirmed("gold_pack_1");
    A::ShopTabClicked("Gold");
    A::TVMTabClicked("Settings");
    A::GiftCodeRedeemed();
    A::PresentOffer("one_time_offer_7");
    A::LogOneTimeOfferBuildingView("lighthouse", 12);
    A::LogOneTimeOfferTreasureChestView(TreasureChestType::Gold, 12);
    A::OneTimeOfferBuildingPurchased("lighthouse", Currency("Gold", 90), 1, 1);
    A::OneTimeOfferIAPIntentTreasureChest();
    A::OneTimeOfferTreasureChestPurchased("Gold", "4.99 EUR", 1, 1);
    A::CraneOfferStarted();
    A::CraneOfferIAPPurchased();
    A::SubscriptionStarted("vip_weekly");
    A::SubscriptionEnded("vip_weekly");
    // Sessions, background, engagement, crashes.
    A::Session(1, 4);
    A::DayPlayed();
    A::DaysPlayedStreak(3);
    // Whether this event goes out depends on the session count, the first number: 10 sends it and
    // 7 does not.
    A::SessionStats(4, 11, 35, 60, 6);
    A::LogFirstSessionDataSync(true, false);
    A::AppToBackground();
    A::AppToForeground();
    A::Engagement(60000);
    A::Crashed();
    // Friends, visits, avatars, leaderboards.
    A::FriendRequestSent(FriendRequestType::Send);
    A::FriendRequestSent(FriendRequestType::Suggestion);
    A::FriendRequestSent(FriendRequestType::Accept);
    A::FriendRequestDeclined();
    // A gift sends one event per currency, so a second entry here would add a line.
    A::FriendGiftReceived(Cost({Currency("Cash", 100)}));
    A::FriendGiftSent(Cost({Currency("Gold", 1)}));
    A::IslandVisiting(IslandVisitingSource::Leaderboard, 1, 9);
    A::IslandLiked(1, 2);
    A::IslandUnliked(1, 1);
    A::AvatarSelected("avatar_3");
    A::LeaderboardScorePosted(123456, 20);
    // Sign-ins and accounts.
    A::GameSparksLogin(AuthenticationType::GooglePlayGames, "player-9", "user-9");
    A::GameCenterLogin("gc-1");
    A::GooglePlayGamesLogin("gpg-1");
    A::FacebookLoggedIn("player@example.org");
    A::SocialAuthenticationChanged(false);
    // A fixed moment marked as UTC keeps this argument free of the machine's clock and time zone.
    A::CloudConflictAction("keep_local", 14, DateTime(2021, 3, 7, 14, 5, 9, DateTimeKind::Utc));
    // Settings, newsletter, about-you, permissions, links, rating.
    A::SettingsNotificationsChanged(true);
    A::SettingsMusicChanged(false);
    A::SettingsSFXChanged(true);
    A::SettingsLanguageChanged("German");
    A::NewsLetterSubscribed(true, "player@example.org");
    // With true, an age of 40 sends conv_age_set_36_50 after age_set; with false it would send
    // age_set alone.
    A::AgeSet(40, true);
    A::GenderSet(Gender::Male, true);
    A::ConsentChanged(true);
    A::LogATTConsentResponse(TrackingConsentStatus::Authorized);
    A::NotificationPermissionRequested(true, NotificationPermissionRequestSource::WoodenChest);
    A::SocialMediaLinkOpened(SocialMediaType::Instagram);
    // The star amount is sent because it is not 0; a rating of 0 leaves that parameter out.
    A::RatingAction("rate_now", 5);
    // Device.
    A::DeviceUUID("device-uuid-1");
    A::UUID("uuid-1");
    A::AdvertisersID("ad-id-1");
    A::VendorID("vendor-1");
    DeviceInfo info;
    info.DeviceModel = "Pixel 5";
    info.DeviceName = "Kim's phone";
    info.DeviceType = DeviceType::Handheld;
    info.GraphicsDeviceID = 7;
    info.GraphicsDeviceName = "Adreno 620";
    info.GraphicsMemorySize = 2048;
    info.ProcessorType = "ARM64";
    info.SystemMemorySize = 7680;
    info.ScreenWidth = 1080;
    info.ScreenHeight = 2340;
    // The method shares its name with the struct, so the A:: is needed to reach it. The struct is
    // filled by hand above, not read from the machine, which keeps the line the same everywhere.
    A::DeviceInfo(info);
    A::IOSDeviceIsTablet();
    A::IOSDeviceIsHighEnd();
    // The social network's app events.
    FacebookEventsImplementation events;
    // These are calls on an object, not on Analytics; the test runs them between
    // SocialNetworkClient's Init and Shutdown.
    events.ReturnedToGame();
    events.LevelUp(12);
    events.CompleteTutorial();
    events.SpentCredits("Gold", 25.0f);
    events.AchievedQuest("daily_collect: 10");
    events.CompleteRegistration("GooglePlayGames");
}

// A file that can't be opened gives an empty list, not an error, so the caller has to check for
// that.
std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // Blank lines don't count, so an empty line at the end of the fixture is no difference;
        // the line number in a failure counts only the filled ones.
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

TEST(AnalyticsCatalogue, EveryEventMatchesTheReviewedCatalogue) {
    // The scope has to come before Init and the calls, as its service is what records them.
    Testing::AnalyticsTestScope scope;
    SocialNetworkClient::Init();
    CallEveryEvent();
    SocialNetworkClient::Shutdown();
    // Taken after Shutdown, so anything recorded while the client starts or stops is part of the
    // comparison too.
    const std::vector<std::string> actual = scope.service.TakeLines();

    // The null check comes first because a std::string can't be made from a null pointer. Only the
    // exact value 1 writes; 0 or an empty value compares as usual.
    if (const char* write = std::getenv("HF_WRITE_GOLDEN"); write && std::string(write) == "1") {
        std::ofstream out(GoldenPath);
        for (const std::string& line : actual) out << line << '\n';
        // The skip leaves the test here, so a new file is never compared with the lines it was
        // just written from, and the run shows as skipped, not passed.
        GTEST_SKIP() << "wrote " << GoldenPath;
    }
    const std::vector<std::string> expected = ReadLines(GoldenPath);
    // Stops with the path when the fixture is missing or empty, before the loop would report the
    // first event as unexpected.
    ASSERT_FALSE(expected.empty()) << "missing " << GoldenPath;
    // Runs to the longer of the two lists, so events missing at the end fail as surely as extra
    // ones. With 3 lines sent and 2 expected, the third is compared with "(nothing)".
    for (std::size_t i = 0; i < std::max(actual.size(), expected.size()); ++i) {
        const std::string a = i < actual.size() ? actual[i] : "(nothing)";
        const std::string e = i < expected.size() ? expected[i] : "(nothing)";
        // Stops at the first difference, because one added or lost event shifts all later lines
        // and would make each of them fail. The index starts at 0, hence the 1 added for the
        // message.
        ASSERT_EQ(a, e) << "line " << i + 1 << " of " << GoldenPath;
    }
}

}  // namespace
}  // namespace Korv
