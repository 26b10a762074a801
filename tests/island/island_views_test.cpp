// The island's scene side: the travel cover, the islands view's load,
// unload and visiting routines frame by frame, and the buy-expansion popup.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/liveops/LiveOpsTestSupport.h"
#include "content/assets/ArtLibrary.h"
#include "island/IslandArt.h"
#include "island/IsometricGrid.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "buildings/BuildingBuilder.h"
#include "buildings/BuildingBuilderView.h"
#include "buildings/BuildingPreviewView.h"
#include "island/BuildingProperties.h"
#include "content/localization/Localization.h"
#include "content/properties/Properties.h"
#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/SystemInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/JpegDecoder.h"
#include "engine/ui/Canvas.h"
#include "island/BackgroundLoader.h"
#include "island/BaseIslandView.h"
#include "island/BuyExpansionPopup.h"
#include "island/BuyExpansionPopupRequest.h"
#include "engine/ui/Image.h"
#include "island/CinematicEffect.h"
#include "island/IslandViewTemplates.h"
#include "island/ExpansionBlock.h"
#include "island/ExpansionManager.h"
#include "island/IslandView.h"
#include "island/Island.h"
#include "island/RoadBuilderView.h"
#include "island/RoadBuilder.h"
#include "island/RoadAgentSpawnerView.h"
#include "island/IslandIsometricGridView.h"
#include "island/IsometricGridView.h"
#include "island/IslandInput.h"
#include "island/IslandCameraOperatorView.h"
#include "island/GridOverlay.h"
#include "island/GridColorManager.h"
#include "island/ExpansionManagerView.h"
#include "island/IslandsManager.h"
#include "island/IslandsManagerView.h"
#include "island/JPEGLoader.h"
#include "liveops/ExpansionSaleEvent.h"
#include "minigames/FishingEvent.h"
#include "minigames/FishingLocationManagerView.h"
#include "social/IslandVisitingManager.h"
#include "social/IslandsVisitingData.h"
#include "social/VisitingIslandView.h"
#include "support/balancing/BalancingTestSupport.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/popups/StorageSandbox.h"
#include "ui/widgets/AnimatedBannerWithTimer.h"
#include "ui/widgets/CurrencyView.h"
#include "ui/widgets/SpinnerManager.h"
#include "ExpansionTestSupport.h"
#include "IslandTestSupport.h"

namespace Korv {
namespace {

// Simulated seconds per frame in these tests. The cover's zoom lasts 1.2 s, so at this step it
// takes 12 steps, and the frame counts expected below (12 and 13) follow from that ratio. Changing
// this value means recomputing them.
constexpr double Frame = 0.1;

// The cover as a scene has it: a camera, a group and a zooming picture.
CinematicEffect* MakeCover() {
    // Camera and picture hang under the root, while the canvas group and the effect sit on the
    // root itself. SetParts hands the effect its pieces by pointer, so they have to exist before
    // it is called.
    GameObject* root = GameObject::Create("Cinematic");
    auto* camera = GameObject::Create("Camera", root)->AddComponent<Camera>();
    auto* group = root->AddComponent<UI::CanvasGroup>();
    GameObject* picture = GameObject::Create("Picture", root);
    auto* cover = root->AddComponent<CinematicEffect>();
    cover->SetParts(camera, group, picture);
    return cover;
}

// Gives each test a fresh cover and one elapsed frame. The spinner state is static and outlives a
// test, so it is reset on both sides; a request left over from another test would otherwise break
// the IsSpinning checks.
class CinematicEffectTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        SpinnerManager::Reset();
        cover = MakeCover();
        // An animation's first step runs inside the call that starts it and uses the current frame
        // time. Running one frame here makes that time 0.1 s, so the first step is 0.1 / 1.2 of
        // the way.
        Frames(1, Frame);
    }
    void TearDown() override { SpinnerManager::Reset(); }
    CinematicEffect* cover = nullptr;
};

// Covers both directions of both animations. A show always ends at scale 5, coming from 3 when
// scaling up and from 7 when scaling down; a hide leaves 5 for 7 or 3. Each case first forces the
// opposite state instantly, so no case depends on how the previous one ended.
TEST_F(CinematicEffectTest, ShowAndHideZoomOverRealTime) {
    struct Case {
        bool show, scaleUp;
        float from, to;
    };
    for (Case c : {Case{true, true, 3, 5}, Case{true, false, 7, 5}, Case{false, true, 5, 7}, Case{false, false, 5, 3}}) {
        SCOPED_TRACE(std::string(c.show ? "show " : "hide ") + (c.scaleUp ? "up" : "down"));
        if (c.show) {
            cover->HideInstant();
        } else {
            cover->ShowInstant();
        }
        const RoutineHandle handle = c.show ? cover->ShowAnimated(c.scaleUp) : cover->HideAnimated(c.scaleUp);
        // The first step runs inside the call.
        const float firstStep = c.from + (c.to - c.from) * static_cast<float>(Frame / 1.2);
        EXPECT_NEAR(cover->BackgroundScale(), firstStep, 1e-4);
        EXPECT_TRUE(cover->IsShowing());
        // The call itself took step 1, frames 1 to 11 take steps 2 to 12, and frame 12 finishes
        // the routine, hence the count of 12. The limit of 100 turns a routine that never ends
        // into a failed check instead of a hang.
        int frames = 0;
        while (handle.IsRunning() && frames < 100) {
            Frames(1, Frame);
            ++frames;
            if (handle.IsRunning()) {
                EXPECT_TRUE(cover->IsShowing()) << "until the last step";
            }
        }
        EXPECT_EQ(frames, 12) << "1.2 s at 0.1 s a frame, then the end";
        EXPECT_NEAR(cover->BackgroundScale(), c.to, 1e-4);
        EXPECT_FLOAT_EQ(cover->Alpha(), c.show ? 1.0f : 0.0f);
        EXPECT_EQ(cover->IsShowing(), c.show);
        // The request is pushed when a show finishes and is dropped on the way to a finished hide,
        // so at the end of each case the spinner state matches the cover's state.
        EXPECT_EQ(SpinnerManager::IsSpinning(), c.show) << "the spinner is held while fully covered";
    }
}

