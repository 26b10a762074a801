// The executable's scene chain, played headless as a player would: the
// title comes after the splash, a scripted tap on play reaches the game
// scene, and the game scene shows Island01 with the HUD, a view for every
// tile, the weather, and popups over the island.
#include <gtest/gtest.h>

#include "core/Random.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <memory>

#include <SDL.h>

#include "core/services/AntiCheatDateTime.h"
#include "game/QuestActionWorld.h"
#include "quests/QuestActions.h"
#include "shop/ShopPopupRequest.h"
#include "core/DeviceClock.h"
#include "core/FileSystem.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/services/StorageController.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "buildings/BuildingParticles.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "backend/CloudStorage.h"
#include "backend/GameServer.h"
#include "backend/GameSparksServer.h"
#include "game/WelcomeSceneCloudSaveResolver.h"
#include "buildings/Building.h"
#include "buildings/BuildingPopup.h"
#include "island/BuildingProperties.h"
#include "buildings/BuildingKindViews.h"
#include "buildings/BuildingPopupContainers.h"
#include "buildings/BuildingPreviewBadgeProperties.h"
#include "buildings/BuildingShopList.h"
#include "buildings/LandmarkBuildingProperties.h"
#include "island/BuildingUnderlay.h"
#include "buildings/BuildingView.h"
#include "buildings/LandmarkBuilding.h"
#include "core/GlobalState.h"
#include "economy/city/LevelUpPopup.h"
#include "economy/trader/CurrenciesTraderBuilding.h"
#include "economy/trader/CurrenciesTraderViews.h"
#include "island/GridTileFactory.h"
#include "game/GameScenes.h"
#include "worldmap/IslandPopup.h"
#include "privacy/SettingsPopup.h"
#include "worldmap/WorldMapIslandView.h"
#include "game/Loader.h"
#include "game/Model.h"
#include "game/SceneBootstrappers.h"
#include "game/SessionRestarter.h"
#include "game/WelcomeSceneRequest.h"
#include "game/WelcomeView.h"
#include "game/hud/CurrencyAnimationSpawner.h"
#include "game/hud/feedback/CurrencyAnimationTarget.h"
#include "game/hud/CurrencyAnimator.h"
#include "game/hud/FlyingCurrency.h"
#include "game/GameHUD.h"
#include "game/hud/HUDRegionElements.h"
#include "game/hud/HUDView.h"
#include "game/hud/Pling.h"
#include "content/FeatureFlagProperties.h"
#include "content/properties/Properties.h"
#include "island/AmbientLifeViewTemplates.h"
#include "island/BuyExpansionPopupRequest.h"
#include "island/ExpansionBlock.h"
#include "island/RoadAgentManager.h"
#include "island/RoadAgentSpawnerView.h"
#include "island/RoadAgentView.h"
#include "island/WalkerBalloon.h"
#include "island/WalkerBalloonFactory.h"
#include "island/WalkerBalloonProperties.h"
#include "island/WalkerBalloonSpawner.h"
#include "island/WalkerBalloonView.h"
#include "island/ExpansionChest.h"
#include "island/ExpansionChestView.h"
#include "island/OverlayManager.h"
#include "island/GridObjectView.h"
#include "island/Island.h"
#include "island/IslandCameraOperatorView.h"
#include "island/IslandIsometricGridView.h"
#include "island/IslandsManager.h"
#include "island/IsometricGrid.h"
#include "island/RoadProperties.h"
#include "island/WeatherManager.h"
#include "island/WeatherViews.h"
#include "support/engine/EngineTestSupport.h"
#include "support/game/GameChainFixture.h"
#include "support/popups/StorageSandbox.h"
#include "support/storage/TempFolder.h"
#include "support/render/RenderTestSupport.h"
#include "support/tweening/AudioTestSupport.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/GenericPopup.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupManagerView.h"
#include "backend/GameSparksIslandVisiting.h"
#include "game/hud/VisitingHomeButton.h"
#include "island/VisitedIslandHooks.h"
#include "social/IslandVisitingManager.h"
#include "social/IslandsVisitingData.h"
#include "social/VisitingBuilding.h"
#include "social/VisitingIsland.h"
#include "social/VisitingIslandView.h"
#include "social/LikeRegistrar.h"
#include "economy/GameState.h"
#include "worldmap/AirshipPlatform.h"
#include "worldmap/AirshipPlatformView.h"
#include "worldmap/WorldMapView.h"

namespace Korv {
namespace {

class GameSceneTest : public Testing::GameChainTest {
protected:
    WelcomeView* Title() { return engine->FindActiveComponent<WelcomeView>(); }
    GameBootstrapper* GameScene() {
        GameBootstrapper* b = engine->FindActiveComponent<GameBootstrapper>();
        return b && b->GetModel() ? b : nullptr;
    }
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        return engine->AdvanceUntil(done, Step, maxFrames);
    }
    void Step1() { Frames(1, Step); }

    // Plays the chain up to the island through the title's play button,
    // tapped by a script in top-left pixels.
    GameBootstrapper* Play() {
        if (!RunUntil([&] { return Title() && Title()->ControlsShown(); })) return nullptr;
        const RectF r = UI::RectTransform::Of(Title()->PlayButton()->GetGameObject())->WorldRect();
        const int x = static_cast<int>(r.x + r.width / 2), yFromTop = 720 - static_cast<int>(r.y + r.height / 2);
        std::string error;
        InputScriptSettings settings;
        settings.stepSeconds = Step;
        auto script = InputScript::Parse("tap " + std::to_string(x) + " " + std::to_string(yFromTop) + "\n", "play.txt",
                                         settings, error);
        EXPECT_TRUE(script) << error;
        if (!script) return nullptr;
        Input::Play(std::make_shared<InputScript>(*script));
        if (!RunUntil([&] { return GameScene() != nullptr && !Loader::IsLoading(); })) return nullptr;
        Frames(60, Step);
        return GameScene();
    }

    Island& Island01(GameBootstrapper* scene) {
        return *scene->GetModel()->Game()->IslandsManager().GetIsland(IslandId::Island01);
    }
    IslandIsometricGridView* GridView() { return engine->FindActiveComponent<IslandIsometricGridView>(); }
    Camera* IslandCamera() {
        auto* view = engine->FindActiveComponent<IslandCameraOperatorView>();
        return view ? view->GetGameObject()->GetComponent<Camera>() : nullptr;
    }

