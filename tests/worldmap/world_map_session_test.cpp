// The shipped world-map session (docs/world-map-session.txt) played in the
// game as its headless run plays it, on its fixture: a new player on
// Island01 only with 700,000 cash and the first tutorial done. At each of
// its pictures the game shows what the picture is meant to show; the
// pictures are written into the working folder (docs/world-map/ keeps them).
// A change that moves what the script taps breaks this first.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "economy/GameState.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "ui/KorvButton.h"
#include "game/Game.h"
#include "game/Loader.h"
#include "game/Model.h"
#include "game/SceneBootstrappers.h"
#include "island/IslandsManager.h"
#include "support/game/GameChainFixture.h"
#include "worldmap/AirshipPlatformView.h"
#include "worldmap/AirshipView.h"
#include "worldmap/IslandPopup.h"
#include "worldmap/WorldMap.h"
#include "worldmap/WorldMapCameraOperatorView.h"
#include "worldmap/WorldMapCloudController.h"
#include "worldmap/WorldMapIslandView.h"
#include "worldmap/WorldMapView.h"
#include "liveops/LiveOpsEventImage.h"
#include "ui/widgets/AnimatedBannerWithTimer.h"

namespace Korv {
namespace {

class WorldMapSessionTest : public Testing::GameChainTest {
protected:
    // Enough for the 600,000 trip to Island03, with 100,000 left over for the flight picture to
    // check.
    static constexpr std::int64_t FixtureCash = 700000;

    // The shipped schedule, whose island sale runs on day 6.
    WorldMapSessionTest() { PlayAsShipped(); }