TEST_F(CinematicEffectTest, ALongFrameEndsTheShowAfterOneStep) {
    // Leaves a current frame time of 2 s, longer than the whole 1.2 s zoom, for the animation's
    // first step to pick up.
    Frames(1, 2.0);
    const RoutineHandle handle = cover->ShowAnimated(true);
    // The step taken inside the call is clamped at the target: 2 / 1.2 is more than 1, yet the
    // scale stops at 5 and does not overshoot. The routine still needs one more frame to finish,
    // and only then does the spinner start.
    EXPECT_NEAR(cover->BackgroundScale(), 5.0f, 1e-4);
    EXPECT_FALSE(SpinnerManager::IsSpinning());
    Frames(1, Frame);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_FLOAT_EQ(cover->Alpha(), 1.0f);
    EXPECT_TRUE(SpinnerManager::IsSpinning());
}

// Only an animated show that runs to its end takes a spinner request. An instant show takes none,
// and a show cut short by a hide must not take one later, because no matching hide would then
// release it.
TEST_F(CinematicEffectTest, InstantShowHoldsNoSpinnerAndAHideStartsFromFull) {
    cover->ShowInstant();
    EXPECT_TRUE(cover->IsShowing());
    EXPECT_FLOAT_EQ(cover->Alpha(), 1.0f);
    EXPECT_FALSE(SpinnerManager::IsSpinning());
    cover->HideAnimated(true);
    // One step of 0.1 s out of 1.2 s can only have taken a little off, so a value above 0.9 shows
    // that the hide began from full cover and not from zero.
    EXPECT_GT(cover->Alpha(), 0.9f);
    // A show interrupted by a hide never pushes its spinner request.
    cover->ShowAnimated(true);
    // Five frames are about half of the zoom, so the hide that follows meets a show still in
    // progress. The 20 frames after it exceed the 12 a hide needs, which gives a wrongly surviving
    // show time to reveal itself.
    Frames(5, Frame);
    cover->HideAnimated(false);
    Frames(20, Frame);
    EXPECT_FALSE(SpinnerManager::IsSpinning());
    EXPECT_FALSE(cover->IsShowing());
}

// The game's cover as it is built: hidden at first and letting taps through;
// its camera neither clears the screen nor draws the world, so the island
// stays under the fading clouds; the painted clouds, even at their smallest
// zoom, cover a 1280-pixel screen.
TEST_F(CinematicEffectTest, TheGamesCoverStartsHiddenOverTheIslandWithThePaintedClouds) {
    // The cover from SetUp has to go first, since Instance is expected to return the one built
    // next. The extra frame lets the destruction finish before the new cover is created.
    GameObject::Destroy(cover->GetGameObject());
    Frames(1, Frame);
    CinematicEffect* game = CinematicEffect::Create(IslandViewTemplates::SharedArt());
    ASSERT_EQ(CinematicEffect::Instance(), game);
    EXPECT_FALSE(game->IsShowing());
    EXPECT_FLOAT_EQ(game->Alpha(), 0.0f);
    auto* group = game->GetGameObject()->GetComponent<UI::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // While hidden, the group must not block raycasts, or the invisible cover would swallow the
    // taps meant for the island. After the show below the same flag has to be true, so nothing
    // under the clouds can be tapped.
    EXPECT_FALSE(group->BlocksRaycasts());
    EXPECT_EQ(game->GetGameObject()->GetComponent<UI::Canvas>()->SortingOrder(), CinematicEffect::CanvasSortingOrder);
    Camera* camera = game->GetGameObject()->GetComponentInChildren<Camera>(true);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->ClearFlags(), CameraClearFlags::Nothing);
    // An empty mask means that no layer is drawn by this camera. Together with the missing clear,
    // it adds nothing to the screen and erases nothing from it.
    EXPECT_EQ(camera->CullingMask(), 0u);

    UI::Image* clouds = nullptr;
    for (GameObject* child : game->GetGameObject()->Children())
        if (child->Name() == "Background") clouds = child->GetComponent<UI::Image>();
    ASSERT_NE(clouds, nullptr);
    ASSERT_NE(clouds->GetSprite(), nullptr) << "the painted clouds";
    game->ShowAnimated(true);
    EXPECT_TRUE(game->IsShowing());
    EXPECT_GE(game->BackgroundScale(), CinematicEffect::MinScale) << "growing from its smallest zoom";
    EXPECT_LT(game->BackgroundScale(), CinematicEffect::LoadScale);
    // The size on screen is the rectangle's size times the scale, so checking at the smallest
    // scale covers the larger ones too. Both axes are held to 1280.
    EXPECT_GE(clouds->GetRectTransform()->SizeDelta().x * CinematicEffect::MinScale, 1280.0f);
    EXPECT_GE(clouds->GetRectTransform()->SizeDelta().y * CinematicEffect::MinScale, 1280.0f);
    // Six seconds, five times the length of the zoom, so the show has certainly ended before full
    // alpha and blocked taps are expected.
    Frames(60, Frame);
    EXPECT_FLOAT_EQ(game->Alpha(), 1.0f);
    EXPECT_TRUE(group->BlocksRaycasts());
}

