// The cost a session restart pays for its balancing data: parsing a
// full-size balancing file and building the registry over it. Goal: under
// 8 ms for 20,000 lines, and the time a line at 320,000 lines within 1.5x of
// that at 20,000 (80,000 shows the slope between).
#include <benchmark/benchmark.h>

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "content/properties/CombinedPropertiesDictionary.h"
#include "content/properties/Properties.h"
#include "core/FileSystem.h"
#include "core/Log.h"
#include "island/BuildingProperties.h"

namespace {

// The shipped sections (so every fixed row finds its data) followed by
// generated objects of the kinds a real file is made of, up to the given
// number of lines. Each generated object copies the keys of the first
// shipped object of its type (per-level lists and all), so the registry
// reads them without a fault and the benchmark measures a clean parse.
std::string BalancingText(int targetLines) {
    std::string text = Korv::FileSystem::ReadFile(std::string(HF_DATA_DIR) + "/korv5.objects.properties");
    int lines = 0;
    for (char c : text) lines += c == '\n';

    // Per type, the key = value lines of its first shipped object.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> patterns;
    std::map<std::string, std::string> typeOf;
    {
        std::istringstream in(text);
        std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> objects;
        std::map<std::string, std::size_t> objectAt;
        for (std::string line; std::getline(in, line);) {
            const std::size_t dot = line.find('.');
            const std::size_t equals = line.find(" = ");
            if (line.empty() || line[0] == '#' || dot == std::string::npos || equals == std::string::npos ||
                dot > equals)
                continue;
            const std::string base = line.substr(0, dot);
            const std::string key = line.substr(dot + 1, equals - dot - 1);
            const std::string value = line.substr(equals + 3);
            auto [at, added] = objectAt.try_emplace(base, objects.size());
            if (added) objects.push_back({base, {}});
            objects[at->second].second.emplace_back(key, value);
            if (key == "type") typeOf[base] = value;
        }
        for (const auto& [base, keys] : objects) {
            auto type = typeOf.find(base);
            if (type != typeOf.end()) patterns.try_emplace(type->second, keys);
        }
    }

    const char* kinds[] = {"residential", "commercial", "community", "decoration", "landmark",
                           "level",       "walkerBalloon", "dailyQuest", "scenery", "walker"};
    for (int i = 0; lines < targetLines; ++i) {
        const std::string base = "object" + std::to_string(i);
        for (const auto& [key, value] : patterns.at(kinds[i % 10])) {
            // Objects differ in their costs, as a real file's do.
            text += base + "." + key + " = " +
                    (key == "constructionCost" ? "Cash," + std::to_string(500 + i) : value) + "\n";
            ++lines;
        }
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
        benchmark::DoNotOptimize(properties.Fixed<Korv::Slots::AllBuildingProperties>().size());
    }
    Korv::Log::SetMinimumLevel(Korv::LogLevel::Info);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Items per second stay level when the cost grows with the file.
BENCHMARK(BM_ParseAndBuildRegistry)->Arg(20000)->Arg(80000)->Arg(320000)->Unit(benchmark::kMillisecond);

}  // namespace
