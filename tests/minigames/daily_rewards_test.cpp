// The daily reward streak on the manual trusted clock: unlocking, the day
// walk and streak changes by the time since the last day's end, carried-over
// rewards, video doubling, the reminders in two zones, the popup's cards, and
// damaged saves.
#include <gtest/gtest.h>

#include "shop/ShopFrameStyleView.h"
#include "ui/FrameGradient.h"
#include "ui/KitWidgets.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"

#include "analytics/CollectVideoMultipliedRewardPopup.h"
#include "analytics/VideoAds3Manager.h"
#include "content/localization/Localization.h"
#include "core/Log.h"
#include "core/services/AntiCheatDateTime.h"
#include "minigames/DailyRewardStreakProperties.h"
#include "minigames/DailyRewardsProperties.h"
#include "minigames/daily/DailyRewardPopup.h"
#include "core/services/Timing.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/HUDFlutteringDrift.h"
#include "quests/TutorialManager.h"
#include "ui/popups/PopupViewModel.h"
#include "ui/tweening/Tweener.h"
#include "minigames/daily/DailyRewardsManager.h"
#include "privacy/LocalNotificationManager.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/localization/LocalizationFixture.h"
#include "support/ui/DrawnFluttering.h"
#include "support/ui/UITestSupport.h"
#include "ui/UIStyleLibrary.h"
#include "engine/ui/Canvas.h"
#include "ui/FlutteringDrift.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"

namespace Korv {
namespace {

using Item = DailyRewardItem;

// Builds a DailyRewardsManager over the economy fixture's save and balancing. A test edits the
// balancing or the save first and then calls Build, because the manager reads both when it is
// constructed. Stored and Reload together play a later session: the first rewrites when the last
// day ended, the second loads the result.
class DailyRewardsTest : public Testing::EconomyTest {
protected:
    DailyRewardsTest() {
        balancing.push_back("dailyRewards.minimumLevel = 2");
        balancing.push_back("streakA.type = dailyRewardStreak");
        // Configured amounts are what a doubled reward pays; collected without a video, 100 cash
        // pays 50.
        balancing.push_back("streakA.rewards = [Cash,100|Gold,25|Cash,300]");
        balancing.push_back("streakB.type = dailyRewardStreak");
        balancing.push_back("streakB.rewards = [Cash,1000|Cash,2000|Cash,3000]");
        balancing.push_back("streakC.type = dailyRewardStreak");
        balancing.push_back("streakC.rewards = [Gold,8|Gold,10|Gold,12]");
    }
    // The manager goes first, while the notifications, ads and properties it was built with still
    // exist.
    ~DailyRewardsTest() override { manager.reset(); }

    // Returned by value, yet a Set on the result is seen by the next Build: the dictionary is a
    // handle on the game save's storage, not a copy of it.
    StorageDictionary Save() { return gameSave.GetStorageDict("DailyRewardsManager"); }
    // Built on first use and then kept, so a test that changes the balancing afterwards has to
    // reset props as well as the economy's own properties.
    DailyRewardsProperties& Props() {
        if (!props) {
            auto& p = Properties();
            props = std::make_unique<DailyRewardsProperties>(
                p.PropsDict(), "dailyRewards", p.GetProperties<DailyRewardStreakProperties>(StreakKeys()));
        }
        return *props;
    }
    // Only raises the level, one at a time, and does nothing when it is already reached. Called
    // before Build, it gives a player who is unlocked at load.
    void Level(std::int32_t level) {
        while (State().Level() < level) State().EarnLevels(Decimal::One);
    }
    // Lists a streak only if the balancing has a line that starts with its ".type" key, so a test
    // can remove streaks by erasing lines. The order is fixed as A, B, C, which makes them streak
    // indices 0, 1 and 2.
    std::vector<std::string> StreakKeys() const {
        std::vector<std::string> keys;
        for (const char* k : {"streakA", "streakB", "streakC"})
            for (const auto& line : balancing)
                if (line.rfind(std::string(k) + ".type", 0) == 0) keys.emplace_back(k);
        return keys;
    }
    DailyRewardsManager& Build() {
        // The new manager is constructed before the assignment destroys the old one. To keep two
        // from living side by side, Stored and Reload write out and reset the old one first.
        manager = std::make_unique<DailyRewardsManager>(Save(), State(), notifications, Popups(), Stats(), Props(),
                                                        videoAds, telemetry);
        return *manager;
    }
    // A save as an earlier day left it: the day ended `ago`, at that day.
    void Stored(std::int32_t streakIndex, std::int32_t dayIndex, TimeSpan ago, bool collected = false) {
        // The running manager must write its state before the fields below are set; serialized
        // afterwards, it would put its own day and end time over them.
        if (manager) {
            manager->Serialize();
            manager.reset();
        }
        StorageDictionary s = Save();
        // The end lies in the past by `ago`, measured on the trusted clock, so the next load finds
        // a day that is already over.
        s.Set("endTimeStampTicks", (AntiCheatDateTime::UtcNow() - ago).Ticks());
        s.Set("streakIndex", streakIndex);
        s.Set("dayIndex", dayIndex);
        s.Set("hasCollected", collected);
    }
    // Carries the session's streak over into a new session.
    DailyRewardsManager& Reload() {
        // After Stored the manager is already gone, so nothing is written here and the prepared
        // fields reach Build untouched.
        if (manager) {
            manager->Serialize();
            manager.reset();
        }
        return Build();
    }
    std::vector<DailyRewardState> States() const {
        std::vector<DailyRewardState> out;
        for (const auto& r : manager->Streak()) out.push_back(r->State());
        return out;
    }
    // Counts the requests recorded so far, open or not, so tests compare it with an earlier count
    // or with the first opening.
    std::size_t DailyPopups() const { return RequestsOf<DailyRewardPopupRequest>().size(); }
    // Collects through the collect popup, doubled by a video or not.
    void CollectToday(bool doubled = false) {
        // Collect only requests the collect popup. The payment happens when that request's
        // callback runs, so the doubling has to be applied in between.
        manager->Collect(nullptr);
        auto requests = RequestsOf<CollectVideoMultipliedRewardPopupRequest>();
        ASSERT_FALSE(requests.empty());
        if (doubled) requests.back()->GetVideoMultipliedReward()->MultiplyWithoutVideo(false);
        // The first call fetches the callback, the second runs it.
        requests.back()->OnCollect()();
    }

