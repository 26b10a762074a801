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
    void Earn(const char* currency, std::int64_t amount) {
        State().EarnCurrencies(Currency(currency, amount), CurrenciesEarnedReason::PresentsEvent, FlyingCurrenciesData());
    }

    std::unique_ptr<PresentsContent> content;
    std::shared_ptr<PresentsEvent> event;
    GameObject* root = nullptr;
    PresentsEventPopup* popup = nullptr;
};

TEST_F(PresentsEventPopupTest, ACollectMovesTheSelectionToTheNextMilestone) {
    Earn(PresentsEvent::TicketCurrency, 12);
    popup->Open(event->GetPopupRequest());
    EXPECT_EQ(popup->SelectedMilestone(), event->Milestones()[0]);
    EXPECT_TRUE(popup->CollectShown());
    EXPECT_NEAR(popup->BarFill(), 0.5f, 1e-6f) << "the first segment full";
    EXPECT_EQ(event->LastShownProgress(), 0.5f);
    const std::int64_t cash = State().Balance()->GetValue("Cash");
    popup->OnCollectClicked();
    EXPECT_TRUE(event->Milestones()[0]->IsCollected());
    EXPECT_EQ(State().Balance()->GetValue("Cash"), cash + 100);
    EXPECT_EQ(popup->SelectedMilestone(), event->Milestones()[1]);
    EXPECT_NEAR(popup->BarFill(), 0.5f + 0.2f * 0.5f, 1e-6f);
}

TEST_F(PresentsEventPopupTest, WhileTheLastChanceWaitsOnlyAnAnswerClosesIt) {
    Earn(PresentsEvent::TicketCurrency, 12);
    event->Milestones()[0]->Collect(nullptr);
    event->Expire();
    ASSERT_EQ(event->CurrentState(), PState::Expired);
    popup->Open(event->GetPopupRequest());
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
    popup->Open(event->GetPopupRequest());
    SoundsOnly(Clip::ChestAppear);
    popup->OnMilestoneBalloonClicked(event->Milestones()[0]);
    EXPECT_EQ(Sounds(), 0) << "already chosen";
    popup->OnMilestoneBalloonClicked(event->Milestones()[1]);
    EXPECT_EQ(Sounds(), 1);
    popup->OnMilestoneBalloonClicked(event->Milestones()[0]);

    SoundsOnly(Clip::QuestComplete);
    popup->OnCollectClicked();
    EXPECT_EQ(Sounds(), 1);
    popup->OnCollectClicked();
    EXPECT_EQ(Sounds(), 1) << "the next milestone is not reached: nothing to collect";

    event->Expire();
    ASSERT_EQ(event->CurrentState(), PState::Expired);
    State().EarnCurrencies(Currency("Gold", 100), CurrenciesEarnedReason::PresentsEvent, FlyingCurrenciesData());
    popup->Open(event->GetPopupRequest());
    ASSERT_TRUE(popup->LastChanceShown());
    popup->OnLastChanceClicked();
    EXPECT_EQ(Sounds(), 2);
    EXPECT_EQ(event->CurrentState(), PState::Ended);
}

}  // namespace
}  // namespace Korv::Testing
