// The cost a session restart pays for its balancing data: parsing a
// full-size balancing file and building the registry over it. Goal: under
// 10 ms for 20,000 lines, and growing no faster than the file (80,000 and
// 320,000 lines show the slope).
#include <benchmark/benchmark.h>

#include <string>

#include "content/properties/CombinedPropertiesDictionary.h"
#include "content/properties/Properties.h"
#include "core/FileSystem.h"
#include "core/Log.h"

namespace {

// The shipped sections (so every fixed row finds its data) followed by
// generated objects of the kinds a real file is made of, up to the given
// number of lines.
std::string BalancingText(int targetLines) {
    std::string text = Korv::FileSystem::ReadFile(std::string(HF_DATA_DIR) + "/korv5.objects.properties");
    int lines = 0;
    for (char c : text) lines += c == '\n';
    const char* kinds[] = {"residential", "commercial",    "community",  "decoration", "landmark",
                           "level",       "treasureChest", "dailyQuest", "scenery",    "walker"};
    for (int i = 0; lines < targetLines; ++i) {
        std::string base = "object" + std::to_string(i);
        auto line = [&](const std::string& key, const std::string& value) {
            text += base + "." + key + " = " + value + "\n";
            ++lines;
        };
        line("type", kinds[i % 10]);
        line("price", "[Cash," + std::to_string(1000 + i) + ",Gold,5]");
        line("unlockLevel", std::to_string(i % 80));
        line("size", "[2,2]");
        line("profitPerHour", std::to_string(i * 3) + ".5");
        line("upgradeCosts", "[100,200,400,800|1,2,3]");
        line("nameKey", "building." + base);
        line("enabled", i % 3 ? "true" : "false");
    }
    return text;
}

void BM_ParseBalancingFile(benchmark::State& state) {
    const std::string text = BalancingText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto dict = Korv::CombinedPropertiesDictionary::Create(text);
        benchmark::DoNotOptimize(dict);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParseBalancingFile)->Arg(20000)->Arg(80000)->Arg(320000)->Unit(benchmark::kMillisecond);

void BM_ParseAndBuildRegistry(benchmark::State& state) {
    const std::string text = BalancingText(static_cast<int>(state.range(0)));
    Korv::Log::SetMinimumLevel(Korv::LogLevel::Error);
    for (auto _ : state) {
        Korv::Properties properties(Korv::CombinedPropertiesDictionary::Create(text));
        benchmark::DoNotOptimize(properties.AllBuildingProperties().size());
    }
    Korv::Log::SetMinimumLevel(Korv::LogLevel::Info);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Items per second stay level when the cost grows with the file.
BENCHMARK(BM_ParseAndBuildRegistry)->Arg(20000)->Arg(80000)->Arg(320000)->Unit(benchmark::kMillisecond);

}  // namespace
