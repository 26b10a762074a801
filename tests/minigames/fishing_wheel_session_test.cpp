// The shipped fishing and wheel of fortune session
// (docs/fishing-wheel-session.txt) played in the game as its headless run
// plays it, on its fixture: a first session earned a fishing rod (the
// fishing event runs, its quest waits) and two tokens, and saved; the draws
// are seeded. At each picture the game shows what the picture is meant to
// show; the pictures are written into the working folder (docs/fishing-wheel/
// keeps them).
#include <gtest/gtest.h>

#include <string>

#include "content/localization/Localization.h"
#include "core/Random.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "engine/render/Camera.h"
#include "game/Game.h"
#include "game/hud/HUDFishingEventButton.h"
#include "minigames/ArcadeManager.h"
#include "minigames/FishingEvent.h"
#include "minigames/FishingLocationManagerView.h"
#include "minigames/FishingMinigame.h"
#include "minigames/WheelOfFortune.h"
#include "minigames/fishing/FishingMinigamePopup.h"
#include "minigames/wheel/WheelOfFortunePopup.h"
#include "quests/Quest.h"
#include "quests/TimedQuest.h"
#include "quests/TimedQuestPopup.h"
#include "core/services/StorageController.h"
#include "quests/Tutorial.h"
#include "quests/TutorialManager.h"
#include "support/game/GameChainFixture.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/HUDRegion.h"
#include "ui/popups/HUDRegionUpdater.h"

namespace Korv {
namespace {

// Replays a scripted session and checks the live game at each picture the script takes.
// MakeFixture plays a short first session, saves it and relaunches, so the script starts from
// stored progress. The draws are seeded again after the relaunch, and several expected numbers
// depend on that seed. PlayScript then calls one function for each picture, which picks its checks
// by the file name. The pictures follow a single playthrough, so later checks build on earlier
// ones: the fish caught in the minigame appears in the quest's progress, and the reward won on the
// wheel is looked for after it is collected.
class FishingWheelSessionTest : public Testing::GameChainTest {
protected:
    // Changing the seed changes where the presses land, and with them the score of 1, the single
    // fish on the end page and the progress of 1 expected below.
    static constexpr std::uint32_t Seed = 57;

    // The fixture: a first session earns a rod and two tokens and saves.
    void MakeFixture() {
        // Seeded here for the first session and again at the end, so the draws the script sees do
        // not depend on how many this session used up.
        Random::SetSeed(Seed);
        Game* first = Start();
        ASSERT_NE(first, nullptr);
        auto earned = std::make_shared<Currencies>("FishingRod", 1);
        earned->SetValue("Token", 2);
        first->GameState().EarnCurrencies(earned, CurrenciesEarnedReason::Unknown, FlyingCurrenciesData());
        Frames(5, Step);
        ASSERT_TRUE(first->FishingEvent().IsActive());
        ASSERT_FALSE(first->FishingEvent().QuestTimerRunning()) << "the quest waits";
        // Sent to the background, the game saves.
        engine->SetPaused(true);
        // Time is advanced while the engine is still paused, giving the game its spell in the
        // background before it is resumed.
        engine->AdvanceRealTime(1);
        engine->SetPaused(false);
        Frames(2, Step);
        // The first quest start would bring the fishing lesson, which holds
        // the camera on a spot of its own choosing: this session plays a
        // player who has fished before.
        StorageController::GameRoot()
            .GetStorageDict(Game::TutorialManagerStorageKey)
            .GetStorageDict(std::to_string(static_cast<int>(TutorialType::FishingEvent)))
            .Set(Tutorial::IsCompletedKey, true);
        // The flag was set in the stored data, not in the running tutorial manager. It is set
        // after the game's own save and written out before the relaunch, so the next session
        // starts with the lesson done.
        StorageController::Save();
        Relaunch();
        Random::SetSeed(Seed);
    }

