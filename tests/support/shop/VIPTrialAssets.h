#pragma once
// The VIP trial's two announcement packages in an asset cache, as after a
// download: "vip_trial_start" (title, subtitle) and "vip_trial_end" (title
// and a description with the title's place). Call with the persistent data
// folder already set to a folder of the test's own.
#include <memory>
#include <string>

#include "content/assets/DownloadedAsset.h"
#include "content/assets/DownloadedAssetLanguage.h"
#include "content/assets/RequestableAssets.h"
#include "core/FileSystem.h"
#include "core/Json.h"
#include "core/services/AntiCheatDateTime.h"
#include "support/assets/AssetFixtures.h"

namespace Korv::Testing {

inline constexpr const char* VIPTrialStartAsset = "vip_trial_start";
inline constexpr const char* VIPTrialEndAsset = "vip_trial_end";

using VIPTrialTexts = std::vector<std::pair<std::string, std::string>>;

// The shipped package's texts in one language (ISO code), as manifest entries.
inline VIPTrialTexts ShippedVIPTrialTexts(const std::string& dataDir, const std::string& key, const std::string& iso) {
    VIPTrialTexts texts;
    const JsonValue root = Json::Deserialize(FileSystem::ReadFile(dataDir + "/LiveOps/Assets/" + key + "/texts.json"));
    const JsonObject* object = root.Get<JsonObject>();
    const JsonValue* all = object ? object->Find("Texts") : nullptr;
    if (!all || !all->Get<JsonObject>()) return texts;
    for (const auto& [name, languages] : *all->Get<JsonObject>()) {
        const JsonObject* perLanguage = languages.Get<JsonObject>();
        const JsonValue* text = perLanguage ? perLanguage->Find(iso) : nullptr;
        if (!text || !text->Get<std::string>()) continue;
        JsonObject entry;
        entry.Set("Text", *text);
        texts.emplace_back(name, Json::Serialize(JsonValue(std::move(entry))));
    }
    return texts;
}

// With a data folder: the shipped packages' texts in that language.
inline std::unique_ptr<RequestableAssets> VIPTrialAssets(RoutineRunner& runner, const std::string& dataDir = "",
                                                         const std::string& iso = "en") {
    std::pair<const char*, VIPTrialTexts> packages[] = {
        {VIPTrialStartAsset, {{"Title", R"({"Text":"VIP for free"})"}, {"Subtitle", R"({"Text":"Try VIP"})"}}},
        {VIPTrialEndAsset,
         {{"Title", R"({"Text":"Your VIP trial"})"}, {"Description", R"({"Text":"{0} is over."})"}}},
    };
    if (!dataDir.empty())
        for (auto& [key, texts] : packages) texts = ShippedVIPTrialTexts(dataDir, key, iso);
    StorageDictionary records, cache;
    for (const auto& [key, texts] : packages) {
        std::shared_ptr<DownloadedAssetLanguage> language;
        std::string error;
        if (!DownloadedAssetLanguage::TryExtractZip(BuildZip({{"manifest.json", ManifestJson(texts, {})}}), key, "en",
                                                    language, error))
            return nullptr;
        DownloadedAsset downloaded(language, AntiCheatDateTime::UtcNow() + TimeSpan::FromDays(60));
        downloaded.Key = key;
        records.Set(key, downloaded.Serialize());
    }
    cache.Set(RequestableAssets::DownloadedAssetsKey, records);
    cache.Set(RequestableAssets::CDNVersionKey, RequestableAssets::CDNVersion);
    return std::make_unique<RequestableAssets>(cache, runner);
}

}  // namespace Korv::Testing
