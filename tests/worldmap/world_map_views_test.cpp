// The world map's drawn views in the running game scene: the reveal of
// newly reachable islands, markers and taps, the camera telling a tap from a
// drag, the airship's pictures, taps and sped-up flight, and the island
// popup's contents and buttons.
#include <gtest/gtest.h>

#include "economy/GameState.h"
#include "economy/SpeedupPopupRequest.h"
#include "economy/UpspeedableProcessBase.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/Game.h"
#include "game/Model.h"
#include "game/QuitGamePopupGame.h"
#include "game/hud/HUDView.h"
#include "ui/popups/HUDRegion.h"
#include "ui/popups/HUDRegionUpdater.h"
#include "game/SceneBootstrappers.h"
#include "core/EnumNames.h"
#include "economy/CurrenciesTrader.h"
#include "economy/trader/CurrenciesTraderViews.h"
#include "island/Island.h"
#include "island/IslandsManager.h"
#include "liveops/SaleEvents.h"
#include "support/liveops/LiveOpsTestSupport.h"
#include "support/game/GameChainFixture.h"
#include "ui/KorvButton.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/AnimatedBannerWithTimer.h"
#include "worldmap/AirshipPlatform.h"
#include "worldmap/AirshipPlatformView.h"
#include "worldmap/AirshipView.h"
#include "worldmap/IslandPopup.h"
#include "worldmap/WorldMap.h"
#include "worldmap/WorldMapCameraControl.h"
#include "worldmap/WorldMapCameraOperatorView.h"
#include "worldmap/WorldMapCloudController.h"
#include "worldmap/WorldMapIslandView.h"
#include "worldmap/WorldMapView.h"

namespace Korv {
namespace {

using Ship = AirshipState::State;

class WorldMapViewsTest : public Testing::GameChainTest {
protected:
    void SetUp() override {
        ASSERT_NE(Start(), nullptr);
        map = engine->FindActiveComponent<WorldMapView>();
        ASSERT_NE(map, nullptr);
    }
    bool RunUntil(const std::function<bool()>& done, long frames = 600) {
        return engine->AdvanceUntil(done, Step, frames);
    }
    // Leaves the island; true once the map shows and its reveal has ended.
    bool ShowMap() {
        map->OpenWorldMap();
        return RunUntil([&] { return map->IsVisible() && !map->IsShowingNewIslands(); }, 900);
    }
    Vector2 OnScreen(IslandId island) {
        Camera* camera = map->GetCameraOperatorView()->CameraToOperate();
        return camera->WorldToScreenPoint(map->GetWorldMapIslandPosition(island)).XY();
    }
    void Press(Vector2 at) { Input::Queue(InputEvent::MouseDown(at)); }
    void Move(Vector2 at) { Input::Queue(InputEvent::MouseMove(at)); }
    void Release(Vector2 at) { Input::Queue(InputEvent::MouseUp(at)); }
    // A press, a move of `pixels` to the right over a few frames, a release.
    void Gesture(Vector2 at, float pixels) {
        Press(at);
        Frames(1, Step);
        for (int k = 1; k <= 5; ++k) {
            Move(at + Vector2{pixels * static_cast<float>(k) / 5.0f, 0.0f});
            Frames(1, Step);
        }
        Release(at + Vector2{pixels, 0.0f});
        Frames(2, Step);
    }
    IslandPopup* OpenPopup() {
        for (IslandPopup* popup : engine->FindActiveComponents<IslandPopup>())
            if (popup->IsOpen()) return popup;
        return nullptr;
    }
    // Closes what is open, selects the island and answers its popup once open.
    IslandPopup* OpenPopupOf(IslandId id) {
        game->PopupManager().CloseAllPopups(true);
        Frames(5, Step);
        map->GetWorldMapIsland(id)->SelectIsland();
        RunUntil([&] { return OpenPopup() != nullptr; }, 120);
        return OpenPopup();
    }
    void GiveCash(std::int64_t amount) {
        game->GameState().EarnCurrencies(Currency::CashCurrency(amount), CurrenciesEarnedReason::CheatMenu, {});
    }