// ---- the islands view --------------------------------------------------------

class IslandsManagerViewTest : public Testing::IslandFixture {
protected:
    void SetUp() override {
        SpinnerManager::Reset();
        // The memory size is set before the loader's remembered device values are dropped, so that
        // a value kept from another test does not carry over. TearDown undoes both for the same
        // reason.
        SystemInfo::SetSystemMemorySize(4096);
        JPEGLoader::ForgetDeviceValues();
        cover = MakeCover();
        std::vector<IslandSetupPtr> setups;
        // Nine islands with ids 0 to 8, each a small grass layout with one 16 by 16 grey JPEG and
        // two fishing spots. Tests rely on these numbers: one background picture per island and
        // two inactive locations.
        for (int i = 0; i < 9; ++i) {
            // The setup is shared as const, but each island needs its own id, picture and spots,
            // so the const is cast away while the setup is being prepared and before the manager
            // gets it.
            auto setup = std::const_pointer_cast<IslandSetup>(Testing::GrassSetup(16));
            setup->SetIsland(static_cast<IslandId>(i));
            std::vector<std::uint8_t> rgb(16 * 16 * 3, 90);
            setup->SetBackgroundImageBytes({JpegDecoder::EncodeJPEG(16, 16, rgb.data(), 80)});
            setup->SetFishingLocations({{1, 2, 0}, {3, 4, 0}});
            setups.push_back(setup);
        }
        islands = std::make_unique<IslandsManager>(
            gameSave.GetStorageDict("IslandsManager"), gameSave, setups, &Stats(), &visiting, *properties, nullptr,
            &timing, &Multipliers(), &State(), &Cranes(), nullptr, &notifications, nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr, &telemetry, nullptr, nullptr);
        // Several tests open Island02 as the second island, so it is unlocked here; Island01 is
        // opened without this step.
        islands->UnlockIsland(IslandId::Island02, true);
        Frames(1, Frame);
    }
    void TearDown() override {
        // The view was given a raw pointer to the islands manager, so it is destroyed, and a frame
        // is run to complete that, before the manager is released.
        if (view) GameObject::Destroy(view->GetGameObject());
        Frames(1, Frame);
        islands.reset();
        SpinnerManager::Reset();
        SystemInfo::Reset();
        JPEGLoader::ForgetDeviceValues();
    }

    IslandsManagerView* MakeView() {
        view = GameObject::Create("Islands")->AddComponent<IslandsManagerView>();
        // Both listeners are added before Initialize because that call can already fire them: with
        // an island current at that moment the log starts with "0 view" and "0 loading 0". A null
        // view is logged as "none", meaning that the old view has gone.
        view->IslandChangedEvent.Add([this](BaseIslandView* v) {
            events.push_back(std::to_string(frame) + (v ? " view" : " none"));
        });
        view->IslandLoadingStartedEvent.Add(
            [this](IslandId id) { events.push_back(std::to_string(frame) + " loading " + std::to_string(int(id))); });
        // The last argument is the callback that tells the HUD whether a visit is on. It is
        // recorded in order, so a repeated or missing switch shows up in the list.
        view->Initialize(islands.get(), &Popups(), &timing, nullptr, &State(), nullptr, nullptr, nullptr, nullptr,
                         [this](bool visiting) { hud.push_back(visiting); });
        return view;
    }

    // Runs frames until the view is idle; the number of frames run.
    int Settle(int max = 200) {
        // Counts the frames run and gives up at the maximum, so a stuck transition fails the
        // checks after it and does not hang the run. If nothing is loading or covered at the call,
        // no frame runs and the result is 0.
        int n = 0;
        while ((view->IsLoading() || cover->IsShowing()) && n < max) n += Step();
        return n;
    }
    int Step() {
        // The number goes up before the frame runs, so an event fired during the first frame is
        // logged as 1, and one fired before any frame as 0.
        ++frame;
        Frames(1, Frame);
        return 1;
    }

    CinematicEffect* cover = nullptr;
    IslandVisitingManager visiting;
    std::unique_ptr<IslandsManager> islands;
    IslandsManagerView* view = nullptr;
    std::vector<std::string> events;
    std::vector<bool> hud;
    int frame = 0;
};

TEST_F(IslandsManagerViewTest, OpeningFromTheMapFadesInAndBuildsTheView) {
    MakeView();
    // Opening starts the transition within the call: loading is already true and the cover has
    // taken its first step, before any frame has passed.
    islands->OpenIsland(IslandId::Island01);
    EXPECT_TRUE(view->IsLoading());
    EXPECT_NEAR(cover->BackgroundScale(), 3.0f + 2.0f * static_cast<float>(Frame / 1.2), 1e-4) << "from scale 3";
    // The cover steps through twelve frames and ends on the next; the view is
    // made on the frame after, under the cover.
    while (view->CurrentIslandView() == nullptr && frame < 50) Step();
    // Loading is announced at frame 0, the fade-in ends on frame 12, and the view appears on frame
    // 13. Creating it earlier would let the player see the island being built through a half-faded
    // cover.
    EXPECT_EQ(events, (std::vector<std::string>{"0 loading 0", "13 view"}));
    EXPECT_TRUE(SpinnerManager::IsSpinning());
    Settle();
    EXPECT_FALSE(view->IsLoading());
    EXPECT_FALSE(SpinnerManager::IsSpinning());
    ASSERT_NE(view->CurrentIslandView(), nullptr);
    EXPECT_EQ(view->CurrentIslandView()->Island(), islands->GetIsland(IslandId::Island01));
    BackgroundLoader* background = view->CurrentIslandView()->GetBackgroundLoader();
    ASSERT_NE(background, nullptr);
    // The fixture gives each setup one JPEG, so exactly one picture is expected.
    EXPECT_EQ(background->Pictures().size(), 1u);
}

