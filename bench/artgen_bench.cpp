// The art generator paints the whole set: goal well under a minute (it runs
// as a test on every CI build). Measured: painting, and painting plus PNG
// encoding of every picture.
#include <benchmark/benchmark.h>

#include <string>

#include "Generator.h"
#include "Png.h"

namespace {

const std::string Balancing = std::string(HF_DATA_DIR) + "/korv5.objects.properties";

void BM_PaintEverything(benchmark::State& state) {
    for (auto _ : state) {
        ArtGen::ArtSet art = ArtGen::Generate(Balancing);
        benchmark::DoNotOptimize(art.Sprites().size());
    }
}
BENCHMARK(BM_PaintEverything)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_PaintAndEncodeEverything(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        ArtGen::ArtSet art = ArtGen::Generate(Balancing);
        bytes = 0;
        for (const auto& s : art.Sprites()) bytes += ArtGen::EncodePng(s.image.ToRgba8(), s.image.Width(), s.image.Height()).size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PaintAndEncodeEverything)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
