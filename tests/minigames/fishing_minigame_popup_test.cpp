// The fishing minigame popup in the game window: the start page, the
// countdown banner 3, 2, 1 and the start text before the game begins, the
// bar's zones and marker placed by their anchors, the reel catching on
// press with its catch text, the time-up banner and the end page counting
// the fish into the quest's progress; the island's camera is held while it
// is open and the game is paid when it closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "content/localization/Localization.h"
#include "engine/input/Input.h"
#include "game/Game.h"
#include "island/CameraOperator.h"
#include "island/IslandCameraOperatorView.h"
#include "island/IslandView.h"
#include "minigames/FishingEvent.h"
#include "minigames/FishingMinigame.h"
#include "minigames/FishingMinigamePopupRequest.h"
#include "minigames/fishing/FishingMinigamePopup.h"
#include "quests/TimedQuest.h"
#include "support/game/GameChainFixture.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/PopupManager.h"

namespace Korv {
namespace {

using Playing = FishingMinigamePopupPlayingContent;

// Plays the popup as a player would, with scripted mouse input and stepped frames, and compares
// what its pages show with the model behind them. OpenWithAGame walks the chain the popup depends
// on: rods earned, quest started, minigame started, popup requested. It leaves the minigame in a
// fixture field, so a test can read the model beside the view. The first test then goes through
// start, countdown, play and end in order, each stage relying on the state the previous one left.
// The second skips play and hands the end page its numbers directly. Waiting loops have a frame
// limit, so a stage that never comes fails an expectation instead of hanging.
class FishingMinigamePopupTest : public Testing::GameChainTest {
protected:
    // The move comes before the tap, so the pointer is already over the target when the press
    // arrives. Pass a smaller frame count when the checks that follow must see the first moments
    // after the tap.
    void TapAt(Vector2 at, int frames = 10) {
        Input::Play(std::make_shared<InputScript>(InputScript().Add(0, InputEvent::MouseMove(at)).Tap(1, at, 2)));
        Frames(frames, Step);
    }
    // The event on with its quest running, a game started and its popup open.
    FishingMinigamePopup* OpenWithAGame() {
        // Any step that fails ends in nullptr, so callers must assert the result before using
        // either the popup or the minigame field.
        if (!Start()) return nullptr;
        game->GameState().EarnCurrencies(Currency("FishingRod", 2), CurrenciesEarnedReason::Unknown,
                                         FlyingCurrenciesData());
        // The quest is looked up after these frames, because it follows from the rods just earned;
        // the next lines still check it for null and for refusing to start.
        Frames(5, Step);
        FishingEvent& fishing = game->FishingEvent();
        if (!fishing.FishingQuest() || !fishing.FishingQuest()->StartQuest()) return nullptr;
        // The event keeps the game and this is a borrowed pointer. Once the popup has closed the
        // event reports no current minigame, so read what you need from it before then.
        minigame = &fishing.StartMinigame();
        game->PopupManager().RequestSinglePopup(std::make_shared<FishingMinigamePopupRequest>(minigame));
        Frames(30, Step);
        auto* popup = engine->FindActiveComponent<FishingMinigamePopup>();
        return popup && popup->IsOpen() ? popup : nullptr;
    }
    // Held means an operator exists and is disabled. A missing view or operator gives false, the
    // same answer as an enabled operator.
    bool CameraHeld() {
        IslandCameraOperatorView* camera = View()->CameraOperatorView();
        return camera && camera->Operator() && !camera->Operator()->IsEnabled();
    }
    // Comparing translated strings keeps the checks independent of the language loaded. A null
    // text or one without a localized string reads as empty.
    static std::string TextOf(const KorvText* text) {
        return text && text->LocalizedString() ? text->LocalizedString()->Translate() : std::string();
    }
    static std::string Key(const char* key) { return Translation::Localization::Key(key)->Translate(); }

