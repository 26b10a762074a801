// The fishing spots on the own island in the game window: the event's first
// rod shows its spots (no more than the island has) at the island's scale,
// the minigame icon on the float's tip once the quest runs, a tap on the
// float while the quest waits opens the quest popup, a tap while it runs
// starts a game in its popup, the played spot is the one that
// goes, and every spot may show again once the quest stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "game/Game.h"
#include "island/GridTileIconManager.h"
#include "island/OverlayManager.h"
#include "island/IslandView.h"
#include "minigames/FishingEvent.h"
#include "minigames/FishingLocationManagerView.h"
#include "minigames/FishingMinigame.h"
#include "minigames/fishing/FishingMinigamePopup.h"
#include "quests/TimedQuest.h"
#include "quests/TimedQuestPopup.h"
#include "support/game/GameChainFixture.h"
#include "ui/popups/PopupManager.h"

namespace Korv {
namespace {

class FishingLocationsTest : public Testing::GameChainTest {
protected:
    FishingLocationManagerView* Spots() { return View() ? View()->FishingLocationManager() : nullptr; }
    void EarnRods(std::int64_t n) {
        game->GameState().EarnCurrencies(Currency("FishingRod", n), CurrenciesEarnedReason::Unknown,
                                         FlyingCurrenciesData());
        Frames(5, Step);
    }
    // The camera brought to the spot, then a mouse tap on its float.
    void TapOn(FishingLocation* spot) {
        View()->CameraOperatorView()->ScrollTo(spot->GetGameObject(), 0.2f, 0);
        Frames(12, Step);
        const Vector2 at = IslandCamera()->WorldToScreenPoint(spot->GetGameObject()->WorldPosition()).XY();
        Input::Play(std::make_shared<InputScript>(InputScript().Add(0, InputEvent::MouseMove(at)).Tap(1, at, 2)));
        Frames(30, Step);
    }
    // Plays a whole game from its popup: start, let the time run out, continue.
    void PlayThroughThePopup() {
        auto* popup = engine->FindActiveComponent<FishingMinigamePopup>();
        ASSERT_NE(popup, nullptr);
        popup->OnStartClicked();
        for (int i = 0; i < 900 && !popup->EndContent()->AnimationDone(); ++i) Frames(1, Step);
        ASSERT_TRUE(popup->EndContent()->AnimationDone());
        popup->OnContinueClicked();
        Frames(30, Step);
    }
};

TEST_F(FishingLocationsTest, SpotsFollowTheQuestAndATapStartsAGame) {
    ASSERT_NE(Start(), nullptr);
    FishingLocationManagerView* spots = Spots();
    ASSERT_NE(spots, nullptr);
    ASSERT_TRUE(spots->IsInitialized());
    EXPECT_EQ(spots->ActiveLocationCount(), 0u) << "no event, no spots";
    const std::size_t all = spots->InactiveLocationCount();
    ASSERT_EQ(all, 6u) << "Island01's layout";
    FishingEvent& fishing = game->FishingEvent();

    EarnRods(2);
    ASSERT_TRUE(fishing.IsActive());
    ASSERT_EQ(fishing.ActiveLocations(), 4);
    ASSERT_EQ(spots->ActiveLocationCount(), 4u);
    const RectF canvas =
        UI::RectTransform::Of(View()->GetOverlayManager()->GetGameObject())->WorldRect();
    for (FishingLocation* spot : spots->ActiveLocations()) {
        EXPECT_TRUE(spot->IsShown());
        EXPECT_FALSE(spot->HasIcon()) << "no icon while the quest waits";
        // Drawn at the island's scale (the float's picture is 128 pixels),
        // under the icons' canvas, which spans the sea around the island.
        RectF drawn;
        ASSERT_TRUE(spot->Sprite() && spot->Sprite()->GetWorldBounds(drawn));
        EXPECT_NEAR(drawn.width, 128.0f, 1.0f);
        EXPECT_TRUE(canvas.Contains(spot->GetGameObject()->WorldPosition().XY()));
    }
    // A tap on a float while the quest waits opens the quest popup, no game.
    TapOn(spots->ActiveLocations().front());
    EXPECT_EQ(fishing.CurrentMinigame(), nullptr);
    auto* questPopup = engine->FindActiveComponent<TimedQuestPopup>();
    ASSERT_NE(questPopup, nullptr);
    ASSERT_TRUE(fishing.FishingQuest()->StartQuest());
    game->PopupManager().ClosePopup(questPopup->Request(), true);
    Frames(30, Step);
    for (FishingLocation* spot : spots->ActiveLocations()) {
        EXPECT_TRUE(spot->HasIcon()) << "the quest runs";
        // The icon stands on the float's tip.
        auto* icons = spot->Sprite()->GetGameObject()->GetComponent<GridTileIconManager>();
        ASSERT_TRUE(icons && icons->CurrentIcon());
        const RectF icon = UI::RectTransform::Of(icons->CurrentIcon()->GetGameObject())->WorldRect();
        RectF drawn;
        ASSERT_TRUE(spot->Sprite()->GetWorldBounds(drawn));
        EXPECT_NEAR(icon.x + icon.width / 2, drawn.x + drawn.width / 2, 1.0f);
        EXPECT_NEAR(icon.y, drawn.y + FishingLocation::IconHeight, 1.0f);
    }

    // Focus zooms to a shown spot and calls back after the zoom.
    FishingLocation* focused = nullptr;
    spots->FocusOnRandomLocation([&](FishingLocation* l) { focused = l; });
    Frames(static_cast<int>(FishingLocation::ZoomDuration / Step) + 3, Step);
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(focused->IsShown());
    EXPECT_NE(focused->Sprite(), nullptr);
    EXPECT_TRUE(Picture("fishing-locations.png"));

    // A tap on a float while the quest runs starts a game in its popup.
    FishingLocation* played = spots->ActiveLocations()[2];
    TapOn(played);
    ASSERT_NE(fishing.CurrentMinigame(), nullptr);
    EXPECT_EQ(played->Minigame(), fishing.CurrentMinigame());
    EXPECT_TRUE(engine->FindActiveComponent<FishingMinigamePopup>() != nullptr);
    PlayThroughThePopup();
    EXPECT_EQ(fishing.CurrentMinigame(), nullptr);
    // Four asked less the game played: the played spot is the one hidden.
    EXPECT_EQ(fishing.ActiveLocations(), 3);
    ASSERT_EQ(spots->ActiveLocationCount(), 3u);
    EXPECT_FALSE(played->IsShown());
    for (FishingLocation* spot : spots->ActiveLocations()) EXPECT_NE(spot, played);

    // 1500 s more of the quest ask for eight: the five left show, the played
    // one stays gone within this quest.
    Frames(1, 1500.0);
    Frames(2, Step);
    EXPECT_EQ(fishing.ActiveLocations(), 8);
    EXPECT_EQ(spots->ActiveLocationCount(), 5u);
    EXPECT_EQ(spots->InactiveLocationCount(), 0u);
    EXPECT_FALSE(played->IsShown());

    // The quest runs out: every spot of the island returns and may show
    // again for the next quest.
    int stops = 0;
    fishing.QuestStoppedEvent.Add([&] { ++stops; });
    Frames(1, 400.0);
    Frames(5, Step);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(spots->ActiveLocationCount() + spots->InactiveLocationCount(), all);
    EXPECT_FALSE(played->IsShown() && played->HasPlayed());
}

}  // namespace
}  // namespace Korv
