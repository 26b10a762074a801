// An 80 x 80 island with 2,000 roads: confirming 200 road previews (goal:
// under 5 ms), repainting the whole coloured grid (under 1 ms, uploaded
// once), and a frame with 2,000 overlay links of which nothing moves
// (under 0.2 ms).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "BenchIsland.h"
#include "content/properties/CombinedPropertiesDictionary.h"
#include "content/properties/Properties.h"
#include "core/Paths.h"
#include "core/services/StorageController.h"
#include "economy/GameStats.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/input/Collider2D.h"
#include "engine/ui/RectTransform.h"
#include "island/ExpansionManager.h"
#include "island/GridColorManager.h"
#include "island/GridOverlay.h"
#include "island/Island.h"
#include "island/IsometricGridView.h"
#include "island/OverlayManager.h"
#include "island/RoadBuilder.h"
#include "island/SceneryProperties.h"

namespace Korv {
namespace {

// Builds one island a single time, keeps its serialised state, and lets the road and grid
// benchmarks rebuild islands from it, so that they start from the same roads. World holds the
// settings, layout and statistics those islands are made with, and TheWorld keeps it alive until
// the program ends. The two idle-frame benchmarks leave World alone and fill an engine with bare
// objects. Set-up runs before the measured loops or while the timer is paused, so it is not
// counted.
constexpr int Size = 80;

// Writes the settings as "Name.key = value" lines in memory, so no settings file is read. A road's
// name doubles as its roadType: the third pass adds "RoadOverPath.roadType = RoadOverPath".
std::string Balancing() {
    std::string text;
    auto add = [&](const std::string& line) { text += line + "\n"; };
    for (const char* road : {"Road", "Path", "RoadOverPath"}) {
        const std::string r(road);
        add(r + ".type = road");
        add(r + ".roadType = " + r);
        // Path alone gets its own mask; Road and RoadOverPath both end up with Road.
        add(r + ".interactionMask = " + (r == "Path" ? "Path" : "Road"));
        add(r + ".surface = AnyTypeOfLand");
        add(r + ".blocksX = 1");
        add(r + ".blocksY = 1");
    }
    add("ExpansionChest.type = expansionChest");
    add("ExpansionChest.surface = all");
    add("ExpansionChest.blocksX = 1");
    add("ExpansionChest.blocksY = 1");
    add("BuySign.type = expansionSign");
    add("BuySign.surface = all");
    add("BuySign.blocksX = 1");
    add("BuySign.blocksY = 1");
    return text;
}

// A grid view that makes no building views, so the repaint benchmark can give GridColorManager a
// real view without them.
class NoViews : public IsometricGridView {
protected:
    GridObjectView* CreateBuildingView(GridTile*) override { return nullptr; }
};

struct World {
    World()
        : properties(std::make_unique<Properties>(CombinedPropertiesDictionary::CreateFromText(
              Balancing(), std::make_unique<PropertiesDictionary>(PropertiesTable{})))) {
        // The expansions keep a counter in the game root of a loaded store.
        std::string folder = (std::filesystem::temp_directory_path() / "hf-road-bench-XXXXXX").string();
        // mkdtemp writes the final name over the X's in place, so it needs the string's own
        // buffer. The folder is set before LoadStorage runs.
        if (::mkdtemp(folder.data())) Paths::SetPersistentDataDir(folder);
        StorageController::LoadStorage();
        auto layout = std::make_shared<IslandSetup>();
        layout->SetIsland(IslandId::Island01);
        layout->SetSize({Size, Size});
        layout->SetTiles(std::vector<SurfaceType>(Size * Size, SurfaceType::Grass));
        std::vector<IslandSetupExpansion> blocks;
        // The upper half owned, the lower half to buy.
        for (int u = 0; u < Size / 8; ++u)
            for (int v = 0; v < Size / 8; ++v) blocks.emplace_back(Vector2Int(u, v), v < 5, false, 0, false);
        layout->SetExpansions(std::move(blocks));
        // Make reads setup, so it has to be assigned before the first island is made.
        setup = layout;
        auto island = Make(StorageDictionary());
        int roads = 0;
        // Roads go on even rows only, which leaves the odd rows free for the previews. Only
        // successful placements count towards the 2,000.
        for (int v = 0; v < Size && roads < 2000; v += 2)
            for (int u = 0; u < Size && roads < 2000; ++u)
                if (island->PlaceRoad(properties->GetProperties<RoadProperties>("Road"), {u, v})) ++roads;
        save = island->Serialize();
    }

    // An empty dictionary gives a new island, and save gives one with the roads already placed.
    // The island is handed World's own statistics and settings, so World must outlive it.
    std::unique_ptr<Island> Make(StorageDictionary storage) {
        return MakeBenchIsland(storage, setup, *properties, &gameStats, noScenery);
    }

