// The shipped weekly challenges and daily rewards session
// (docs/weekly-daily-session.txt) played in the game as its headless run
// plays it, on its fixture: a player at level 5 (the daily rewards' unlock
// level) whose save has not started the daily rewards yet. At each picture
// the game shows what the picture is meant to show; the pictures are written
// into the working folder (docs/weekly-daily/ keeps them). The daily popup is
// also played in German and Arabic.
#include <gtest/gtest.h>

#include <string>

#include "content/localization/Localization.h"
#include "economy/GameState.h"
#include "game/Game.h"
#include "game/Model.h"
#include "game/SceneBootstrappers.h"
#include "game/Device.h"
#include "privacy/Settings.h"
#include "quests/Tutorial.h"
#include "quests/TutorialManager.h"
#include "ui/KorvText.h"
#include "engine/ui/RectTransform.h"
#include "ui/FlutteringDrift.h"
#include "liveops/weekly/WeeklyChallengeSlot.h"
#include "liveops/weekly/WeeklyChallengesEvent.h"
#include "liveops/weekly/WeeklyChallengesEventManager.h"
#include "liveops/weekly/WeeklyChallengesPopups.h"
#include "analytics/CollectVideoMultipliedRewardPopup.h"
#include "engine/ui/Canvas.h"
#include "minigames/daily/DailyRewardPopup.h"
#include "ui/popups/ModalBackground.h"
#include "minigames/daily/DailyRewardsManager.h"
#include "support/game/GameChainFixture.h"
#include "support/ui/DrawnFluttering.h"

namespace Korv {
namespace {

class WeeklyDailySessionTest : public Testing::GameChainTest {
protected:
    static constexpr std::int32_t FixtureLevel = 5;

    WeeklyDailySessionTest() { PlayAsShipped(); }

    // The fixture: a first session raises the new player to level 5 and
    // saves; the session is played from the next start, where the daily
    // rewards find the player unlocked and begin.
    void MakeFixture(const std::string& language = {}) {
        Game* first = Start();
        ASSERT_NE(first, nullptr);
        // The player's language, as the settings' language list sets it.
        if (!language.empty())
            engine->FindActiveComponent<GameBootstrapper>()->GetModel()->Device().Settings().SwitchLanguage(language, false);
        const std::int32_t level = first->GameState().Level();
        first->GameState().EarnLevels(Decimal(FixtureLevel - level));
        ASSERT_EQ(first->GameState().Level(), FixtureLevel);
        // Sent to the background, the game saves.
        engine->SetPaused(true);
        engine->AdvanceRealTime(1);
        engine->SetPaused(false);
        Frames(2, Step);
        Relaunch();
    }

    // The popups' shade, fully faded in over the world and the HUD, with
    // the popup drawn over it.
    ::testing::AssertionResult Dimmed(Popup* popup) {
        ModalBackground* shade = engine->FindActiveComponent<ModalBackground>();
        if (!shade) return ::testing::AssertionFailure() << "no shade shows";
        const float alpha = UI::CanvasGroup::CombinedAlpha(shade->GetGameObject());
        if (alpha < 0.99f) return ::testing::AssertionFailure() << "the shade at " << alpha;
        if (popup->GetGameObject()->Parent() != shade->GetGameObject()->Parent() ||
            popup->GetGameObject()->SiblingIndex() < shade->GetGameObject()->SiblingIndex())
            return ::testing::AssertionFailure() << "the popup is under the shade";
        return ::testing::AssertionSuccess();
    }

