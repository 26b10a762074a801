// Per-frame cost of many concurrent waits: every timed building, offer and
// event waits on a game clock (the waits sleep in a queue per clock, which
// is read once a frame, and are not asked each frame). The
// frame budget at 60 fps is 16.7 ms; the goal for 5,000 waits is under 0.1 ms,
// and 5,000 waits cost at most 5 times what 1,000 do.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "FrameDrift.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/services/RoutineRunner.h"
#include "core/DeploymentSettings.h"
#include "core/services/Timing.h"
#include "core/services/WaitForGameTimeSeconds.h"
#include "core/services/WaitForVIPGameTimeSeconds.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "SteadyDeviceTime.h"

namespace {

using namespace Korv;

// A device that never restarts; keeps the benchmark off the network and files.
Routine WaitLong(const Timing* timing, int i) {
    // Waits that end far beyond the run: none is due in any frame.
    if (i % 2)
        co_yield WaitForVIPGameTimeSeconds(*timing, 1e9);
    else
        co_yield WaitForGameTimeSeconds(*timing, 1e9);
}

class Host : public Component {};

void RunFrames(benchmark::State& state, bool throughRunner) {
    DeploymentSettings::Override({});  // no time server
    AntiCheatDateTime::Reset();
    AntiCheatDateTime::SetDeviceTimeFactory([] { return std::make_unique<SteadyDeviceTime>(); });
    {
        Engine engine;
        StorageDictionary save;
        Timing timing(save.GetStorageDict("Timing"));
        timing.SetTimeScale(DeltaTimeType::VIPGame, 2.0);
        const int waits = static_cast<int>(state.range(0));
        RoutineRunner runner("GameRoutineRunner");
        Host* host = GameObject::Create("Host")->AddComponent<Host>();
        for (int i = 0; i < waits; ++i) {
            if (throughRunner)
                runner.StartRoutine(WaitLong(&timing, i));
            else
                host->StartRoutine(WaitLong(&timing, i));
        }
        engine.Advance(1.0 / 60.0);

        double total = 0.0;
        long frames = 0;
        HarborfellBench::FrameDrift drift(state);
        for (auto _ : state) {
            drift.Frame();
            const auto t0 = std::chrono::steady_clock::now();
            engine.Advance(1.0 / 60.0);
            total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            ++frames;
        }
        drift.Finish();
        const double perFrame = frames ? total / frames : 0.0;
        state.counters["ms_per_frame"] = perFrame;
        state.counters["share_of_16.7ms_budget_%"] = perFrame / (1000.0 / 60.0) * 100.0;
        state.counters["waits"] = waits;
        AntiCheatDateTime::Reset();
    }
    AntiCheatDateTime::SetDeviceTimeFactory({});
    DeploymentSettings::Reload();
}

void BM_RunnerWaitsPerFrame(benchmark::State& state) { RunFrames(state, true); }
void BM_ComponentWaitsPerFrame(benchmark::State& state) { RunFrames(state, false); }

}  // namespace

// Thousands of frames, so that a cost growing per frame shows in late_us.
BENCHMARK(BM_RunnerWaitsPerFrame)->Arg(1000)->Arg(5000)->Iterations(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComponentWaitsPerFrame)->Arg(5000)->Iterations(5000)->Unit(benchmark::kMillisecond);