    std::unique_ptr<Properties> properties;
    IslandSetupPtr setup;
    GameStats gameStats{StorageDictionary()};
    std::unordered_map<SurfaceType, std::vector<std::shared_ptr<const SceneryProperties>>> noScenery;
    StorageDictionary save;
};

World& TheWorld() {
    static World world;
    return world;
}

// 100 new roads beside placed ones (each joins its neighbours), 50
// demolitions and 50 crossings.
void PlacePreviews(Island& island) {
    RoadBuilder& builder = island.RoadBuilder();
    builder.BeginRoad(RoadType::Road);
    // Fills odd rows 1, 3, 5 and 7 at every third cell: i = 26 gives {78, 1}, i = 27 wraps to {1,
    // 3}, and i = 99 ends at {57, 7}.
    for (int i = 0; i < 100; ++i) builder.PlaceRoad({(i * 3) % Size, 1 + 2 * ((i * 3) / Size)});
    // Row 20 is even, so these cells already carry roads from the save; row 30 below is chosen for
    // the same reason.
    for (int i = 0; i < 50; ++i) builder.PlaceRoad({i, 20});
    builder.BeginRoad(RoadType::Path);
    for (int i = 0; i < 50; ++i) builder.PlaceRoad({i, 30});
}

void BM_ApplyTwoHundredRoadPreviews(benchmark::State& state) {
    World& world = TheWorld();
    for (auto _ : state) {
        state.PauseTiming();
        // Applying changes the roads, so each pass needs a fresh island for the same 200 previews
        // to mean the same work.
        auto island = world.Make(world.save);
        PlacePreviews(*island);
        state.ResumeTiming();
        island->RoadBuilder().ApplyRoads();
        state.PauseTiming();
        // Destroyed while the timer is paused, so that tearing the island down is not measured.
        island.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ApplyTwoHundredRoadPreviews)->Unit(benchmark::kMillisecond);

void BM_RepaintWholeGrid(benchmark::State& state) {
    World& world = TheWorld();
    Engine engine;
    auto island = world.Make(world.save);
    auto* view = GameObject::Create("Grid")->AddComponent<NoViews>();
    view->SetIsometricGrid(&island->IsometricGrid());
    GridOverlay* overlay = GridOverlay::Create(view->GetGameObject());
    overlay->Initialize({Size, Size}, {0, 0}, {100, 50}, false);
    auto* colours = view->GetGameObject()->AddComponent<GridColorManager>();
    // The view already has its grid and the overlay its size by the time the colour manager
    // receives them.
    colours->Initialize(view, &island->BuildingPlacement(), &island->ExpansionManager(), overlay);
    for (auto _ : state) {
        colours->RepaintAll();
        overlay->ColorsTexture()->Apply();  // the frame's one upload mark
    }
}
BENCHMARK(BM_RepaintWholeGrid)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameWithTwoThousandOverlayLinks(benchmark::State& state) {
    Engine engine;
    OverlayManager* manager = OverlayManager::CreateCanvas(nullptr);
    const OverlayTemplate plain{"Plain", [](GameObject* parent) -> Overlay* {
                                    GameObject* object = GameObject::Create("Plain", parent);
                                    UI::RectTransform::Of(object);
                                    return object->AddComponent<Overlay>();
                                }};
    for (int i = 0; i < 2000; ++i) {
        GameObject* linked = GameObject::Create("Building");
        // Spreads the objects 80 to a row so that no two share a position: i = 81 lands at {50,
        // 25}.
        linked->SetLocalPosition({static_cast<float>(i % 80) * 50.0f, static_cast<float>(i / 80) * 25.0f, 0});
        linked->AddComponent<BoxCollider2D>()->SetSize({100, 50});
        manager->CreateOverlay(linked, plain);
    }
    // Two frames run before measuring, so the first-frame work for the new links stays out of the
    // result.
    engine.Advance(1.0 / 60.0);
    engine.Advance(1.0 / 60.0);
    for (auto _ : state) engine.Advance(1.0 / 60.0);
}
// In microseconds, the 0.2 ms goal reads as 200.
BENCHMARK(BM_IdleFrameWithTwoThousandOverlayLinks)->Unit(benchmark::kMicrosecond);

// The frame's own cost without any links, to tell the links' share.
void BM_IdleFrameWithoutOverlayLinks(benchmark::State& state) {
    Engine engine;
    // The same number of objects and colliders as above, but no manager or overlays, so
    // subtracting this time from the other leaves roughly what the links cost.
    for (int i = 0; i < 2000; ++i) GameObject::Create("Building")->AddComponent<BoxCollider2D>();
    engine.Advance(1.0 / 60.0);
    for (auto _ : state) engine.Advance(1.0 / 60.0);
}
BENCHMARK(BM_IdleFrameWithoutOverlayLinks)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Korv