    // An active popup component need not be open, so the first open one is returned, or nullptr
    // when there is none. Callers use the null to check that a popup has closed.
    template <typename P>
    P* Open() {
        for (P* popup : engine->FindActiveComponents<P>())
            if (popup->IsOpen()) return popup;
        return nullptr;
    }
    // A missing updater or region reads as not shown, so the caller's expectation fails without a
    // null being followed.
    bool RegionShown(HUDRegionType type) {
        auto* regions = engine->FindActiveComponent<HUDRegionUpdater>();
        HUDRegion* region = regions ? regions->FindRegion(type) : nullptr;
        return region && region->IsVisible();
    }
    static std::string Key(const char* key) { return Translation::Localization::Key(key)->Translate(); }
    static std::string TextOf(const KorvText* text) {
        return text && text->LocalizedString() ? text->LocalizedString()->Translate() : std::string();
    }
};

TEST_F(FishingWheelSessionTest, EachPictureShowsWhatTheScriptSays) {
    MakeFixture();
    // These two live outside the callback because the wheel's last picture needs the reward noted
    // at the one before, when the wheel no longer has it pending.
    std::int32_t wonIndex = -1;
    CurrenciesPtr won;
    const int pictures = PlayScript("fishing-wheel-session.txt", [&](const std::string& file, Game* game) {
        // A failed ASSERT leaves the callback for this picture and not the whole test, so the
        // pictures after it can still be checked.
        ASSERT_NE(game, nullptr) << file;
        FishingEvent& fishing = game->FishingEvent();
        // The popup and the minigame are looked up afresh at each picture, since they come and go
        // during the session. Either may be null here, so each branch states what it expects.
        FishingMinigamePopup* minigamePopup = Open<FishingMinigamePopup>();
        FishingMinigame* minigame = fishing.CurrentMinigame();
        if (file == "fishing-spots.png") {
            EXPECT_TRUE(RegionShown(HUDRegionType::FishingEventButton));
            EXPECT_TRUE(fishing.QuestTimerRunning()) << "the quest started";
            FishingLocationManagerView* spots = View()->FishingLocationManager();
            ASSERT_NE(spots, nullptr);
            ASSERT_EQ(spots->ActiveLocationCount(), 4u);
            int onScreen = 0;
            for (FishingLocation* spot : spots->ActiveLocations()) {
                EXPECT_TRUE(spot->IsShown() && spot->HasIcon());
                const Vector3 at = IslandCamera()->WorldToScreenPoint(spot->GetGameObject()->WorldPosition());
                // Each comparison adds 1 for a spot inside the 1280 by 720 window and 0 otherwise.
                // A spot projected to (640, 800) does not count, nor does one exactly on an edge.
                onScreen += at.x > 0 && at.x < 1280 && at.y > 0 && at.y < 720;
            }
            // Two of the four spots are enough, so the camera need not have all of them in view.
            EXPECT_GE(onScreen, 2);
        } else if (file == "fishing-countdown.png") {
            ASSERT_NE(minigamePopup, nullptr) << "a tap on the float opened the game";
            ASSERT_NE(minigame, nullptr);
            EXPECT_TRUE(minigamePopup->PlayingContent()->BannerShown());
            EXPECT_EQ(TextOf(minigamePopup->PlayingContent()->BannerText()), "3");
        } else if (file == "fishing-playing.png") {
            ASSERT_TRUE(minigamePopup && minigame);
            EXPECT_TRUE(minigame->IsPlaying());
            EXPECT_TRUE(minigamePopup->PlayingContent()->MarkerShown());
            const auto green = minigamePopup->PlayingContent()->GreenAnchors();
            const auto yellow = minigamePopup->PlayingContent()->YellowAnchors();
            // The yellow zone must lie within the green one and both within the bar, in fractions
            // of its length: green 0.2 to 0.5 around yellow 0.31 to 0.39 passes.
            EXPECT_TRUE(0 <= green.first && green.first <= yellow.first && yellow.second <= green.second &&
                        green.second <= 1);
        } else if (file == "fishing-catch.png") {
            ASSERT_TRUE(minigamePopup && minigame);
            // The score is a running total, so 1 also means that the presses before this one added
            // nothing.
            EXPECT_EQ(minigame->Score(), 1) << "on the seeded draws the eleventh press lands in the green zone";
            EXPECT_TRUE(minigamePopup->PlayingContent()->ScoreShown());
            EXPECT_EQ(TextOf(minigamePopup->PlayingContent()->ScoreText()), Key("good_exclamation"));
        } else if (file == "fishing-end.png") {
            ASSERT_TRUE(minigamePopup && minigame);
            EXPECT_FALSE(minigame->IsPlaying()) << "the time ran out";
            FishingMinigamePopupEndContent* end = minigamePopup->EndContent();
            EXPECT_EQ(end->FishItems().size(), 1u);
            // The page has ended: the catch moved from "Caught" into the
            // quest's progress, so the picture reads 0 beside 1/20.
            EXPECT_TRUE(end->AnimationDone());
            EXPECT_EQ(end->CaughtCounter(), 0);
            EXPECT_EQ(end->ProgressCounter(), 1);
        } else if (file == "wheel.png") {
            // The popup has to be gone before the progress is read, because the fish are paid into
            // the quest when it closes.
            EXPECT_EQ(minigamePopup, nullptr) << "continued";
            EXPECT_EQ(fishing.FishingQuest()->Quest().Progress(), 1) << "the fish counts toward the quest";
            EXPECT_EQ(fishing.TimesPlayed(), 1);
            WheelOfFortunePopup* wheel = Open<WheelOfFortunePopup>();
            ASSERT_NE(wheel, nullptr);
            EXPECT_EQ(wheel->SegmentCount(), 8);
            EXPECT_EQ(wheel->CurrentState(), WheelOfFortunePopup::State::WaitingForSpin);
            EXPECT_TRUE(wheel->NormalSpinButton()->IsInteractable()) << "the fixture's tokens";
        } else if (file == "wheel-won.png") {
            WheelOfFortunePopup* wheel = Open<WheelOfFortunePopup>();
            ASSERT_NE(wheel, nullptr);
            const auto& pending = game->ArcadeManager().WheelOfFortune().PendingReward();
            ASSERT_TRUE(pending) << "the tap paid a spin";
            // The index and the reward are kept now, since collecting clears the pending reward
            // they are read from.
            wonIndex = pending->Index();
            won = pending->Reward();
            // A segment may pay nothing, so an empty reward leads to NoReward and any other to
            // CollectReward. The check holds for either result.
            EXPECT_EQ(wheel->CurrentState(), won->IsEmpty() ? WheelOfFortunePopup::State::NoReward
                                                            : WheelOfFortunePopup::State::CollectReward);
            EXPECT_TRUE(wheel->SegmentHighlighted(wonIndex));
        } else if (file == "wheel-collected.png") {
            WheelOfFortunePopup* wheel = Open<WheelOfFortunePopup>();
            // The reward is set at the previous picture; if that one failed, it is still null and
            // the loop below must not follow it.
            ASSERT_TRUE(wheel && won);
            EXPECT_FALSE(game->ArcadeManager().WheelOfFortune().PendingReward()) << "collected";
            EXPECT_EQ(wheel->CurrentState(), WheelOfFortunePopup::State::WaitingForSpin);
            // Each currency won needs its own entry on the strip with at least the amount won; a
            // larger amount passes too. An empty reward has no keys and checks nothing here.
            for (const std::string& name : won->Keys()) {
                WheelOfFortuneWinning* winning = wheel->Winning(ToCurrencyType(name));
                ASSERT_NE(winning, nullptr) << name;
                EXPECT_GE(winning->Amount(), won->GetValue(name)) << name << " landed on the strip";
            }
        } else {
            // A picture added to the script fails here until it gets a branch of its own.
            ADD_FAILURE() << "unexpected picture " << file;
        }
    });
    // The callback runs only for pictures that are taken, so without this count a script that
    // stopped early would pass. The eight match the eight branches above.
    EXPECT_EQ(pictures, 8);
}

}  // namespace
}  // namespace Korv