    // A car on two rows of seven new roads carrying the shipped balloon of
    // the name; answers its bubble (none when something is missing).
    WalkerBalloonView* BubbleOnACar(GameBootstrapper* scene, const char* balloonName,
                                    std::shared_ptr<WalkerBalloon>* balloon, RoadAgentPtr* car) {
        Island& island = Island01(scene);
        auto road = scene->GetModel()->Game()->Properties().GetProperties<RoadProperties>("Road");
        EXPECT_NE(road, nullptr);
        if (!road) return nullptr;
        int placedRoads = 0;
        const GridSize size = island.IsometricGrid().Size();
        for (int v = 0; v < size.v && placedRoads < 14; v += 2) {
            int run = 0;
            for (int u = 0; u < size.u; ++u) {
                run = island.IsOpenArea(GridArea({u, v}, {1, 1}), road->SurfaceType(), nullptr) ? run + 1 : 0;
                if (run == 7) {
                    for (int k = u - 6; k <= u; ++k) island.PlaceRoad(road, {k, v});
                    placedRoads += 7;
                    break;
                }
            }
        }
        island.RoadAgentManager().SpawnRoadAgents(false);
        Frames(75, Step);
        const auto& agents = island.RoadAgentManager().AllActiveRoadAgents();
        EXPECT_FALSE(agents.empty()) << "the roads carry a car";
        if (agents.empty()) return nullptr;
        const auto agent = agents.front();
        if (agent->WalkerBalloon()) agent->WalkerBalloon()->Expire();
        *balloon = island.WalkerBalloonSpawner().Factory().CreateBalloon(
            Properties(PropertiesTable{}).GetProperties<WalkerBalloonProperties>(balloonName), agent->WalkerType());
        EXPECT_NE(*balloon, nullptr);
        if (!*balloon) return nullptr;
        agent->SetWalkerBalloon(*balloon);
        Frames(2, Step);
        if (car) *car = agent;
        RoadAgentView* view = engine->FindActiveComponent<RoadAgentSpawnerView>()->FindView(*agent);
        return view ? view->BalloonView() : nullptr;
    }
    // Where a bubble over the island is on the screen.
    Vector2 OnScreen(WalkerBalloonView* bubble) {
        const RectF rect = UI::RectTransform::Of(bubble->GetGameObject())->WorldRect();
        const Vector3 centre{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f, 0};
        return IslandCamera()->WorldToScreenPoint(centre).XY();
    }
    // The island popup of the map's island, open (null when it did not open).
    IslandPopup* OpenIslandPopup(IslandId island) {
        WorldMapIslandView* tapped = nullptr;
        if (!RunUntil([&] {
                for (WorldMapIslandView* view : engine->FindActiveComponents<WorldMapIslandView>())
                    if (view->Island() == island) tapped = view;
                return tapped != nullptr;
            }, 600))
            return nullptr;
        tapped->SelectIsland();
        IslandPopup* popup = nullptr;
        if (!RunUntil([&] { return (popup = engine->FindActiveComponent<IslandPopup>()) && popup->IsOpen(); }, 300))
            return nullptr;
        Frames(30, Step);
        return popup;
    }
    // A headless picture of what the player sees now.
    bool Picture(const std::string& file) {
        auto display = Display::Create(DisplayOptions{});
        if (!display) return false;
        display->Attach(*engine);
        Frames(1, Step);
        const bool saved = display->SaveScreenshot(file);
        display->Detach();
        return saved;
    }
    // The first open grass area of that size near the camera's middle.
    GridIndex OpenLotNearTheMiddle(Island& island, GridSize size) {
        const GridIndex centre = GridView()->WorldPositionToGridIndex(IslandCamera()->GetGameObject()->WorldPosition());
        for (int radius = 0; radius < 12; ++radius)
            for (int dv = -radius; dv <= radius; ++dv)
                for (int du = -radius; du <= radius; ++du) {
                    const GridIndex at{centre.u + du, centre.v + dv};
                    if (island.IsOpenArea(GridArea(at, size), SurfaceType::Grass, nullptr)) return at;
                }
        return {-1, -1};
    }
    // The island camera over that point of the grid.
    void LookAt(GridPoint point) {
        engine->FindActiveComponent<IslandCameraOperatorView>()->SetCameraPosition(
            GridView()->GridPointToWorldPosition(point).XY());
    }
    // A HUD button by the name of its object.
    KorvButton* HUDButton(const std::string& name) {
        for (KorvButton* button : engine->FindActiveComponents<KorvButton>())
            if (button->GetGameObject()->Name() == name) return button;
        return nullptr;
    }
    // A tap on an overlay control, as a player's.
    void TapControl(const Component* control) {
        const RectF r = UI::RectTransform::Of(control->GetGameObject())->WorldRect();
        Input::Play(std::make_shared<InputScript>(
            InputScript().Tap(0, {r.x + r.width * 0.5f, r.y + r.height * 0.5f}, 1)));
        Frames(8, Step);
    }

};

TEST_F(GameSceneTest, AScriptedTapOnPlayOpensIsland01WithTheHUDAndAViewForEveryTile) {
    EXPECT_FALSE(GameScene());
    GameBootstrapper* scene = Play();
    ASSERT_NE(scene, nullptr);
    // Drawn only now: the chain's frames need no pictures.
    auto display = Display::Create(DisplayOptions{});
    display->Attach(*engine);
    Frames(1, Step);
    // Every view of the scene, in the fixed order: the HUD before the islands
    // view it switches, the popups' view model after the VIP sequence and
    // before the purchase handler it hands out, the animators after the
    // popups, the tutorials after everything they point at, and the cloud
    // save last since it may reload the scene.
    EXPECT_EQ(scene->InitializationLog(),
              (std::vector<std::string>{
                  "AudioManager", "TimingView", "HUDView", "HUDController", "IslandsManagerView", "VisitingHUDView",
                  "WorldMapView", "VIPSequenceManager", "GameStateView", "PresentsEventView", "PopupManagerView",
                  "GameSceneLoader", "RatingRequesterView", "SessionRestarter", "PurchaseHandler",
                  "GameScenePerformanceMonitorView", "CrossPromoPopupSchedulerView", "CurrencyAnimationSpawner",
                  "CurrencyAnimator", "BuildingCurrencyAnimator", "LinkConfirmPopup", "LanguageSelectPopup",
                  "BackButtonHandler", "TutorialManagerView", "ServerSyncer", "AutoSaver",
                  "GameSceneCloudSaveResolver"}));
    EXPECT_EQ(engine->FindActiveComponent<WelcomeView>(), nullptr) << "the title is gone";

    Island& island = Island01(scene);
    EXPECT_EQ(scene->GetModel()->Game()->IslandsManager().CurrentIsland(), &island);
    IsometricGrid& grid = island.IsometricGrid();
    ASSERT_NE(GridView(), nullptr);
    EXPECT_EQ(GridView()->ViewCount(), grid.GridObjectCount());
    grid.ForEachGridObject([&](IGridObject* o) {
        GridObjectView* view = GridView()->GetGridObjectView(o);
        ASSERT_NE(view, nullptr) << o->ToString();
        EXPECT_EQ(view->GetGameObject()->LocalPosition(), IsometricGridView::GridIndexToLocalPosition(o->Area().Index));
    });
    auto* hud = engine->FindActiveComponent<GameHUD>();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->StatusLabel(), nullptr);
    EXPECT_FALSE(hud->StatusLabel()->GetText().empty()) << "the cash bar shows the balance";
    auto* weather = engine->FindActiveComponent<WeatherManagerView>();
    ASSERT_NE(weather, nullptr) << "Island01 names a weather template";
    ASSERT_NE(weather->CurrentState(), nullptr);

    // Land over the sea, below the HUD's strip.
    SDL_Surface* frame = display->Device().ReadPixels();
    ASSERT_NE(frame, nullptr);
    int land = 0, sea = 0;
    for (int y = 10; y < 650; y += 40)
        for (int x = 10; x < 1280; x += 40) {
            Color32 c = Testing::PixelAt(frame, x, y);
            if (c.g > c.b + 30 && c.g > c.r) ++land;
            if (c.b > c.r + 60) ++sea;
        }
    SDL_FreeSurface(frame);
    EXPECT_GT(land, 150);
    EXPECT_GT(sea, 40);
    display->Detach();
}

// The game draws its headless pictures in parallel bands: the island with
// its HUD, zoomed in and out, and the world map come out byte for byte as
// one thread draws them, each frame split between the bands.
TEST_F(GameSceneTest, PicturesDrawnInBandsAreTheOnesOneThreadDraws) {
    GameBootstrapper* scene = Play();
    ASSERT_NE(scene, nullptr);
    DisplayOptions banded;
    banded.parallelBands = 4;
    auto one = Display::Create(DisplayOptions{});
    auto bands = Display::Create(banded);
    ASSERT_TRUE(one && bands);
    auto& split = static_cast<SdlGraphicsDevice&>(bands->Device());
    ASSERT_EQ(split.ParallelBands(), 4);
    // Both draw the same frames of the one engine.
    one->Attach(*engine);
    bands->Attach(*engine);
    const auto sameFrame = [&](const char* what) {
        SCOPED_TRACE(what);
        const std::uint64_t splitBefore = split.FramesSplit();
        Frames(1, Step);
        EXPECT_EQ(split.FramesSplit(), splitBefore + 1) << "the frame was drawn in bands";
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> a(one->Device().ReadPixels(), SDL_FreeSurface);
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> b(bands->Device().ReadPixels(), SDL_FreeSurface);
        ASSERT_TRUE(a && b);
        ASSERT_EQ(a->w, b->w);
        ASSERT_EQ(a->h, b->h);
        int differing = 0, firstRow = -1;
        for (int y = 0; y < a->h; ++y) {
            const auto* ra = static_cast<const std::uint8_t*>(a->pixels) + y * a->pitch;
            const auto* rb = static_cast<const std::uint8_t*>(b->pixels) + y * b->pitch;
            for (int x = 0; x < a->w * 4; ++x)
                if (ra[x] != rb[x]) {
                    ++differing;
                    if (firstRow < 0) firstRow = y;
                }
        }
        EXPECT_EQ(differing, 0) << "first in row " << firstRow;
    };
    sameFrame("the island");
    Camera* camera = IslandCamera();
    ASSERT_NE(camera, nullptr);
    camera->SetOrthographicSize(camera->OrthographicSize() * 2.5f);
    sameFrame("the island zoomed out");
    camera->SetOrthographicSize(camera->OrthographicSize() / 4.0f);
    sameFrame("the island zoomed in");
    Game& game = *scene->GetModel()->Game();
    QuestActionWorld world(game);
    ShowWorldMapQuestActions toMap(game.GameRoutineRunner(), game.PopupManager(), world);
    toMap.Perform();
    ASSERT_TRUE(RunUntil([&] { return !toMap.IsPerforming(); }, 600));
    ASSERT_TRUE(world.WorldMapIsVisible());
    sameFrame("the world map");
    bands->Detach();
    one->Detach();
}

// The splash sound plays once, as the splash's switch begins, through the
// run's playback engine (the player's settings are not loaded yet).
TEST_F(GameSceneTest, TheSplashPlaysItsSoundOnceAsItsSwitchBegins) {
    AudioPlaybackEngine* playback = Testing::MakeSilentPlayback({{Clip::SplashLumivane, 30.0f}});
    playback->GetGameObject()->DontDestroyOnLoad();
    ASSERT_TRUE(RunUntil([&] { return engine->FindActiveComponent<SplashLumivane>() != nullptr; }));
    Frames(2, Step);
    EXPECT_EQ(playback->SfxAudioSource()->ActiveOneShots(), 1);
    ASSERT_TRUE(RunUntil([&] { return Title() && Title()->ControlsShown(); }));
    EXPECT_EQ(playback->SfxAudioSource()->ActiveOneShots(), 1) << "once a start";
}

// The title's resolver works on the model the start-up built: a decision to
// keep the local save, arriving while the title shows, is confirmed and saved.
TEST_F(GameSceneTest, TheTitleCarriesOutTheCloudSavesDecisionsOnItsModel) {
    ASSERT_TRUE(RunUntil([&] { return Title() && Title()->ControlsShown(); }));
    auto* resolver = engine->FindActiveComponent<WelcomeSceneCloudSaveResolver>();
    ASSERT_NE(resolver, nullptr);
    Model* model = WelcomeSceneRequest::LiveModel().get();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(resolver->GetModel(), model);
    CloudStorage& cloud = model->Forever().GameServer().GameSparksServer().CloudStorage();
    const int saves = storage.Saves();
    cloud.CompleteResolution(ConflictResolver::ConflictSolution::PickLocal);
    EXPECT_EQ(storage.Saves(), saves + 1);
    EXPECT_EQ(cloud.LastResolutionResult(), ConflictResolver::ConflictSolution::None);
}

