// The weekly challenges' event popup over the shipped game's services: its
// reward bar is where flying score lands, a full bar gives way to the reward
// popup once the score has landed, and closing clears the attention mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buildings/BuildingImage.h"
#include "core/services/AntiCheatDateTime.h"
#include "economy/city/ReceiveRewardPopup.h"
#include "game/Game.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "liveops/LiveOpsEventsManager.h"
#include "liveops/LiveOpsEventsTimeline.h"
#include "liveops/weekly/WeeklyChallenge.h"
#include "liveops/weekly/WeeklyChallengeSlot.h"
#include "liveops/weekly/WeeklyChallengesEvent.h"
#include "ui/KorvButton.h"
#include "liveops/weekly/WeeklyChallengesEventManager.h"
#include "liveops/weekly/WeeklyChallengesLiveOpsEvent.h"
#include "liveops/weekly/WeeklyChallengesPopups.h"
#include "game/hud/HUDFixture.h"
#include "support/localization/LocalizationFixture.h"
#include "support/popups/PopupViewFixture.h"
#include "ui/KitWidgets.h"
#include "ui/UIStyleLibrary.h"
#include "ui/tweening/Tweener.h"

namespace Korv {
namespace {

class WeeklyChallengesPopupTest : public Testing::PopupViewTest {
protected:
    // The event began this many hours before the test's now.
    explicit WeeklyChallengesPopupTest(int hoursAgo = 0) {
        UIStyleLibrary::AddCollections(*GameObject::Create("Styles"));
        Kit::EnsureArt(GameObject::Create("Art"));
        Game& game = *model->Game();
        viewModel->Provide(&game.Properties());
        LiveOpsEventTiming timing;
        timing.id = 56;
        timing.startDateTime = AntiCheatDateTime::UtcNow().AddHours(-hoursAgo);
        timing.endDateTime = WeeklyChallengesEvent::GetEventEndTime(timing.startDateTime, 4);
        auto liveOps = std::make_shared<WeeklyChallengesLiveOpsEvent>(
            timing, LiveOpsEventServices{nullptr, &Manager(), &game.GameRoutineRunner(), nullptr}, 4);
        LiveOpsEventPtr removed;
        game.LiveOpsEventsManager().QueryManager().Timeline().TryAddLiveOpsEvent(liveOps, removed);
        Manager().CloseAllPopups(true);
        Seconds(0.5f);
    }
    ~WeeklyChallengesPopupTest() override { DestroyPopups(); }

    WeeklyChallengesEvent* Event() { return model->Game()->WeeklyChallengesEventManager().CurrentWeeklyChallengesEvent(); }
    WeeklyChallengesEventPopup* OpenPopup() {
        Manager().RequestSinglePopup(std::make_shared<WeeklyChallengesEventPopupRequest>(Event(), Event()->CurrentWeek()));
        Seconds(1);
        auto* popup = Popup<WeeklyChallengesEventPopup>();
        return popup && popup->IsOpen() ? popup : nullptr;
    }
};

TEST_F(WeeklyChallengesPopupTest, ClosingThePopupClearsTheAttentionMark) {
    ASSERT_NE(Event(), nullptr);
    // A challenge of the week reached its target: the mark shows.
    Event()->CurrentWeek()->AnyChallengeSlotStateChangedEvent.Fire(QuestState::InProgress, QuestState::Achieved);
    ASSERT_TRUE(Event()->RequiresAttention());
    WeeklyChallengesEventPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Event()->RequiresAttention()) << "still marked while open";
    popup->OnCloseClicked();
    Seconds(1);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(Event()->RequiresAttention());
}

TEST_F(WeeklyChallengesPopupTest, AFullBarClosesThePopupOnceTheFlyingScoreHasLanded) {
    ASSERT_NE(Event(), nullptr);
    WeeklyChallengesEventPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    WeeklyChallengesEventRewardBar* bar = popup->GetParts().rewardBar;
    ASSERT_NE(bar, nullptr);
    WeeklyChallengesEventWeekBase* week = Event()->CurrentWeek();

    // Only the score's own currency lands on the bar, and only while open.
    auto* finder = popup->GetParts().targetFinder;
    ASSERT_NE(finder, nullptr);
    EXPECT_TRUE(finder->IsActive());
    EXPECT_EQ(finder->FindCurrencyAnimationTarget(Currency("WeeklyChallengeEventScore", 5)),
              bar->GetParts().currencyAnimationTarget);
    EXPECT_EQ(finder->FindCurrencyAnimationTarget(Currency("Cash", 5)), nullptr);

    // A score short of the target: the bar fills and bumps, the popup stays.
    model->Game()->WeeklyChallengesEventManager().EarnScore(week->Target() - 1);
    bar->FlyingCurrencyFinishedPlaying(nullptr, Currency("WeeklyChallengeEventScore", week->Target() - 1), true);
    EXPECT_TRUE(bar->GetParts().scaleTweener->IsPlaying());
    Seconds(1);
    EXPECT_TRUE(popup->IsOpen());

    // The last point fills the bar: the popup waits for the score to land.
    model->Game()->WeeklyChallengesEventManager().EarnScore(1);
    ASSERT_TRUE(week->HasPendingReward());
    Seconds(0.5f);
    EXPECT_TRUE(popup->IsOpen()) << "the score is still flying";
    bar->FlyingCurrencyFinishedPlaying(nullptr, Currency("WeeklyChallengeEventScore", 1), true);
    Seconds(1);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(finder->IsActive());
    EXPECT_TRUE(Manager().IsPopupRequested<ReceiveRewardPopupRequest>() ||
                Popup<ReceiveRewardPopup>() != nullptr)
        << "the week's reward takes the popup's place";
}

// Each challenge in play has its show-me button, pressable when the
// challenge has quest actions; pressing it performs them.
TEST_F(WeeklyChallengesPopupTest, TheShowMeButtonPerformsTheChallengesActions) {
    ASSERT_NE(Event(), nullptr);
    WeeklyChallengesEventPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->SlotViews().size(), 3u);
    WeeklyChallengeSlotView* withActions = nullptr;
    for (const auto& view : popup->SlotViews()) {
        const auto& parts = view->GetParts();
        ASSERT_NE(parts.actionButton, nullptr);
        WeeklyChallenge* challenge = Event()->CurrentWeek()->ChallengeSlots()[&view - &popup->SlotViews()[0]]->CurrentChallenge();
        ASSERT_NE(challenge, nullptr);
        EXPECT_TRUE(parts.actionButton->GetGameObject()->ActiveSelf());
        EXPECT_EQ(parts.actionButton->Interactable(), challenge->Actions() != nullptr) << challenge->Identifier();
        if (challenge->Actions() && !withActions) withActions = view.get();
    }
    ASSERT_NE(withActions, nullptr) << "the shipped challenges guide the player";
    const std::size_t opened = Manager().OpenedPopupRequests().size() + Manager().WaitingPopupSequences().size();
    withActions->OnAction();
    Seconds(1);
    // The guide either asks for its popup or closes the popups to show the
    // island; the event popup never stays as it was.
    EXPECT_TRUE(!popup->IsOpen() ||
                Manager().OpenedPopupRequests().size() + Manager().WaitingPopupSequences().size() > opened)
        << "the challenge's guide ran";
}

