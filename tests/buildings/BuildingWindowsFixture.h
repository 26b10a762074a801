/*
 * Drives the building windows through simulated touches and can save what they draw as pictures.
 * The constructor loads the balancing, fills the style collections, gives the view model its
 * services and connects the popup view to the popup manager last. Islands, Buildings and the
 * inherited Warehouse create their managers on first use, each asking for what it depends on.
 * Tests put buildings on Home with Built, let the interface come to rest with Settle, and act on
 * it with Tap and Drag. Teardown runs the other way, from popups and canvases down to the
 * managers.
 */
#pragma once
// The building windows on a live session, headless: nine small islands,
// the warehouse and the buildings manager, a popup host on a screen canvas
// with the building popup, the generic popup and the warehouse popup, the
// game's kit styles, and the shipped art (building pictures, surfaces,
// currencies, property icons). Kinds named after the shipped pictures give
// the screenshots real buildings.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "buildings/BuildingPopup.h"
#include "buildings/BuildingPopupRequest.h"
#include "buildings/BuildingTestSupport.h"
#include "buildings/BuildingsManager.h"
#include "buildings/WarehousePopup.h"
#include "shop/CraneHireBuyPopup.h"
#include "shop/popup/ShopPopup.h"
#include "content/assets/ArtLibrary.h"
#include "content/assets/BuildingsAssetCollection.h"
#include "content/assets/CurrencySpriteAssetCollection.h"
#include "content/assets/FontAssetCollection.h"
#include "economy/CurrencyConversionManager.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRenderer.h"
#include "island/IslandViewTemplates.h"
#include "island/IslandsManager.h"
#include "social/IslandVisitingManager.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/localization/LocalizationFixture.h"
#include "ui/UIStyleLibrary.h"
#include "ui/popups/FPSLimiter.h"
#include "ui/popups/GenericPopup.h"
#include "ui/popups/ModalBackground.h"
#include "ui/popups/PopupManagerView.h"
#include "ui/popups/PopupViewModel.h"

namespace Korv::Testing {

// The length of the per-level lists follows the upgrades: the cottage has three people values for
// two upgrade steps, the lighthouse two boost values for one step, and the fountain a single
// happiness value and no upgrade lines.
inline std::vector<std::string> PicturedKinds() {
    return {
        "residentialCottage.type = residential", "residentialCottage.surface = grass",
        "residentialCottage.blocksX = 2", "residentialCottage.blocksY = 2",
        "residentialCottage.constructionCost = Cash,250", "residentialCottage.constructionXP = 20",
        "residentialCottage.constructionDurationSeconds = 120", "residentialCottage.people = [20,25,30]",
        "residentialCottage.upgradeCash = [500,900]", "residentialCottage.upgradeInstantGold = [6,9]",
        "residentialCottage.upgradeDurationSeconds = [300,600]", "residentialCottage.rewardSilverKeys = [2,3]",
        "residentialCottage.rewardGoldKeys = [1,1]", "residentialCottage.stringReference = building_cottage",
        "residentialCottage.unlocks = [1,3,6]",
        "commercialBakery.type = commercial", "commercialBakery.surface = grass", "commercialBakery.blocksX = 2",
        "commercialBakery.blocksY = 2", "commercialBakery.constructionCost = Cash,400",
        "commercialBakery.constructionDurationSeconds = 180", "commercialBakery.profitPerLevel = [120,180,260]",
        "commercialBakery.jobs = [5,7,9]", "commercialBakery.profitDurationSeconds = 300",
        "commercialBakery.profitCurrencyType = Cash", "commercialBakery.profitXP = 12",
        "commercialBakery.upgradeCash = [800,1500]", "commercialBakery.upgradeInstantGold = [8,12]",
        "commercialBakery.upgradeDurationSeconds = [600,900]", "commercialBakery.rewardSilverKeys = [3,4]",
        "commercialBakery.rewardGoldKeys = [1,2]", "commercialBakery.stringReference = building_bakery",
        "decorationFountain.type = decoration", "decorationFountain.surface = AnyTypeOfLand",
        "decorationFountain.blocksX = 1", "decorationFountain.blocksY = 1",
        "decorationFountain.constructionCost = Gold,12", "decorationFountain.happiness = [15]",
        "decorationFountain.stringReference = building_fountain",
        "landmarkLighthouse.type = landmark", "landmarkLighthouse.surface = grass", "landmarkLighthouse.blocksX = 2",
        "landmarkLighthouse.blocksY = 2", "landmarkLighthouse.boostPercentage = [20,30]",
        "landmarkLighthouse.boostTiles = [3,4]", "landmarkLighthouse.upgradeCash = [5000]",
        "landmarkLighthouse.upgradeInstantGold = [40]", "landmarkLighthouse.upgradeDurationSeconds = [3600]",
        "landmarkLighthouse.stringReference = building_lighthouse",
    };
}

// The inherited Place and At work on TheIsland(), which is a separate island from the nine held by
// Islands(). Buildings that the windows' managers should know about belong on Home(), through
// Built.
class BuildingWindowsTest : public BuildingFixture {
protected:
    // The screen, the painted sea and the offscreen device share these sizes, so touch positions
    // and saved pictures use the same coordinates.
    static constexpr int ScreenWidth = 800;
    static constexpr int ScreenHeight = 600;

