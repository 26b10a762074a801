// The presents popup over a running event: the current milestone selected,
// a collect moving the selection on, and the expired rules (the last
// chance's price, no dismissal by the background, closing declines).
#include <gtest/gtest.h>

#include "content/assets/RequestableAsset.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "liveops/LiveOpsTestFixture.h"
#include "minigames/PresentsEvent.h"
#include "minigames/presents/PresentsEventPopup.h"
#include "support/localization/LocalizationFixture.h"
#include "support/minigames/PresentsTestSupport.h"
#include "support/tweening/AudioTestSupport.h"
#include "ui/audio/AudioManager.h"

namespace Korv::Testing {
namespace {

using PState = PresentsEvent::State;

class PresentsEventPopupTest : public LiveOpsTest {
protected:
    PresentsEventPopupTest() {
        UseShippedLocalization("English");
        content = std::make_unique<PresentsContent>(Runner());
        content->Download();
        EXPECT_TRUE(PumpUntil([&] { return content->Loaded(); }, 0.0));
        event = std::make_shared<PresentsEvent>(PresentsEventProperties::ParseProperties(PresentsLines({10, 20})),
                                                &State(), &Popups(), &content->Asset(), Now(), Now() + TimeSpan::FromDays(7));
        event->Enable();
        root = UI::Controls::CreateUIObject("Popups", nullptr);
        popup = PresentsEventPopup::Create(root);
        popup->GetGameObject()->SetActive(true);
    }
    ~PresentsEventPopupTest() override { GameObject::Destroy(root); }
    // Opened as the popup manager opens it, its selection routine run out.
    void OpenAndSettle() {
        popup->Open(event->GetPopupRequest());
        popup->Opened();
        for (int i = 0; i < 400 && popup->AnimationRunning(); ++i) Frames(1, 0.05);
        EXPECT_FALSE(popup->AnimationRunning());
    }
    // Frames of 50 ms for the seconds given.
    void Watch(double seconds) { Frames(static_cast<int>(seconds / 0.05 + 0.5), 0.05); }
    void Earn(const char* currency, std::int64_t amount) {
        State().EarnCurrencies(Currency(currency, amount), CurrenciesEarnedReason::PresentsEvent, FlyingCurrenciesData());
    }

