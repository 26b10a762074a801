#pragma once
// One unpacked language of a downloaded asset: the folder
// "DownloadedAssets/<key>/<language>" holding "manifest.json" and the image
// files, and the hashes of those files as they were unpacked. Loading
// refuses any file that changed since.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/OrderedMap.h"
#include "core/storage/StorageDictionary.h"

namespace Korv {

class LoadedAsset;

class DownloadedAssetLanguage : public IStorable {
public:
    static constexpr const char* ManifestFileName = "manifest.json";
    static constexpr const char* NameKey = "Name";
    static constexpr const char* ManifestHashKey = "ManifestHash";
    static constexpr const char* ImageHashesKey = "ImageHashes";
    static constexpr const char* LanguageISOCodeKey = "LanguageISOCode";

    explicit DownloadedAssetLanguage(StorageDictionary storage);
    DownloadedAssetLanguage(std::string key, std::string languageISOCode, std::int32_t manifestHash,
                            OrderedMap<std::string, std::int32_t> imageHashes);

    // Unpacks an archive into the language folder. Never throws: a failure
    // leaves no folder behind and gives its description ("<kind>: <message>").
    static bool TryExtractZip(std::string_view data, const std::string& key, const std::string& languageISOCode,
                              std::shared_ptr<DownloadedAssetLanguage>& result, std::string& error);

    static std::string GetAssetPath(std::string_view key, std::string_view languageISOCode);
    // Deletes the language folder with everything in it; a key or code that
    // could not name a cache folder is refused with a warning.
    static void Delete(std::string_view key, std::string_view languageISOCode);
    void Delete() const { Delete(Key, LanguageISOCode); }

    // The asset in memory, or none (with the warnings of what did not match).
    std::shared_ptr<LoadedAsset> Load() const;

    StorageDictionary Serialize() const override;

    std::int32_t ManifestHash() const { return _manifestHash; }
    const OrderedMap<std::string, std::int32_t>& ImageHashes() const { return _imageHashes; }

    std::string Key;
    std::string LanguageISOCode;

private:
    static const StoredFields<DownloadedAssetLanguage>& Fields();

    std::int32_t _manifestHash = -1;
    OrderedMap<std::string, std::int32_t> _imageHashes;
    StorageDictionary _storage;
};

}  // namespace Korv