    // A derived fixture passes its own balancing lines here, since they have to be in the list
    // before ResetProperties. Adding them in its own constructor body would be too late for the
    // templates and managers built below.
    explicit BuildingWindowsTest(const std::vector<std::string>& extraBalancing = {}) {
        for (const std::string& l : PicturedKinds()) balancing.push_back(l);
        for (const std::string& l : extraBalancing) balancing.push_back(l);
        ResetProperties();
        properties = &Properties();
        UseShippedLocalization();
        Screen::SetSize(ScreenWidth, ScreenHeight);
        Input::Reset();
        // Input is static, so it is cleared before it is attached to this test's engine, and the
        // destructor detaches and clears it again.
        Input::Attach(*engine);

        styles = GameObject::Create("Styles");
        UIStyleLibrary::AddCollections(*styles);
        styles->AddComponent<FontAssetCollection>(
            std::vector<std::optional<Fonts>>{Fonts(FontType::Default, UI::FontRegistry::Default())});
        styles->AddComponent<UISpriteAssetCollection>(art.UISprites());
        styles->AddComponent<SurfaceSpriteAssetCollection>(art.SurfaceSprites());
        styles->AddComponent<CurrencySpriteAssetCollection>(art.CurrencySprites());
        styles->AddComponent<BuildingPropertyAssetCollection>(art.BuildingPropertySprites());
        // Needs the final properties, as the templates are made from the kinds they hold.
        styles->AddComponent<BuildingsAssetCollection>(IslandViewTemplates::TileViewTemplates(*properties, art));
        // Added just when none is available yet; otherwise limiter stays null, so test it before
        // use.
        if (!FPSLimiter::IsAvailable()) limiter = styles->AddComponent<FPSLimiter>();

        GameObject* system = GameObject::Create("EventSystem");
        system->AddComponent<UI::EventSystem>();
        system->AddComponent<UI::PointerInputModule>();

        viewModel = std::make_unique<PopupViewModel>(nullptr, nullptr, nullptr, nullptr, nullptr);
        // These calls also create the managers. Buildings() takes Islands() and Warehouse() as
        // arguments, so it would build them itself if they did not exist by then.
        viewModel->Provide(&Warehouse());
        viewModel->Provide(&Islands());
        viewModel->Provide(&Buildings());
        viewModel->Provide(&Multipliers());
        viewModel->Provide(&liveOps);
        viewModel->Provide(&State());
        viewModel->Provide(&timing);
        viewModel->Provide(&Popups());
        viewModel->Provide(properties);

        scene = GameObject::Create("Scene");
        auto* sceneCanvas = scene->AddComponent<UI::Canvas>();
        // Sorts the painted island behind the popup canvas.
        sceneCanvas->SetSortingOrder(-1);
        UI::RectTransform::Of(scene);
        canvas = GameObject::Create("Canvas");
        UI::RectTransform::Of(canvas);
        canvas->AddComponent<UI::Canvas>();
        // The scene canvas gets no raycaster, so its pictures do not take touches meant for the
        // popups.
        canvas->AddComponent<UI::GraphicRaycaster>();
        GameObject* host = UI::Controls::CreateUIObject("Popups", canvas);
        UI::RectTransform::Of(host)->Stretch();
        view = host->AddComponent<PopupManagerView>();
        view->SetModalBackground(ModalBackground::Create(host));
        // The popups a test can show are limited to these types. A window that leads to another
        // popup needs that popup's template added here.
        view->SetPopupTemplates({
            PopupTemplate::Of<BuildingPopup>([](GameObject* p) { return BuildingPopup::Create(p); }),
            PopupTemplate::Of<BuildingWarehousePopup>([](GameObject* p) { return BuildingWarehousePopup::Create(p); }),
            PopupTemplate::Of<GenericPopup>([](GameObject* p) { return GenericPopup::Create(p); }),
            PopupTemplate::Of<ShopPopup>([](GameObject* p) { return ShopPopup::Create(p); }),
            PopupTemplate::Of<CraneHireBuyPopup>([](GameObject* p) { return CraneHireBuyPopup::Create(p); }),
        });
        // Comes last, so the background and the templates are in place before the view starts to
        // serve the popup manager.
        view->Initialize(&Popups(), nullptr, viewModel.get());
    }
    ~BuildingWindowsTest() override {
        Popups().CloseAllPopups(true);
        GameObject::Destroy(canvas);
        GameObject::Destroy(scene);
        // Runs a frame after the Destroy calls so that pending destruction is carried out while
        // the managers used by the popups still exist.
        Frames(1);
        // Goes before the islands, because it was constructed with a reference to them. The
        // warehouse and the cranes follow later, in the base destructor.
        manager_.reset();
        islands_.reset();
        Input::Detach();
        Input::Reset();
    }