// Opens an island the normal way, checks that each part of the view is present and connected, then
// drives road building and building placement through the model to see that the views follow.
TEST_F(IslandsManagerViewTest, TheOwnIslandViewWiresEveryPartSoRoadModeAndBuyingWork) {
    MakeView();
    islands->OpenIsland(IslandId::Island01);
    Settle();
    auto* own = dynamic_cast<IslandView*>(view->CurrentIslandView());
    ASSERT_NE(own, nullptr);
    Island* island = own->OwnIsland();
    ASSERT_NE(island, nullptr);
    IslandIsometricGridView* gridView = own->GetIslandIsometricGridView();
    ASSERT_NE(gridView, nullptr);
    EXPECT_EQ(own->GetIsometricGridView(), gridView);
    EXPECT_EQ(gridView->ViewCount(), island->IsometricGrid().GridObjectCount()) << "a view for every tile";
    IslandInput* input = own->GetIslandInput();
    ASSERT_NE(input, nullptr);
    ASSERT_NE(own->GetRoadBuilderView(), nullptr);
    ASSERT_NE(own->GetExpansionManagerView(), nullptr);
    EXPECT_TRUE(input->IsRegistered(own->GetRoadBuilderView()));
    EXPECT_TRUE(input->IsRegistered(own->GetExpansionManagerView()));
    EXPECT_TRUE(input->IsRegistered(gridView));
    ASSERT_NE(own->GetGridOverlay(), nullptr);
    EXPECT_TRUE(own->GetGridOverlay()->IsInitialized());
    ASSERT_NE(own->GetGridColorManager(), nullptr);
    ASSERT_NE(own->CameraOperatorView(), nullptr);
    EXPECT_NE(own->CameraOperatorView()->CameraToOperate(), nullptr);
    EXPECT_NE(own->GetRoadAgentSpawnerView(), nullptr);
    EXPECT_NE(own->GetOverlayManager(), nullptr);
    ASSERT_NE(own->FishingLocationManager(), nullptr);
    EXPECT_TRUE(own->FishingLocationManager()->IsInitialized());
    EXPECT_EQ(own->FishingLocationManager()->ActiveLocationCount(), 0u) << "no fishing event runs";

    // Road mode: a tap on a cell previews a road there.
    island->RoadBuilder().BeginRoad(RoadType::Road);
    island->RoadBuilder().PlaceRoad({3, 3});
    EXPECT_EQ(own->GetRoadBuilderView()->PreviewViews().size(), 1u);
    island->RoadBuilder().CancelRoads();

    // Placing a building: the builder's view shows its preview over the grid.
    ASSERT_NE(own->GetBuildingBuilderView(), nullptr);
    auto kind = island->GetProperties()->Fixed<Slots::AllBuildingProperties>().front();
    island->BuildingBuilder().StartBuilding(kind, {3, 3}, BuildingSource::Shop, Currency::CashCurrency(1), true, true,
                                            true, false, false);
    BuildingPreviewView* preview = own->GetBuildingBuilderView()->PreviewBuildingView();
    ASSERT_NE(preview, nullptr);
    // The preview must be a child of the grid, so that it shares the grid's local coordinates and
    // moves with it.
    EXPECT_EQ(preview->GetGameObject()->Parent(), gridView->GetGameObject());
    // Input registered on the island stays blocked for as long as a building is being placed.
    // Cancelling has to lift the block, otherwise the island would stay deaf to taps after an
    // aborted placement.
    EXPECT_TRUE(input->IsBlocked());
    island->BuildingBuilder().CancelProcess();
    EXPECT_FALSE(input->IsBlocked());
}

// Records what the island view has wired when it reaches the fishing spots.
class RecordingFishingView : public FishingLocationManagerView {
public:
    void Initialize(const IslandSetup& setup, FishingEvent* fishingEvent, PopupManager* popupManager,
                    OverlayManager* overlayManager, IslandView* islandView) override {
        // The registrations are read before the base class runs, so they show the state at the
        // moment of the call. Input that is registered later in the island view's own setup still
        // reads as false here.
        IslandInput* input = islandView->GetIslandInput();
        roadsWired = input->IsRegistered(islandView->GetRoadBuilderView());
        buyableLandWired = input->IsRegistered(islandView->GetExpansionManagerView());
        setupGiven = &setup;
        popupsGiven = popupManager;
        overlayGiven = overlayManager;
        ++calls;
        // The base work still runs, because the test also checks the stored event and the counts
        // of active and inactive spots.
        FishingLocationManagerView::Initialize(setup, fishingEvent, popupManager, overlayManager, islandView);
    }
    bool roadsWired = false;
    bool buyableLandWired = false;
    const IslandSetup* setupGiven = nullptr;
    PopupManager* popupsGiven = nullptr;
    OverlayManager* overlayGiven = nullptr;
    int calls = 0;
};

