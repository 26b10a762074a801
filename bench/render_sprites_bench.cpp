// Frame time of an island-sized scene of 10,000 sprites rendered into the
// 1280 x 720 offscreen surface, with culling and texture batching, at the
// island camera's near limit, its far limit and with the whole island shown.
// The island's world units are pixels (cells of 100 x 50), so sprites use one
// pixel per unit.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "FrameDrift.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"

namespace {

using namespace Korv;

constexpr int GridCells = 80;  // 6,400 ground tiles
constexpr int Buildings = 3600;
constexpr int Atlases = 8;  // 50 pictures each: 400 distinct building pictures

struct IslandScene {
    std::unique_ptr<Engine> engine;
    std::unique_ptr<SdlGraphicsDevice> device;
    Camera* camera = nullptr;
    int sprites = 0;

    IslandScene() {
        engine = std::make_unique<Engine>();
        device = SdlGraphicsDevice::CreateOffscreen(1280, 720);
        Screen::SetSize(1280, 720);
        SortingLayers::Define({"Background", "Default"});
        // A ground tile and a few hundred distinct building pictures, as an
        // island has (levels, variants, decorations), on eight atlases.
        std::vector<SpritePtr> blocks;
        std::vector<SpriteAtlas> atlases;
        for (int a = 0; a < Atlases; ++a) {
            auto atlasTexture = Texture::Create(1000, 750, Color::Clear(), "island atlas " + std::to_string(a));
            for (int y = 0; y < 750; ++y)
                for (int x = 0; x < 1000; ++x) {
                    // Transparent corners above each roof, as building art has.
                    const bool clear = (y % 150) > 120 && std::abs((x % 100) - 50) > 150 - (y % 150);
                    atlasTexture->SetPixel(x, y, clear ? Color::Clear()
                                                       : Color(0.2f + 0.5f * (x % 100) / 100.0f, 0.3f + 0.08f * a,
                                                               0.3f + 0.0008f * y, 1));
                }
            atlasTexture->Apply();
            atlases.emplace_back(atlasTexture);
            for (int row = 0; row < 5; ++row)
                for (int column = 0; column < 10; ++column)
                    blocks.push_back(atlases.back().Add(
                        "building " + std::to_string(blocks.size()),
                        {100.0f * static_cast<float>(column), 150.0f * static_cast<float>(row), 100, 150},
                        {0.5f, 0.17f}, 1));
        }
        auto tileTexture = Texture::Create(100, 50, Color::Clear(), "ground");
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 100; ++x) tileTexture->SetPixel(x, y, Color(0.3f, 0.6f, 0.3f + 0.004f * y, 1));
        tileTexture->Apply();
        SpriteAtlas tileAtlas(tileTexture);
        auto tile = tileAtlas.Add("tile", {0, 0, 100, 50}, {0.5f, 0.5f}, 1);
        auto cell = [](int u, int v) {
            return Vector3{50.0f * static_cast<float>(u - v), -25.0f * static_cast<float>(u + v), 0};
        };
        for (int v = 0; v < GridCells; ++v) {
            for (int u = 0; u < GridCells; ++u) {
                auto* r = GameObject::Create("tile")->AddComponent<SpriteRenderer>();
                r->GetGameObject()->SetLocalPosition(cell(u, v));
                r->SetSprite(tile);
                r->SetSortingLayerName("Background");
                ++sprites;
            }
        }
        for (int i = 0; i < Buildings; ++i) {
            int u = (i * 37) % GridCells, v = (i * 53 + i / GridCells) % GridCells;
            auto* r = GameObject::Create("building")->AddComponent<SpriteRenderer>();
            r->GetGameObject()->SetLocalPosition(cell(u, v));
            r->SetSprite(blocks[static_cast<std::size_t>(i * 7) % blocks.size()]);
            r->SetSortingOrder((u + v) * 10);
            if (i % 5 == 0) r->GetGameObject()->SetLocalScale({-1, 1, 1});
            ++sprites;
        }
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->SetLocalPosition(Vector3{0, -25.0f * GridCells, -10});
        camera = cameraObject->AddComponent<Camera>();
        engine->Advance(0.0);
    }
};

IslandScene& Scene() {
    static IslandScene scene;
    return scene;
}

// The argument is the number of parallel bands (0: the suggested count for
// this machine; 1: one thread). The benchmarks sweep 1, 2 and 4 bands
// besides it, so one run shows whether bands pay at each zoom.
void RenderAtZoom(benchmark::State& state, float orthographicSize) {
    IslandScene& scene = Scene();
    int bands = state.range(0) > 0 ? static_cast<int>(state.range(0)) : SdlGraphicsDevice::SuggestedBands();
    scene.device->SetParallelBands(bands);
    scene.camera->SetOrthographicSize(orthographicSize);
    RenderStats stats;
    HarborfellBench::FrameDrift drift(state, 200);
    for (auto _ : state) {
        drift.Frame();
        scene.device->Clear(Color::Black());
        stats = RenderSystem::RenderAll(*scene.device);
        scene.device->Present();
    }
    drift.Finish();
    state.counters["sprites"] = scene.sprites;
    state.counters["bands"] = scene.device->ParallelBands();
    state.counters["drawn"] = stats.renderersDrawn;
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// A pinch at the near limit: the zoom changes every frame, so every sprite
// size is new and each scaled picture is made afresh.
void BM_IslandPinchZoomIn(benchmark::State& state) {
    IslandScene& scene = Scene();
    int bands = state.range(0) > 0 ? static_cast<int>(state.range(0)) : SdlGraphicsDevice::SuggestedBands();
    scene.device->SetParallelBands(bands);
    RenderStats stats;
    int frame = 0;
    for (auto _ : state) {
        // 250 to 275 and back, a little over 0.1 per frame.
        int step = frame++ % 400;
        scene.camera->SetOrthographicSize(250.0f + 0.125f * static_cast<float>(step < 200 ? step : 400 - step));
        scene.device->Clear(Color::Black());
        stats = RenderSystem::RenderAll(*scene.device);
        scene.device->Present();
    }
    state.counters["sprites"] = scene.sprites;
    state.counters["bands"] = scene.device->ParallelBands();
    state.counters["drawn"] = stats.renderersDrawn;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The island camera's near limit on a phone-sized screen.
void BM_IslandZoomedIn(benchmark::State& state) { RenderAtZoom(state, 250); }
// Its far limit.
void BM_IslandZoomedOut(benchmark::State& state) { RenderAtZoom(state, 1000); }
// Everything on screen at once: the worst case for the rasteriser.
void BM_WholeIsland(benchmark::State& state) { RenderAtZoom(state, 2100); }

// A thousand frames each, so that a cost growing per frame shows in late_us.
BENCHMARK(BM_IslandZoomedIn)->Arg(0)->Arg(1)->Arg(2)->Arg(4)
    ->Iterations(HarborfellBench::FramesPerRun(1000))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_IslandZoomedOut)->Arg(0)->Arg(1)->Arg(2)->Arg(4)
    ->Iterations(HarborfellBench::FramesPerRun(1000))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WholeIsland)->Arg(0)->Arg(1)->Arg(2)->Arg(4)
    ->Iterations(HarborfellBench::FramesPerRun(1000))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_IslandPinchZoomIn)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
