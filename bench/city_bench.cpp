// The simulated city: 2,000 buildings on nine islands (40 % commercial, 30 %
// residential, 25 % community and decoration, 5 % landmarks; one island
// active) with 3,000 roads, every building's routines on the one game
// routine runner.
// Goals: a frame of the simulation under 1 ms on average over ten simulated
// minutes at 60 fps; the first frame after a 12-hour offline jump under
// 16 ms; a full save of the city (200 warehouse records among it) serialised
// and encoded under 20 ms; placing
// or removing one building inside a landmark's reach under 50 us, flat from
// 1,000 to 4,000 buildings.
#include <benchmark/benchmark.h>

#include <chrono>

#include "BenchCity.h"
#include "FrameDrift.h"
#include "core/services/StorageController.h"

namespace Korv {
namespace {

using BenchCity::City;
using BenchCity::Size;

// Ten simulated minutes at 60 frames per second; the telemetry the
// collections would log is emptied as an upload would.
void BM_CityFrame(benchmark::State& st) {
    City city(2000);
    double total = 0.0;
    long frames = 0;
    HarborfellBench::FrameDrift drift(st);
    for (auto _ : st) {
        drift.Frame();
        const auto t0 = std::chrono::steady_clock::now();
        city.engine->Advance(1.0 / 60.0);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        ++frames;
    }
    drift.Finish();
    st.counters["ms_per_frame"] = frames ? total / frames : 0.0;
    st.counters["routines"] = static_cast<double>(city.runner->RunningCount());
}
BENCHMARK(BM_CityFrame)->Iterations(36000)->Unit(benchmark::kMillisecond);

void BM_FirstFrameAfterTwelveHoursAway(benchmark::State& st) {
    for (auto _ : st) {
        st.PauseTiming();
        auto city = std::make_unique<City>(2000);
        st.ResumeTiming();
        city->engine->Advance(12.0 * 3600.0);
        st.PauseTiming();
        city.reset();
        st.ResumeTiming();
    }
}
BENCHMARK(BM_FirstFrameAfterTwelveHoursAway)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_SaveCity(benchmark::State& st) {
    City city(2000);
    // Profits wait, and some conversions run: the save holds their processes and behaviours.
    city.engine->Advance(120.0);
    std::size_t bytes = 0;
    for (auto _ : st) {
        const std::string encoded = StorageController::StorageToString(city.Save());
        bytes = encoded.size();
        benchmark::DoNotOptimize(encoded.data());
    }
    st.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveCity)->Unit(benchmark::kMillisecond);

// A building placed next to a landmark and removed again: island counters,
// global totals and the landmark's boost.
void BM_PlaceAndRemoveInLandmarkReach(benchmark::State& st) {
    City city(static_cast<int>(st.range(0)));
    Island& island = *city.islands[0];
    const auto landmark = city.Place(island, "obelisk", GridIndex(40, Size - 4));
    const auto kind = city.properties->GetProperties<BuildingProperties>("bakery");
    for (auto _ : st) {
        auto building = island.PlaceBuilding(kind, GridIndex(41, Size - 4), true, true, true, false);
        building->FinishConstruction(true);
        building->DemolishImmediately(false);
    }
    st.counters["buildings"] = static_cast<double>(st.range(0));
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_PlaceAndRemoveInLandmarkReach)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Korv
