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
#include "core/services/AntiCheatDateTime.h"
#include "support/assets/AssetFixtures.h"

namespace Korv::Testing {

inline constexpr const char* VIPTrialStartAsset = "vip_trial_start";
inline constexpr const char* VIPTrialEndAsset = "vip_trial_end";

inline std::unique_ptr<RequestableAssets> VIPTrialAssets(RoutineRunner& runner) {
    const std::pair<const char*, std::vector<std::pair<std::string, std::string>>> packages[] = {
        {VIPTrialStartAsset, {{"Title", R"({"Text":"VIP for free"})"}, {"Subtitle", R"({"Text":"Try VIP"})"}}},
        {VIPTrialEndAsset,
         {{"Title", R"({"Text":"Your VIP trial"})"}, {"Description", R"({"Text":"{0} is over."})"}}},
    };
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