// Step 7: after road building (6), before the taps on buyable land (8); the
// spots get the layout, the event, the popups, the overlay and the view, and
// with the event not running none of the layout's two spots shows.
TEST_F(IslandsManagerViewTest, TheFishingSpotsComeAfterRoadBuildingAndBeforeBuyableLand) {
    GameObject* parent = GameObject::Create("Islands");
    // The view is made straight from the template, without the islands view, so that one part can
    // be exchanged between its creation and its Initialize.
    auto* own = dynamic_cast<IslandView*>(IslandsManagerView::CreateOwnIslandView(parent));
    ASSERT_NE(own, nullptr);
    ASSERT_NE(own->FishingLocationManager(), nullptr) << "the template sets the part";
    auto* fishingView = own->GetGameObject()->AddComponent<RecordingFishingView>();
    // Hands back the template's own parts and changes only the fishing view. This has to come
    // before Initialize, which calls whichever part is set at that time.
    own->SetOwnParts({own->GetIslandIsometricGridView(), own->GetBuildingBuilderView(), own->GetGridColorManager(),
                      own->GetRoadBuilderView(), fishingView, own->GetExpansionManagerView()});
    Island* island = islands->GetIsland(IslandId::Island01);
    FishingEvent fishing;
    own->Initialize(island, &timing, nullptr, &State(), nullptr, nullptr, &fishing, &Popups(), nullptr);

    EXPECT_EQ(fishingView->calls, 1);
    EXPECT_TRUE(fishingView->roadsWired);
    EXPECT_FALSE(fishingView->buyableLandWired);
    EXPECT_TRUE(own->GetIslandInput()->IsRegistered(own->GetExpansionManagerView())) << "step 8 still runs";
    EXPECT_EQ(fishingView->setupGiven, &island->GetIslandSetup());
    EXPECT_EQ(fishingView->GetFishingEvent(), &fishing);
    EXPECT_EQ(fishingView->popupsGiven, &Popups());
    EXPECT_EQ(fishingView->overlayGiven, own->GetOverlayManager());
    EXPECT_EQ(fishingView->GetIslandView(), own);
    EXPECT_EQ(fishingView->ActiveLocationCount(), 0u);
    EXPECT_EQ(fishingView->InactiveLocationCount(), 2u);
    // A change event that reports "not active" must not bring spots to light either; the count
    // stays at 0.
    fishing.IsActiveChangedEvent.Fire(false);
    EXPECT_EQ(fishingView->ActiveLocationCount(), 0u);
    // This test never fills the fixture's view, so TearDown would not remove these objects.
    GameObject::Destroy(parent);
}

// When an island is already open as the view starts, there is no old screen to fade from, so the
// view is created within Initialize under an instantly opaque cover. That is why "view" is logged
// before "loading" here, the reverse of an opening from the map.
TEST_F(IslandsManagerViewTest, AnIslandCurrentAtInitialiseShowsTheCoverAtOnce) {
    islands->OpenIsland(IslandId::Island01);
    MakeView();
    EXPECT_FLOAT_EQ(cover->Alpha(), 1.0f) << "no fade-in";
    EXPECT_EQ(events, (std::vector<std::string>{"0 view", "0 loading 0"}));
    // Three frame ends after the creation the fade-out starts.
    Step();
    // Two frames are not enough and the third ends the loading, so the assertions on both sides
    // pin the wait to exactly three frames.
    Step();
    EXPECT_TRUE(view->IsLoading());
    Step();
    EXPECT_FALSE(view->IsLoading());
    Settle();
    EXPECT_FALSE(cover->IsShowing());
}

TEST_F(IslandsManagerViewTest, AnotherIslandReplacesTheShownOneAndItsPicturesGo) {
    MakeView();
    islands->OpenIsland(IslandId::Island01);
    Settle();
    // A weak pointer watches the texture without keeping it alive. A shared one would hold the
    // picture itself and the check for its release could never pass.
    std::weak_ptr<Texture> picture =
        view->CurrentIslandView()->GetBackgroundLoader()->Pictures()[0]->GetTexture();
    events.clear();
    islands->OpenIsland(IslandId::Island02);
    Settle();
    ASSERT_EQ(events.size(), 3u);
    // The text is cut from the first space on, so "20 none" compares as " none" and the check is
    // about order, not about the exact frame.
    EXPECT_EQ(events[1].substr(events[1].find(' ')), " none") << "the old view goes first";
    EXPECT_EQ(events[2].substr(events[2].find(' ')), " view");
    EXPECT_EQ(view->CurrentIslandView()->Island(), islands->GetIsland(IslandId::Island02));
    EXPECT_TRUE(picture.expired()) << "the old island's background is released";

    // Closed for the world map: the view goes and the screen stays without one.
    events.clear();
    // The frame number keeps running through the test, so the expected moment is counted from
    // here: 13 frames, the same delay as for the first opening. Closing logs a single event, with
    // no loading notice, since nothing is loaded.
    const int closedAt = frame;
    islands->CloseCurrentIsland();
    Settle();
    EXPECT_EQ(view->CurrentIslandView(), nullptr);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], std::to_string(closedAt + 13) + " none") << "destroyed once the cover is up";
}

// The model changes at once, while the view can only follow one transition at a time. A change
// arriving in between is noted with a warning and applied afterwards, using the island that is
// current by then.
TEST_F(IslandsManagerViewTest, AChangeDuringATransitionIsLoadedWhenItEnds) {
    MakeView();
    islands->OpenIsland(IslandId::Island01);
    Step();
    LogCapture log;
    islands->OpenIsland(IslandId::Island02);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "while loading"));
    Settle();
    // Settle returns at the first idle moment, which may lie between the running transition and
    // the one that follows it, so a second call lets the follow-up finish.
    Settle();
    ASSERT_NE(view->CurrentIslandView(), nullptr);
    EXPECT_EQ(view->CurrentIslandView()->Island(), islands->CurrentIsland()) << "screen and model agree";
    EXPECT_EQ(islands->CurrentIsland(), islands->GetIsland(IslandId::Island02));

    // Back and forth during one transition: only where the model ends counts.
    islands->CloseCurrentIsland();
    Step();
    islands->OpenIsland(IslandId::Island01);
    // The model went from none to Island01 and back to none within one transition. Replaying each
    // step would show an island for nothing; the view only has to end where the model ended.
    islands->CloseCurrentIsland();
    Settle();
    Settle();
    EXPECT_EQ(view->CurrentIslandView(), nullptr);
}