    // Looks the map up again on each call, so no pointer is kept between pictures.
    WorldMapView* Map() { return engine->FindActiveComponent<WorldMapView>(); }
    // Screen pixels from the top left, as the script counts them.
    Vector2 OnScreen(IslandId island) {
        WorldMapView* map = Map();
        Camera* camera = map->GetCameraOperatorView()->CameraToOperate();
        const Vector2 p = camera->WorldToScreenPoint(map->GetWorldMapIslandPosition(island)).XY();
        return {p.x, 720.0f - p.y};
    }
    // Returns the first popup that is open, or null when none is. An active popup component may be
    // closed, hence the extra test.
    IslandPopup* OpenPopup() {
        for (IslandPopup* popup : engine->FindActiveComponents<IslandPopup>())
            if (popup->IsOpen()) return popup;
        return nullptr;
    }
};

TEST_F(WorldMapSessionTest, EachPictureShowsWhatTheScriptSays) {
    // Makes the gift happen once. A second top-up after the trip was paid would bring the cash
    // back to 700,000 and break the check on the flight picture.
    bool gaveCash = false;
    // The fixture: the player's cash once Island01 has opened.
    auto giveCash = [&] {
        Game* game = CurrentGame();
        // Does nothing until both a game and a current island exist, as the balance read below
        // needs the game.
        if (gaveCash || !game || !game->IslandsManager().CurrentIsland()) return;
        // Earns the difference, not the full sum, so the balance ends at 700,000 whatever the
        // player starts with. A start of 1,000 would earn 699,000.
        const std::int64_t cash = game->GameState().Balance()->GetValue("Cash");
        game->GameState().EarnCurrencies(Currency::CashCurrency(FixtureCash - cash), CurrenciesEarnedReason::CheatMenu, {});
        gaveCash = true;
    };
    // The callback gets each picture's file name and the game at that moment, and the name picks
    // the checks. A failed ASSERT returns from this callback alone, not from the whole test. A
    // name that matches no branch gets just the two null checks.
    const int pictures = PlayScript("world-map-session.txt", [&](const std::string& file, Game* game) {
        ASSERT_NE(game, nullptr) << file;
        WorldMapView* map = Map();
        ASSERT_NE(map, nullptr) << file;
        WorldMap& model = game->WorldMap();
        const AirshipState& airship = model.Airship();
        if (file == "worldmap-left.png") {
            // The island just left lies clear of every HUD button the map keeps.
            ASSERT_TRUE(map->IsVisible());
            WorldMapIslandView* home = map->GetWorldMapIsland(IslandId::Island01);
            ASSERT_NE(home, nullptr);
            auto* picture = home->GetGameObject()->GetComponentInChildren<SpriteRenderer>();
            Camera* camera = map->GetCameraOperatorView()->CameraToOperate();
            ASSERT_NE(picture, nullptr);
            ASSERT_NE(camera, nullptr);
            RectF world;
            ASSERT_TRUE(picture->GetWorldBounds(world));
            // The world bounds are a flat rectangle, so the picture's own depth has to be added
            // before the camera can project its corners.
            const float z = picture->GetGameObject()->WorldPosition().z;
            Vector2 corners[4];
            int k = 0;
            for (float x : {world.x, world.XMax()})
                for (float y : {world.y, world.YMax()}) corners[k++] = camera->WorldToScreenPoint({x, y, z}).XY();
            // All four corners are projected and then enclosed, which gives an upright screen
            // rectangle without relying on which corner ends up where.
            const RectF island = RectF::Enclosing(corners, 4);
            // This also gives the button loop its meaning: an empty island rectangle would overlap
            // no button, and the loop would pass without testing anything.
            EXPECT_GT(island.width, 50.0f) << "Island01 is in sight";
            EXPECT_TRUE(island.Overlaps({0, 0, 1280, 720})) << "Island01 is on the screen";
            // Takes active buttons only, so those the map has switched off may lie anywhere.
            for (KorvButton* button : engine->FindActiveComponents<KorvButton>()) {
                const RectF rect = UI::RectTransform::Of(button->GetGameObject())->WorldRect();
                EXPECT_FALSE(rect.Overlaps(island)) << button->GetGameObject()->Name() << " over Island01";
            }
        } else if (file == "worldmap-open.png") {
            EXPECT_TRUE(map->IsVisible());
            EXPECT_FALSE(map->IsShowingNewIslands()) << "the reveal has ended";
            for (IslandId id : {IslandId::Island01, IslandId::Island02, IslandId::Island03, IslandId::Island09})
                EXPECT_TRUE(model.IsIslandVisible(id)) << EnumNames<IslandId>::Name(id);
            // A marker stands for an island that is still hidden. The comparison checks both
            // directions: hidden islands have one, visible islands have none.
            for (WorldMapIslandView* island : map->Islands())
                EXPECT_EQ(island->Marker() != nullptr, !island->IsVisible()) << EnumNames<IslandId>::Name(island->Island());
            EXPECT_GT(map->CloudController()->VisibleCloudCount(), 0) << "the rest lies under clouds";
        } else if (file == "worldmap-popup.png") {
            IslandPopup* popup = OpenPopup();
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->GetIslandId(), IslandId::Island03);
            EXPECT_EQ(popup->ShownContent(), IslandPopup::ContentType::LockedAirshipAvailable);
            // The route to Island03 takes 600 s and costs 600,000, which the 700,000 of the
            // fixture covers. The next pictures depend on this trip being bought.
            EXPECT_EQ(popup->Content()->Duration(), 600);
            ASSERT_TRUE(popup->Content()->CashPrice());
            EXPECT_EQ(popup->Content()->CashPrice()->Value, 600000);
        } else if (file == "worldmap-flight.png") {
            EXPECT_EQ(OpenPopup(), nullptr) << "the popup closed as the trip began";
            EXPECT_EQ(airship.CurrentState(), AirshipState::State::Travelling);
            EXPECT_EQ(airship.ToIslandId(), IslandId::Island03);
            // The price is taken as the trip starts, not on arrival: 700,000 less 600,000 leaves
            // 100,000.
            EXPECT_EQ(game->GameState().Balance()->GetValue("Cash"), FixtureCash - 600000);
            EXPECT_TRUE(map->GetAirshipView()->ProgressShown());
        } else if (file == "worldmap-hovering.png") {
            EXPECT_EQ(airship.CurrentState(), AirshipState::State::Hovering);
            // Arrival unlocks the island while the airship still hovers. Landing comes later, when
            // the player enters the island.
            EXPECT_TRUE(game->IslandsManager().IsUnlocked(IslandId::Island03));
            EXPECT_FALSE(map->GetAirshipView()->ProgressShown());
        } else if (file == "worldmap-cinematic.png") {
            // The map object must still be found by the lookup above although it is not visible,
            // so leaving the map hides it and does not deactivate it.
            EXPECT_FALSE(map->IsVisible());
            EXPECT_EQ(game->IslandsManager().CurrentIsland()->GetIslandId(), IslandId::Island03);
            // Entering Island03 is what turned hovering into landed.
            EXPECT_EQ(airship.CurrentState(), AirshipState::State::Landed);
            AirshipCinematic* cinematic = engine->FindActiveComponent<AirshipCinematic>();
            ASSERT_NE(cinematic, nullptr);
            EXPECT_TRUE(cinematic->IsPlaying());
            EXPECT_GT(cinematic->BarsClosed(), 0.5f) << "the letterbox is closed";
            EXPECT_TRUE(cinematic->MooredAirshipShown());
            EXPECT_TRUE(cinematic->LightsShown());
            EXPECT_TRUE(cinematic->LightsBlinking()) << "the lights blink during the arrival";
        } else if (file == "worldmap-reveal.png") {
            EXPECT_TRUE(map->IsVisible());
            EXPECT_EQ(airship.CurrentState(), AirshipState::State::Landed);
            EXPECT_EQ(airship.CurrentIslandId(), IslandId::Island03);
            // With Island03 unlocked its neighbours can be revealed, so the two islands hidden in
            // the opening picture are visible now.
            EXPECT_TRUE(model.IsIslandVisible(IslandId::Island04));
            EXPECT_TRUE(model.IsIslandVisible(IslandId::Island05));
            for (IslandId id : {IslandId::Island04, IslandId::Island05}) {
                WorldMapIslandView* island = map->GetWorldMapIsland(id);
                // The controller returns indices into its cloud list, not clouds, so each one is
                // looked up in that list to see whether the cloud has gone.
                for (int k : map->CloudController()->GetCloudsAround(*island))
                    EXPECT_FALSE(map->CloudController()->Clouds()->Clouds()[static_cast<std::size_t>(k)].IsVisible)
                        << "the clouds over " << EnumNames<IslandId>::Name(id) << " are gone";
            }
        } else if (file == "worldmap-sale.png") {
            EXPECT_TRUE(map->IsVisible());
            // Both islands are visible and still locked, which is when the sale shows. Island03 is
            // the counter-check: it is visible too, but there is nothing left to buy.
            for (IslandId id : {IslandId::Island04, IslandId::Island05}) {
                WorldMapIslandView* island = map->GetWorldMapIsland(id);
                ASSERT_NE(island, nullptr);
                EXPECT_TRUE(island->SaleShown()) << EnumNames<IslandId>::Name(id);
                // The badge is checked for null first because the next line reads it.
                ASSERT_NE(island->SaleBadge(), nullptr);
                EXPECT_TRUE(island->SaleBadge()->IsShowing()) << "the package's badge";
            }
            EXPECT_FALSE(map->GetWorldMapIsland(IslandId::Island03)->SaleShown()) << "unlocked";
        } else if (file == "worldmap-sale-popup.png") {
            IslandPopup* popup = OpenPopup();
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->GetIslandId(), IslandId::Island04);
            const IslandPopup::Parts& shown = popup->GetParts();
            // The image is asserted because it is read next. Its root and the banner are checked
            // separately, as each has its own game object that can be switched off.
            ASSERT_NE(shown.islandSaleImage, nullptr);
            EXPECT_TRUE(shown.islandSaleImage->IsShowing()) << "the package's picture of Island04";
            EXPECT_TRUE(shown.islandSaleImageRoot->ActiveSelf());
            EXPECT_TRUE(shown.islandSaleBanner->GetGameObject()->ActiveSelf());
            // The content must offer a gold price before the sale parts of the gold button mean
            // anything. The sale and the struck old price are two containers, and both must be on.
            ASSERT_TRUE(popup->Content()->GoldPrice());
            EXPECT_TRUE(shown.goldPriceButton.saleContainer->ActiveSelf());
            EXPECT_TRUE(shown.goldPriceButton.oldPriceContainer->ActiveSelf()) << "the old price struck";
        }
    }, giveCash);
    // One for each branch above. The count catches a script that stops early or drops a picture,
    // since the checks for that picture would simply not run.
    EXPECT_EQ(pictures, 9);
}

}  // namespace
}  // namespace Korv