// The scene starts on the island opened last; a closed island leaves the
// player on the map, which shows until they open an island again.
TEST_F(GameSceneTest, AClosedIslandLeavesThePlayerOnTheMapUntilAnIslandIsOpened) {
    GameBootstrapper* scene = Play();
    ASSERT_NE(scene, nullptr);
    auto* map = engine->FindActiveComponent<WorldMapView>();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->IsVisible());
    IslandsManager& islands = scene->GetModel()->Game()->IslandsManager();
    ASSERT_EQ(islands.CurrentIsland(), &Island01(scene));

    islands.CloseCurrentIsland();
    EXPECT_EQ(islands.CurrentIsland(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return map->IsVisible(); }, 300)) << "the island view goes, the map shows";
    EXPECT_FALSE(RunUntil([&] { return !map->IsVisible() || islands.CurrentIsland() != nullptr; }, 300))
        << "nothing takes the player back by itself";

    islands.OpenIsland(IslandId::Island01);
    ASSERT_TRUE(RunUntil([&] { return !map->IsVisible() && !Loader::IsLoading(); }, 600));
    EXPECT_EQ(islands.CurrentIsland(), &Island01(scene));
    EXPECT_NE(GridView(), nullptr);
}

// The show-me actions reach the real islands, map and shop through the game.
TEST_F(GameSceneTest, ShowMeActionsSeeTheRealIslandsShopAndMap) {
    GameBootstrapper* scene = Play();
    ASSERT_NE(scene, nullptr);
    Game& game = *scene->GetModel()->Game();
    QuestActionWorld world(game);
    EXPECT_EQ(world.CurrentIslandId(), IslandId::Island01);
    EXPECT_TRUE(world.CurrentIslandIsOwn());
    EXPECT_TRUE(world.IsUnlocked(IslandId::Island01));
    EXPECT_EQ(QuestActionUtilities::GetUnlockedIsland(world), IslandId::Island01);

    const auto homes = world.ShopBuildings({std::nullopt, BuildingType::Residential, std::nullopt}, game.GameState().Level());
    ASSERT_FALSE(homes.empty());
    for (const std::string& key : homes) {
        auto shop = std::dynamic_pointer_cast<ShopPopupRequest>(world.ShopAtBuilding(key));
        ASSERT_NE(shop, nullptr) << key;
        EXPECT_EQ(shop->Tab(), ShopMenuTabs::Residential) << key;
    }
    EXPECT_TRUE(world.ShopBuildings({std::nullopt, BuildingType::Residential, std::nullopt}, 0).empty());

    ShowWorldMapQuestActions toMap(game.GameRoutineRunner(), game.PopupManager(), world);
    toMap.Perform();
    ASSERT_TRUE(RunUntil([&] { return !toMap.IsPerforming(); }, 600));
    EXPECT_TRUE(world.WorldMapIsVisible());
    EXPECT_EQ(world.CurrentIslandId(), std::nullopt);
}

TEST_F(GameSceneTest, AGameSceneOpenedWithoutItsRequestLogsAndInitialisesNothing) {
    LogCapture log;
    // Straight to the game scene, past the loader: the last request is the
    // welcome one, or none yet.
    engine->Scenes().LoadSceneAsync("Game", LoadSceneMode::Additive);
    Frames(2, Step);
    GameBootstrapper* scene = engine->FindActiveComponent<GameBootstrapper>();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene was not loaded using Scene Loader!"));
    EXPECT_EQ(scene->GetModel(), nullptr);
    EXPECT_TRUE(scene->InitializationLog().empty());
    auto* restarter = scene->GetGameObject()->GetComponent<SessionRestarter>();
    ASSERT_NE(restarter, nullptr);
    EXPECT_FALSE(restarter->ApplicationPause(false)) << "an uninitialised restarter never restarts";
}

TEST_F(GameSceneTest, MinimisingTheWindowPausesAndSavesAndRestoringResumes) {
    GameBootstrapper* scene = Play();
    ASSERT_NE(scene, nullptr);
    // The window's events, as SDL reports them, through the engine's own
    // event path; no window is needed for SDL's event queue.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    auto windowEvent = [](Uint8 kind) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = kind;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        Input::PumpSdlEvents();
    };
    const int saves = storage.Saves();
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(engine->IsPaused());
    EXPECT_EQ(storage.Saves(), saves + 1) << "a minimised game saves at once";
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_TRUE(engine->IsPaused()) << "only a restore resumes";
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(engine->IsPaused());
    EXPECT_EQ(storage.Saves(), saves + 1) << "resuming does not save";
    EXPECT_EQ(GameScene(), scene) << "a short absence keeps the session";
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST_F(GameSceneTest, PressingPlayTwiceLoadsTheGameOnce) {
    ASSERT_TRUE(RunUntil([&] { return Title() && Title()->ControlsShown(); }));
    LogCapture log;
    Title()->OnPlayClick();
    Title()->OnPlayClick();
    ASSERT_TRUE(RunUntil([&] { return GameScene() != nullptr && !Loader::IsLoading(); }));
    Frames(30, Step);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(engine->FindActiveComponents<GameBootstrapper>().size(), 1u);
}

TEST_F(GameSceneTest, AClickOnALockedBlocksChestShowsItsPopupOverTheIsland) {
    GameBootstrapper* scene = Play();
    ASSERT_NE(scene, nullptr);
    auto chests = Island01(scene).IsometricGrid().FindGridObjects<ExpansionChest>();
    ASSERT_FALSE(chests.empty());
    Camera* camera = IslandCamera();
    ASSERT_NE(camera, nullptr);
    // The locked block's chest nearest the screen's middle, clear of the HUD.
    Vector2 best{};
    ExpansionChest* target = nullptr;
    float bestDistance = 1e30f;
    for (ExpansionChest* chest : chests) {
        const GridIndex i = chest->Area().Index;
        if (chest->Block() == nullptr || chest->Block()->Unlocked()) continue;  // that one would pay out
        const Vector3 world = GridView()->GridPointToWorldPosition(GridPoint(i.u + 0.5f, i.v + 0.5f)) +
                              Vector3{0, IsometricGridView::ElementSize.y, 0};
        const Vector2 screen = camera->WorldToScreenPoint(world).XY();
        const float d = (screen - Vector2{640, 360}).Length();
        if (screen.x > 20 && screen.x < 1260 && screen.y > 20 && screen.y < 640 && d < bestDistance) {
            bestDistance = d;
            best = screen;
            target = chest;
        }
    }
    ASSERT_LT(bestDistance, 1e29f);
    PopupManager& popups = scene->GetModel()->Game()->PopupManager();
    EXPECT_FALSE(popups.IsPopupRequested<GenericPopupRequest>());
    Input::Play(std::make_shared<InputScript>(InputScript().Tap(0, best, 2)));
    Frames(30, Step);

    // The block's buy sign takes the tap first while the block can be bought;
    // otherwise the chest tells why it stays shut.
    if (target->Block()->CanUnlock())
        EXPECT_TRUE(popups.IsPopupRequested<BuyExpansionPopupRequest>());
    else
        EXPECT_TRUE(popups.IsPopupRequested<GenericPopupRequest>());
    auto* view = engine->FindActiveComponent<PopupManagerView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->TopPopup(), nullptr) << "the message shows in the scene";
    EXPECT_TRUE(view->TopPopup()->GetGameObject()->ActiveInHierarchy());
}

TEST_F(GameSceneTest, PausingSavesTheCityAndTheNextModelFindsItAsLeft) {
    GameBootstrapper* scene = Play();
    ASSERT_NE(scene, nullptr);
    Island& island = Island01(scene);
    auto road = scene->GetModel()->Game()->Properties().GetProperties<RoadProperties>("Road");
    ASSERT_NE(road, nullptr);
    // A road on the first open cell of the player's land.
    GridIndex placed{-1, -1};
    const GridSize size = island.IsometricGrid().Size();
    for (int v = 0; v < size.v && placed.u < 0; ++v)
        for (int u = 0; u < size.u && placed.u < 0; ++u)
            if (island.IsOpenArea(GridArea({u, v}, {1, 1}), road->SurfaceType(), nullptr) &&
                island.PlaceRoad(road, {u, v}))
                placed = {u, v};
    ASSERT_GE(placed.u, 0);
    const int roads = island.RoadCount();
    const int saves = storage.Saves();
    engine->SetPaused(true);
    EXPECT_EQ(storage.Saves(), saves + 1) << "pausing saves at once";
    engine->SetPaused(false);

    Model next;
    next.StartGame();
    EXPECT_EQ(next.Game()->IslandsManager().GetIsland(IslandId::Island01)->RoadCount(), roads);
    next.StopGame();
}

