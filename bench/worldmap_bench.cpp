// The shipped world map headless at 1280 x 720: a new player's game with
// Island01 closed, so the map shows with its full cloud grid, the airship
// flying a 10-minute trip to Island03 and the player dragging the map back
// and forth. Goals: the map's work per frame (the frame's update: with no
// island loaded that is the map, its clouds, camera and airship, and the
// HUD over it) under 0.5 ms with no allocation once warm; the whole frame,
// drawn, under 8 ms (the island's zoomed-out goal). Allocations are counted
// through operator new. Measured here (a 15-core machine shared with other
// builds): update 0.13 ms, whole frame 6.7 ms (18 ms while the cloud
// shadows were tinted copies of the cloud picture), and no allocation once
// warm (there were four, all in the engine's input: the frame's event list,
// the input module's lookup, and the pointer raycast's copy of the
// raycasters and its stable sort's buffer).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>

#include "core/services/AntiCheatDateTime.h"
#include "economy/GameState.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "economy/types/CurrenciesSpentReason.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "game/Game.h"
#include "game/GameScenes.h"
#include "game/Loader.h"
#include "game/Model.h"
#include "game/SceneBootstrappers.h"
#include "game/WelcomeSceneRequest.h"
#include "game/WelcomeView.h"
#include "island/IslandsManager.h"
#include "island/IslandsManagerView.h"
#include "worldmap/WorldMap.h"
#include "worldmap/WorldMapView.h"
// Last: it defines the allocator entry points the headers above declare.
#include "AllocationCounter.h"

namespace Korv {
namespace {

using Clock = std::chrono::steady_clock;

void BM_WorldMapFrame(benchmark::State& state) {
    Loader::Reset();
    AntiCheatDateTime::Reset();
    auto engine = std::make_unique<Engine>();
    Screen::SetSize(1280, 720);
    DisplayOptions options;
    options.drawEveryFrame = true;
    auto display = Display::Create(options);
    Input::Reset();
    Input::Attach(*engine);
    GameScenes::Register(*engine);
    GameScenes::Start(*engine);
    // Up to the game on Island01, the title's play pressed once it shows.
    Game* game = nullptr;
    for (long frame = 0; frame < 20000 && !game; ++frame) {
        engine->Advance(1.0 / 30.0);
        if (auto* title = engine->FindActiveComponent<WelcomeView>(); title && title->ControlsShown())
            title->OnPlayClick();
        auto* boot = engine->FindActiveComponent<GameBootstrapper>();
        auto* islands = engine->FindActiveComponent<IslandsManagerView>();
        if (boot && boot->GetModel() && !Loader::IsLoading() && islands && islands->CurrentIslandView())
            game = boot->GetModel()->Game();
    }
    if (!game) {
        state.SkipWithError("the game did not start");
        return;
    }
    WorldMapView* map = engine->FindActiveComponent<WorldMapView>();
    map->OpenWorldMap();
    for (int k = 0; k < 600 && (!map->IsVisible() || map->IsShowingNewIslands()); ++k) engine->Advance(1.0 / 30.0);
    game->GameState().EarnCurrencies(Currency::CashCurrency(1'000'000), CurrenciesEarnedReason::CheatMenu, {});
    game->WorldMap().Airship().StartTravelling(IslandId::Island03, 600, Currency::CashCurrency(600'000),
                                               CurrenciesSpentReason::AirshipSend);
    // The drag: pressed, then 20 pixels a frame one way and back.
    Input::Queue(InputEvent::MouseDown({640, 360}));
    float x = 640, dx = 20;
    auto step = [&] {
        x += dx;
        if (x > 900 || x < 380) dx = -dx;
        Input::Queue(InputEvent::MouseMove({x, 360}));
    };
    for (int k = 0; k < 120; ++k) {  // warm
        step();
        engine->Advance(1.0 / 60.0);
        display->RenderFrame();
    }
    double update = 0, total = 0;
    long allocations = 0;
    for (auto _ : state) {
        step();
        const auto start = Clock::now();
        const long before = g_allocations.load(std::memory_order_relaxed);
        engine->Advance(1.0 / 60.0);
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        const auto updated = Clock::now();
        display->RenderFrame();
        update += std::chrono::duration<double>(updated - start).count();
        total += std::chrono::duration<double>(Clock::now() - start).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["update_ms"] = update / n * 1000;
    state.counters["frame_ms"] = total / n * 1000;
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / n;
    Input::Queue(InputEvent::MouseUp({x, 360}));
    Input::Detach();
    engine->Scenes().DestroyAll();
    WelcomeSceneRequest::DropLiveModel();
    Loader::Reset();
}
BENCHMARK(BM_WorldMapFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
}  // namespace Korv