    LocalNotificationManager notifications;
    VideoAds3Manager videoAds;
    std::unique_ptr<DailyRewardsProperties> props;
    std::unique_ptr<DailyRewardsManager> manager;
    static constexpr DailyRewardState L = DailyRewardState::Locked, P = DailyRewardState::Pending,
                                      C = DailyRewardState::Collected, S = DailyRewardState::Stored;
};

TEST_F(DailyRewardsTest, ReachingTheLevelInPlayStartsDayZeroAndOpensThePopupOnce) {
    auto& m = Build();
    EXPECT_FALSE(m.IsUnlocked());
    EXPECT_FALSE(m.HasStarted());
    Level(2);
    // Earning the level is followed by showing it, and this is the notice the manager gets while
    // it is running. The popup opens from it without a call from the test.
    State().VisuallyLevelledUp(2);
    EXPECT_EQ(States(), (std::vector{P, L, L}));
    EXPECT_EQ(m.DayIndex(), 0);
    EXPECT_EQ(DailyPopups(), 1u);
    m.TryOpenPopup();
    EXPECT_EQ(DailyPopups(), 1u);  // once per game start
    EXPECT_TRUE(notifications.Providers().size() == 1);
    // Release takes the manager back out of the reminder providers, where it had been the only
    // entry.
    m.Release();
    EXPECT_TRUE(notifications.Providers().empty());
}

// Mended: the first day of a player already at the level at load was
// advanced at once, so day 0 was never paid.
TEST_F(DailyRewardsTest, UnlockedAtLoadWithoutADayEndKeepsDayZero) {
    // The level is reached before Build, so no level-up notice comes and the manager must start
    // the day while loading.
    Level(2);
    // Only the streak is saved, with no end time. Without an end there is no elapsed time to
    // judge, so the day index must stay at 0.
    Save().Set("streakIndex", 1);
    auto& m = Build();
    EXPECT_EQ(m.StreakIndex(), 1);
    EXPECT_EQ(m.DayIndex(), 0);
    EXPECT_EQ(States(), (std::vector{P, L, L}));
    EXPECT_EQ(m.Streak()[0]->Reward().MultipliedCurrency().Value, 1000);  // streak B
}

TEST_F(DailyRewardsTest, TheTimeSinceTheLastDaysEndDecidesTheNextDay) {
    struct Case {
        const char* name;
        std::int32_t day;
        TimeSpan ago;
        std::int32_t streak, dayAfter;
    };
    // Ten hours after day 0 ended the player is in the very next day, so day 1 follows. After 30
    // hours a whole day has been skipped, which leads to day 0 of the next streak. Day 2 is the
    // last of three, so even a prompt return has to move on to streak 1.
    for (const Case& c : {Case{"back within a day walks on", 0, TimeSpan::FromHours(10), 0, 1},
                          Case{"30 hours later moves to the next streak", 0, TimeSpan::FromHours(30), 1, 0},
                          Case{"10 hours after the last day moves on too", 2, TimeSpan::FromHours(10), 1, 0}}) {
        SCOPED_TRACE(c.name);
        // Save and session are both replaced, so neither the streak nor the level of the previous
        // case leaks into this one.
        gameSave = StorageDictionary();
        EndSession();
        Level(2);
        Build();  // the first day of streak 0
        Stored(0, c.day, c.ago);
        auto& m = Reload();
        EXPECT_EQ(m.StreakIndex(), c.streak);
        EXPECT_EQ(m.DayIndex(), c.dayAfter);
        // The day that was reached is open for collection, and its end lies ahead again; otherwise
        // the next load would advance once more.
        EXPECT_EQ(m.Streak()[static_cast<std::size_t>(c.dayAfter)]->State(), P);
        EXPECT_GT(m.EndTimestampUTC().value(), AntiCheatDateTime::UtcNow());
        manager.reset();
    }
}

TEST_F(DailyRewardsTest, UncollectedDaysAreCarriedOverAndPaidWithTheNextCollection) {
    Level(2);
    Build();                                       // day 0 of streak A, not collected
    Stored(0, 0, TimeSpan::FromHours(2));
    Reload();                                      // day 1: day 0 still waits
    EXPECT_EQ(States(), (std::vector{P, P, L}));
    // Skipping a day closes streak A with days 0 and 1 unpaid. Both move to the stored rewards,
    // while day 2, which was never reached, is lost.
    Stored(0, 1, TimeSpan::FromHours(30));
    auto& m = Reload();                            // a missed day: streak B
    EXPECT_EQ(m.StoredRewards().size(), 2u);
    EXPECT_EQ(m.StreakIndex(), 1);
    // Payments are checked as differences, because the balance need not start at zero.
    const std::int64_t cash = State().Balance()->GetValue("Cash");
    const std::int64_t gold = State().Balance()->GetValue("Gold");
    CollectToday();
    // Streak A's 100 cash and 25 gold pay half, streak B's first day 1000 / 2.
    EXPECT_EQ(State().Balance()->GetValue("Cash") - cash, 50 + 500);
    // Half of 25 is 12.5, and the fraction is dropped.
    EXPECT_EQ(State().Balance()->GetValue("Gold") - gold, 12);
    // One collection empties the whole store, so the carried-over rewards cannot be paid again
    // with the next day.
    EXPECT_TRUE(m.StoredRewards().empty());
    EXPECT_EQ(States(), (std::vector{C, L, L}));
}

TEST_F(DailyRewardsTest, ACollectPaysOnceAndAVideoDoublesOnlyTheShownReward) {
    Level(2);
    Build();
    Stored(0, 0, TimeSpan::FromHours(3));
    auto& m = Reload();  // day 1: 25 gold today, day 0's 100 cash still waiting
    const std::int64_t gold = State().Balance()->GetValue("Gold");
    const std::int64_t cash = State().Balance()->GetValue("Cash");
    CollectToday(true);
    // The doubled reward pays the full 25 gold, while the waiting 100 cash from day 0 still pays
    // its plain half, 50.
    EXPECT_EQ(State().Balance()->GetValue("Gold") - gold, 25);
    EXPECT_EQ(State().Balance()->GetValue("Cash") - cash, 50);
    EXPECT_FALSE(m.CanOpenPopup());
    // Calls the payment directly, past the popup, to show that a second call on a collected day
    // adds nothing.
    m.OnCollect();
    EXPECT_EQ(State().Balance()->GetValue("Gold") - gold, 25);
    // Reloaded the same day, nothing waits and no popup opens.
    const std::size_t before = DailyPopups();
    // The collected state goes through the save, so a second start on the same day has nothing to
    // offer.
    Reload();
    EXPECT_EQ(DailyPopups(), before);
}

TEST_F(DailyRewardsTest, AStreakIndexCyclesThroughTheConfiguredStreaks) {
    Level(2);
    // Three streaks are configured, so index 5 wraps to 5 % 3 = 2, streak C, whose first day is 8
    // gold.
    Save().Set("streakIndex", 5);
    auto& m = Build();
    EXPECT_EQ(m.Streak()[0]->Reward().MultipliedCurrency().ToString(), Currency("Gold", 8).ToString());
}

TEST_F(DailyRewardsTest, RemindersMoveWithTheCollectionInTheDevicesZone) {
    struct Case {
        const char* name;
        DateTime deviceNow;
        std::shared_ptr<const TimeZone> zone;
    };
    // 2021-06-01 09:00 UTC is 14:00 at +05:00: the noon reminder has passed.
    // 2021-03-28 06:00 UTC is 08:00 CEST on the day clocks go forward.
    for (const Case& c : {Case{"+05:00", DateTime(2021, 6, 1, 9, 0, 0, DateTimeKind::Utc), SimpleTimeZone::Fixed(TimeSpan::FromHours(5))},
                          Case{"central Europe", DateTime(2021, 3, 28, 6, 0, 0, DateTimeKind::Utc), SimpleTimeZone::CentralEurope()}}) {
        SCOPED_TRACE(c.name);
        // The manager, session, both saves, trusted clock, device time and zone are all renewed
        // before the level is earned, so the day that starts belongs to this case's date and zone
        // alone.
        manager.reset();
        EndSession();
        gameSave = StorageDictionary();
        forever = StorageDictionary();
        AntiCheatDateTime::Reset();
        device.SetUtcNow(c.deviceNow);
        device.SetZone(c.zone);
        Level(2);
        auto& m = Build();
        auto open = m.GetNotifications();
        // Taken before collecting, since the expected times of the next day's reminders are
        // counted from this day's end.
        const double hoursToMidnight = (m.EndTimestampUTC().value() - AntiCheatDateTime::UtcNow()).TotalHours();
        std::vector<int> seconds;
        for (const auto& n : open) seconds.push_back(n.Seconds());
        if (std::string(c.name) == "+05:00") {
            ASSERT_EQ(open.size(), 1u);  // 18:00 only
            // From 14:00 to 18:00 local time is 4 hours, 14400 seconds. A result worked out in UTC
            // would be off by the 5 hours of the zone.
            EXPECT_EQ(seconds[0], 4 * 3600);
        } else {
            ASSERT_EQ(open.size(), 2u);
            EXPECT_EQ(seconds[0], 4 * 3600);   // 12:00 CEST
            EXPECT_EQ(seconds[1], 10 * 3600);  // 18:00 CEST
            EXPECT_EQ(open[0].NotificationId(), static_cast<int>(NotificationId::DailyRewards));
            EXPECT_EQ(open[0].ChannelId(), "FreeRewards");
        }
        // Once today is paid, today's reminders make no sense and both shift to the following day.
        CollectToday();
        auto next = m.GetNotifications();
        ASSERT_EQ(next.size(), 2u);
        // Noon comes 12 hours after the day's end. In the +05:00 case, with 10 hours left until
        // midnight, that is 22 hours or 79200 seconds away, and the evening reminder 28 hours or
        // 100800 seconds.
        EXPECT_EQ(next[0].Seconds(), static_cast<int>((hoursToMidnight + 12) * 3600));
        EXPECT_EQ(next[1].Seconds(), static_cast<int>((hoursToMidnight + 18) * 3600));
    }
}

TEST_F(DailyRewardsTest, TheSaveRoundTripsAndADamagedCarriedOverRewardIsDropped) {
    Level(2);
    Build();
    // Thirty hours without collecting leaves day 0 in the store and puts the player on streak 1,
    // so both parts of the save have something to prove.
    Stored(0, 0, TimeSpan::FromHours(30));
    auto& m = Reload();
    ASSERT_EQ(m.StoredRewards().size(), 1u);
    // Written out first, so that the list set below replaces only the stored rewards and the
    // streak and day stay as they were.
    m.Serialize();
    // A carried-over reward whose amount was lost.
    StorageDictionary broken;
    broken.Set("Multiplier", 2);
    std::vector<StorageDictionary> stored{m.StoredRewards()[0]->Serialize(), broken};
    // The elements are already dictionaries, so the converter hands them on as they are.
    Save().Set("storedRewards", stored, [](const StorageDictionary& d) { return d; });
    manager.reset();
    // The capture has to exist before Build, because the entry is dropped and logged while the
    // save is loaded.
    LogCapture capture;
    auto& again = Build();
    // One of the two entries survives: a damaged one costs only itself, and neither the good
    // reward nor the streak's position is lost with it.
    EXPECT_EQ(again.StoredRewards().size(), 1u);
    EXPECT_EQ(again.StreakIndex(), 1);
    EXPECT_EQ(States(), (std::vector{P, L, L}));
    EXPECT_TRUE(capture.Contains("Dropping stored reward"));
}

TEST_F(DailyRewardsTest, WithoutAnyStreakTheFeatureStaysLockedWithOneError) {
    // Removes the type and reward lines of all three streaks but keeps the minimum level, so the
    // level condition is met and only the lack of streaks can hold the feature back.
    balancing.erase(std::remove_if(balancing.begin(), balancing.end(),
                                   [](const std::string& l) { return l.rfind("streak", 0) == 0; }),
                    balancing.end());
    // Both caches hold values read from the old balancing: the economy's properties and this
    // fixture's props. Resetting only one would leave the erased streaks in use.
    ResetProperties();
    props.reset();
    Level(2);
    LogCapture capture;
    auto& m = Build();
    EXPECT_FALSE(m.IsUnlocked());
    EXPECT_FALSE(m.HasStarted());
    EXPECT_EQ(capture.Messages(LogLevel::Error).size(), 1u);
    EXPECT_TRUE(capture.Contains("No daily reward streak"));
    // A later level-up takes the other way into starting a day, and it must find the feature
    // locked too.
    State().VisuallyLevelledUp(3);
    EXPECT_FALSE(m.HasStarted());
}

TEST_F(DailyRewardsTest, ThePopupShowsTheStreakByDayPosition) {
    // Compares whole lines, so the text must match the constructor's exactly. Otherwise streak A
    // would keep two reward lines.
    std::erase(balancing, std::string("streakA.rewards = [Cash,100|Gold,25|Cash,300]"));
    balancing.push_back("streakA.rewards = [Cash,100|Gold,3000|LevelUp,4|Crane,2|Cash,10|Cash,20|Cash,30]");
    ResetProperties();
    props.reset();
    Level(2);
    // With no end time in the save the day does not advance on load, so the streak opens on its
    // fourth day.
    Save().Set("dayIndex", 3);
    auto& m = Build();
    ASSERT_EQ(m.Streak().size(), 7u);
    // The cards as the popup shows them for the request it is opened with.
    std::vector<std::unique_ptr<Item>> items;
    int collects = 0;
    for (std::size_t i = 0; i < m.Streak().size(); ++i) {
        items.push_back(std::make_unique<Item>());
        const auto day = static_cast<std::int32_t>(i);
        // Each card gets its state from its position relative to day 3: earlier ones are paid, day
        // 3 is today, later ones wait. The cards share one counter, so a click that gets through
        // is counted whichever card it came from.
        items.back()->Show(m.Streak()[i]->Reward().GetCurrency(), day, DailyRewardPopup::ItemStateOf(day, 3),
                           [&] { ++collects; });
    }
    // Card 2 is already paid and ignores its click; card 3 is today and passes it on. Hence one
    // collection from two clicks.
    items[2]->OnCollectClicked();
    items[3]->OnCollectClicked();
    EXPECT_EQ(collects, 1);
    ASSERT_EQ(items.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const bool done = i < 3, today = i == 3;
        EXPECT_EQ(items[i]->CheckmarkShown(), done);
        // Future cards show the button as well, but only today's reacts to it.
        EXPECT_EQ(items[i]->CollectShown(), !done);
        EXPECT_EQ(items[i]->CollectClickable(), today);
        EXPECT_EQ(items[i]->Animated(), today);
    }
    EXPECT_EQ(items[3]->DayLabelText()->Translate(), Translation::Localization::Key("today")->Translate());
    // Positions count from 0 and labels from 1, so card 4 reads as day 5.
    EXPECT_EQ(items[4]->DayLabelText()->Translate(),
              Translation::Localization::Format(Translation::Localization::Key("day_x"),
                                                {Translation::Localization::Integer(5)})->Translate());
    // Plain (undoubled) amounts: 3000 gold shows 1,500 in the gold frame.
    EXPECT_EQ(items[1]->AmountLabelText()->Translate(), Translation::Localization::Integer(std::int64_t{1500})->Translate());
    EXPECT_EQ(items[1]->Style(), ShopFrameStyleType::Gold);
    EXPECT_EQ(items[3]->Style(), ShopFrameStyleType::Cranes);
    EXPECT_EQ(items[2]->Style(), ShopFrameStyleType::XP);
    // Four configured levels show as two, and the plural form is chosen by that shown number, not
    // by the configured one.
    EXPECT_EQ(items[2]->AmountLabelText()->Translate(),
              Translation::Localization::Format(Translation::Localization::PluralKey("iap.title.levels$n", 2),
                                                {Translation::Localization::Integer(std::int64_t{2})})->Translate());
    EXPECT_EQ(Item::GetShopFrameStyleType(Currency("SilverKey", 1)), ShopFrameStyleType::SilverKeys);
    // Presents have no frame of their own here and share the one used for cranes.
    EXPECT_EQ(Item::GetShopFrameStyleType(Currency("Present", 1)), ShopFrameStyleType::Cranes);
}

// The window itself: the chosen advisor greets, today's currency drifts
// over its panel behind the cards while it is open (never on the HUD's bars
// beside it), only today's card turns and pulses, and each
// card wears its currency's shop frame (the scene's own style first), grey
// once paid.
TEST_F(DailyRewardsTest, TheWindowShowsTheAdvisorAnimatesOnlyTodayAndFramesEachCardInItsCurrencysStyle) {
    Level(2);
    Save().Set("dayIndex", 1);
    auto& m = Build();
    // The manager keeps running on its own; these objects only serve the popup, which gets them
    // through the view model. They are locals, so the popup has to be destroyed before the test
    // returns.
    Timing timing{StorageDictionary()};
    TutorialManager tutorials{StorageDictionary()};
    tutorials.ChooseTutorialCharacter(TutorialCharacterType::Male, false);
    PopupViewModel viewModel{nullptr, nullptr, nullptr, nullptr, nullptr};
    viewModel.Provide(&timing);
    viewModel.Provide(&tutorials);
    viewModel.Provide(&m);
    // Installs the maker of the drifting pictures, which must be in place before the popup is
    // created. It is static and outlives this test, hence the SetMaker(nullptr) at the end.
    HUDFlutteringDrift::Register();
    GameObject* root = UI::Controls::CreateCanvas("Popups");
    DailyRewardPopup* popup = DailyRewardPopup::Create(root);
    popup->Initialize(nullptr, &viewModel);
    std::vector<const DailyReward*> streak;
    for (const auto& reward : m.Streak()) streak.push_back(reward.get());
    // The scene draws cash frames in a picture of its own.
    const SpritePtr cashFrame = UI::Controls::MakeRoundedSprite(40, 12, 0, Color::White(), Color::White(), "CashFrame");
    GameObject* styles = GameObject::Create("FrameStyles");
    // Only cash gets an entry, so one popup shows both ways: the cash card takes the scene's
    // picture, the gold card falls back to the built-in style. The collection has to exist before
    // Open, when the cards are dressed.
    styles->AddComponent<ShopFrameStyleAssetCollection>(std::vector<std::optional<ShopFrameStyleEntry>>{ShopFrameStyleEntry(
        ShopFrameStyleType::Cash, ShopFrameStyle(cashFrame, FrameGradientType::CashInner, Color::White(),
                                                 TextStyleType::WhiteHeaderSh, TextStyleType::WhiteHeaderSh))});
    popup->Open(std::make_shared<DailyRewardPopupRequest>(streak, 1));
    Frames(3);

    const auto& parts = popup->GetParts();
    ASSERT_NE(parts.tutorialCharacter, nullptr);
    EXPECT_TRUE(parts.tutorialCharacter->GetGameObject()->ActiveSelf());
    EXPECT_NE(parts.tutorialCharacter->GetSprite(), nullptr) << "the advisor the player chose";
    ASSERT_NE(parts.fluttering, nullptr);
    EXPECT_EQ(parts.fluttering->PlayingKind(), "Gold") << "today is 25 gold";
    {
        GameObject* window = popup->GetGameObject()->FindChild("Window");
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(Testing::DriftsOnlyWithin(popup->GetGameObject(), UI::RectTransform::Of(window)->WorldRect()));
        EXPECT_EQ(parts.fluttering->GetGameObject()->Parent()->SiblingIndex(), 0) << "behind the banner and the cards";
    }
    ASSERT_EQ(popup->Items().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto& item = popup->Items()[i]->GetParts();
        const bool today = i == 1;
        // A card without a tweener counts as standing still, so the check does not demand that the
        // other cards own one.
        EXPECT_EQ(item.raysTweener != nullptr && item.raysTweener->IsPlaying(), today);
        EXPECT_EQ(item.pulseTweener != nullptr && item.pulseTweener->IsPlaying(), today);
    }
    // Cash paid, gold today, cash to come.
    auto frameOf = [&](std::size_t i) { return popup->Items()[i]->GetParts().frame; };
    auto gradientOf = [&](std::size_t i) {
        return frameOf(i)->GetGameObject()->GetComponent<FrameGradient>()->GetFrameGradientType();
    };
    // The same currency gives two results: cash on the paid card is grey, while cash still to come
    // keeps its colour.
    EXPECT_EQ(gradientOf(0), FrameGradientType::Disabled) << "paid: grey";
    EXPECT_EQ(gradientOf(1), FrameGradientType::GoldInner);
    EXPECT_EQ(gradientOf(2), FrameGradientType::CashInner);
    EXPECT_EQ(frameOf(2)->GetSprite(), cashFrame) << "the scene's cash style";
    EXPECT_NE(frameOf(1)->GetSprite(), cashFrame);
    GameObject::Destroy(styles);
    popup->Closed();
    // The parts belong to the popup, so this is read before the root is destroyed.
    EXPECT_FALSE(parts.fluttering->IsPlaying());
    GameObject::Destroy(root);
    Frames(1);
    FlutteringDrift::SetMaker(nullptr);
}

// The collect popup that follows: the reward's currency drifts over its
// window only, behind its content, from opening to closing; a popup opened
// again for another currency drifts that one.
TEST_F(DailyRewardsTest, TheCollectPopupDriftsTheRewardsCurrencyOverItsWindowWhileOpen) {
    Level(2);
    Save().Set("dayIndex", 1);
    auto& m = Build();
    Timing timing{StorageDictionary()};
    PopupViewModel viewModel{nullptr, nullptr, nullptr, nullptr, nullptr};
    viewModel.Provide(&timing);
    HUDFlutteringDrift::Register();
    GameObject* root = UI::Controls::CreateCanvas("Popups");
    CollectVideoMultipliedRewardPopup* popup = CollectVideoMultipliedRewardPopup::Create(root);
    popup->Initialize(nullptr, &viewModel);
    const auto& parts = popup->GetParts();
    ASSERT_NE(parts.fluttering, nullptr);
    EXPECT_FALSE(parts.fluttering->IsPlaying()) << "still until it opens";
    GameObject* window = popup->GetGameObject()->FindChild("Window");
    ASSERT_NE(window, nullptr);
    // Day 2 is 25 gold, day 1 100 cash.
    for (const auto& [day, kind] : {std::pair{1, "Gold"}, std::pair{0, "Cash"}}) {
        SCOPED_TRACE(kind);
        // Points into the manager's streak, so the manager must not be rebuilt while the popup
        // shows this reward.
        VideoMultipliedReward* reward = &m.Streak()[static_cast<std::size_t>(day)]->Reward();
        popup->GetGameObject()->SetActive(true);
        popup->Open(std::make_shared<CollectVideoMultipliedRewardPopupRequest>(reward, nullptr, true, false));
        Frames(30);
        EXPECT_EQ(parts.fluttering->PlayingKind(), kind);
        EXPECT_TRUE(Testing::DriftsOnlyWithin(popup->GetGameObject(), UI::RectTransform::Of(window)->WorldRect()));
        EXPECT_EQ(parts.fluttering->GetGameObject()->Parent()->SiblingIndex(), 0) << "behind the banner and the reward";
        popup->Closed();
        // Checked after each closing, so the second opening really starts from a still picture.
        EXPECT_FALSE(parts.fluttering->IsPlaying());
    }
    GameObject::Destroy(root);
    Frames(1);
    FlutteringDrift::SetMaker(nullptr);
}

// The cards as a player reads them, in every shipped language: the collect
// button's word fits at the size the card asks for, not squeezed smaller
// ("Einsammeln!" was); the day and the amount, which may run long (French
// "Aujourd'hui", a level reward), fit no smaller than the game's smallest
// size; and the day and the amount stand out from their card where they
// sit on its gradient (their rim, or the letters themselves without one, a
// contrast of 3 at least).
class DailyRewardCardsTest : public DailyRewardsTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The base constructor has already added the default streak A, so that line is taken out
    // before the seven-day one goes in.
    DailyRewardCardsTest() {
        Testing::UseShippedLocalization(GetParam());
        std::erase(balancing, std::string("streakA.rewards = [Cash,100|Gold,25|Cash,300]"));
        // Paid cash, today's gold, then a card of every other frame.
        balancing.push_back("streakA.rewards = [Cash,100|Gold,3000|Crane,2|LevelUp,4|SilverKey,1|Token,20|Cash,30000]");
    }
    // The language is shared state, so it is set back to the default for the tests that follow.
    ~DailyRewardCardsTest() override { Testing::UseShippedLocalization(); }
};

TEST_P(DailyRewardCardsTest, EachCardsWordsFitAtTheirSizeAndStandOutFromTheCard) {
    Level(2);
    Save().Set("dayIndex", 1);
    auto& m = Build();
    ASSERT_EQ(m.Streak().size(), 7u);
    UIStyleLibrary::AddCollections(*GameObject::Create("Styles"));
    PopupViewModel viewModel{nullptr, nullptr, nullptr, nullptr, nullptr};
    viewModel.Provide(&m);
    GameObject* root = UI::Controls::CreateCanvas("Popups");
    DailyRewardPopup* popup = DailyRewardPopup::Create(root);
    popup->Initialize(nullptr, &viewModel);
    std::vector<const DailyReward*> streak;
    for (const auto& reward : m.Streak()) streak.push_back(reward.get());
    popup->Open(std::make_shared<DailyRewardPopupRequest>(streak, 1));
    Frames(3);
    // Layout has to be settled before measuring: both the shown font sizes and the rectangles used
    // for the contrast depend on it.
    UI::Canvas::ForceUpdateCanvases();

    ASSERT_EQ(popup->Items().size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        auto& card = popup->Items()[i]->GetParts();
        const auto* frame = card.frame->GetGameObject()->GetComponent<FrameGradient>();
        ASSERT_NE(frame, nullptr);
        std::vector<KorvText*> words{card.dayLabel, card.amountLabel};
        // A card with a hidden button has no word to read there, so its label is left out.
        if (card.collectButton->GetGameObject()->ActiveSelf()) words.push_back(Kit::ButtonLabel(card.collectButton));
        for (KorvText* text : words) {
            ASSERT_NE(text, nullptr);
            SCOPED_TRACE("day " + std::to_string(i + 1) + ", " + text->GetGameObject()->Name() + " \"" + text->GetText() +
                         "\"");
            auto* label = dynamic_cast<Kit::Label*>(text);
            ASSERT_NE(label, nullptr);
            // The shown size may already have been reduced to fit. This check catches text that is
            // cut off even so, and the next one catches text that fits only because it became too
            // small.
            EXPECT_TRUE(Kit::TextFits(*label, label->ActualFontSize())) << "cut off at its shown size";
            EXPECT_GE(label->ActualFontSize(), static_cast<int>(FontSize::Size18)) << "squeezed unreadably small";
            if (text == Kit::ButtonLabel(card.collectButton)) {
                EXPECT_EQ(label->ActualFontSize(), label->MaximumSize()) << "shrunk below the size the card asks";
            }
            if (text == card.dayLabel || text == card.amountLabel) {
                // The card's colour behind the word: its gradient, light at
                // the top, at the height of the word's middle.
                const RectF box = UI::RectTransform::Of(card.frame->GetGameObject())->WorldRect();
                const RectF at = UI::RectTransform::Of(text->GetGameObject())->WorldRect();
                // How far down the card the word's middle sits, 0 at the top and 1 at the bottom.
                // With a top edge at 300, a height of 200 and a word centred at 250, it is 50 /
                // 200 = 0.25, a quarter of the way to the bottom colour. The clamp keeps a word
                // beyond the edge on the end colour.
                const float down = std::clamp((box.YMax() - (at.y + at.height / 2)) / box.height, 0.0f, 1.0f);
                const Color behind = Color::Lerp(frame->TopColor(), frame->BottomColor(), down);
                // With an outline it is the rim that separates the letters from the card, so its
                // colour is measured; without one the letters must do it themselves.
                const Color rim = text->GetOutline() ? text->GetOutline()->EffectColor() : text->GetColor();
                EXPECT_GE(Testing::Contrast(rim, behind), 3.0) << "faint on its card";
            }
        }
    }
    popup->Closed();
    GameObject::Destroy(root);
    Frames(1);
}

// The language becomes the suffix of the test's name, so a failure says which one it is. Google
// Test allows only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Shipped, DailyRewardCardsTest,
                         ::testing::Values("English", "German", "French", "Spanish", "Italian", "Dutch", "Polish",
                                           "Portuguese", "Russian", "Turkish", "Arabic", "Persian"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// A frame style view without an initial style keeps the look it was
// built with; a style type applies the shop's own style.
TEST_F(DailyRewardsTest, AFrameStyleViewWithoutAnInitialStyleKeepsItsLook) {
    GameObject* root = GameObject::Create("Card");
    UI::Image* frame = Kit::Frame(root, "Frame", {100, 100}, {0, 0}, FrameGradientType::NormalOuter, 16);
    const SpritePtr built = frame->GetSprite();
    auto* view = root->AddComponent<ShopFrameStyleView>();
    view->SetParts({frame});
    // Lets the view live through its first frames, where an initial style would be applied if it
    // had one.
    Frames(2);
    auto* gradient = frame->GetGameObject()->GetComponent<FrameGradient>();
    EXPECT_EQ(gradient->GetFrameGradientType(), FrameGradientType::NormalOuter);
    EXPECT_EQ(frame->GetSprite(), built);
    // None is not a style to apply but a request for no change, so the outer gradient stays.
    view->ApplyStyle(ShopFrameStyleType::None);
    EXPECT_EQ(gradient->GetFrameGradientType(), FrameGradientType::NormalOuter);
    view->ApplyStyle(ShopFrameStyleType::DiamondKeys);
    EXPECT_EQ(gradient->GetFrameGradientType(), FrameGradientType::ChestInner);
    // The shop's style changes the gradient alone; the picture changes only when a scene supplies
    // one, as the cash frame does in the window test.
    EXPECT_EQ(frame->GetSprite(), built) << "the shop's own styles keep the kit's picture";
    GameObject::Destroy(root);
    Frames(1);
}

}  // namespace
}  // namespace Korv
