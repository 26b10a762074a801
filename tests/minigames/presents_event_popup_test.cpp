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
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/presents/PresentsEventMilestoneBalloonView.h"
#include "minigames/presents/PresentsEventPopup.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "support/localization/LocalizationFixture.h"
#include "support/minigames/PresentsTestSupport.h"
#include "support/tweening/AudioTestSupport.h"
#include "ui/audio/AudioManager.h"
#include "ui/popups/PopupViewModel.h"
#include "ui/widgets/CurrencyView.h"
#include "content/assets/CurrencySpriteAssetCollection.h"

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

// The popup's motion. When the bar reaches the first (collectable)
// milestone its end flashes once, its balloon grows and bobs while the
// second stays small and still, and its reward pops in with rays turning
// behind it. Choosing the second (not reached) balloon shrinks the first
// back, stills it, and the second's reward has no rays.
TEST_F(PresentsEventPopupTest, TheSelectedBalloonGrowsAndBobsAndACollectableRewardHasRays) {
    Earn(PresentsEvent::TicketCurrency, 12);
    popup->Open(event->GetPopupRequest());
    popup->Opened();
    while (popup->AnimationRunning()) Frames(1, 0.05);
    auto* first = popup->BalloonOf(event->Milestones()[0]);
    auto* second = popup->BalloonOf(event->Milestones()[1]);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_GT(popup->FlashImage()->GetColor().a, 0.5f) << "the flash starts as the fill stops";
    EXPECT_FLOAT_EQ(popup->FlashImage()->FillAmount(), 0.5f) << "over what was reached";
    EXPECT_LT(popup->RewardGroup()->LocalScale().x, 0.9f) << "the reward pops in from small";

    auto bodyY = [](PresentsEventMilestoneBalloonView* b) { return UI::RectTransform::Of(b->Body())->AnchoredPosition().y; };
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 40; ++i) {  // 2 s: more than one bob
        Frames(1, 0.05);
        lowest = std::min(lowest, bodyY(first));
        highest = std::max(highest, bodyY(first));
        EXPECT_FLOAT_EQ(bodyY(second), 0.0f) << "the other balloon stays still";
    }
    EXPECT_GT(highest - lowest, 6.0f) << "the selected balloon bobs";
    EXPECT_NEAR(first->GetGameObject()->LocalScale().x, PresentsEventMilestoneBalloonView::SelectedScale, 1e-4f);
    EXPECT_FLOAT_EQ(second->GetGameObject()->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(popup->FlashImage()->GetColor().a, 0.0f) << "the flash is over, once";
    EXPECT_FLOAT_EQ(popup->RewardGroup()->LocalScale().x, 1.0f);
    GameObject* rays = popup->RaysImage()->GetGameObject();
    ASSERT_TRUE(rays->ActiveInHierarchy()) << "a collectable reward has rays";
    const float angle = rays->LocalRotation();
    Frames(4, 0.05);
    EXPECT_NE(rays->LocalRotation(), angle) << "turning";

    popup->OnMilestoneBalloonClicked(event->Milestones()[1]);
    Watch(1.0);
    EXPECT_FLOAT_EQ(first->GetGameObject()->LocalScale().x, 1.0f) << "the one left shrinks back";
    EXPECT_FLOAT_EQ(bodyY(first), 0.0f) << "and stops bobbing";
    EXPECT_NEAR(second->GetGameObject()->LocalScale().x, PresentsEventMilestoneBalloonView::SelectedScale, 1e-4f);
    EXPECT_FALSE(rays->ActiveInHierarchy()) << "nothing to collect: no rays";
}