    WorldMapView* map = nullptr;
};

TEST_F(WorldMapViewsTest, ShowingTheMapRevealsTheReachableIslandsInOrderWithInputOff) {
    std::vector<IslandId> revealed;
    std::vector<bool> inputDuring;
    Subscription changed;
    for (WorldMapIslandView* island : map->Islands())
        island->IsVisibleChangedEvent.Add(
            [&, island](WorldMapObjectView*, bool visible) {
                if (!visible) return;
                revealed.push_back(island->Island());
                inputDuring.push_back(map->GetCameraOperatorView()->InputEnabled() || island->Interactable());
            },
            this);
    ASSERT_TRUE(ShowMap());
    EXPECT_EQ(revealed, (std::vector<IslandId>{IslandId::Island02, IslandId::Island03, IslandId::Island09}))
        << "the layout's order";
    EXPECT_EQ(inputDuring, (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(map->GetCameraOperatorView()->InputEnabled()) << "input comes back after the reveal";
    for (WorldMapIslandView* island : map->Islands()) {
        SCOPED_TRACE(EnumNames<IslandId>::Name(island->Island()));
        EXPECT_EQ(island->Marker() != nullptr, !island->IsVisible());
        EXPECT_EQ(island->Interactable(), island->IsVisible()) << "a hidden island cannot be tapped";
        for (int k : map->CloudController()->GetCloudsAround(*island))
            EXPECT_EQ(map->CloudController()->Clouds()->Clouds()[static_cast<std::size_t>(k)].IsVisible,
                      !island->IsVisible());
    }
    // Shown again, nothing new is reachable: no reveal runs.
    game->IslandsManager().OpenIsland(IslandId::Island01);
    ASSERT_TRUE(RunUntil([&] { return !map->IsVisible(); }));
    revealed.clear();
    ASSERT_TRUE(ShowMap());
    EXPECT_TRUE(revealed.empty());
}

TEST_F(WorldMapViewsTest, WhileTheAirshipHoversNothingIsRevealedUntilItHasLanded) {
    ASSERT_TRUE(ShowMap());
    WorldMap& model = game->WorldMap();
    GiveCash(10'000'000);
    game->GameState().EarnCurrencies(Currency::GoldCurrency(10'000), CurrenciesEarnedReason::CheatMenu, {});
    model.Airship().StartTravelling(IslandId::Island03, 0, Currency::GoldCurrency(1), CurrenciesSpentReason::AirshipSend);
    AirshipView* airship = map->GetAirshipView();
    EXPECT_TRUE(airship->IsUpspeeding()) << "a gold trip flies the whole route in 2 s";
    ASSERT_TRUE(RunUntil([&] { return model.Airship().CurrentState() == Ship::Hovering && !airship->IsUpspeeding(); }));
    EXPECT_NEAR(Vector2::Distance(airship->Position().XY(), map->GetWorldMapIslandPosition(IslandId::Island03).XY()), 0.0f, 1.0f);

    // Tapped while it hovers, the airship offers nothing.
    airship->OnClicked();
    Frames(2, Step);
    EXPECT_FALSE(game->PopupManager().IsPopupRequested<SpeedupPopupRequest>());

    // Leaving and showing the map again while it hovers reveals nothing.
    game->IslandsManager().OpenIsland(IslandId::Island02);
    ASSERT_TRUE(RunUntil([&] { return !map->IsVisible(); }));
    ASSERT_TRUE(ShowMap());
    EXPECT_FALSE(model.IsIslandVisible(IslandId::Island04));
    // Entering Island03 lands the airship; the next showing reveals its neighbours.
    game->IslandsManager().OpenIsland(IslandId::Island03);
    ASSERT_TRUE(RunUntil([&] { return !map->IsVisible() && model.Airship().CurrentState() == Ship::Landed; }));
    ASSERT_TRUE(ShowMap());
    EXPECT_TRUE(model.IsIslandVisible(IslandId::Island04));
    EXPECT_TRUE(model.IsIslandVisible(IslandId::Island05));
}

TEST_F(WorldMapViewsTest, AShortMoveIsATapOnTheIslandALongerOneADrag) {
    ASSERT_TRUE(ShowMap());
    const Vector2 island = OnScreen(IslandId::Island09);
    struct Case {
        float pixels;
        bool opens;
    };
    for (const Case& c : {Case{15, true}, Case{25, false}}) {
        SCOPED_TRACE(c.pixels);
        game->PopupManager().CloseAllPopups(true);
        Frames(10, Step);
        const Vector2 at = OnScreen(IslandId::Island09);
        Gesture(at, c.pixels);
        Frames(10, Step);
        IslandPopup* popup = OpenPopup();
        EXPECT_EQ(popup != nullptr, c.opens);
        if (popup) {
            EXPECT_EQ(popup->GetIslandId(), IslandId::Island09);
        }
    }
    (void)island;
}

TEST_F(WorldMapViewsTest, TheWheelZoomsAndTheMapReturnsIntoItsSoftLimits) {
    ASSERT_TRUE(ShowMap());
    WorldMapCameraOperatorView* camera = map->GetCameraOperatorView();
    const float before = camera->Zoom();
    Input::Queue(InputEvent::Wheel({640, 360}, 1.0f));
    Frames(1, Step);
    EXPECT_NEAR(camera->Zoom(), before * 0.9f, 1.0f);
    // Far beyond the soft limit: clamped to the hard one, then back to 2000.
    camera->SetZoom(5000.0f);
    Frames(1, Step);
    EXPECT_LE(camera->Zoom(), WorldMapCameraControl::MinZoom);
    Frames(120, Step);
    EXPECT_NEAR(camera->Zoom(), WorldMapCameraControl::SoftMinZoom, 5.0f);
}

TEST_F(WorldMapViewsTest, TheAirshipFliesItsRouteAndASpeedupRacesTheRestInTwoSeconds) {
    ASSERT_TRUE(ShowMap());
    WorldMap& model = game->WorldMap();
    GiveCash(1'000'000);
    model.Airship().StartTravelling(IslandId::Island03, 100, Currency::CashCurrency(1), CurrenciesSpentReason::AirshipSend);
    AirshipView* airship = map->GetAirshipView();
    ASSERT_EQ(model.Airship().CurrentState(), Ship::Travelling);
    EXPECT_TRUE(airship->TapTargetEnabled());
    EXPECT_TRUE(airship->ProgressShown());
    // Island01 lies below Island03: the trip flies up the map.
    Frames(150, Step);  // 5 s, past the take-off
    EXPECT_NEAR(airship->CurrentAngle(), 180.0f, 10.0f);
    EXPECT_TRUE(airship->Flipped()) << "the heading set up and right of 180 is the mirrored one";

    // Tapped in flight it offers the speed-up.
    airship->OnClicked();
    EXPECT_TRUE(game->PopupManager().IsPopupRequested<SpeedupPopupRequest>());
    game->PopupManager().CloseAllPopups(true);

    const auto process = model.Airship().TravelUpspeedableProcess();
    ASSERT_TRUE(RunUntil([&] { return process->CompletionPercentage() >= 0.4f; }, 3000));
    const float y0 = airship->Position().y;
    process->FreeSpeedup();
    EXPECT_TRUE(airship->IsUpspeeding());
    EXPECT_FALSE(airship->ProgressShown()) << "the progress bar goes";
    Frames(30, Step);  // 1 s: half of the rest
    const float target = map->GetWorldMapIslandPosition(IslandId::Island03).y;
    EXPECT_GT(airship->Position().y, y0);
    EXPECT_LT(airship->Position().y, target);
    ASSERT_TRUE(RunUntil([&] { return !airship->IsUpspeeding(); }, 90));
    EXPECT_EQ(model.Airship().CurrentState(), Ship::Hovering);
    EXPECT_NEAR(airship->Position().y, target, 1.0f);
    EXPECT_FALSE(airship->TapTargetEnabled());
}

TEST_F(WorldMapViewsTest, ThePopupShowsOneOfItsContentsAndEntersAnUnlockedIsland) {
    ASSERT_TRUE(ShowMap());
    WorldMap& model = game->WorldMap();
    auto open = [&](IslandId id) { return OpenPopupOf(id); };
    IslandPopup* popup = open(IslandId::Island03);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ShownContent(), IslandPopup::ContentType::LockedAirshipAvailable);
    EXPECT_TRUE(popup->GetParts().cashPriceButton.button->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(popup->GetParts().unlockedRoot->ActiveInHierarchy());

    // Under way to Island03: its popup shows the trip, another island's the airship away.
    GiveCash(1'000'000);
    popup->OnUnlockClicked();
    Frames(5, Step);
    ASSERT_EQ(model.Airship().CurrentState(), Ship::Travelling);
    EXPECT_EQ(OpenPopup(), nullptr) << "buying closes the popup";
    popup = open(IslandId::Island03);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ShownContent(), IslandPopup::ContentType::Unlocking);
    popup = open(IslandId::Island02);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ShownContent(), IslandPopup::ContentType::LockedAirshipUnavailable);
    EXPECT_FALSE(popup->GetParts().airshipAvailableRoot->ActiveInHierarchy());

    // The trip ends while Island03's popup shows its timer: the popup closes.
    popup = open(IslandId::Island03);
    ASSERT_NE(popup, nullptr);
    model.Airship().TravelUpspeedableProcess()->FreeSpeedup();
    ASSERT_TRUE(RunUntil([&] { return OpenPopup() == nullptr; }, 120));

    // Unlocked: only the enter content; entering opens the island.
    ASSERT_TRUE(RunUntil([&] { return game->IslandsManager().IsUnlocked(IslandId::Island03); }, 300));
    popup = open(IslandId::Island03);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ShownContent(), IslandPopup::ContentType::Unlocked);
    EXPECT_FALSE(popup->GetParts().lockedRoot->ActiveInHierarchy());
    popup->OnOpenIslandClicked();
    ASSERT_TRUE(RunUntil([&] { return !map->IsVisible(); }));
    EXPECT_EQ(game->IslandsManager().CurrentIsland()->GetIslandId(), IslandId::Island03);
    EXPECT_EQ(OpenPopup(), nullptr);
}

// A running island sale marks the locked islands on the map and reaches
// their popup: the lowered gold price with its old price and badge, the
// cash button only the sale's container (its price is not lowered), the
// banner. A sale ending while the popup is open leaves its prices as they
// were; the next popup has none.
TEST_F(WorldMapViewsTest, AnIslandSaleMarksLockedIslandsAndLowersThePopupsPricesUntilItEnds) {
    ASSERT_TRUE(ShowMap());
    LiveOpsEventQueryManager& queries = game->LiveOpsEventsManager().QueryManager();
    WorldMapIslandView* locked = map->GetWorldMapIsland(IslandId::Island03);
    WorldMapIslandView* home = map->GetWorldMapIsland(IslandId::Island01);
    ASSERT_NE(locked, nullptr);
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(locked->SaleShown());

    auto sale = std::make_shared<IslandSaleEvent>(LiveOpsEventTiming{}, LiveOpsEventServices{}, &game->GameStats(),
                                                  IslandSaleEvent::DiscountType::Gold, Decimal::Parse("0.5"));
    Testing::SetActiveEvent(queries, sale);
    Frames(2, Step);
    EXPECT_TRUE(locked->SaleShown());
    EXPECT_FALSE(home->SaleShown()) << "an unlocked island is not for sale";
    EXPECT_FALSE(map->GetWorldMapIsland(IslandId::Island04)->SaleShown()) << "nor is one still under the clouds";

    auto open = [&](IslandId id) { return OpenPopupOf(id); };
    const std::int64_t baseGold = game->IslandsManager().GetIsland(IslandId::Island03)->GoldPrice().BaseCurrency().Value;
    IslandPopup* popup = open(IslandId::Island03);
    ASSERT_NE(popup, nullptr);
    const IslandPopup::Parts& parts = popup->GetParts();
    const IslandPurchaseButton& gold = parts.goldPriceButton;
    const IslandPurchaseButton& cash = parts.cashPriceButton;
    EXPECT_EQ(gold.priceText->GetText(), std::to_string(baseGold / 2));
    EXPECT_TRUE(gold.saleContainer->ActiveSelf());
    EXPECT_TRUE(gold.oldPriceContainer->ActiveSelf());
    EXPECT_TRUE(gold.saleBadge->ActiveSelf());
    EXPECT_EQ(gold.oldPriceText->GetText(), std::to_string(baseGold));
    EXPECT_EQ(gold.saleBadgeText->GetText(), "-50%");
    EXPECT_TRUE(cash.saleContainer->ActiveSelf());
    EXPECT_FALSE(cash.oldPriceContainer->ActiveSelf()) << "a gold sale leaves the cash price";
    EXPECT_FALSE(cash.saleBadge->ActiveSelf());
    EXPECT_TRUE(parts.islandSaleBanner->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(parts.islandSaleImageRoot->ActiveSelf()) << "no sale picture without its asset";
    EXPECT_TRUE(parts.islandImage->GetGameObject()->ActiveSelf());

    // The sale ends with the popup open: its locked prices stay.
    Testing::SetActiveEvent(queries, LiveOpsEventType::Island, nullptr);
    Frames(2, Step);
    EXPECT_FALSE(locked->SaleShown());
    ASSERT_TRUE(popup->Content()->GoldPrice().has_value());
    EXPECT_EQ(popup->Content()->GoldPrice()->Value, baseGold / 2);

    popup = open(IslandId::Island03);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetParts().goldPriceButton.priceText->GetText(), std::to_string(baseGold));
    EXPECT_FALSE(popup->GetParts().goldPriceButton.saleContainer->ActiveSelf());
    EXPECT_FALSE(popup->GetParts().islandSaleBanner->GetGameObject()->ActiveSelf());
}

// The currency trader's marker stands by the islands that hold the trader
// (Island01 only) and follows the trader's switch, which ships off.
TEST_F(WorldMapViewsTest, OnlyTheTradersIslandHasItsMarkerWhichFollowsTheTradersSwitch) {
    ASSERT_TRUE(ShowMap());
    for (IslandId id : {IslandId::Island01, IslandId::Island02, IslandId::Island03, IslandId::Island09}) {
        WorldMapIslandView* island = map->GetWorldMapIsland(id);
        ASSERT_NE(island, nullptr);
        EXPECT_EQ(island->TraderView() != nullptr, id == IslandId::Island01) << EnumNames<IslandId>::Name(id);
    }
    CurrenciesTraderWorldMapView* marker = map->GetWorldMapIsland(IslandId::Island01)->TraderView();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->GetGameObject()->ActiveSelf(), game->CurrenciesTrader().IsCurrenciesTraderEnabled());
    EXPECT_FALSE(marker->GetGameObject()->ActiveSelf()) << "the shipped switch is off";
}

// The starting island plays no arrival flight; its moored airship stands
// there while the airship is home, and a tap on the platform opens the map.
TEST_F(WorldMapViewsTest, TheStartingIslandShowsTheMooredAirshipWithoutAnArrivalFlight) {
    AirshipPlatformView* platform = engine->FindActiveComponent<AirshipPlatformView>();
    ASSERT_NE(platform, nullptr);
    ASSERT_NE(platform->Cinematic(), nullptr);
    EXPECT_FALSE(platform->Cinematic()->IsPlaying());
    auto* tile = dynamic_cast<AirshipPlatform*>(platform->Tile());
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->CinematicShown()) << "stored as shown, so it never plays here";
    EXPECT_EQ(game->WorldMap().Airship().CurrentIslandId(), IslandId::Island01);
    EXPECT_TRUE(platform->Cinematic()->MooredAirshipShown());
    EXPECT_FALSE(platform->Cinematic()->LightsShown()) << "the lights burn only for an arrival";
    EXPECT_FALSE(platform->Cinematic()->LightsBlinking());
    // A tap on the platform leaves the island for the map.
    platform->OnPressed();
    EXPECT_TRUE(RunUntil([&] { return map->IsVisible(); }, 300));
}

// How the player leaves the map and comes back, by hand: the HUD's map
// button opens it and hides itself and the island's buttons there, keeping
// the level and the balances; the back key on the map asks to quit (a
// second press closes the question and the map stays); the way home is the
// home island's popup, whose enter opens the island and hides the map.
TEST_F(WorldMapViewsTest, TheMapButtonLeavesTheIslandTheBackKeyAsksToQuitAndEnterGoesHome) {
    HUDView* hud = engine->FindActiveComponent<HUDView>();
    ASSERT_NE(hud, nullptr);
    HUDMapButton* mapButton = hud->MapButton();
    ASSERT_NE(mapButton, nullptr);
    ASSERT_TRUE(RunUntil([&] { return mapButton->GetGameObject()->ActiveInHierarchy(); }, 300));
    const auto click = [&](const Component* target) {
        const Vector2 at = Centre(target);
        Move(at);
        Press(at);
        Frames(1, Step);
        Release(at);
        Frames(2, Step);
    };
    const auto back = [&] {
        Input::Queue(InputEvent::KeyDown(KeyCode::Escape));
        Frames(1, Step);
        Input::Queue(InputEvent::KeyUp(KeyCode::Escape));
        Frames(30, Step);
    };
    const auto quitQuestion = [&] {
        for (QuitGamePopupGame* popup : engine->FindActiveComponents<QuitGamePopupGame>())
            if (popup->IsOpen()) return popup;
        return static_cast<QuitGamePopupGame*>(nullptr);
    };

    game->PopupManager().CloseAllPopups(true);
    Frames(10, Step);
    click(mapButton);
    ASSERT_TRUE(RunUntil([&] { return map->IsVisible() && !map->IsShowingNewIslands(); }, 900));
    EXPECT_EQ(game->IslandsManager().CurrentIsland(), nullptr);
    EXPECT_TRUE(RunUntil([&] { return !mapButton->GetGameObject()->ActiveInHierarchy(); }, 120))
        << "the map button hides on the map";
    HUDRegionUpdater* regions = hud->HUDRegionUpdater();
    ASSERT_NE(regions, nullptr);
    EXPECT_TRUE(regions->FindRegion(HUDRegionType::Level)->IsVisible());
    EXPECT_TRUE(regions->FindRegion(HUDRegionType::CurrencyBars)->IsVisible());
    EXPECT_TRUE(regions->FindRegion(HUDRegionType::PopulationBars)->IsVisible());
    EXPECT_FALSE(regions->FindRegion(HUDRegionType::ShopButton)->IsVisible());

    back();
    ASSERT_NE(quitQuestion(), nullptr) << "the back key on the map asks to quit";
    EXPECT_TRUE(map->IsVisible());
    back();
    EXPECT_EQ(quitQuestion(), nullptr) << "a second press closes the question";
    GameBootstrapper* scene = engine->FindActiveComponent<GameBootstrapper>();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->GetModel()->GameQuitter().HasQuitGameRequest()) << "closing it denies the quit";
    EXPECT_TRUE(map->IsVisible()) << "and the map stays";

    IslandPopup* popup = OpenPopupOf(IslandId::Island01);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ShownContent(), IslandPopup::ContentType::Unlocked);
    ASSERT_NE(popup->GetParts().enterButton, nullptr);
    Frames(20, Step);
    click(popup->GetParts().enterButton);
    ASSERT_TRUE(RunUntil([&] { return game->IslandsManager().CurrentIsland() && !map->IsVisible(); }, 900));
    EXPECT_EQ(game->IslandsManager().CurrentIsland()->GetIslandId(), IslandId::Island01);
    EXPECT_TRUE(RunUntil([&] { return mapButton->GetGameObject()->ActiveInHierarchy(); }, 300))
        << "back on the island, the map button shows again";
}

}  // namespace
}  // namespace Korv
