// The HUD's own work per frame in the game scene at 1280 x 720, rendering
// apart: the cash, gold and crane bars counting, the level bar filling, 30
// currency icons in flight, 70 fluttering images drifting and 10 plings
// rising. Goal: under 0.2 ms per frame and no heap allocation once warm
// ("allocs/frame": every malloc, calloc, realloc and aligned allocation, so
// operator new and the C libraries underneath, ICU's number formatting
// among them, count alike; BM_HUDFrameAllocatesNothingOnceWarm fails when
// two rounds of the load allocate at all, in English and in the two
// languages whose texts are shaped, Arabic and Persian).
// HF_BENCH_TRACE_ALLOCS=1 prints the call stack of each allocation in the
// measured frames, to find where a new one comes from. Apart: one flight of
// 50 cranes from start to the last landing.
#include <benchmark/benchmark.h>

#include "BenchGameScene.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/assets/ArtLibrary.h"
#include "content/assets/CurrencySpriteAssetCollection.h"
#include "content/assets/FontAssetCollection.h"
#include "content/localization/Localization.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/services/AntiCheatDateTimeHost.h"
#include "core/DeploymentSettings.h"
#include "core/DevicePreferences.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "game/Game.h"
#include "game/Model.h"
#include "game/hud/CurrencyAnimationSpawner.h"
#include "game/hud/FlutteringImageSystem.h"
#include "game/GameHUD.h"
#include "game/hud/HUDCurrencyBar.h"
#include "game/hud/HUDLayout.h"
#include "game/hud/HUDLevelView.h"
#include "game/hud/HUDView.h"
#include "game/hud/PlingManager.h"
#include "ui/UIStyleLibrary.h"
#include "buildings/CraneManager.h"
#include "economy/GameState.h"

#include "AllocationCounter.h"

namespace Korv {
namespace {

struct HUDScene : HarborfellBench::OfflineGame {
    GameHUD* hud = nullptr;
    FlutteringImageSystem* flutter = nullptr;
    ImagePlingManager* plings = nullptr;
    long frame = 0;
    Currencies earned;  // what the plings show, made once as a caller would hold it

    // language: the culture the texts are shown in.
    explicit HUDScene(const std::string& language = "English") : OfflineGame("hf-hud-bench", language) {
        GameObject* canvas = UI::Controls::CreateCanvas("HUDCanvas");
        hud = GameHUD::Create(canvas);
        hud->Initialize(*model, nullptr);

        ArtLibrary art(ArtLibrary::DefaultDir());
        GameObject* rect = UI::Controls::CreateUIObject("Flutter", canvas, {400, 600});
        flutter = rect->AddComponent<FlutteringImageSystem>();
        flutter->SetTemplates({{FlutteringImageSystem::FlutteringImageType::Cash,
                                HUDLayout::FlutteringImageTemplate(art, CurrencyType::Cash)}});
        flutter->Initialize(&model->Game()->Timing());
        flutter->Play("Cash");

        GameObject* building = UI::Controls::CreateUIObject("Building", canvas, {100, 100});
        plings = building->AddComponent<ImagePlingManager>();
        plings->SetImage(building->AddComponent<UI::Image>());
        plings->Initialize(&model->Game()->Timing());
        for (const char* c : {"Cash", "Gold", "XP", "SilverKey", "GoldKey", "Token", "DiamondKey", "Crane", "Present", "Building"})
            earned.SetValue(c, 10);
    }

