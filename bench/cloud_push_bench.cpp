// The cloud save's push of the 2,000-building city (BenchCity.h), split as
// the game runs it:
// - On the main thread: the store encoded and in Base64 (the "saveData"
//   text) and the packing handed to its worker. Goal: under 10 ms.
// - On the worker, off the frame: the packing; the upload that follows is a
//   request on the backend's own thread and is not timed here. Reported:
//   the bytes of the text and the bytes sent.
#include <benchmark/benchmark.h>

#include <chrono>
#include <future>
#include <string>

#include "BenchCity.h"
#include "core/Compression.h"
#include "core/services/StorageController.h"

namespace Korv {
namespace {

using BenchCity::City;

// The packing as the upload starts it: a copy of the text for the worker.
std::future<Bytes> StartPacking(const std::string& text) {
    return std::async(std::launch::async, [copy = text] { return StringCompression::Compress(copy); });
}

void BM_PushOnTheMainThread(benchmark::State& st) {
    City city(2000);
    city.engine->Advance(120.0);
    const StorageDictionary root = city.Save();
    std::size_t textBytes = 0;
    for (auto _ : st) {
        const auto start = std::chrono::steady_clock::now();
        const std::string text = StorageController::StorageToString(root);
        std::future<Bytes> packing = StartPacking(text);
        st.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        textBytes = text.size();
        benchmark::DoNotOptimize(packing.get().size());
    }
    st.counters["text_bytes"] = static_cast<double>(textBytes);
}
BENCHMARK(BM_PushOnTheMainThread)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PushPackingOnTheWorker(benchmark::State& st) {
    City city(2000);
    city.engine->Advance(120.0);
    const std::string text = StorageController::StorageToString(city.Save());
    std::size_t sent = 0;
    for (auto _ : st) {
        const Bytes packed = StringCompression::Compress(text);
        sent = packed.size();
        benchmark::DoNotOptimize(packed.data());
    }
    st.counters["bytes_sent"] = static_cast<double>(sent);
    st.counters["text_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_PushPackingOnTheWorker)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Korv