    // Builds the islands on the first call and returns the same manager afterwards.
    IslandsManager& Islands() {
        if (!islands_) {
            std::vector<IslandSetupPtr> setups;
            for (int i = 0; i < 9; ++i) {
                // SmallTestIsland returns a new setup on each pass, so setting the id here does
                // not change the islands already listed. The ids run from 0 to 8.
                auto setup = std::const_pointer_cast<IslandSetup>(SmallTestIsland());
                setup->SetIsland(static_cast<IslandId>(i));
                setups.push_back(setup);
            }
            islands_ = std::make_unique<IslandsManager>(
                gameSave.GetStorageDict("IslandsManager"), gameSave, std::move(setups), &Stats(), &visiting,
                *properties, &runner, &timing, &Multipliers(), &State(), &LiveCranes(), &Popups(), &notifications,
                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &telemetry, &liveOps, nullptr);
            // The player looks at the first island, as in the game: placing
            // a building asks for the current island's builder.
            islands_->OpenIsland(IslandId::Island01);
        }
        return *islands_;
    }
    BuildingsManager& Buildings() {
        if (!manager_) {
            manager_ = std::make_unique<BuildingsManager>(gameSave.GetStorageDict("BuildingsManager"), State(),
                                                          Islands(), Warehouse(), Multipliers(), *properties);
        }
        return *manager_;
    }
    Island& Home() { return *Islands().GetIsland(IslandId::Island01); }
    // A finished building on the first island.
    std::shared_ptr<Building> Built(const char* kind, GridIndex index, bool cash = true) {
        // Null when the island refuses the placement, so finishing is skipped and the caller
        // should check the result. cash is passed on as the argument after the instant flag.
        auto b = Home().PlaceBuilding(Kind<BuildingProperties>(kind), index, true, cash, true, false);
        if (b) b->FinishConstruction(true);
        return b;
    }
    // Hides the inherited Frames within this class, with a default step of a sixtieth of a second.
    // These frames also move game time, so timed construction and upgrades progress while the
    // interface is being driven.
    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) engine->Advance(dt);
    }
    // Thirty frames are half a second of game time, a fixed wait rather than a check that
    // animations have ended. The forced canvas update then brings the layout up to date before
    // positions are read.
    void Settle() {
        Frames(30);
        UI::Canvas::ForceUpdateCanvases();
    }
    // Fetches the popup of type T from the view and sends no request of its own, so the test has
    // to ask for the popup first.
    template <typename T>
    T* Open() {
        return view->GetPopup<T>();
    }
    // Touches the centre of the target's rectangle: x 100, y 50, width 200 and height 40 give the
    // point (200, 70). The target needs a RectTransform. Its position is read at the time of the
    // call, so let a moving popup settle first. The touch goes through the input queue, so
    // something lying over that point can receive it instead.
    void Tap(const Component* target) {
        const RectF r = target->GetGameObject()->GetComponent<UI::RectTransform>()->WorldRect();
        const Vector2 p{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
        Input::Queue(InputEvent::TouchDown(0, p));
        // Press and release fall in separate frames, so the input module sees the finger down
        // before it is lifted.
        Frames(1);
        Input::Queue(InputEvent::TouchUp(0, p));
        Frames(1);
    }
    // Spreads the movement over several frames: from (100, 300) to (100, 180) in 12 steps moves 10
    // units a frame and ends exactly on the target. With the press and the release that makes 14
    // frames. With steps at 0 there is no move between press and release.
    void Drag(Vector2 from, Vector2 to, int steps = 12) {
        Input::Queue(InputEvent::TouchDown(0, from));
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            // The cast comes before the division; with two integers the fraction would be 0 until
            // the last step.
            Input::Queue(InputEvent::TouchMove(0, Vector2::Lerp(from, to, static_cast<float>(i) / steps)));
            Frames(1);
        }
        Input::Queue(InputEvent::TouchUp(0, to));
        Frames(1);
    }
    // The island behind: sea, the grass of the island and a few buildings.
    void PaintIsland() {
        // Created first so that the land and then the buildings are drawn over it.
        auto* sea = UI::Controls::CreateImage(scene, nullptr, {ScreenWidth, ScreenHeight})->GetComponent<UI::Image>();
        sea->SetColor(Color::FromBytes(0x4F, 0xA8, 0xD8));
        auto* land = UI::Controls::CreateImage(scene, art.Get("Surfaces/GrassFloor"), {760, 380})->GetComponent<UI::Image>();
        land->GetRectTransform()->SetAnchoredPosition({0, -40});
        int i = 0;
        for (const char* key : {"residentialCottage", "commercialBakery", "decorationFountain", "residentialTownhouse",
                                "commercialMarket", "landmarkLighthouse"}) {
            auto* house = UI::Controls::CreateImage(scene, art.BuildingSprite(key, 1), {120, 120})->GetComponent<UI::Image>();
            // The frame is square, so a picture of another shape would be stretched without this.
            house->SetPreserveAspect(true);
            // Six pictures at 116 apart run from -290 to 290, centred on the canvas. Even ones sit
            // at -90 and odd ones at -10, which gives two staggered rows.
            house->GetRectTransform()->SetAnchoredPosition({-290.0f + 116.0f * i, (i % 2 ? -10.0f : -90.0f)});
            ++i;
        }
    }
    // Settles first, so the picture shows the popup half a second later than the call. The file
    // goes into the current working directory, and the same name overwrites an earlier picture.
    // Without PaintIsland the background is the black of the clear.
    std::string Screenshot(const std::string& name) {
        Settle();
        auto device = SdlGraphicsDevice::CreateOffscreen(ScreenWidth, ScreenHeight);
        EXPECT_NE(device, nullptr);
        // EXPECT_NE records the failure but lets the method run on, so the null device still has
        // to be caught here.
        if (!device) return {};
        device->Clear(Color(0, 0, 0, 1));
        UI::UIRenderer::RenderOverlays(*device);
        device->Present();
        const std::string path = (std::filesystem::current_path() / name).string();
        // A failed save marks the test as failed, yet the path is still returned.
        EXPECT_TRUE(device->SaveScreenshot(path));
        std::printf("Saved %s\n", path.c_str());
        return path;
    }

    ArtLibrary art{ArtLibrary::DefaultDir()};
    GameObject* styles = nullptr;
    GameObject* scene = nullptr;
    GameObject* canvas = nullptr;
    PopupManagerView* view = nullptr;
    FPSLimiter* limiter = nullptr;
    std::unique_ptr<PopupViewModel> viewModel;
    // Declared before islands_, which is given its address.
    IslandVisitingManager visiting;
    std::unique_ptr<IslandsManager> islands_;
    // Declared after islands_, so that member order too would destroy it before the islands it
    // refers to.
    std::unique_ptr<BuildingsManager> manager_;
};

}  // namespace Korv::Testing