TEST_F(GameSceneTest, ATapOnACarsBubbleCollectsItsBalloonOnce) {
    GameBootstrapper* scene = Play();
    ASSERT_NE(scene, nullptr);
    std::shared_ptr<WalkerBalloon> cash;
    RoadAgentPtr agent;
    WalkerBalloonView* bubble = BubbleOnACar(scene, "cashBalloon", &cash, &agent);
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(cash->WasShown());
    int plings = 0;
    auto s = bubble->CurrencyPlingsEvent.Subscribe([&](const Currency&, const Decimal&, Clip) { ++plings; });

    EXPECT_NEAR(UI::RectTransform::Of(bubble->GetGameObject())->WorldRect().width, AmbientLifeViewTemplates::BalloonSize,
                1e-3);
    const Vector2 screen = OnScreen(bubble);
    Input::Play(std::make_shared<InputScript>(InputScript().Tap(0, screen, 1).Tap(3, screen, 1)));
    Frames(8, Step);

    EXPECT_EQ(plings, 1) << "two taps collect once";
    EXPECT_TRUE(cash->Expired());
    EXPECT_EQ(agent->WalkerBalloon(), nullptr);
}

// The HUD's two toggles by the player's taps: the magnifying glass hides the
// buildings and turns its button green, the upgrades toggle switches the
// level icons; a second tap turns each off. Saves "play_hud_toggles.png"
// with both on.
TEST_F(GameSceneTest, TheHUDsTogglesSwitchTheMagnifyingGlassAndTheLevelIconsByTap) {
    GameBootstrapper* scene = Play();
    ASSERT_NE(scene, nullptr);
    auto* hud = engine->FindActiveComponent<HUDView>();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->MagnifyingGlassToggle(), nullptr);
    ASSERT_NE(hud->UpgradesToggle(), nullptr);
    KorvButton* glass = HUDButton("MagnifyingGlassButton");
    KorvButton* upgrades = HUDButton("UpgradesButton");
    ASSERT_NE(glass, nullptr);
    ASSERT_NE(upgrades, nullptr);
    EXPECT_FALSE(IsometricGridView::TilesHidden());
    EXPECT_FALSE(hud->MagnifyingGlassToggle()->ActiveObject()->ActiveSelf());

    TapControl(glass);
    EXPECT_TRUE(IsometricGridView::TilesHidden()) << "the buildings hide";
    EXPECT_TRUE(hud->MagnifyingGlassToggle()->ActiveObject()->ActiveSelf());
    const bool iconsBefore = BuildingView::LevelIconsActive();
    TapControl(upgrades);
    EXPECT_NE(BuildingView::LevelIconsActive(), iconsBefore);
    EXPECT_EQ(hud->UpgradesToggle()->ActiveObject()->ActiveSelf(), BuildingView::LevelIconsActive());
    if (!BuildingView::LevelIconsActive()) TapControl(upgrades);
    EXPECT_TRUE(hud->UpgradesToggle()->ActiveObject()->ActiveSelf());
    Frames(10, Step);
    EXPECT_TRUE(Picture("play_hud_toggles.png"));

    TapControl(glass);
    TapControl(upgrades);
    EXPECT_FALSE(IsometricGridView::TilesHidden());
    EXPECT_FALSE(hud->MagnifyingGlassToggle()->ActiveObject()->ActiveSelf());
    EXPECT_FALSE(BuildingView::LevelIconsActive());
    EXPECT_FALSE(hud->UpgradesToggle()->ActiveObject()->ActiveSelf());
}

// The level badge's tooltip, opened by a tap on the badge, reads clearly:
// its text's colour against the frame behind it has the contrast ratio
// small text needs (4.5 : 1). Saves
// "play_xp_tooltip.png".
TEST_F(GameSceneTest, TheLevelBadgesTooltipReadsClearlyOnItsFrame) {
    GameBootstrapper* scene = Play();
    ASSERT_NE(scene, nullptr);
    KorvButton* badge = HUDButton("LevelStar");
    ASSERT_NE(badge, nullptr);
    TapControl(badge);
    Frames(15, Step);
    auto* tip = engine->FindActiveComponent<XPNeededView>();
    ASSERT_NE(tip, nullptr);
    KorvText* text = tip->_text.Get();
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->GetText().empty());
    auto display = Display::Create(DisplayOptions{});
    ASSERT_NE(display, nullptr);
    display->Attach(*engine);
    Frames(2, Step);
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(display->Device().ReadPixels(), SDL_FreeSurface);
    ASSERT_NE(shot, nullptr);
    auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    auto luminance = [&](double r, double g, double b) {
        return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
    };
    // The frame behind the text, a soft vertical gradient: the box's two
    // outer columns, which the centred text leaves free.
    const RectF box = UI::RectTransform::Of(text->GetGameObject())->WorldRect();
    double behind = 0;
    int samples = 0;
    for (int y = static_cast<int>(box.y) + 2; y < static_cast<int>(box.y + box.height) - 2; ++y)
        for (int x : {static_cast<int>(box.x) + 1, static_cast<int>(box.x + box.width) - 2}) {
            const Color32 c = Testing::PixelAt(shot.get(), x, y);
            behind += luminance(c.r / 255.0, c.g / 255.0, c.b / 255.0);
            ++samples;
        }
    ASSERT_GT(samples, 0);
    behind /= samples;
    const Color ink = text->GetColor();
    const double written = luminance(ink.r, ink.g, ink.b);
    const double ratio = (std::max(behind, written) + 0.05) / (std::min(behind, written) + 0.05);
    EXPECT_GE(ratio, 4.5) << "the tooltip's text fades into its frame";
    EXPECT_TRUE(display->SaveScreenshot((std::filesystem::current_path() / "play_xp_tooltip.png").string()));
    display->Detach();
}

// A drag over the island pans its camera by the way the hand went, also
// one pressed, moved and released within a frame. The mouse is the
// player's hand here, as in the window.
TEST_F(GameSceneTest, ADragOverTheIslandPansTheCameraAlsoWhenItLastsOneFrame) {
    GameBootstrapper* scene = Play();
    ASSERT_NE(scene, nullptr);
    Camera* camera = IslandCamera();
    ASSERT_NE(camera, nullptr);
    const float worldPerPixel = 2 * camera->OrthographicSize() / 720.0f;
    const Vector3 before = camera->GetGameObject()->LocalPosition();
    Input::Play(std::make_shared<InputScript>(
        InputScript().Add(0, InputEvent::MouseMove({640, 300})).MouseDrag(1, {640, 300}, {560, 300}, 1)));
    Frames(60, Step);
    const Vector3 moved = camera->GetGameObject()->LocalPosition() - before;
    // Dragged 80 pixels left, the camera goes right by about as much.
    EXPECT_GT(moved.x, 0.5f * 80 * worldPerPixel);
    EXPECT_LT(std::abs(moved.y), 0.25f * 80 * worldPerPixel);
}

// A clock tower placed on the island shows its reach through the HUD's
// magnifying glass: the plate's four corners are the corners of the boost
// area around the tower (reach 3 on every side of its 3 x 3 cells). Saves
// "play_landmark_reach.png".
TEST_F(GameSceneTest, ALandmarksReachPlateCoversItsBoostAreaUnderTheMagnifyingGlass) {
    GameBootstrapper* scene = Play();
    ASSERT_NE(scene, nullptr);
    Island& island = Island01(scene);
    auto kind = scene->GetModel()->Game()->Properties().GetProperties<BuildingProperties>("landmarkClockTower");
    ASSERT_NE(kind, nullptr);
    const GridIndex lot = OpenLotNearTheMiddle(island, kind->Size());
    ASSERT_GE(lot.u, 0);
    auto tower = std::dynamic_pointer_cast<LandmarkBuilding>(island.PlaceBuilding(kind, lot, true, false, true, false));
    ASSERT_NE(tower, nullptr);
    Frames(10, Step);
    auto* view = dynamic_cast<LandmarkBuildingView*>(GridView()->GetGridObjectView(tower.get()));
    ASSERT_NE(view, nullptr);
    BuildingUnderlay* plate = view->BoostUnderlay();
    ASSERT_NE(plate, nullptr);
    EXPECT_FALSE(plate->GetGameObject()->ActiveInHierarchy());

    TapControl(HUDButton("MagnifyingGlassButton"));
    ASSERT_TRUE(IsometricGridView::TilesHidden());
    ASSERT_TRUE(plate->GetGameObject()->ActiveInHierarchy()) << "the reach shows with the magnifying glass";
    const GridArea boost = tower->BoostArea();
    ASSERT_EQ(boost.Size.u, 3 + 2 * tower->BoostTiles());
    const GridIndex far{boost.Index.u - boost.Size.u, boost.Index.v - boost.Size.v};
    const std::vector<Vector3> corners = {
        GridView()->GridIndexToWorldPosition(boost.Index), GridView()->GridIndexToWorldPosition({far.u, boost.Index.v}),
        GridView()->GridIndexToWorldPosition(far), GridView()->GridIndexToWorldPosition({boost.Index.u, far.v})};
    const auto& vertices = plate->GetGameObject()->GetComponent<MeshRenderer>()->GetMesh().vertices;
    ASSERT_EQ(vertices.size(), 4u);
    for (const Vector3& vertex : vertices) {
        const Vector3 world = plate->GetGameObject()->TransformPoint(vertex);
        float nearest = 1e30f;
        for (const Vector3& corner : corners) nearest = std::min(nearest, (world.XY() - corner.XY()).Length());
        EXPECT_LT(nearest, 0.5f) << "a plate corner at " << world.x << "," << world.y << " is no corner of the reach";
    }
    // The camera on the tower, for the picture.
    LookAt(GridPoint(lot.u - 1.0f, lot.v - 1.0f));
    Frames(5, Step);
    EXPECT_TRUE(Picture("play_landmark_reach.png"));
    TapControl(HUDButton("MagnifyingGlassButton"));
    EXPECT_FALSE(plate->GetGameObject()->ActiveInHierarchy());
}