TEST_F(IslandsManagerViewTest, VisitingStartAndStopLeaveNoIslandView) {
    MakeView();
    islands->OpenIsland(IslandId::Island01);
    Settle();
    // Answers at once and within the call, so the visit needs no network and no waiting. The
    // friend's city holds a single entry, a statue at cell 3,3 of Island01.
    visiting.SetFetcher([](const std::string& userId, IslandVisitingSource source,
                           IslandVisitingManager::SuccessCallback onSuccess, IslandVisitingManager::ErrorCallback) {
        auto data = std::make_shared<IslandsVisitingData>(userId);
        StorageDictionary grid;
        grid.GetStorageDict("a").Set("PrefabName", "statue");
        grid.GetStorageDict("a").GetStorageDict("Index").Set("U", 3);
        grid.GetStorageDict("a").GetStorageDict("Index").Set("V", 3);
        data->SetIslandGrid(IslandId::Island01, grid);
        onSuccess(data, source);
    });
    // The flag is static and shared by the grid views, so it is switched on beforehand to prove
    // that starting a visit clears it.
    IsometricGridView::SetTilesHidden(true);
    islands->StartVisiting("friend-1", IslandVisitingSource::Friends);
    Settle();
    Settle();
    // Starting a visit takes the player's own island off the screen but opens none of the
    // friend's. That happens only with the OpenIsland call below, which must then build a visiting
    // view, not an own one.
    EXPECT_EQ(view->CurrentIslandView(), nullptr);
    EXPECT_EQ(hud, std::vector<bool>{true});
    EXPECT_FALSE(IsometricGridView::TilesHidden()) << "a visit shows the other city's tiles";

    islands->OpenIsland(IslandId::Island01);
    Settle();
    ASSERT_NE(dynamic_cast<VisitingIslandView*>(view->CurrentIslandView()), nullptr);

    islands->StopVisiting();
    Settle();
    Settle();
    EXPECT_EQ(view->CurrentIslandView(), nullptr);
    // One switch on and one switch off, with no extra call while the friend's island was opened in
    // between.
    EXPECT_EQ(hud, (std::vector<bool>{true, false}));
    EXPECT_FALSE(SpinnerManager::IsSpinning());
}

// ---- the buy-expansion popup -------------------------------------------------

class BuyExpansionPopupTest : public Testing::ExpansionTest {
protected:
    void SetUp() override {
        State().EarnCurrencies(Testing::CurrenciesOf({{"Cash", 1000000}, {"Gold", 100}}), CurrenciesEarnedReason::CheatMenu,
                               FlyingCurrenciesData());
        island = MakeIsland(Testing::RowLayout(3));
        block = island->ExpansionManager().GetBlock(1, 0);
        // The purchases below make sense only for a block that is open to buying, so the setup
        // stops here if the layout does not provide one.
        ASSERT_TRUE(block->CanUnlock());
        popup = BuyExpansionPopup::Create(GameObject::Create("Popups"));
        popup->Initialize(&State(), &Popups());
    }

    std::shared_ptr<BuyExpansionPopupRequest> OpenFor(ExpansionBlock* b) {
        auto request = std::make_shared<BuyExpansionPopupRequest>(b, nullptr);
        // The request is registered with the popup manager before the popup itself is opened with
        // it. That way the manager lists it as open, and a test can see whether the popup closes
        // itself by looking for it there.
        Popups().RequestSinglePopup(request);
        popup->Open(request);
        return request;
    }
    bool Shown(GameObject* object) const { return object->ActiveSelf(); }
    // The amount a price view shows, without its thousands separators.
    static std::string Amount(CurrencyView* view) {
        // Turns a text such as "12,500" into "12500", so it can be compared with std::to_string.
        std::string text = view->AmountText()->GetText();
        std::erase(text, ',');
        return text;
    }
    bool Shown(Component* component) const { return component->GetGameObject()->ActiveSelf(); }

    std::unique_ptr<Island> island;
    ExpansionBlock* block = nullptr;
    BuyExpansionPopup* popup = nullptr;
};

// Three situations: a cash sale that exists but is not running, a running cash sale, and a running
// sale on both currencies. Rays and banner follow the sale itself, while the badge and the old
// price follow each currency separately.
TEST_F(BuyExpansionPopupTest, ShowsBothPricesAndTheSaleOnlyWhileOneRuns) {
    struct Case {
        ExpansionDiscountType discount;
        bool sale, cashOnSale, goldOnSale;
    };
    for (Case c : {Case{ExpansionDiscountType::Cash, false, false, false},
                   Case{ExpansionDiscountType::Cash, true, true, false},
                   Case{ExpansionDiscountType::CashAndGold, true, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.discount) * 10 + c.sale);
        auto event = std::make_shared<ExpansionSaleEvent>(c.discount);
        // The event is set before the popup opens, because opening fixes the prices for as long as
        // the popup is shown.
        Korv::Testing::SetActiveEvent(liveOps, LiveOpsEventType::Expansion, c.sale ? event : nullptr);
        OpenFor(block);
        const auto& parts = popup->GetParts();
        const Currency cashBase = block->CashPrice().BaseCurrency();
        const Currency goldBase = block->GoldPrice().BaseCurrency();
        EXPECT_EQ(Shown(parts.raysContainer), c.sale);
        EXPECT_EQ(Shown(parts.cashSaleBadge), c.cashOnSale);
        EXPECT_EQ(Shown(parts.oldCashPriceRoot), c.cashOnSale);
        EXPECT_EQ(Shown(parts.goldSaleBadge), c.goldOnSale);
        EXPECT_EQ(Shown(parts.oldGoldPriceRoot), c.goldOnSale);
        EXPECT_EQ(Shown(parts.eventBanner), c.sale);
        if (c.sale) {
            // Without an announcement asset the sale goes by the shared title.
            EXPECT_EQ(parts.eventBanner->Text()->GetText(), event->Title()->Translate());
        }
        // A sale halves the price in whole units: 5000 becomes 2500, and an odd 25 would become 12
        // by integer division.
        const std::int64_t cashShown = c.cashOnSale ? cashBase.Value / 2 : cashBase.Value;
        EXPECT_EQ(block->CashPrice().CurrentCurrency().Value, cashShown);
        EXPECT_EQ(Amount(parts.cashPrice), std::to_string(cashShown));
        if (c.cashOnSale) {
            EXPECT_EQ(Amount(parts.oldCashPrice), std::to_string(cashBase.Value));
        }
        EXPECT_EQ(Amount(parts.goldPrice),
                  std::to_string(c.goldOnSale ? goldBase.Value / 2 : goldBase.Value));
        // Closing releases the fixed prices as well as hiding the banner. Without it the next case
        // would still see the prices of this one.
        popup->Closed();
        EXPECT_FALSE(Shown(parts.eventBanner));
    }
}