// Each balloon, its notch and its ticket count stand where the bar's fill
// stops when that milestone is reached (the balloon following its marker),
// in the window's own kit: the title
// on the banner, a round close button, and hint lines that keep every word
// on their line in every language.
TEST_F(PresentsEventPopupTest, BalloonsStandAtTheirSegmentsEndsAndTheHintsFitInEveryLanguage) {
    OpenAndSettle();
    Frames(1);
    const RectF fill = UI::RectTransform::Of(popup->FillImage()->GetGameObject())->WorldRect();
    const auto& milestones = event->Milestones();
    for (std::size_t i = 0; i < milestones.size(); ++i) {
        const float end = fill.x + fill.width * static_cast<float>(i + 1) / static_cast<float>(milestones.size());
        EXPECT_NEAR(popup->BalloonOf(milestones[i])->GetGameObject()->WorldPosition().x, end, 0.5f) << "balloon " << i;
        EXPECT_NEAR(popup->Marker(i)->WorldPosition().x, end, 0.5f) << "marker " << i;
        EXPECT_EQ(popup->Marker(i)->FindChild("Notch") != nullptr, i + 1 < milestones.size())
            << "a notch at every segment's end but the bar's own";
    }
    // A marker that moves takes its balloon along.
    UI::RectTransform* marker = UI::RectTransform::Of(popup->Marker(1));
    marker->SetAnchoredPosition(marker->AnchoredPosition() + Vector2{-40, 0});
    Frames(1);
    EXPECT_NEAR(popup->BalloonOf(milestones[1])->GetGameObject()->WorldPosition().x, popup->Marker(1)->WorldPosition().x,
                0.5f);
    ASSERT_NE(popup->CloseButton(), nullptr);
    EXPECT_NE(popup->CloseButton()->GetComponent<KorvButton>(), nullptr);
    EXPECT_EQ(popup->CloseButton()->FindChild("Label"), nullptr) << "the kit's round close button, no letter on it";

    for (const char* language : {"English", "German", "French", "Spanish", "Italian", "Dutch", "Polish", "Portuguese",
                                 "Russian", "Turkish", "Arabic", "Persian"}) {
        UseShippedLocalization(language);
        popup->Closed();
        popup->Open(event->GetPopupRequest());
        Frames(1);
        for (KorvText* hint : {popup->CollectHint(), popup->ConvertHint()}) {
            ASSERT_FALSE(hint->GetText().empty()) << language;
            const int size = hint->ActualFontSize() > 0 ? hint->ActualFontSize() : hint->FontSize();
            EXPECT_TRUE(Kit::TextFits(*hint, size)) << language << ": \"" << hint->GetText() << "\" at " << size;
            EXPECT_GE(size, 14) << language << ": still readable";
        }
    }
}