// A landmark's pulse adds its colour over the picture: the tower's pixels
// brighten towards the purple and none fades towards the grass behind it;
// after the pulse the picture is as it was.
TEST_F(GameSceneTest, ALandmarksPulseBrightensItsPictureTowardsTheColour) {
    GameBootstrapper* scene = Play();
    ASSERT_NE(scene, nullptr);
    Island& island = Island01(scene);
    auto kind = scene->GetModel()->Game()->Properties().GetProperties<BuildingProperties>("landmarkClockTower");
    ASSERT_NE(kind, nullptr);
    const GridIndex lot = OpenLotNearTheMiddle(island, kind->Size());
    ASSERT_GE(lot.u, 0);
    auto tower = std::dynamic_pointer_cast<LandmarkBuilding>(island.PlaceBuilding(kind, lot, true, false, true, false));
    ASSERT_NE(tower, nullptr);
    LookAt(GridPoint(lot.u - 1.0f, lot.v - 1.0f));
    Frames(10, Step);
    auto* view = dynamic_cast<LandmarkBuildingView*>(GridView()->GetGridObjectView(tower.get()));
    ASSERT_NE(view, nullptr);
    SpriteRenderer* sprite = view->MainSpriteRenderer();
    ASSERT_NE(sprite, nullptr);
    RectF bounds;
    ASSERT_TRUE(sprite->GetWorldBounds(bounds));
    const Vector3 low = IslandCamera()->WorldToScreenPoint({bounds.x, bounds.y, 0});
    const Vector3 high = IslandCamera()->WorldToScreenPoint({bounds.x + bounds.width, bounds.y + bounds.height, 0});

    auto display = Display::Create(DisplayOptions{});
    ASSERT_NE(display, nullptr);
    display->Attach(*engine);
    using Shot = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
    auto shoot = [&] {
        Frames(1, Step);
        return Shot(display->Device().ReadPixels(), SDL_FreeSurface);
    };
    // The middle half of the tower's picture, where it is opaque.
    std::vector<std::pair<int, int>> points;
    const int x0 = static_cast<int>(low.x + (high.x - low.x) * 0.3f), x1 = static_cast<int>(low.x + (high.x - low.x) * 0.7f);
    const int y0 = static_cast<int>(low.y + (high.y - low.y) * 0.25f), y1 = static_cast<int>(low.y + (high.y - low.y) * 0.6f);
    for (int y = y0; y <= y1; y += 3)
        for (int x = x0; x <= x1; x += 3)
            if (x >= 0 && x < 1280 && y >= 0 && y < 720) points.emplace_back(x, y);
    ASSERT_GT(points.size(), 20u) << "the tower is on the screen";

    const Shot before = shoot();
    ASSERT_NE(before, nullptr);
    view->PulseColor(LandmarkBuildingView::ToColor, LandmarkBuildingView::PulseDuration);
    // The peak: the pulse's duration of animation time.
    Frames(static_cast<int>(LandmarkBuildingView::PulseDuration / Step) - 1, Step);
    const Shot peak = shoot();
    ASSERT_NE(peak, nullptr);
    int brighter = 0, faded = 0;
    for (const auto& [x, y] : points) {
        const Color32 a = Testing::PixelAt(before.get(), x, y), b = Testing::PixelAt(peak.get(), x, y);
        // ToColor adds about 78 red, 6 green and 115 blue where not saturated.
        if (b.b >= std::min(255, a.b + 60) && b.r >= std::min(255, a.r + 40)) ++brighter;
        if (b.r + 4 < a.r || b.g + 12 < a.g || b.b + 4 < a.b) ++faded;
    }
    EXPECT_GT(brighter, static_cast<int>(points.size() * 8 / 10)) << "of " << points.size();
    EXPECT_EQ(faded, 0) << "of " << points.size();

    Frames(static_cast<int>(LandmarkBuildingView::PulseDuration / Step) + 5, Step);
    EXPECT_EQ(sprite->GetColor(), Color::White()) << "the pulse ended";
    const Shot after = shoot();
    ASSERT_NE(after, nullptr);
    int restored = 0;
    for (const auto& [x, y] : points)
        restored += Testing::Near(Testing::PixelAt(after.get(), x, y), Testing::PixelAt(before.get(), x, y), 6);
    EXPECT_GT(restored, static_cast<int>(points.size() * 9 / 10)) << "of " << points.size();
    display->Detach();
}

// A collected cash balloon pops its plings over the bubble, under the
// island's overlays, while its cash flies to the bar. Saves
// "play_balloon_pling.png" with the flight under way.
TEST_F(GameSceneTest, ACollectedBubblePopsItsPlingsOverItWhileItsCashFlies) {
    LogCapture log;
    GameBootstrapper* scene = Play();
    ASSERT_NE(scene, nullptr);
    std::shared_ptr<WalkerBalloon> cash;
    RoadAgentPtr agent;
    WalkerBalloonView* bubble = BubbleOnACar(scene, "cashBalloon", &cash, &agent);
    ASSERT_NE(bubble, nullptr);
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "Did you forget to link the SpriteRenderer"))
        << "the cars' animations wake linked to their pictures";
    ASSERT_NE(bubble->PlingManager(), nullptr);
    const RectF rect = UI::RectTransform::Of(bubble->GetGameObject())->WorldRect();
    const Vector2 middle{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    Input::Play(std::make_shared<InputScript>(InputScript().Tap(0, OnScreen(bubble), 1)));
    Frames(4, Step);
    std::vector<CurrencyPling*> plings = engine->FindActiveComponents<CurrencyPling>();
    ASSERT_FALSE(plings.empty()) << "the balloon's cash pops a pling";
    auto* overlays = engine->FindActiveComponent<OverlayManager>();
    ASSERT_NE(overlays, nullptr);
    EXPECT_EQ(plings.front()->GetGameObject()->Parent(), overlays->GetGameObject());
    const Vector3 at = plings.front()->GetGameObject()->WorldPosition();
    EXPECT_LT(std::abs(at.x - middle.x), rect.width) << "over the bubble";
    EXPECT_LT(std::abs(at.y - middle.y), rect.height * 2);
    auto* spawner = engine->FindActiveComponent<CurrencyAnimationSpawner>();
    ASSERT_NE(spawner, nullptr);
    EXPECT_GE(spawner->IconsInFlight(), 1u) << "the cash flies to its bar";
    EXPECT_TRUE(Picture("play_balloon_pling.png"));
}

// A pling over the island reads at any zoom: with the camera as near as it
// goes and as far (a visited island is shown that far), its value stands
// at least as tall on the screen as it was made. Saves "play_pling_far.png".
TEST_F(GameSceneTest, APlingsValueReadsOnScreenAtTheNearAndTheFarZoom) {
    GameBootstrapper* scene = Play();
    ASSERT_NE(scene, nullptr);
    auto* cameraView = engine->FindActiveComponent<IslandCameraOperatorView>();
    ASSERT_NE(cameraView, nullptr);
    for (float zoom : {cameraView->MaxZoom(), IslandCameraOperatorView::MinZoom}) {
        SCOPED_TRACE(zoom);
        cameraView->SetZoom(zoom);
        Frames(2, Step);
        std::shared_ptr<WalkerBalloon> cash;
        RoadAgentPtr agent;
        WalkerBalloonView* bubble = BubbleOnACar(scene, "cashBalloon", &cash, &agent);
        ASSERT_NE(bubble, nullptr);
        Input::Play(std::make_shared<InputScript>(InputScript().Tap(0, OnScreen(bubble), 1)));
        // Past the pling's pop-in.
        Frames(12, Step);
        CurrencyPling* pling = nullptr;
        for (CurrencyPling* p : engine->FindActiveComponents<CurrencyPling>())
            if (!pling || p->GetGameObject()->Parent() == bubble->GetGameObject()->Parent()) pling = p;
        ASSERT_NE(pling, nullptr);
        GameObject* value = pling->GetGameObject()->FindChild("Body")->FindChild("Value");
        ASSERT_NE(value, nullptr);
        const RectF rect = UI::RectTransform::Of(value)->WorldRect();
        const Vector3 low = IslandCamera()->WorldToScreenPoint({rect.x, rect.y, 0});
        const Vector3 high = IslandCamera()->WorldToScreenPoint({rect.x, rect.YMax(), 0});
        EXPECT_GE(std::abs(high.y - low.y), UI::RectTransform::Of(value)->Size().y - 1) << "the value's box on screen";
        if (zoom == IslandCameraOperatorView::MinZoom) {
            EXPECT_TRUE(Picture("play_pling_far.png"));
        }
    }
}