// The player must pay what the popup shows. Opening locks the price, so the end of the sale has no
// effect until the popup is closed, and only then does the block return to its base price.
TEST_F(BuyExpansionPopupTest, ASaleEndingWhileOpenChangesNeitherShownNorChargedPrice) {
    Korv::Testing::SetActiveEvent(liveOps, LiveOpsEventType::Expansion, std::make_shared<ExpansionSaleEvent>(ExpansionDiscountType::Cash));
    OpenFor(block);
    const std::int64_t salePrice = block->CashPrice().CurrentCurrency().Value;
    Korv::Testing::SetActiveEvent(liveOps, LiveOpsEventType::Expansion, nullptr);
    EXPECT_EQ(block->CashPrice().CurrentCurrency().Value, salePrice);
    const std::int64_t cash = State().Balance()->GetValue("Cash");
    popup->OnBuyWithCashClicked();
    EXPECT_TRUE(block->Unlocked());
    // Had the charge been worked out anew at the click, the base price would have been taken here,
    // since the sale is already over.
    EXPECT_EQ(State().Balance()->GetValue("Cash"), cash - salePrice);
    EXPECT_TRUE(Popups().OpenedPopupRequests().empty()) << "the popup closes itself";
    popup->Closed();
    EXPECT_EQ(block->CashPrice().CurrentCurrency(), block->CashPrice().BaseCurrency()) << "locks released";
}

TEST_F(BuyExpansionPopupTest, BuyingWithGoldSpendsTheShownGoldAndCountsIt) {
    OpenFor(block);
    const std::int64_t gold = block->GoldPrice().CurrentCurrency().Value;
    ASSERT_GT(gold, 0);
    // The counter is static and may have been raised by earlier tests, so only its increase by one
    // is checked.
    const int counter = ExpansionManager::GoldCostCounter();
    popup->OnBuyWithGoldClicked();
    EXPECT_TRUE(block->Unlocked());
    EXPECT_EQ(State().Balance()->GetValue("Gold"), 100 - gold);
    EXPECT_EQ(ExpansionManager::GoldCostCounter(), counter + 1);
}

TEST_F(BuyExpansionPopupTest, TooLittleMoneyOrDismissingBuysNothing) {
    // Spends the whole 100 gold from SetUp, so that any gold price above zero is out of reach.
    State().SpendCurrencies(Currency::GoldCurrency(100), CurrenciesSpentReason::Unknown);
    OpenFor(block);
    popup->OnBuyWithGoldClicked();
    EXPECT_FALSE(block->Unlocked());
    EXPECT_TRUE(block->CanUnlock());
    EXPECT_FALSE(MoreCashGoldRequests().empty()) << "the game state offers more gold";
    popup->Closed();

    auto request = OpenFor(block);
    const std::int64_t cash = State().Balance()->GetValue("Cash");
    // A tap beside the popup counts as a refusal: neither the balance nor the block may change.
    popup->OnModalBackgroundClicked();
    popup->Closed();
    EXPECT_EQ(State().Balance()->GetValue("Cash"), cash);
    EXPECT_FALSE(block->Unlocked());
}

// The first popup buys the block, the second is opened for the same block afterwards. The buy
// action has to check the block again before it takes money, because the state may have changed
// since the popup was requested.
TEST_F(BuyExpansionPopupTest, ASecondPopupForABoughtBlockChargesNothing) {
    // A double tap queued two popups for one block.
    OpenFor(block);
    popup->OnBuyWithCashClicked();
    popup->Closed();
    ASSERT_TRUE(block->Unlocked());
    const std::int64_t cash = State().Balance()->GetValue("Cash");
    OpenFor(block);
    LogCapture log;
    popup->OnBuyWithCashClicked();
    EXPECT_EQ(State().Balance()->GetValue("Cash"), cash);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no longer for sale"));
}

// Payment and unlock are two steps, and the spending event fires between them. The listener uses
// that gap to unlock the block, so the popup's own unlock fails after the money has gone and has
// to be refunded.
TEST_F(BuyExpansionPopupTest, APaidBlockThatRefusesToUnlockGivesTheMoneyBack) {
    OpenFor(block);
    const std::int64_t cash = State().Balance()->GetValue("Cash");
    // Something else takes the block between the payment and the unlock.
    State().CurrenciesSpentEvent.Add([this](CurrenciesPtr) { block->Unlock(Currency::Invalid); });
    LogCapture log;
    popup->OnBuyWithCashClicked();
    // The block is open because the listener opened it, not because of the purchase, which is why
    // the full balance is expected back.
    EXPECT_TRUE(block->Unlocked());
    EXPECT_EQ(State().Balance()->GetValue("Cash"), cash);
}