// The event's own pictures dress the popup: its header on the banner, its
// bar, its bakery, and the present and ticket pictures the scene view has
// put in the game's currency pictures (the counts beside them are the
// balances); the bar's end shows the last milestone's reward, a chest when
// there are none. Once time is up the hints and the presents count go, the
// tickets stay. The tutorial's two areas: the countdown, and the balloons
// with the bar under them.
TEST_F(PresentsEventPopupTest, TheEventsPicturesAndTheBalancesDressThePopup) {
    auto* sprites = CurrencySpriteAssetCollection::Instance();
    ASSERT_NE(sprites, nullptr);
    struct Dress {  // as the scene view dresses them, and undone after
        CurrencySpriteAssetCollection* sprites;
        std::shared_ptr<CurrencySprites> present, ticket;
        ~Dress() {
            sprites->ReplaceAsset(CurrencyType::Present, present);
            sprites->ReplaceAsset(CurrencyType::Ticket, ticket);
        }
    } dress{sprites, sprites->GetAsset(CurrencyType::Present), sprites->GetAsset(CurrencyType::Ticket)};
    const auto& assets = event->Assets();
    ASSERT_NE(assets, nullptr);
    for (const auto& currency : {assets->PresentCurrencySprites(), assets->TicketCurrencySprites()})
        sprites->ReplaceAsset(currency->CurrencyType(), currency->CurrencySprites());
    // Set up as the popup manager does, with the session's balances.
    PopupViewModel viewModel{nullptr, nullptr, nullptr, nullptr, nullptr};
    viewModel.Provide(&State());
    popup->Initialize(nullptr, &viewModel);
    popup->GetGameObject()->SetActive(true);
    Earn(PresentsEvent::PresentCurrency, 7);
    Earn(PresentsEvent::TicketCurrency, 12);
    OpenAndSettle();

    EXPECT_EQ(popup->TitleImage()->GetSprite(), assets->HeaderImage());
    EXPECT_EQ(popup->BuildingImage()->GetSprite(), assets->BuildingIconImage());
    EXPECT_EQ(popup->FillImage()->GetSprite(), assets->ProgressBarImage());
    const SpritePtr present = assets->PresentCurrencySprites()->CurrencySprites()->LargeSprite();
    const SpritePtr ticket = assets->TicketCurrencySprites()->CurrencySprites()->LargeSprite();
    ASSERT_NE(present, nullptr);
    EXPECT_EQ(popup->TopPresentImage()->GetSprite(), present);
    EXPECT_EQ(popup->TopTicketImage()->GetSprite(), ticket);
    EXPECT_EQ(popup->BarTicketImage()->GetSprite(), ticket);
    EXPECT_EQ(popup->LastRewardImage()->GetSprite(), sprites->GetCurrencySprite(CurrencyType::Cash, CurrencySpriteSize::Medium))
        << "the last milestone pays cash";
    EXPECT_EQ(popup->PresentsView()->AmountText()->GetText(), "7");
    EXPECT_EQ(popup->TicketsView()->AmountText()->GetText(), "12");
    EXPECT_TRUE(popup->PresentsBar()->ActiveInHierarchy());
    EXPECT_TRUE(popup->CollectHint()->GetGameObject()->ActiveInHierarchy());

    Frames(1);
    UI::RectTransform* timer = popup->TimerTutorialMaskArea();
    UI::RectTransform* rewards = popup->RewardsTutorialMaskArea();
    ASSERT_NE(timer, nullptr);
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(timer->GetGameObject()->Name(), "Timer") << "the presents tutorial finds it by name too";
    EXPECT_FALSE(timer->GetGameObject()->GetComponent<KorvText>()->GetText().empty()) << "the countdown";
    const RectF area = rewards->WorldRect();
    auto inside = [&](const RectF& r) { return r.x >= area.x && r.XMax() <= area.XMax() && r.y >= area.y && r.YMax() <= area.YMax(); };
    EXPECT_TRUE(inside(UI::RectTransform::Of(popup->FillImage()->GetGameObject())->WorldRect())) << "the bar";
    for (const auto& m : event->Milestones()) {
        EXPECT_TRUE(inside(UI::RectTransform::Of(popup->BalloonOf(m)->GetGameObject())->WorldRect())) << m->Milestone();
        EXPECT_FALSE(timer->WorldRect().Overlaps(UI::RectTransform::Of(popup->BalloonOf(m)->GetGameObject())->WorldRect()));
    }

    event->Expire();
    ASSERT_EQ(event->CurrentState(), PState::Expired);
    EXPECT_FALSE(popup->PresentsBar()->ActiveInHierarchy());
    EXPECT_FALSE(popup->CollectHint()->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(popup->ConvertHint()->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(popup->TicketsView()->GetGameObject()->ActiveInHierarchy());
    popup->Closed();
    // First opened past the end (as a new popup, with no picture there yet),
    // the bar's end still shows the last reward.
    popup->LastRewardImage()->SetSprite(nullptr);
    popup->Open(event->GetPopupRequest());
    EXPECT_EQ(popup->LastRewardImage()->GetSprite(), sprites->GetCurrencySprite(CurrencyType::Cash, CurrencySpriteSize::Medium));
    popup->Closed();

    // No milestones: a chest at the bar's end.
    auto empty = std::make_shared<PresentsEvent>(PresentsEventProperties::ParseProperties(PresentsLines({})), &State(),
                                                 &Popups(), &content->Asset(), Now(), Now() + TimeSpan::FromDays(7));
    empty->Enable();
    popup->Open(empty->GetPopupRequest());
    EXPECT_EQ(popup->LastRewardImage()->GetSprite(),
              sprites->GetCurrencySprite(CurrencyType::GoldTreasureChest, CurrencySpriteSize::Medium));
    popup->Closed();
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
