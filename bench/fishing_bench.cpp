// The fishing minigame's own work per frame while a game runs at 60 fps:
// the gameplay routine on the game's runner (the timer on the trusted
// clock), the marker's step with its bounces, and a catch about twice a
// second that scores, pauses the marker and moves the zones. Goal: under
// 0.1 ms a frame and no allocation once warm ("allocs/frame"). A game lasts
// 15 s; a new one starts outside the measured frames when one ends.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "content/properties/CombinedPropertiesDictionary.h"
#include "content/properties/PropertiesDictionary.h"
#include "core/DeploymentSettings.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/services/RoutineRunner.h"
#include "core/services/Timing.h"
#include "engine/Engine.h"
#include "minigames/FishingMinigame.h"
#include "minigames/FishingMinigameProperties.h"
// Last: it defines the allocator entry points the headers above declare.
#include "AllocationCounter.h"
#include "SteadyDeviceTime.h"

namespace Korv {
namespace {

void BM_FishingMinigameFrame(benchmark::State& state) {
    DeploymentSettings::Override({});  // no time server
    AntiCheatDateTime::Reset();
    AntiCheatDateTime::SetDeviceTimeFactory([] { return std::make_unique<SteadyDeviceTime>(); });
    {
        Engine engine;
        Timing timing{StorageDictionary()};
        RoutineRunner runner("GameRoutineRunner");
        auto dictionary = CombinedPropertiesDictionary::CreateFromText(
            "fishingMinigame.durationSeconds = 15\nfishingMinigame.markerPercentagePerSecond = 140\n"
            "fishingMinigame.greenAreaStartSizePercentage = 30\nfishingMinigame.yellowAreaStartSizePercentage = 8\n"
            "fishingMinigame.areaPositionPaddingPercentage = 10\nfishingMinigame.areaScaleMultiplier = 0.93\n",
            std::make_unique<PropertiesDictionary>(PropertiesTable{}));
        const FishingMinigameProperties properties(*dictionary, "fishingMinigame");
        std::unique_ptr<FishingMinigame> game;
        int frame = 0;
        auto begin = [&] {
            game = std::make_unique<FishingMinigame>(runner, timing, properties);
            game->StartPlaying();
            // Warm: the first frames start the routine and its waits.
            for (int i = 0; i < 5; ++i) engine.Advance(1.0 / 60.0);
        };
        begin();
        double total = 0;
        long frames = 0, allocations = 0, catches = 0;
        for (auto _ : state) {
            if (!game->IsPlaying()) {
                state.PauseTiming();
                game.reset();
                begin();
                state.ResumeTiming();
            }
            const long before = g_allocations.load(std::memory_order_relaxed);
            const auto t0 = std::chrono::steady_clock::now();
            if (++frame % 30 == 0 && game->CanCatch()) {
                game->CatchFish();
                ++catches;
            }
            engine.Advance(1.0 / 60.0);
            total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            allocations += g_allocations.load(std::memory_order_relaxed) - before;
            ++frames;
        }
        state.counters["ms_per_frame"] = frames ? total / static_cast<double>(frames) : 0.0;
        state.counters["allocs/frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
        state.counters["catches"] = static_cast<double>(catches);
        game.reset();
        AntiCheatDateTime::Reset();
    }
    AntiCheatDateTime::SetDeviceTimeFactory({});
    DeploymentSettings::Reload();
}

}  // namespace
}  // namespace Korv

BENCHMARK(Korv::BM_FishingMinigameFrame)->Iterations(3000)->Unit(benchmark::kMillisecond);