    // Keeps the load steady: bars and the level bar count for a second at
    // a time, 30 icons start every 0.75 s (their flight), 10 plings every 2 s.
    void Frame() {
        HUDView* view = hud->Scene().hud;
        if (frame % 60 == 0) {
            view->CashBar()->TweenTo(Decimal(0), Decimal(100000));
            view->GoldBar()->TweenTo(Decimal(0), Decimal(5000));
            view->CraneBar()->TweenTo(Decimal(1), Decimal(9));
            view->GetHUDLevelView()->TweenTo(Decimal(0), Decimal(1));
        }
        if (frame % 45 == 0) {
            CurrencyAnimationSpawner* spawner = hud->Scene().spawner;
            CurrencyAnimationTarget* target = view->CashBar()->AnimationTarget();
            for (int i = 0; i < 30; ++i) spawner->PlayAnimation(Currency("Cash", 0), target, nullptr, 1.0f, i);
        }
        if (frame % 120 == 0) plings->ShowCurrencyPlings(plings->GetGameObject(), earned, Decimal(1), Decimal(1), std::nullopt);
        engine->Advance(1.0 / 60.0);
        ++frame;
    }
};

// Warm: the pools of icons and plings grow until the sets overlap as often
// as they will, and every picture of the fluttering pool (48, handed out
// oldest first, one every 0.1-0.6 s at random) has flown once, so its first
// start and its first mesh fall before the count: 24 s of frames, four
// rounds of the load.
void Warm(HUDScene& scene) {
    for (int i = 0; i < 1440; ++i) scene.Frame();
    void* frames[2];
    (void)backtrace(frames, 2);
}

// Frames of the load under the allocation count; answers the allocations.
long CountedFrames(benchmark::State& state, HUDScene& scene, const char* name) {
    if (std::getenv("HF_BENCH_TRACE_ALLOCS")) {
        std::fprintf(stderr, "-- tracing %s\n", name);
        g_trace = true;
    }
    long allocations = 0;
    for (auto _ : state) {
        const long before = g_allocations.load(std::memory_order_relaxed);
        scene.Frame();
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
    }
    g_trace = false;
    return allocations;
}

void BM_HUDFrame(benchmark::State& state) {
    HUDScene scene;
    Warm(scene);
    const long allocations = CountedFrames(state, scene, "BM_HUDFrame");
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["icons"] = static_cast<double>(scene.hud->Scene().spawner->IconsInFlight());
    state.counters["fluttering"] = static_cast<double>(scene.flutter->ActiveCount());
    state.counters["pool"] = static_cast<double>(scene.flutter->PoolCount());
    state.counters["pooled icons"] = static_cast<double>(scene.hud->Scene().spawner->PooledIcons());
    state.counters["pooled plings"] = static_cast<double>(scene.plings->PooledPlings());
    state.counters["travel"] = scene.flutter->TravelTime();
}
BENCHMARK(BM_HUDFrame)->Unit(benchmark::kMillisecond);

// The allocation goal: fails unless two full rounds of the load (bars every
// 60 frames, icons every 45, plings every 120) allocate nothing, in a
// left-to-right language and in both shaped ones.
void BM_HUDFrameAllocatesNothingOnceWarm(benchmark::State& state, const char* language) {
    HUDScene scene(language);
    Warm(scene);
    const long allocations = CountedFrames(state, scene, language);
    state.counters["allocs"] = static_cast<double>(allocations);
    if (allocations != 0) {
        static std::string message;
        message = std::to_string(allocations) + " allocations in " + std::to_string(state.iterations()) +
                  " warm frames (HF_BENCH_TRACE_ALLOCS=1 shows where)";
        state.SkipWithError(message.c_str());
    }
}
BENCHMARK_CAPTURE(BM_HUDFrameAllocatesNothingOnceWarm, English, "English")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(720);
BENCHMARK_CAPTURE(BM_HUDFrameAllocatesNothingOnceWarm, Arabic, "Arabic")->Unit(benchmark::kMillisecond)->Iterations(720);
BENCHMARK_CAPTURE(BM_HUDFrameAllocatesNothingOnceWarm, Persian, "Persian")->Unit(benchmark::kMillisecond)->Iterations(720);

void BM_FiftyCraneFlight(benchmark::State& state) {
    HUDScene scene;
    CraneManager& cranes = scene.model->Game()->CraneManager();
    for (auto _ : state) {
        cranes.AddCranes(50);
        // 50 icons 0.1 s apart and the last flight: about 5.8 s.
        for (int i = 0; i < 360; ++i) scene.engine->Advance(1.0 / 60.0);
    }
    state.counters["icons left"] = static_cast<double>(scene.hud->Scene().spawner->IconsInFlight());
}
BENCHMARK(BM_FiftyCraneFlight)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace Korv