// The reward bar's head as a player reads it in each language: the week's
// countdown, "Week reward", the week's building and its name each whole at
// its shown size and none over another or under the help button (French
// "Récompense de la semaine" ran into the countdown, Polish and Persian
// countdowns under the help button, the building's name over its frame).
class WeeklyChallengesPopupLanguagesTest : public WeeklyChallengesPopupTest,
                                           public ::testing::WithParamInterface<const char*> {
protected:
    // A day and an hour in: the countdown shows days and hours, its longest.
    WeeklyChallengesPopupLanguagesTest() : WeeklyChallengesPopupTest(25) { Testing::UseShippedLocalization(GetParam()); }
    ~WeeklyChallengesPopupLanguagesTest() override { Testing::UseShippedLocalization(); }
};

TEST_P(WeeklyChallengesPopupLanguagesTest, TheRewardBarsHeadReadsApart) {
    ASSERT_NE(Event(), nullptr);
    WeeklyChallengesEventPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    const auto& parts = popup->GetParts();
    GameObject* bar = parts.timer->GetGameObject()->Parent();
    KorvText* label = nullptr;
    for (KorvText* text : bar->GetComponentsInChildren<KorvText>(false))
        if (text->GetGameObject()->Name() == "Label") label = text;
    KorvButton* info = nullptr;
    for (KorvButton* button : popup->GetGameObject()->GetComponentsInChildren<KorvButton>(false))
        if (button->GetGameObject()->Name() == "Info") info = button;
    ASSERT_NE(label, nullptr);
    ASSERT_NE(info, nullptr);
    GameObject* picture = parts.rewardBuilding->GetGameObject()->Parent();
    struct Item {
        std::string name;
        RectF rect;
    };
    std::vector<Item> items{{"the help button", Testing::ScreenRectOf(info)},
                            {"the building", UI::RectTransform::Of(picture)->WorldRect()}};
    for (KorvText* text : {parts.timer, label, parts.rewardText}) {
        ASSERT_FALSE(text->GetText().empty()) << text->GetGameObject()->Name();
        EXPECT_TRUE(Kit::TextFits(*text, text->ActualFontSize()))
            << "\"" << text->GetText() << "\" at " << text->ActualFontSize();
        EXPECT_GE(text->ActualFontSize(), 14) << text->GetText();
        items.push_back({"\"" + text->GetText() + "\"", Testing::InkRect(*text)});
    }
    for (std::size_t i = 0; i < items.size(); ++i)
        for (std::size_t j = i + 1; j < items.size(); ++j)
            EXPECT_FALSE(Testing::Overlap(items[i].rect, items[j].rect)) << items[i].name << " over " << items[j].name;
}

INSTANTIATE_TEST_SUITE_P(Shipped, WeeklyChallengesPopupLanguagesTest,
                         ::testing::Values("English", "German", "French", "Spanish", "Italian", "Dutch", "Polish",
                                           "Portuguese", "Russian", "Turkish", "Arabic", "Persian"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace Korv
