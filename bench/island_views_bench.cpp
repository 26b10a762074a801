// The island scene's views on an 80 x 80 island filled with 4,400 tiles and
// 2,000 roads (every cell holds a view): building the grid view with a view
// per tile and road, and one whole frame (input, camera, render) at 1280 x
// 720 with the camera at its far limit. Goals: under 20 ms and under 8 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "FrameDrift.h"
#include "content/assets/ArtLibrary.h"
#include "content/assets/BuildingsAssetCollection.h"
#include "content/properties/CombinedPropertiesDictionary.h"
#include "content/properties/Properties.h"
#include "core/Paths.h"
#include "core/services/Timing.h"
#include "economy/GameStats.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/input/Collider2D.h"
#include "engine/input/MultiTouchInputModule.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "island/Island.h"
#include "island/IslandCameraOperatorView.h"
#include "island/IslandInput.h"
#include "island/IslandIsometricGridView.h"
#include "island/IslandArt.h"
#include "island/IslandViewTemplates.h"
#include "island/RoadSpritesAssetCollection.h"
#include "island/RoadView.h"
#include "island/RoadProperties.h"
#include "island/SceneryProperties.h"

namespace Korv {
namespace {

// Times the creation of a full grid view and the drawing of a zoomed-out frame, both on one shared
// world. The world's constructor sets up the engine, an offscreen device, an island with no empty
// cell, the view templates, and a camera with its input objects. Both benchmarks call
// BuildGridView for a fresh view of that same island and destroy it again, so views do not pile up
// between runs. The frame benchmark also hooks the shared camera view to its grid view, then
// advances, clears, renders and presents in turn.
constexpr int Size = 80;
// Each pair is a balancing key and the picture drawn for it. The row order matters: Balancing
// matches its types to these rows by index, and the constructor picks a row by number.
const char* const Kinds[][2] = {{"house", "residentialCottage"}, {"shop", "commercialBakery"},
                                {"park", "communitySchool"},    {"statue", "decorationFountain"},
                                {"tree", "Scenery/sceneryOakTree"}};

// Writes the balancing as text, one "key.field = value" per line, in the form CreateFromText
// reads. Row 0, for example, yields "house.type = residential" and "house.blocksX = 1". The keys
// must equal the names later passed to GetProperties.
std::string Balancing() {
    std::string text;
    auto add = [&](const std::string& line) { text += line + "\n"; };
    const char* types[] = {"residential", "commercial", "community", "landmark", "scenery"};
    for (int i = 0; i < 5; ++i) {
        const std::string key = Kinds[i][0];
        add(key + ".type = " + types[i]);
        add(key + ".surface = grass");
        add(key + ".blocksX = 1");
        add(key + ".blocksY = 1");
        add(key + ".stringReference = " + key);
    }
    for (const std::string r : {"Road", "Path"}) {
        add(r + ".type = road");
        add(r + ".roadType = " + r);
        add(r + ".interactionMask = " + r);
        add(r + ".surface = AnyTypeOfLand");
        add(r + ".blocksX = 1");
        add(r + ".blocksY = 1");
    }
    return text;
}

struct World {
    World()
        : engine(std::make_unique<Engine>()),
          device(SdlGraphicsDevice::CreateOffscreen(1280, 720)),
          properties(std::make_unique<Properties>(CombinedPropertiesDictionary::CreateFromText(
              Balancing(), std::make_unique<PropertiesDictionary>(PropertiesTable{})))),
          art(std::string(HF_DATA_DIR) + "/Art", 1.0f) {
        Screen::SetSize(1280, 720);
        // The layers are named before any view is made. The road layer's name comes from the same
        // constant that BuildGridView gives the road template, so the two cannot drift apart.
        SortingLayers::Define({"Background", "Ground", IslandViewTemplates::RoadLayer, "Default", "Foreground"});
        auto layout = std::make_shared<IslandSetup>();
        layout->SetSize({Size, Size});
        layout->SetTiles(std::vector<SurfaceType>(Size * Size, SurfaceType::Grass));
        island = std::make_unique<Island>(StorageDictionary(), layout, nullptr, nullptr, nullptr, nullptr, *properties,
                                          nullptr, nullptr, &gameStats, nullptr, nullptr, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, noScenery);
        for (int v = 0; v < Size; ++v)
            for (int u = 0; u < Size; ++u) {
                // Once 2,000 roads are placed, after row 72, the remaining rows 75 and 78 fall
                // through to the tile branch. That leaves no gap: 6,400 cells less 2,000 roads
                // gives 4,400 tiles.
                if (v % 3 == 0 && roads < 2000) {
                    island->PlaceRoad(properties->GetProperties<RoadProperties>(u % 7 == 0 ? "Path" : "Road"), {u, v});
                    ++roads;
                } else {
                    // Stepping by 3 modulo 5 visits all five kinds in any five neighbouring cells
                    // of a row. Row 1 starts 1, 4, 2, 0, 3: shop, tree, park, house, statue. Each
                    // full row of 80 holds 16 of each kind, so the tile mix is even at 880 apiece.
                    const int k = (u * 3 + v) % 5;
                    island->CreateGridTile(properties->GetProperties<GridTileProperties>(Kinds[k][0]), {u, v});
                    ++tiles;
                }
            }
        std::vector<std::optional<GridTileViewTemplate>> templates;
        for (const auto& kind : Kinds) {
            const std::string picture = kind[1];
            // The prefix test picks the lookup: "Scenery/sceneryOakTree" is fetched by its path,
            // while a plain name such as "residentialCottage" goes through BuildingSprite with 1
            // as its second argument.
            SpritePtr sprite = picture.rfind("Scenery/", 0) == 0 ? art.Get(picture) : art.BuildingSprite(picture, 1);
            templates.emplace_back(GridTileViewTemplate(kind[0], IslandViewTemplates::TileViewBuilder(kind[0], sprite, {1, 1})));
        }
        GameObject::Create("Buildings")->AddComponent<BuildingsAssetCollection>(std::move(templates));
        // Loaded with the scene, as the game does: reading the road pictures
        // is not part of building the grid view.
        GameObject::Create("RoadSprites")->AddComponent<RoadSpritesAssetCollection>(IslandArt::RoadSpriteEntries(art));
        GameObject* cameraObject = GameObject::Create("IslandCamera");
        // With Size 80 this is y = -2000, the same point the frame benchmark passes as the first
        // vector of the camera's bounds.
        cameraObject->SetLocalPosition({0, -25.0f * Size, -10});
        camera = cameraObject->AddComponent<Camera>();
        auto* raycaster = cameraObject->AddComponent<UI::Physics2DRaycaster>();
        GameObject* system = GameObject::Create("EventSystem");
        auto* eventSystem = system->AddComponent<UI::DynamicDragThresholdEventSystem>();
        system->AddComponent<UI::MultiTouchInputModule>();
        GameObject* surface = GameObject::Create("IslandInput");
        // Far larger than the 4,000 by 2,000 area given to the camera, so the input surface
        // reaches well past it on every side.
        surface->AddComponent<BoxCollider2D>()->SetSize({100000, 100000});
        input = surface->AddComponent<IslandInput>();
        input->Setup(raycaster, eventSystem);
        input->Initialize();
        bounds = GameObject::Create("Bounds")->AddComponent<BoxCollider2D>();
        bounds->SetEnabled(false);
        cameraView = cameraObject->AddComponent<IslandCameraOperatorView>();
        cameraView->Setup(camera, bounds);
    }

