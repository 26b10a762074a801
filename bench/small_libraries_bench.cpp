// The consent and cross-promotion libraries' own files and JSON: the
// cross-promotion file is written at every autosave, and its rules arrive
// as JSON text. Goals: save and reload a 100 KB save-object file, and
// decode a 100 KB rules text, each under 2 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/FileSystem.h"
#include "privacy/json/JsonTool.h"
#include "privacy/savegame/SaveFile.h"
#include "privacy/savegame/SaveGameSerialization.h"

namespace {

// A promotion file: the rules text as received, per-ad view and click
// counters, and one record per downloaded image.
void FillPromoFile(SaveGame::SaveObject& root) {
    std::string rules;
    while (rules.size() < 30000) rules += R"({"id":"campaign_)" + std::to_string(rules.size()) + R"(","weight":3},)";
    root.Set("rules", rules);
    SaveGame::UIntDictionary views, clicks;
    for (int i = 0; i < 1500; ++i) {
        views.Set("ad_" + std::to_string(i) + "_views", static_cast<std::uint32_t>(i * 7));
        clicks.Set("ad_" + std::to_string(i) + "_clicks", static_cast<std::uint32_t>(i % 13));
    }
    root.Set("views", views);
    root.Set("clicks", clicks);
    SaveGame::SaveObject images;
    for (int i = 0; i < 300; ++i) {
        SaveGame::SaveObject image;
        image.Set("url", "https://promo.example/images/" + std::to_string(i) + ".png");
        image.Set("downloaded", Korv::DateTime(2026, 1, 1, Korv::DateTimeKind::Utc));
        image.Set("size", static_cast<std::uint32_t>(20000 + i));
        images.Data()->Set("image_" + std::to_string(i), Korv::StoredValue(image.Data()));
    }
    root.Data()->Set("images", Korv::StoredValue(images.Data()));
}

std::string BenchFolder() {
    char pattern[] = "/tmp/hf-small-libs-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    return made ? made : "/tmp";
}

void BM_SaveObjectFileSaveAndReload(benchmark::State& state) {
    const std::string folder = BenchFolder();
    auto file = SaveGame::SaveFile::New(Korv::FileSystem::Join(folder, "promo"));
    FillPromoFile(*file->Root());
    for (auto _ : state) {
        if (file->Save() != SaveGame::SaveError::None) state.SkipWithError("save failed");
        std::unique_ptr<SaveGame::SaveFile> loaded;
        if (SaveGame::SaveFile::TryLoad(file->FilePath(), loaded) != SaveGame::SaveError::None)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(loaded);
    }
    state.counters["file_bytes"] = static_cast<double>(Korv::FileSystem::ReadFile(file->FilePath()).size());
    Korv::FileSystem::DeleteDirectory(folder);
}
BENCHMARK(BM_SaveObjectFileSaveAndReload)->Unit(benchmark::kMillisecond);

// The same file without the disk: what the encoding itself costs.
void BM_SaveObjectEncodeAndDecode(benchmark::State& state) {
    SaveGame::SaveObject root;
    FillPromoFile(root);
    std::string bytes;
    for (auto _ : state) {
        bytes.clear();
        SaveGame::SaveGameSerialization::Serialize(bytes, root.Data());
        benchmark::DoNotOptimize(SaveGame::SaveGameSerialization::Deserialize(bytes));
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_SaveObjectEncodeAndDecode)->Unit(benchmark::kMillisecond);

// A rules answer: campaigns with their games, weights, texts and images.
std::string RulesText() {
    std::string text = R"({"version":"0.2","rules":{"interval":3600,"campaigns":[)";
    for (int i = 0; text.size() < 100000; ++i) {
        if (i) text += ',';
        text += R"({"id":"campaign_)" + std::to_string(i) + R"(","game":"com.example.game)" + std::to_string(i % 9) +
                R"(","weight":)" + std::to_string(1 + i % 5) + R"(.5,"start":"2026-01-01T00:00:00Z","texts":{"en":"Play now \u00e9!","de":"Jetzt spielen"},"images":[")" +
                std::to_string(i) + R"(_a.png",")" + std::to_string(i) + R"(_b.png"],"caps":[3,10,-1],"active":true})";
    }
    text += "]}}";
    return text;
}

void BM_JsonToolDecodeRules(benchmark::State& state) {
    const std::string text = RulesText();
    for (auto _ : state) benchmark::DoNotOptimize(Json::JsonTool::Decode(text));
    state.counters["text_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_JsonToolDecodeRules)->Unit(benchmark::kMillisecond);

void BM_JsonToolEncodeRules(benchmark::State& state) {
    const Korv::JsonValue tree = Json::JsonTool::Decode(RulesText());
    for (auto _ : state) benchmark::DoNotOptimize(Json::JsonTool::Encode(tree));
}
BENCHMARK(BM_JsonToolEncodeRules)->Unit(benchmark::kMillisecond);

}  // namespace