// An unlocked block's chest, tapped: its token plings rise over the chest
// and the tokens' flight starts where the chest stands (the HUD has no
// token receiver of its own yet; the test lends the cash bar's). Saves
// "play_chest_pling.png" with the flight under way.
TEST_F(GameSceneTest, ATappedChestPopsItsPlingsAndItsTokensFlyFromIt) {
    // Walkers and balloons are drawn at random; one standing on the chest
    // would take the tap, so the draws are fixed.
    Random::SetSeed(11);
    GameBootstrapper* scene = Play();
    ASSERT_NE(scene, nullptr);
    Island& island = Island01(scene);
    Camera* camera = IslandCamera();
    ASSERT_NE(camera, nullptr);
    // The chest nearest the screen's middle, its block bought.
    ExpansionChest* chest = nullptr;
    float best = 1e30f;
    for (ExpansionChest* c : island.IsometricGrid().FindGridObjects<ExpansionChest>()) {
        if (!c->Block()) continue;
        const GridIndex i = c->Area().Index;
        const Vector2 screen = camera->WorldToScreenPoint(GridView()->GridPointToWorldPosition(GridPoint(i.u + 0.5f, i.v + 0.5f))).XY();
        const float d = (screen - Vector2{640, 360}).Length();
        if (d < best) {
            best = d;
            chest = c;
        }
    }
    ASSERT_NE(chest, nullptr);
    if (!chest->Block()->Unlocked()) chest->Block()->SetUnlocked(true);
    // The camera over the chest.
    const GridIndex i = chest->Area().Index;
    LookAt(GridPoint(i.u + 0.5f, i.v + 0.5f));
    Frames(60, Step);
    auto* view = dynamic_cast<ExpansionChestView*>(GridView()->GetGridObjectView(chest));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->PlingManager(), nullptr);
    CurrencyAnimationSource* source = view->GetCurrencyAnimationSource();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->AnimationSource(), static_cast<const void*>(chest)) << "the chest is its tokens' source";
    auto* spawner = engine->FindActiveComponent<CurrencyAnimationSpawner>();
    ASSERT_NE(spawner, nullptr);
    // The HUD has no token bar yet: here the cash bar takes the tokens, so
    // the flight can be seen to start at the chest.
    auto* hud = engine->FindActiveComponent<HUDView>();
    ASSERT_NE(hud, nullptr);
    hud->TargetFinder()->AddTarget(CurrencyType::Token, hud->TargetFinder()->FindCurrencyAnimationTarget(Currency("Cash", 1)));
    const Vector3 start = spawner->CalcSourcePosition(source->PositionType(), source->Position());
    const Vector3 anchor = source->GetGameObject()->WorldPosition();

    // Where the chest's picture stands, as the locked chest's test taps it.
    const Vector3 chestWorld = GridView()->GridPointToWorldPosition(GridPoint(i.u + 0.5f, i.v + 0.5f)) +
                               Vector3{0, IsometricGridView::ElementSize.y, 0};
    const Vector2 tapAt = camera->WorldToScreenPoint(chestWorld).XY();
    Input::Play(std::make_shared<InputScript>(InputScript().Tap(0, tapAt, 1)));
    // Frame by frame, to catch the first token icon where it starts.
    FlyingCurrency* token = nullptr;
    for (int f = 0; f < 60 && !token; ++f) {
        Frames(1, 1.0 / 240.0);
        for (FlyingCurrency* icon : spawner->GetGameObject()->GetComponentsInChildren<FlyingCurrency>())
            if (icon->GetCurrency().Name == "Token") token = icon;
    }
    // The collected chest is gone: compare addresses only, never touch it.
    const IGridObject* collected = chest;
    EXPECT_TRUE(island.IsometricGrid()
                    .FindGridObjects([&](const IGridObject* object) { return object == collected; })
                    .empty())
        << "the tap collects the chest";
    ASSERT_NE(token, nullptr) << "the tokens fly";
    EXPECT_LT((token->GetGameObject()->WorldPosition().XY() - start.XY()).Length(), 30.0f)
        << "the flight starts at the chest";
    std::vector<CurrencyPling*> plings = engine->FindActiveComponents<CurrencyPling>();
    ASSERT_FALSE(plings.empty()) << "the tokens pop a pling";
    const Vector3 at = plings.front()->GetGameObject()->WorldPosition();
    EXPECT_LT(std::abs(at.x - anchor.x), IsometricGridView::ElementSize.x) << "over the chest";
    EXPECT_LT(std::abs(at.y - anchor.y), IsometricGridView::ElementSize.y * 2);
    Frames(6, Step);
    EXPECT_TRUE(Picture("play_chest_pling.png"));
}

// The shipped game data with one balancing line replaced: every other file
// is the shipped one, linked.
class ChangedBalancing {
public:
    ChangedBalancing(const std::string& line, const std::string& replacement) {
        namespace fs = std::filesystem;
        const fs::path shipped = HF_DATA_DIR;
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "korv5.objects.properties")
                fs::create_directory_symlink(entry.path(), fs::path(folder.Path()) / entry.path().filename());
        std::string text = FileSystem::ReadFile((shipped / "korv5.objects.properties").string());
        const std::size_t at = text.find(line);
        EXPECT_NE(at, std::string::npos) << line;
        if (at != std::string::npos) text.replace(at, line.size(), replacement);
        FileSystem::WriteFile(folder / "korv5.objects.properties", text, false);
        previous = Paths::PackagedDataDir();
        Paths::SetPackagedDataDir(folder.Path());
    }
    ~ChangedBalancing() { Paths::SetPackagedDataDir(previous); }

private:
    Testing::TempFolder folder;
    std::string previous;
};

// The shop's cards by the player's taps, with the badge switch on (it ships
// off, as its default, for the servers to turn on): an open home shows the
// statistics the balancing's badge table names for homes (people, one
// badge), each with its icon and figure, the other slots hidden; a landmark
// card shows no empty badge and no picture without art. Saves
// "play_shop_badges.png" and "play_shop_landmarks.png".
TEST_F(GameSceneTest, TheShopsCardsShowTheBadgesTheBalancingNamesAndLandmarkCardsNoEmptyOnes) {
    ChangedBalancing badgesOn("featureFlags.buildingPropertyPreviewInShop = false",
                              "featureFlags.buildingPropertyPreviewInShop = true");
    GameBootstrapper* scene = Play();
    ASSERT_NE(scene, nullptr);
    Game& game = *scene->GetModel()->Game();
    ASSERT_TRUE(game.Properties().Fixed<Slots::FeatureFlagProperties>()->BuildingPropertyPreviewInShop());
    const auto table = game.Properties().Fixed<Slots::BuildingPreviewBadgeProperties>();
    ASSERT_NE(table, nullptr);
    TapControl(HUDButton("ShopButton"));
    Frames(30, Step);
    TapControl(HUDButton("Tabresidential"));  // the shop opens on Gold
    Frames(30, Step);
    auto cards = [&] { return engine->FindActiveComponents<BuildingShopItemView>(); };
    auto shownBadges = [](BuildingShopItemView* card) {
        std::vector<BuildingPropertyBadge*> shown;
        for (BuildingPropertyBadge* badge : card->GetParts().propertyBadges)
            if (badge->GetGameObject()->ActiveInHierarchy()) shown.push_back(badge);
        return shown;
    };
    auto lookedAt = [&](BuildingShopItemView* card) {
        for (BuildingPropertyBadge* badge : shownBadges(card)) {
            EXPECT_NE(badge->Icon()->GetSprite(), nullptr) << card->BuildingProperties()->BaseKey() << ": a badge without icon";
            EXPECT_FALSE(badge->Text()->GetText().empty()) << card->BuildingProperties()->BaseKey() << ": a badge without figure";
        }
        for (UI::Image* image : card->GetGameObject()->GetComponentsInChildren<UI::Image>())
            if (image->IsActiveAndEnabled() && image->GetColor().a > 0.01f && !image->GetSprite() &&
                image->GetGameObject()->Name() == "Icon")
                ADD_FAILURE() << card->BuildingProperties()->BaseKey() << ": an empty circle at " << image->GetGameObject()->Name();
    };
    const std::vector<BuildingProperty> homes = table->GetBadgeProperties(BuildingType::Residential);
    int openHomes = 0;
    for (BuildingShopItemView* card : cards()) {
        lookedAt(card);
        if (card->GetParts().lockedGroupRoot->ActiveSelf()) {
            EXPECT_TRUE(shownBadges(card).empty()) << "a locked card shows no badge";
            continue;
        }
        ++openHomes;
        EXPECT_EQ(shownBadges(card).size(), homes.size()) << card->BuildingProperties()->BaseKey();
    }
    EXPECT_GE(openHomes, 1);
    EXPECT_TRUE(Picture("play_shop_badges.png"));

    TapControl(HUDButton("Tabshop_landmarks"));
    Frames(30, Step);
    int landmarks = 0;
    for (BuildingShopItemView* card : cards()) {
        ASSERT_NE(dynamic_cast<const LandmarkBuildingProperties*>(card->BuildingProperties().get()), nullptr);
        ++landmarks;
        lookedAt(card);
        // The boost circle over the picture carries its symbol.
        for (UI::Image* image : card->GetGameObject()->GetComponentsInChildren<UI::Image>())
            if (image->GetGameObject()->Name() == "BoostSymbol") {
                EXPECT_TRUE(image->IsActiveAndEnabled()) << card->BuildingProperties()->BaseKey();
                EXPECT_NE(image->GetSprite(), nullptr) << card->BuildingProperties()->BaseKey() << ": an empty circle";
            }
        const std::size_t shown = shownBadges(card).size();
        EXPECT_TRUE(shown == 0 || shown == table->GetBadgeProperties(BuildingType::Landmark).size());
    }
    EXPECT_GE(landmarks, 1);
    EXPECT_TRUE(Picture("play_shop_landmarks.png"));
}

