// The HUD's own work per frame in the game scene at 1280 x 720, rendering
// apart: the cash, gold and crane bars counting, the level bar filling, 30
// currency icons in flight, 70 fluttering images drifting and 10 plings
// rising. Goal: under 0.2 ms per frame; "allocs/frame" counts heap
// allocations per frame (the goal is none once warm: icons and plings come
// from their pools). Apart: one flight of 50 cranes from start to the last
// landing.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>

#include "content/assets/ArtLibrary.h"
#include "content/assets/CurrencySpriteAssetCollection.h"
#include "core/AntiCheatDateTime.h"
#include "core/AntiCheatDateTimeHost.h"
#include "core/DevicePreferences.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "game/Game.h"
#include "game/Model.h"
#include "game/hud/CurrencyAnimationSpawner.h"
#include "game/hud/FlutteringImageSystem.h"
#include "game/hud/GameHUD.h"
#include "game/hud/HUDCurrencyBar.h"
#include "game/hud/HUDLayout.h"
#include "game/hud/HUDLevelView.h"
#include "game/hud/HUDView.h"
#include "game/hud/PlingManager.h"
#include "buildings/CraneManager.h"
#include "economy/GameState.h"

namespace {
std::atomic<long> g_allocations{0};
}
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace Korv {
namespace {

struct HUDScene {
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Model> model;
    GameHUD* hud = nullptr;
    FlutteringImageSystem* flutter = nullptr;
    ImagePlingManager* plings = nullptr;
    std::filesystem::path folder;
    long frame = 0;

    HUDScene() {
        Log::SetMinimumLevel(LogLevel::Error);
        DevicePreferences::SetShared(DevicePreferences::InMemory());
        Paths::SetPackagedDataDir(HF_DATA_DIR);
        folder = std::filesystem::temp_directory_path() / "hf-hud-bench";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Paths::SetPersistentDataDir(folder.string());
        engine = std::make_unique<Engine>();
        Screen::SetSize(1280, 720);
        // The game clocks run on the trusted clock, which its host moves
        // with the frames (made here: the benchmark runs no application loop).
        (void)AntiCheatDateTime::UtcNow();
        GameObject::Create("TrustedClock")->AddComponent<AntiCheatDateTimeHost>();
        model = std::make_unique<Model>();
        model->StartGame();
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
    }
    ~HUDScene() {
        engine.reset();
        model.reset();
        std::filesystem::remove_all(folder);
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
        if (frame % 120 == 0) {
            Currencies row;
            for (const char* c : {"Cash", "Gold", "XP", "SilverKey", "GoldKey", "Token", "DiamondKey", "Crane", "Present", "Building"})
                row.SetValue(c, 10);
            plings->ShowCurrencyPlings(plings->GetGameObject(), row, Decimal(1), Decimal(1), std::nullopt);
        }
        engine->Advance(1.0 / 60.0);
        ++frame;
    }
};

void BM_HUDFrame(benchmark::State& state) {
    HUDScene scene;
    for (int i = 0; i < 240; ++i) scene.Frame();  // warm
    long allocations = 0, frames = 0;
    for (auto _ : state) {
        const long before = g_allocations.load(std::memory_order_relaxed);
        scene.Frame();
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        ++frames;
    }
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
    state.counters["icons"] = static_cast<double>(scene.hud->Scene().spawner->IconsInFlight());
    state.counters["fluttering"] = static_cast<double>(scene.flutter->ActiveCount());
    state.counters["pool"] = static_cast<double>(scene.flutter->PoolCount());
    state.counters["pooled icons"] = static_cast<double>(scene.hud->Scene().spawner->PooledIcons());
    state.counters["pooled plings"] = static_cast<double>(scene.plings->PooledPlings());
    state.counters["travel"] = scene.flutter->TravelTime();
}
BENCHMARK(BM_HUDFrame)->Unit(benchmark::kMillisecond);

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