    template <typename P>
    P* Open() {
        for (P* popup : engine->FindActiveComponents<P>())
            if (popup->IsOpen()) return popup;
        return nullptr;
    }
};

TEST_F(WeeklyDailySessionTest, EachPictureShowsWhatTheScriptSays) {
    MakeFixture();
    const int pictures = PlayScript("weekly-daily-session.txt", [&](const std::string& file, Game* game) {
        ASSERT_NE(game, nullptr) << file;
        if (file == "daily-popup.png" || file == "daily-day2.png") {
            DailyRewardPopup* popup = Open<DailyRewardPopup>();
            ASSERT_NE(popup, nullptr) << file;
            const std::size_t today = file == "daily-popup.png" ? 0 : 1;
            ASSERT_GT(popup->Items().size(), today);
            for (std::size_t i = 0; i < popup->Items().size(); ++i)
                EXPECT_EQ(popup->Items()[i]->State(),
                          i < today    ? DailyRewardItem::ItemState::Collected
                          : i == today ? DailyRewardItem::ItemState::Active
                                       : DailyRewardItem::ItemState::Inactive)
                    << file << " day " << i + 1;
            EXPECT_TRUE(Dimmed(popup)) << file;
            ASSERT_NE(popup->GetParts().fluttering, nullptr) << file;
            EXPECT_TRUE(popup->GetParts().fluttering->IsPlaying()) << file;
            // Today's currency drifts over the window only, off the HUD's bars.
            GameObject* window = popup->GetGameObject()->FindChild("Window");
            ASSERT_NE(window, nullptr) << file;
            EXPECT_TRUE(Testing::DriftsOnlyWithin(popup->GetGameObject(), UI::RectTransform::Of(window)->WorldRect()))
                << file;
            return;
        }
        WeeklyChallengesEvent* weekly = game->WeeklyChallengesEventManager().CurrentWeeklyChallengesEvent();
        ASSERT_NE(weekly, nullptr) << file;
        if (file == "daily-collect.png") {
            EXPECT_EQ(Open<DailyRewardPopup>(), nullptr) << "the daily popup gave way to the collect popup";
            CollectVideoMultipliedRewardPopup* collect = Open<CollectVideoMultipliedRewardPopup>();
            ASSERT_NE(collect, nullptr);
            EXPECT_TRUE(Dimmed(collect));
            ASSERT_NE(collect->GetParts().fluttering, nullptr);
            EXPECT_EQ(collect->GetParts().fluttering->PlayingKind(), "Cash") << "500 cash";
        } else if (file == "weekly-popup.png") {
            WeeklyChallengesEventPopup* popup = Open<WeeklyChallengesEventPopup>();
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->SlotViews().size(), 3u);
            EXPECT_EQ(weekly->CurrentWeekIndex(), 0);
            EXPECT_EQ(weekly->TotalWeeks(), 4);
        } else if (file == "weekly-score.png") {
            ASSERT_NE(Open<WeeklyChallengesEventPopup>(), nullptr);
            EXPECT_GT(weekly->CurrentWeek()->Progress(), 0) << "the skipped challenge's score";
        } else if (file == "weekly-cooldown.png") {
            int cooling = 0;
            for (const auto& slot : weekly->CurrentWeek()->ChallengeSlots()) cooling += slot->CurrentChallenge() == nullptr;
            EXPECT_GE(cooling, 1);
        } else if (file == "weekly-help.png") {
            EXPECT_NE(Open<WeeklyChallengesEventHelpPopup>(), nullptr);
        }
    }, [&] {
        // Past level three a save begun at level one meets the wheel's
        // tutorial; this session is about the weekly and daily events, so
        // the wheel counts as taught here.
        if (Game* game = CurrentGame())
            if (Tutorial* active = game->TutorialManager().ActiveTutorial())
                if (active->Type() == TutorialType::FortuneSpinner) active->Finish();
    });
    EXPECT_GE(pictures, 8);
}

// The daily popup in German and in Arabic (right to left): the same cards,
// today's first, in the player's language.
TEST_F(WeeklyDailySessionTest, TheDailyPopupReadsInGermanAndArabic) {
    for (const char* language : {"German", "Arabic"}) {
        SCOPED_TRACE(language);
        MakeFixture(language);
        const std::string picture = std::string("daily-popup-") + language + ".png";
        const int pictures = PlayScriptText(std::string(ToTheIsland) + "screenshot " + picture + "\n",
                                            std::string(language) + ".txt", [&](const std::string&, Game* game) {
            ASSERT_NE(game, nullptr);
            DailyRewardPopup* popup = Open<DailyRewardPopup>();
            ASSERT_NE(popup, nullptr);
            ASSERT_FALSE(popup->Items().empty());
            KorvText* label = popup->Items()[0]->GetParts().dayLabel;
            ASSERT_NE(label, nullptr);
            const std::string today = Translation::Localization::Key("today")->Translate();
            EXPECT_NE(today, "Today") << "the player's language is current";
            EXPECT_EQ(label->LocalizedString()->Translate(), today) << "today's card in the player's language";
        });
        EXPECT_EQ(pictures, 1);
        Relaunch();
    }
}

}  // namespace
}  // namespace Korv