    FishingMinigame* minigame = nullptr;
};

TEST_F(FishingMinigamePopupTest, ACountdownAGameByTheReelAndTheFishCountedIntoTheQuest) {
    FishingMinigamePopup* popup = OpenWithAGame();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->StartContent()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(popup->PlayingContent()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(popup->HeaderShown());
    EXPECT_TRUE(CameraHeld()) << "the island's camera is held while the popup is open";
    EXPECT_TRUE(Picture("fishing-start.png"));

    TapAt(Centre(popup->StartButton()), 4);
    Playing* playing = popup->PlayingContent();
    ASSERT_TRUE(playing->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(popup->HeaderShown());

    // The banner's texts in order, and when the game began.
    std::vector<std::string> banner;
    // The four frames already spent on the tap count toward the elapsed time. The -1 means the
    // game has not begun and also keeps the loop below running.
    double elapsed = 4 * Step, startedAt = -1;
    bool countdownPicture = false;
    for (int i = 0; i < 150 && startedAt < 0; ++i) {
        Frames(1, Step);
        elapsed += Step;
        const std::string text = playing->BannerShown() && playing->BannerText()->GetGameObject()->ActiveSelf()
                                     ? TextOf(playing->BannerText())
                                     : std::string();
        // A text stays up for many frames, so it is added only when it differs from the last one:
        // frames reading 3, 3, 2 give the list 3, 2. Empty readings are skipped.
        if (!text.empty() && (banner.empty() || banner.back() != text)) banner.push_back(text);
        if (text == "3" && !countdownPicture) countdownPicture = Picture("fishing-countdown.png");
        if (minigame->IsPlaying()) startedAt = elapsed;
    }
    EXPECT_TRUE(countdownPicture);
    EXPECT_EQ(banner, (std::vector<std::string>{"3", "2", "1", Key("start_exclamation")}));
    // Grown in for a quarter second, then four steps of 0.6 s (each wait
    // ends on the frame after its time).
    const double countdown = Playing::BannerTweenSeconds + 4 * Playing::CountdownInterval;
    // The sum is 0.25 + 4 * 0.6 = 2.65 s. The game may not begin sooner; the eight frames of slack
    // cover the tap's own frames and the late end of each wait.
    EXPECT_GE(startedAt, countdown);
    EXPECT_LT(startedAt, countdown + 8 * Step);
    ASSERT_TRUE(minigame->IsPlaying());

    Frames(3, Step);
    EXPECT_TRUE(playing->TimerShown());
    EXPECT_TRUE(playing->MarkerShown());
    // The model counts in percent from 0 to 100 and the view's anchors run from 0 to 1, so a
    // marker at 35 stands at anchor 0.35.
    EXPECT_NEAR(playing->MarkerAnchor(), minigame->MarkerPosition() / 100, 1e-5);
    EXPECT_NEAR(playing->GreenAnchors().first, minigame->Area().GreenAreaStartPercentage() / 100, 1e-5);
    EXPECT_NEAR(playing->GreenAnchors().second, minigame->Area().GreenAreaEndPercentage() / 100, 1e-5);
    EXPECT_NEAR(playing->YellowAnchors().first, minigame->Area().YellowAreaStartPercentage() / 100, 1e-5);
    EXPECT_TRUE(Picture("fishing-playing.png"));

    std::vector<std::int32_t> catches;
    minigame->FishCaughtEvent.Add([&](std::int32_t n) { catches.push_back(n); });
    // A press of the mouse on the reel catches at once, wherever the marker is.
    const Vector2 reel = Centre(playing->Reel());
    // The script holds a press without a release. The release is played separately further down,
    // so the checks in between see the effect of the press alone.
    Input::Play(std::make_shared<InputScript>(InputScript().Add(0, InputEvent::MouseMove(reel)).Add(1, InputEvent::MouseDown(reel))));
    Frames(3, Step);
    ASSERT_EQ(catches.size(), 1u) << "the press, not the release, catches";
    EXPECT_FALSE(minigame->CanCatch());
    EXPECT_FALSE(playing->Reel()->LooksEnabled()) << "greyed until the marker next reaches an end";
    const char* keys[] = {"miss", "good_exclamation", "great"};
    EXPECT_TRUE(playing->ScoreShown());
    // The score picks the text: 0 is a miss, 1 good, 2 or more great. The min keeps the index
    // inside the three keys.
    EXPECT_EQ(TextOf(playing->ScoreText()), Key(keys[std::min(catches[0], 2)]));
    Input::Play(std::make_shared<InputScript>(InputScript().Add(0, InputEvent::MouseUp(reel))));
    Frames(1, Step);
    // A second press while catching waits does nothing.
    playing->Reel()->Press();
    EXPECT_EQ(catches.size(), 1u);
    // The cast drops the fraction of a frame, so two more are added to be past the end of the
    // text's time.
    Frames(static_cast<int>(Playing::ScoredTextShowDuration / Step) + 2, Step);
    EXPECT_FALSE(playing->ScoreShown());

    // Catch inside the green zone for the picture of a scoring catch.
    bool scored = false;
    for (int i = 0; i < 200 && !scored && minigame->IsPlaying(); ++i) {
        Frames(1, Step);
        const auto& area = minigame->Area();
        const float p = minigame->MarkerPosition();
        // The one percent margin keeps the press off the zone's edges: a zone from 20 to 50 is
        // pressed between 21 and 49. CanCatch is checked first because a refused press adds
        // nothing, and catches.back() would then be the previous catch.
        if (minigame->CanCatch() && p > area.GreenAreaStartPercentage() + 1 && p < area.GreenAreaEndPercentage() - 1) {
            playing->Reel()->Press();
            scored = catches.back() > 0;
        }
    }
    ASSERT_TRUE(scored);
    EXPECT_EQ(TextOf(playing->ScoreText()), Key(catches.back() >= 2 ? "great" : "good_exclamation"));
    EXPECT_TRUE(Picture("fishing-catch.png"));

    // Time up: the banner says so, then the end page.
    bool timeUp = false;
    // The time-up banner is gone again by the end page, so seeing it is remembered in a flag while
    // the frames pass.
    for (int i = 0; i < 900 && !popup->EndContent()->GetGameObject()->ActiveSelf(); ++i) {
        Frames(1, Step);
        if (playing->BannerShown() && TextOf(playing->BannerText()) == Key("time_is_up")) timeUp = true;
    }
    EXPECT_TRUE(timeUp);
    FishingMinigamePopupEndContent* end = popup->EndContent();
    ASSERT_TRUE(end->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(popup->HeaderShown());
    const std::int32_t score = minigame->Score();
    EXPECT_GT(score, 0);
    TimedQuest* quest = game->FishingEvent().FishingQuest();
    const std::int64_t goal = quest->Quest().TargetAmount();
    for (int i = 0; i < 300 && !end->AnimationDone(); ++i) Frames(1, Step);
    ASSERT_TRUE(end->AnimationDone());
    // One item is made for each fish up to 28. The counters then move the score across: a score of
    // 3 against a goal of 20 ends with 0 caught, 3 in the progress and the remaining line still
    // shown.
    EXPECT_EQ(end->FishItems().size(), static_cast<std::size_t>(std::min(score, 28)));
    EXPECT_EQ(end->CaughtCounter(), 0) << "counted down into the progress";
    EXPECT_EQ(end->ProgressCounter(), std::min<std::int64_t>(score, goal));
    EXPECT_EQ(end->RemainingShown(), score < goal);
    EXPECT_TRUE(end->ContinueButton()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Picture("fishing-end.png"));

    // Not paid until the popup closes.
    EXPECT_EQ(quest->Quest().Progress(), 0);
    TapAt(Centre(end->ContinueButton()), 40);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(game->FishingEvent().CurrentMinigame(), nullptr);
    // The quest is asked for again here, not reached through the pointer taken before the popup
    // closed.
    ASSERT_NE(game->FishingEvent().FishingQuest(), nullptr);
    EXPECT_EQ(game->FishingEvent().FishingQuest()->Quest().Progress(), std::min<std::int64_t>(score, goal));
    EXPECT_FALSE(CameraHeld()) << "the camera is given back";
}

TEST_F(FishingMinigamePopupTest, ScoreThirtyOneShowsTwentyEightFishTheLastWithThreeMore) {
    FishingMinigamePopup* popup = OpenWithAGame();
    ASSERT_NE(popup, nullptr);
    popup->SetContent(false, false, true);
    FishingMinigamePopupEndContent* end = popup->EndContent();
    // The arguments are the score, the progress so far and the goal. 31 fish fill 28 items with 3
    // over, and 10 + 31 = 41 is cut to 40.
    end->Initialize(31, 10, 40);
    std::int64_t highest = 0;
    for (int i = 0; i < 400 && !end->AnimationDone(); ++i) {
        Frames(1, Step);
        // The counter is back down by the time the animation is done, so its peak has to be caught
        // frame by frame.
        highest = std::max(highest, end->CaughtCounter());
    }
    ASSERT_TRUE(end->AnimationDone());
    EXPECT_EQ(highest, 31) << "the caught counter reaches the score before counting down";
    ASSERT_EQ(end->FishItems().size(), 28u);
    FishResultItem* last = end->FishItems().back().Get();
    EXPECT_TRUE(last->ExcessShown());
    EXPECT_EQ(last->ExcessValue(), 3);
    EXPECT_FALSE(end->FishItems().front().Get()->ExcessShown());
    EXPECT_EQ(end->ProgressCounter(), 40) << "capped at the goal";
    EXPECT_FALSE(end->RemainingShown()) << "nothing remains once the goal is reached";

    end->Initialize(2, 10, 40);
    // This loop runs only if Initialize has cleared AnimationDone, which the first page left true.
    // The progress becomes 10 + 2 = 12, leaving 40 - 12 = 28, a number unrelated to the limit of
    // 28 fish.
    for (int i = 0; i < 400 && !end->AnimationDone(); ++i) Frames(1, Step);
    EXPECT_EQ(end->FishItems().size(), 2u) << "a new page replaces the old fish";
    EXPECT_EQ(end->ProgressCounter(), 12);
    EXPECT_TRUE(end->RemainingShown());
    EXPECT_EQ(TextOf(end->RemainingText()),
              Translation::Localization::Format(Translation::Localization::Key("fishing_progress_remaining"),
                                                {Translation::Localization::Integer(28)})
                  ->Translate());
}

}  // namespace
}  // namespace Korv