// A layout without pictures shows its ground as sprites: one tile per cell
// out to the sea margin, in the cell's surface and variant, and where a
// surface of higher rank meets a lower one its fringe piece in the lower
// cell, sorted by the rank ("fringes" of the art: water, beach, ... grass).
TEST(IslandGroundTest, EachCellShowsItsSurfacesTileAndAHigherNeighbourSpillsItsFringe) {
    // This test uses no fixture, so it sets up its own engine before creating any game object.
    Engine engine;
    const ArtLibrary art(std::string(HF_DATA_DIR) + "/Art", 1.0f);
    IslandSetup setup;
    setup.SetSize({3, 3});
    std::vector<SurfaceType> tiles(9, SurfaceType::Beach);
    // In a 3 by 3 layout index 4 is 1 * 3 + 1, the cell 1,1, whichever axis is stored first.
    tiles[4] = SurfaceType::Grass;  // the middle cell
    setup.SetTiles(tiles);
    IsometricGrid grid(setup);
    GameObject* parent = GameObject::Create("Ground");
    // The 1 is the width of the sea margin in cells, so the 3 by 3 island is laid out from -1 to 3
    // on both axes, 25 cells in total.
    IslandViewTemplates::PlaceGround(art, grid, parent, 1, "Terrain");

    struct Placed {
        Vector3 at;
        const Sprite* sprite;
        int order;
    };
    // The placed children are gathered once into a flat list of position, sprite and sorting
    // order. Sprites are compared by pointer, so a lookalike from another entry does not match.
    std::vector<Placed> placed;
    for (GameObject* o : parent->Children()) {
        auto* r = o->GetComponent<SpriteRenderer>();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->SortingLayerName(), "Terrain");
        placed.push_back({o->LocalPosition(), r->GetSprite().get(), r->SortingOrder()});
    }
    // Returns how many placed sprites match in cell, picture and order. Expecting exactly 1
    // catches duplicates as well as gaps.
    auto count = [&](int u, int v, const SpritePtr& sprite, int order) {
        const Vector3 at = IsometricGridView::GridIndexToLocalPosition(u, v);
        return std::count_if(placed.begin(), placed.end(), [&](const Placed& p) {
            return p.at == at && p.sprite == sprite.get() && p.order == order;
        });
    };
    // The expected surface by coordinate: grass in the middle, beach on the rest of the island and
    // water outside it.
    auto surface = [](int u, int v) {
        if (u == 1 && v == 1) return SurfaceType::Grass;
        return u >= 0 && u < 3 && v >= 0 && v < 3 ? SurfaceType::Beach : SurfaceType::Water;
    };
    for (int v = -1; v <= 3; ++v)
        for (int u = -1; u <= 3; ++u) {
            // The variant is taken from the cell's position, so a cell looks the same each time.
            // For cell 1,2 it is 13 & 7 = 5. The mask also keeps negative cells in range: cell
            // -1,-1 gives -10 & 7 = 6, where a remainder would give -2.
            const SpritePtr tile = IslandArt::GroundTile(art, surface(u, v), (u * 7 + v * 3) & 7);
            ASSERT_TRUE(tile);
            EXPECT_EQ(count(u, v, tile, 0), 1) << "the tile of " << u << "," << v;
        }
    // Plain tiles use order 0, so adding 1 to the rank puts even the lowest fringe above them, and
    // a higher surface's fringe above a lower one's.
    const int grass = 1 + art.FringeRank(SurfaceType::Grass);
    struct Piece {
        int u, v;
        const char* name;
    };
    // The name tells on which side of the receiving cell the grass lies. A neighbour further along
    // v gets the NE edge and one further along u the NW edge, with SW and SE opposite; the cell
    // diagonal to both, 2,2, gets corner N between them.
    for (const Piece& p : {Piece{1, 2, "EdgeNE"}, Piece{0, 1, "EdgeSE"}, Piece{1, 0, "EdgeSW"}, Piece{2, 1, "EdgeNW"},
                           Piece{2, 2, "CornerN"}, Piece{0, 2, "CornerE"}, Piece{0, 0, "CornerS"},
                           Piece{2, 0, "CornerW"}})
        EXPECT_EQ(count(p.u, p.v, art.Get(IslandArt::FringeName(SurfaceType::Grass, p.name)), grass), 1) << p.name;
    EXPECT_EQ(std::count_if(placed.begin(), placed.end(), [&](const Placed& p) { return p.order == grass; }), 8)
        << "grass spills only into its eight neighbours";
    // The beach spills into the sea around it: a side piece per beach cell
    // edge that faces the water, one rank above the water.
    const int beach = 1 + art.FringeRank(SurfaceType::Beach);
    // The same naming applied at the shore: the sea cell -1,0 lies before beach cell 0,0 along u
    // and gets SE, 3,2 lies past 2,2 and gets NW, and -1,-1 touches the island only at a corner
    // and gets S.
    EXPECT_EQ(count(-1, 0, art.Get(IslandArt::FringeName(SurfaceType::Beach, "EdgeSE")), beach), 1);
    EXPECT_EQ(count(3, 2, art.Get(IslandArt::FringeName(SurfaceType::Beach, "EdgeNW")), beach), 1);
    EXPECT_EQ(count(-1, -1, art.Get(IslandArt::FringeName(SurfaceType::Beach, "CornerS")), beach), 1);
}

}  // namespace
}  // namespace Korv