    // Makes a new "Grid" object on every call and returns its component, which belongs to that
    // object. The caller has to destroy the object, or the next call adds a second set of views
    // over the same island. The road template is set before Initialize, which receives the island
    // holding the roads.
    IslandIsometricGridView* BuildGridView() {
        auto* view = GameObject::Create("Grid")->AddComponent<IslandIsometricGridView>();
        view->SetRoadViewTemplate(RoadView::Template(IslandViewTemplates::RoadLayer, IslandViewTemplates::ObjectLayer));
        view->Initialize(island.get(), &timing, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, input);
        return view;
    }

    // Declared first, so the engine exists before the other members and before the constructor
    // body creates any scene object.
    std::unique_ptr<Engine> engine;
    std::unique_ptr<SdlGraphicsDevice> device;
    std::unique_ptr<Properties> properties;
    ArtLibrary art;
    Timing timing{StorageDictionary()};
    GameStats gameStats{StorageDictionary()};
    std::unordered_map<SurfaceType, std::vector<std::shared_ptr<const SceneryProperties>>> noScenery;
    std::unique_ptr<Island> island;
    Camera* camera = nullptr;
    IslandInput* input = nullptr;
    BoxCollider2D* bounds = nullptr;
    IslandCameraOperatorView* cameraView = nullptr;
    // Both are zero before the constructor body runs, and the fill loop relies on that for its cap
    // on roads.
    int tiles = 0, roads = 0;
};

// Kept to the end of the run: the engine and its scene go with the process.
World& TheWorld() {
    static World* world = new World();
    return *world;
}

void BM_BuildGridView(benchmark::State& state) {
    World& world = TheWorld();
    std::size_t views = 0;
    for (auto _ : state) {
        IslandIsometricGridView* view = world.BuildGridView();
        views = view->ViewCount();
        state.PauseTiming();
        // Removal stays outside the measured time. The zero-length frame lets the engine process
        // the destroyed object without moving the game's clock, so each pass starts without the
        // previous view.
        GameObject::Destroy(view->GetGameObject());
        world.engine->Advance(0.0);
        state.ResumeTiming();
    }
    state.counters["views"] = static_cast<double>(views);
}
BENCHMARK(BM_BuildGridView)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_IslandFrameZoomedOut(benchmark::State& state) {
    World& world = TheWorld();
    IslandIsometricGridView* view = world.BuildGridView();
    // The camera view is shared by all runs, but the grid view belongs to this one, so it is
    // initialized again here with the new view.
    world.cameraView->Initialize(&world.island->IslandCameraOperator(), &world.timing, world.input,
                                 {{0, -25.0f * Size, 0}, {50.0f * Size, 25.0f * Size, 0}}, view, nullptr);
    world.engine->Advance(1.3);  // past the opening zoom
    // Set only after the opening zoom has run out, since a zoom still in progress could change the
    // size again.
    world.camera->SetOrthographicSize(IslandCameraOperatorView::MinZoom);
    RenderStats stats;
    HarborfellBench::FrameDrift drift(state, 100);
    for (auto _ : state) {
        drift.Frame();
        world.engine->Advance(1.0 / 60.0);
        world.device->Clear(Color::Black());
        stats = RenderSystem::RenderAll(*world.device);
        world.device->Present();
    }
    drift.Finish();
    state.counters["views"] = static_cast<double>(view->ViewCount());
    state.counters["drawn"] = stats.renderersDrawn;
    // Read back after the last frame, so the report shows the zoom the frames really ended with.
    state.counters["zoom"] = world.camera->OrthographicSize();
    // Each run builds its own grid view: the next repetition must find the
    // island as this one did, not with a second set of views on top (the
    // timer stopped with the loop).
    GameObject::Destroy(view->GetGameObject());
    world.engine->Advance(0.0);
}
// Wall time is reported instead of the thread's CPU time, so any waiting inside a frame counts
// too.
BENCHMARK(BM_IslandFrameZoomedOut)->Unit(benchmark::kMillisecond)
    ->Iterations(HarborfellBench::FramesPerRun(300))->UseRealTime();

}  // namespace
}  // namespace Korv