    std::unique_ptr<PresentsContent> content;
    std::shared_ptr<PresentsEvent> event;
    GameObject* root = nullptr;
    PresentsEventPopup* popup = nullptr;
};

// The first opening shows nothing selected and fills the bar from 0 to the
// progress (0.5 of it: 2.5 s), then selects the milestone reached; a collect
// waits 1.5 s and fills on to 0.6 (0.5 s) before the next one is selected.
TEST_F(PresentsEventPopupTest, TheFirstOpeningFillsFromNothingAndACollectMovesTheSelectionOnAfterItsPause) {
    Earn(PresentsEvent::TicketCurrency, 12);
    popup->Open(event->GetPopupRequest());
    EXPECT_EQ(popup->SelectedMilestone(), nullptr) << "nothing shown yet";
    EXPECT_FLOAT_EQ(popup->AnimatedBarFill(), 0.0f);
    EXPECT_NEAR(popup->BarFill(), 0.5f, 1e-6f) << "the first segment reached";
    popup->Opened();
    ASSERT_TRUE(popup->AnimationRunning());
    Watch(1.0);
    EXPECT_NEAR(popup->AnimatedBarFill(), 0.2f, 0.021f) << "0.5 a bar in 2.5 s";
    EXPECT_EQ(popup->SelectedMilestone(), nullptr);
    Watch(1.6);
    EXPECT_FALSE(popup->AnimationRunning());
    EXPECT_FLOAT_EQ(popup->AnimatedBarFill(), 0.5f);
    EXPECT_EQ(popup->SelectedMilestone(), event->Milestones()[0]);
    EXPECT_TRUE(popup->CollectShown());
    EXPECT_EQ(event->LastShownProgress(), 0.5f);

    const std::int64_t cash = State().Balance()->GetValue("Cash");
    popup->OnCollectClicked();
    EXPECT_TRUE(event->Milestones()[0]->IsCollected());
    EXPECT_EQ(State().Balance()->GetValue("Cash"), cash + 100);
    popup->OnMilestoneBalloonClicked(event->Milestones()[1]);
    EXPECT_EQ(popup->SelectedMilestone(), event->Milestones()[0]) << "no choosing while the routine runs";
    Watch(1.4);
    EXPECT_FLOAT_EQ(popup->AnimatedBarFill(), 0.5f) << "still in its pause";
    Watch(0.6);
    EXPECT_GT(popup->AnimatedBarFill(), 0.5f);
    Watch(0.5);
    EXPECT_FALSE(popup->AnimationRunning());
    EXPECT_NEAR(popup->AnimatedBarFill(), 0.5f + 0.2f * 0.5f, 1e-6f);
    EXPECT_EQ(popup->SelectedMilestone(), event->Milestones()[1]);
}

// Reopened with nothing new since it was shown: the bar stands at what was
// shown and the first milestone to collect is selected at once.
TEST_F(PresentsEventPopupTest, AStillReopeningKeepsTheBarAndPreselects) {
    Earn(PresentsEvent::TicketCurrency, 12);
    OpenAndSettle();
    popup->Closed();
    popup->Open(event->GetPopupRequest());
    EXPECT_EQ(popup->SelectedMilestone(), event->Milestones()[0]);
    popup->Opened();
    EXPECT_FALSE(popup->AnimationRunning());
    EXPECT_FLOAT_EQ(popup->AnimatedBarFill(), 0.5f);

    // Four tickets more: the next opening fills on from what was shown.
    popup->Closed();
    Earn(PresentsEvent::TicketCurrency, 4);
    event->Milestones()[0]->Collect(nullptr);
    popup->Open(event->GetPopupRequest());
    EXPECT_EQ(popup->SelectedMilestone(), event->Milestones()[1]) << "beyond what was shown";
    popup->Opened();
    EXPECT_TRUE(popup->AnimationRunning());
    EXPECT_FLOAT_EQ(popup->AnimatedBarFill(), 0.5f);
    Watch(2.0);
    EXPECT_NEAR(popup->AnimatedBarFill(), 0.8f, 1e-6f);
}

// Expired with 16 of the second milestone's 20 tickets: the shown 0.8 stays
// and the missing part fills from 0.8 to 1 in 1.6 s (0.2 x 8).
TEST_F(PresentsEventPopupTest, ExpiredTheMissingTicketsFillInRedAtTheirOwnPace) {
    Earn(PresentsEvent::TicketCurrency, 16);
    event->Milestones()[0]->Collect(nullptr);
    event->OnProgressShown(0.8f);
    event->Expire();
    ASSERT_EQ(event->CurrentState(), PState::Expired);
    popup->Open(event->GetPopupRequest());
    popup->Opened();
    ASSERT_TRUE(popup->AnimationRunning()) << "an expired event always animates";
    Watch(1.5);
    EXPECT_FLOAT_EQ(popup->AnimatedBarFill(), 0.8f);
    EXPECT_GT(popup->MissingBarFill(), 0.9f);
    EXPECT_LT(popup->MissingBarFill(), 1.0f);
    Watch(0.2);
    EXPECT_FLOAT_EQ(popup->MissingBarFill(), 1.0f);
    EXPECT_FALSE(popup->AnimationRunning());
    EXPECT_EQ(popup->SelectedMilestone(), event->Milestones()[1]);
    EXPECT_TRUE(popup->LastChanceShown());
}

TEST_F(PresentsEventPopupTest, WhileTheLastChanceWaitsOnlyAnAnswerClosesIt) {
    Earn(PresentsEvent::TicketCurrency, 12);
    event->Milestones()[0]->Collect(nullptr);
    event->Expire();
    ASSERT_EQ(event->CurrentState(), PState::Expired);
    OpenAndSettle();
    EXPECT_EQ(popup->SelectedMilestone(), event->Milestones()[1]);
    EXPECT_TRUE(popup->LastChanceShown());
    EXPECT_FALSE(popup->CollectShown());
    popup->OnModalBackgroundClicked();
    popup->OnBackButtonPressed();
    EXPECT_EQ(event->CurrentState(), PState::Expired) << "neither the background nor back declines";
    popup->OnCloseClicked();
    EXPECT_EQ(event->CurrentState(), PState::Ended) << "closing declines the last chance";
    EXPECT_EQ(State().Balance()->GetValue(PresentsEvent::TicketCurrency), 0);
}

// The popup's sounds: a collect and the last chance's purchase sound the
// quest-complete clip once; choosing another balloon the chest-appear clip,
// and choosing the chosen one nothing.
class PresentsEventPopupSoundsTest : public PresentsEventPopupTest {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        Audio::Initialize();
    }
    static void TearDownTestSuite() { Audio::Shutdown(); }
    ~PresentsEventPopupSoundsTest() override {
        if (playback) GameObject::Destroy(playback->GetGameObject());
        if (AudioManager::IsAvailable()) GameObject::Destroy(AudioManager::Instance()->GetGameObject());
        Frames(1);
    }
    // Only this clip sounds, for 30 s, so every start is still counted.
    void SoundsOnly(Clip clip) {
        if (playback) GameObject::Destroy(playback->GetGameObject());
        if (AudioManager::IsAvailable()) GameObject::Destroy(AudioManager::Instance()->GetGameObject());
        Frames(1);
        playback = MakeSilentPlayback({{clip, 30.0f}});
        GameObject::Create("AudioManager")->AddComponent<AudioManager>()->Initialize(&audioSettings);
        Frames(1);
    }
    int Sounds() const { return playback->SfxAudioSource()->ActiveOneShots(); }