// The advisor's bubble in the game: a tap shows the advice over the island,
// and its build button opens the advised building's popup. A new city has
// full happiness and nobody living in it: the advice is to attract people
// with a home.
TEST_F(GameSceneTest, ATapOnTheAdvisorsBubbleShowsItsAdviceAndBuildOpensTheBuildingPopup) {
    GameBootstrapper* scene = Play();
    ASSERT_NE(scene, nullptr);
    std::shared_ptr<WalkerBalloon> advisor;
    WalkerBalloonView* bubble = BubbleOnACar(scene, "advisorBalloon", &advisor, nullptr);
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(advisor->WasShown());
    Input::Play(std::make_shared<InputScript>(InputScript().Tap(0, OnScreen(bubble), 1)));
    Frames(30, Step);

    auto* advice = engine->FindActiveComponent<GenericPopup>();
    ASSERT_TRUE(advice && advice->IsOpen()) << "the advice shows";
    EXPECT_EQ(advice->TitleLabel()->LocalizedString()->Translate(), "City Advisor");
    ASSERT_NE(advice->GreenClickTarget(), nullptr);
    TapControl(advice->GreenClickTarget());
    Frames(30, Step);

    auto* popup = engine->FindActiveComponent<BuildingPopup>();
    ASSERT_TRUE(popup && popup->IsOpen()) << "build opens the building popup";
    const std::string name = popup->GetParts().title->LocalizedString()->Translate();
    bool advised = false;
    for (const auto& kind : scene->GetModel()->Game()->Properties().Fixed<Slots::AllResidentialBuildings>())
        advised = advised || kind->LocalizedName()->Translate() == name;
    EXPECT_TRUE(advised) << name << " is a home";
    EXPECT_FALSE(advice->IsOpen());
}

// What an earlier test in the same program leaves: the feature tables
// built, then the global state reset before the next test.
struct EarlierGameInTheProcess {
    EarlierGameInTheProcess() {
        (void)GridTileFactoryTable();
        GlobalState::ResetAll();
    }
};

class SecondGameTest : private EarlierGameInTheProcess, public GameSceneTest {};

TEST_F(SecondGameTest, ASecondGameInOneProcessGetsTheKindsOwnViews) {
    GameBootstrapper* scene = Play();
    ASSERT_NE(scene, nullptr);
    // A fresh city has no building yet: a cottage on the first open land.
    Island& island = Island01(scene);
    auto cottage = scene->GetModel()->Game()->Properties().GetProperties<BuildingProperties>("residentialCottage");
    ASSERT_NE(cottage, nullptr);
    std::shared_ptr<Building> placed;
    const GridSize size = island.IsometricGrid().Size();
    for (int v = 0; v < size.v && !placed; ++v)
        for (int u = 0; u < size.u && !placed; ++u)
            if (island.IsOpenArea(GridArea({u, v}, cottage->Size()), cottage->SurfaceType(), nullptr))
                placed = island.PlaceBuilding(cottage, {u, v}, true, true, true, false);
    ASSERT_NE(placed, nullptr);
    Frames(2, Step);

    int buildings = 0, docks = 0;
    island.IsometricGrid().ForEachGridObject([&](IGridObject* o) {
        GridObjectView* view = GridView()->GetGridObjectView(o);
        ASSERT_NE(view, nullptr) << o->ToString();
        if (dynamic_cast<Building*>(o)) {
            ++buildings;
            EXPECT_NE(dynamic_cast<BuildingView*>(view), nullptr) << o->ToString() << " has a plain tile view";
        }
        if (dynamic_cast<CurrenciesTraderBuilding*>(o)) {
            ++docks;
            EXPECT_NE(dynamic_cast<CurrenciesTraderBuildingView*>(view), nullptr) << "the dock has a plain tile view";
        }
    });
    EXPECT_EQ(buildings, 1);
    EXPECT_EQ(docks, 1);
}

// A visit from the boards: the visiting HUD shows the other player's name,
// level, progress and avatar, what is collected there flies to its home
// button and is paid once with the collect sound, and home brings the
// player's own HUD back.
// The visited city is the player's own, exported as the backend keeps it.
// Saves "play_visiting.png".
// Visits "Anna", whose islands are this player's own, exported now.
class VisitSceneTest : public GameSceneTest {
protected:
    void VisitOwnExport(Game& game) {
        StorageDictionary islandsData;
        game.IslandVisitingManager().ExportIslands(islandsData);
        GSData record;
        ASSERT_TRUE(GameSparksIslandVisiting::RecordFromExportText(StorageController::StorageToString(islandsData), record));
        record.Set("DisplayName", "Anna");
        record.Set("Level", 14);
        record.Set("LevelProgress", 0.5);
        record.Set("Population", 321);
        pulled = IslandsVisitingData::CreateFromResponseData(&game.LikeRegistrar(), "u-anna", record);
        VisitedIslandHooks& hooks = VisitedIslandHooks::Get();
        const auto shippedPull = hooks.pull;
        hooks.pull = [](IslandVisitingManager&, const std::string&, IslandVisitingSource source,
                        VisitedIslandHooks::PulledCallback onSuccess, VisitedIslandHooks::FailedCallback) {
            onSuccess(pulled, source);
        };
        game.IslandsManager().StartVisiting("u-anna", IslandVisitingSource::Leaderboard);
        hooks.pull = shippedPull;
    }
    ~VisitSceneTest() override { pulled.reset(); }
    static inline std::shared_ptr<IslandsVisitingData> pulled;
};

TEST_F(VisitSceneTest, AVisitShowsTheOtherPlayersHUDAndAKeyCollectedThereFliesHome) {
    // Only the collect sound has a sound (30 s long, so every start is still
    // counted later): each one-shot that plays is that clip.
    AudioPlaybackEngine* playback = Testing::MakeSilentPlayback({{Clip::CollectCoinsCash, 30.0f}});
    playback->GetGameObject()->DontDestroyOnLoad();
    auto sounds = [&] { return playback->SfxAudioSource()->ActiveOneShots(); };
    GameBootstrapper* scene = Play();
    ASSERT_NE(scene, nullptr);
    Game& game = *scene->GetModel()->Game();
    IslandsManager& islands = game.IslandsManager();
    VisitOwnExport(game);
    ASSERT_TRUE(RunUntil([&] { return engine->FindActiveComponent<VisitingHUDView>() != nullptr; }, 600));
    auto* visiting = engine->FindActiveComponent<VisitingHUDView>();
    EXPECT_EQ(engine->FindActiveComponent<HUDView>(), nullptr);
    EXPECT_EQ(visiting->NameText()->LocalizedString()->Translate(), "Anna");
    EXPECT_EQ(visiting->LevelText()->LocalizedString()->Translate(), "14");
    EXPECT_FLOAT_EQ(visiting->LevelProgressImage()->FillAmount(), 0.5f);
    ASSERT_NE(visiting->HomeButton(), nullptr);
    EXPECT_TRUE(visiting->HomeButton()->IsActive());
    // On the visited map there is no map button; on the island it comes.
    EXPECT_TRUE(RunUntil([&] { return !visiting->MapButton()->ActiveSelf(); }, 60)) << "a map button on the map";
    // The settings open from the visit too, and close back onto it.
    TapControl(visiting->SettingsButton()->GetComponentInChildren<KorvButton>());
    SettingsPopup* settings = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (settings = engine->FindActiveComponent<SettingsPopup>()) && settings->IsOpen(); }, 300));
    settings->OnCloseClicked();
    ASSERT_TRUE(RunUntil([&] { return !settings->IsOpen(); }, 300));
    EXPECT_TRUE(islands.IsVisiting());

    // The visited map's island popup names the island's owner, and its
    // button enters the island.
    IslandPopup* islandPopup = OpenIslandPopup(IslandId::Island01);
    ASSERT_NE(islandPopup, nullptr);
    EXPECT_EQ(islandPopup->ShownContent(), IslandPopup::ContentType::Unlocked);
    EXPECT_EQ(islandPopup->GetParts().unlockedText->LocalizedString()->Translate(), "This island belongs to Anna.");
    TapControl(islandPopup->GetParts().enterButton);
    ASSERT_TRUE(RunUntil([&] { return islands.CurrentIsland() && !Loader::IsLoading(); }, 600));
    auto* visited = dynamic_cast<VisitingIsland*>(islands.CurrentIsland());
    ASSERT_NE(visited, nullptr);
    EXPECT_TRUE(RunUntil([&] { return visiting->MapButton()->ActiveInHierarchy(); }, 60)) << "no map button on the island";
    EXPECT_EQ(visited->SkippedEntries(), 0u) << "nothing of a real island is lost";
    VisitingBuilding* carrier = nullptr;
    for (int i = 0; i < visited->BuildingCount() && !carrier; ++i)
        carrier = dynamic_cast<VisitingBuilding*>(visited->GetBuilding(i));
    ASSERT_NE(carrier, nullptr);
    // Every currency earned on the visit lands on the home button.
    EXPECT_EQ(CurrencyAnimator::Instance()->FindAnimationTarget(Currency("SilverKey", 1)),
              visiting->HomeButton()->GetGameObject()->GetComponent<CurrencyAnimationTarget>());
    // The visited buildings have read-only views: a carried key shows its
    // icon, and a tap on the building collects it once.
    ASSERT_TRUE(RunUntil([&] { return engine->FindActiveComponent<VisitingIslandIsometricGridView>() != nullptr; }, 600));
    auto* grid = engine->FindActiveComponent<VisitingIslandIsometricGridView>();
    Frames(30, Step);
    // The airship platform stands there with its own island's view.
    AirshipPlatform* platform = nullptr;
    for (int i = 0; i < visited->BuildingCount() && !platform; ++i)
        platform = dynamic_cast<AirshipPlatform*>(visited->GetBuilding(i));
    ASSERT_NE(platform, nullptr);
    auto* platformView = dynamic_cast<AirshipPlatformView*>(grid->GetGridObjectView(platform));
    ASSERT_NE(platformView, nullptr);
    EXPECT_TRUE(platform->CinematicShown());
    EXPECT_FALSE(platformView->Cinematic() && platformView->Cinematic()->IsPlaying()) << "no arrival flight on a visit";
    auto* view = dynamic_cast<VisitingBuildingView*>(grid->GetGridObjectView(carrier));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Sign() != nullptr, carrier->MaximumLevel() > 0);
    const std::int64_t keys = game.GameState().Balance()->GetValue("SilverKey");
    carrier->SetReward(Currency("SilverKey", 1));
    EXPECT_TRUE(view->ShowsCollectIcon());
    Frames(20, Step);
    EXPECT_TRUE(Picture("play_visiting_key.png"));
    auto plings = [&] { return engine->FindActiveComponents<CurrencyPling>().size(); };
    const int soundsBefore = sounds();
    view->OnPressed();
    view->OnPressed();
    EXPECT_FALSE(view->ShowsCollectIcon());
    EXPECT_EQ(view->Bounces(), 1);
    EXPECT_EQ(game.GameState().Balance()->GetValue("SilverKey"), keys + 1);
    // The collect bounces the picture by a tenth, mirrored with the building,
    // the key rises over it as a pling, and the collect sound is heard once
    // (the tap with nothing left to pay is silent).
    Step1();
    EXPECT_EQ(plings(), 1u);
    EXPECT_EQ(sounds(), soundsBefore + 1);
    ASSERT_NE(view->Bounce(), nullptr);
    EXPECT_TRUE(view->Bounce()->IsPlaying());
    float widest = 0, tallest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Step1();
        widest = std::max(widest, view->GetGameObject()->LocalScale().x);
        tallest = std::max(tallest, view->GetGameObject()->LocalScale().y);
    }
    EXPECT_NEAR(widest, 1.1f, 0.02f);
    EXPECT_NEAR(tallest, 1.1f, 0.02f);
    EXPECT_FLOAT_EQ(view->GetGameObject()->LocalScale().x, 1.0f) << "and back";
    carrier->Flip(true);
    carrier->SetReward(Currency("SilverKey", 1));
    view->OnPressed();
    float mirrored = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Step1();
        mirrored = std::min(mirrored, view->GetGameObject()->LocalScale().x);
    }
    EXPECT_NEAR(mirrored, -1.1f, 0.02f);
    EXPECT_FLOAT_EQ(view->GetGameObject()->LocalScale().x, -1.0f);
    EXPECT_EQ(sounds(), soundsBefore + 2) << "each collect sounds";
    carrier->Flip(false);
    EXPECT_EQ(game.GameState().Balance()->GetValue("SilverKey"), keys + 2);
    ASSERT_TRUE(RunUntil([&] { return visiting->HomeButton()->Landings() > 0; }, 300));
    Frames(20, Step);
    EXPECT_TRUE(Picture("play_visiting.png"));

    // Home, by a tap.
    auto* home = visiting->HomeButton()->GetGameObject()->GetComponentInChildren<KorvButton>();
    ASSERT_NE(home, nullptr);
    TapControl(home);
    ASSERT_TRUE(RunUntil([&] { return engine->FindActiveComponent<HUDView>() != nullptr && !islands.IsVisiting(); }, 600));
    EXPECT_FALSE(visiting->HomeButton()->IsActive());
    // Back home the same popup speaks of the player's own island.
    islandPopup = OpenIslandPopup(IslandId::Island01);
    ASSERT_NE(islandPopup, nullptr);
    EXPECT_EQ(islandPopup->GetParts().unlockedText->LocalizedString()->Translate(), "You own this island.");
}