    AudioPlaybackEngine* playback = nullptr;
    FakeAudioSettings audioSettings;
};

TEST_F(PresentsEventPopupSoundsTest, CollectsAndTheLastChanceSoundTheQuestCompleteAndAChoiceTheChestAppear) {
    Earn(PresentsEvent::TicketCurrency, 12);
    OpenAndSettle();
    SoundsOnly(Clip::ChestAppear);
    popup->OnMilestoneBalloonClicked(event->Milestones()[0]);
    EXPECT_EQ(Sounds(), 0) << "already chosen";
    popup->OnMilestoneBalloonClicked(event->Milestones()[1]);
    EXPECT_EQ(Sounds(), 1);
    popup->OnMilestoneBalloonClicked(event->Milestones()[0]);

    SoundsOnly(Clip::QuestComplete);
    popup->OnCollectClicked();
    EXPECT_EQ(Sounds(), 1);
    Watch(2.5);  // the selection moves on to the second milestone
    popup->OnCollectClicked();
    EXPECT_EQ(Sounds(), 1) << "the next milestone is not reached: nothing to collect";

    event->Expire();
    ASSERT_EQ(event->CurrentState(), PState::Expired);
    State().EarnCurrencies(Currency("Gold", 100), CurrenciesEarnedReason::PresentsEvent, FlyingCurrenciesData());
    popup->Closed();
    OpenAndSettle();
    ASSERT_TRUE(popup->LastChanceShown());
    popup->OnLastChanceClicked();
    EXPECT_EQ(Sounds(), 2);
    EXPECT_EQ(event->CurrentState(), PState::Ended);
}

// While a bar fills the move-building clip sounds, one at a time.
TEST_F(PresentsEventPopupSoundsTest, AFillingBarSoundsTheMoveBuildingClipOnce) {
    Earn(PresentsEvent::TicketCurrency, 12);
    SoundsOnly(Clip::MoveBuilding);
    popup->Open(event->GetPopupRequest());
    popup->Opened();
    EXPECT_EQ(Sounds(), 1) << "from the fill's first frame";
    Watch(1.0);
    EXPECT_TRUE(popup->AnimationRunning());
    EXPECT_EQ(Sounds(), 1) << "not once a frame";
}

// The routine ends by choosing its milestone as a tap on the balloon would.
TEST_F(PresentsEventPopupSoundsTest, TheRoutinesSelectionSoundsTheChestAppearClip) {
    Earn(PresentsEvent::TicketCurrency, 12);
    SoundsOnly(Clip::ChestAppear);
    popup->Open(event->GetPopupRequest());
    popup->Opened();
    EXPECT_EQ(Sounds(), 0) << "while the bar fills";
    Watch(3.0);
    EXPECT_FALSE(popup->AnimationRunning());
    EXPECT_EQ(Sounds(), 1);
}

}  // namespace
}  // namespace Korv::Testing