TEST_F(VisitSceneTest, AVisitedLandmarkSparklesEveryTwentyToThirtySecondsAndPulsesWithTheBuildingsItBoosts) {
    GameBootstrapper* scene = Play();
    ASSERT_NE(scene, nullptr);
    Game& game = *scene->GetModel()->Game();
    Island& island = Island01(scene);
    // A clock tower and a cottage in its reach, on the island visited.
    auto tower = game.Properties().GetProperties<BuildingProperties>("landmarkClockTower");
    auto cottage = game.Properties().GetProperties<BuildingProperties>("residentialCottage");
    ASSERT_TRUE(tower && cottage);
    const GridIndex lot = OpenLotNearTheMiddle(island, tower->Size());
    ASSERT_GE(lot.u, 0);
    auto landmark = std::dynamic_pointer_cast<LandmarkBuilding>(island.PlaceBuilding(tower, lot, true, false, true, false));
    ASSERT_NE(landmark, nullptr);
    // A road by the tower starts its boost.
    auto road = game.Properties().GetProperties<RoadProperties>("Road");
    ASSERT_NE(road, nullptr);
    const GridArea area = landmark->Area();
    bool paved = false;
    for (int u = area.Index.u; u < area.Index.u + area.Size.u && !paved; ++u)
        for (int v : {area.Index.v - 1, area.Index.v + area.Size.v})
            if (!paved && island.IsOpenArea(GridArea({u, v}, {1, 1}), road->SurfaceType(), nullptr)) {
                island.PlaceRoad(road, {u, v});
                paved = true;
            }
    ASSERT_TRUE(paved);
    landmark->UpdateWithNeighbours();
    ASSERT_TRUE(landmark->HasRoad());
    // Opened, as the player's tap on the finished yard does.
    landmark->FinishConstruction(true);
    ASSERT_EQ(landmark->State(), BuildingState::Normal);
    std::shared_ptr<Building> boosted;
    const GridArea reach = landmark->BoostArea();
    for (int v = reach.Index.v - reach.Size.v; v <= reach.Index.v + reach.Size.v && !boosted; ++v)
        for (int u = reach.Index.u - reach.Size.u; u <= reach.Index.u + reach.Size.u && !boosted; ++u)
            if (island.IsOpenArea(GridArea({u, v}, cottage->Size()), cottage->SurfaceType(), nullptr) &&
                landmark->IsInBoostArea(GridArea({u, v}, cottage->Size())))
                boosted = island.PlaceBuilding(cottage, {u, v}, true, true, true, false);
    ASSERT_NE(boosted, nullptr);
    Frames(2, Step);
    ASSERT_EQ(landmark->BoostedBuildingsIDs().size(), 1u);
    // The export is of the saved islands.
    game.Serialize();

    VisitOwnExport(game);
    ASSERT_TRUE(RunUntil([&] { return game.IslandsManager().IsVisiting(); }, 600));
    game.IslandsManager().OpenIsland(IslandId::Island01);
    ASSERT_TRUE(RunUntil([&] { return engine->FindActiveComponent<VisitingIslandIsometricGridView>() != nullptr && !Loader::IsLoading(); }, 600));
    auto* grid = engine->FindActiveComponent<VisitingIslandIsometricGridView>();
    auto* visited = dynamic_cast<VisitingIsland*>(game.IslandsManager().CurrentIsland());
    ASSERT_NE(visited, nullptr);
    VisitingLandmarkBuilding* visitedTower = nullptr;
    GridTileView* visitedCottage = nullptr;
    for (int i = 0; i < visited->BuildingCount(); ++i) {
        GridTile* tile = visited->GetBuilding(i);
        if (auto* l = dynamic_cast<VisitingLandmarkBuilding*>(tile)) visitedTower = l;
        if (tile->UniqueIdentifier() == boosted->UniqueIdentifier())
            visitedCottage = dynamic_cast<GridTileView*>(grid->GetGridObjectView(tile));
    }
    ASSERT_NE(visitedTower, nullptr);
    ASSERT_NE(visitedCottage, nullptr);
    ASSERT_EQ(visitedTower->BoostedBuildingsIDs(), landmark->BoostedBuildingsIDs());
    EXPECT_NE(grid->GetGridObjectView(visitedTower->Grid().FindGridObject(std::string_view(boosted->UniqueIdentifier()))), nullptr);
    auto* view = dynamic_cast<VisitingLandmarkBuildingView*>(grid->GetGridObjectView(visitedTower));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->Particles(), nullptr);
    int bursts = 0;
    const double start = Time::TimeSinceStart();
    double firstBurst = -1;
    Subscription played = view->Particles()->PlayedEvent.Subscribe([&] {
        if (bursts++ == 0) firstBurst = Time::TimeSinceStart() - start;
    });
    auto pulsing = [](GridTileView* v) {
        auto* picture = v->GetGameObject()->GetComponent<SpriteRenderer>();
        return picture && !(picture->GetColor() == Color::White());
    };
    ASSERT_TRUE(RunUntil([&] { return bursts > 0; }, static_cast<int>(31 / Step)));
    EXPECT_GE(firstBurst, 19.9) << "no burst before twenty seconds";
    Frames(3, Step);
    EXPECT_TRUE(pulsing(view)) << "the landmark pulses as it sparkles";
    EXPECT_FALSE(pulsing(visitedCottage)) << "the boosted cottage follows half a second later";
    Frames(static_cast<int>(0.9 / Step), Step);
    EXPECT_TRUE(pulsing(visitedCottage));
    EXPECT_TRUE(Picture("play_visiting_landmark.png"));
    Frames(static_cast<int>(4.5 / Step), Step);
    EXPECT_FALSE(pulsing(view)) << "the pulse ends";
    EXPECT_FALSE(pulsing(visitedCottage));
    // And again, 20 to 30 seconds on.
    ASSERT_TRUE(RunUntil([&] { return bursts > 1; }, static_cast<int>(33 / Step)));
    played.Reset();
}

}  // namespace
}  // namespace Korv
