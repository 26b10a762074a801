/*
 * Unpacks a downloaded archive into a cache folder for its key and language, and later loads it
 * from there. TryExtractZip writes the manifest and the images it lists, and records a hash of
 * each in a new object, which Serialize can store. Load recomputes those hashes and returns an
 * asset only if the manifest and every image still match. Both directions must therefore share the
 * same hash functions, folder layout and path rules.
 */
#include "content/assets/DownloadedAssetLanguage.h"

#include <exception>
#include <optional>
#include <vector>

#include "content/assets/AssetArchive.h"
#include "content/assets/AssetCacheFiles.h"
#include "content/assets/AssetManifest.h"
#include "content/assets/LoadedAsset.h"
#include "content/assets/RequestableAssets.h"
#include "core/Base64.h"
#include "core/Compression.h"
#include "core/FileSystem.h"
#include "core/services/KorvUtilities.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "core/TypeName.h"
#include "core/storage/StoredFields.h"

namespace Korv {

namespace {

// The results are stored and compared again in later runs, so a different function here would make
// existing cache records fail in Load.
std::int32_t HashOfText(std::string_view text) { return KorvUtilities::GetDeterministicHashCode(text); }

// Image bytes are turned into Base64 text first; dropping that step would change every stored
// image hash.
std::int32_t HashOfBytes(std::string_view bytes) { return HashOfText(Base64::Encode(bytes)); }

// Image paths name files at the top of the archive. A rooted path or one
// with a parent-folder step counts as an image the archive does not have.
bool IsRootedOrClimbing(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return true;
    if (path.size() >= 2 && path[1] == ':') return true;  // a drive letter
    // Compares whole segments, with either slash as separator: "a/../b" gives "a", then "..", and
    // is refused, while "..a/b" passes.
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = path.find_first_of("/\\", start);
        // For the last segment the count stays npos, which makes substr take the rest of the path.
        const std::string_view segment = path.substr(start, end == std::string_view::npos ? end : end - start);
        if (segment == "..") return true;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return false;
}

// Puts the type name before the message, the same shape TryExtractZip writes by hand for unusable
// names.
std::string Describe(const std::exception& e) { return PlainTypeName(typeid(e)) + ": " + e.what(); }

// Both texts become folder names, so Delete, TryExtractZip and Load ask this before they touch the
// disk.
bool ValidNames(std::string_view key, std::string_view languageISOCode) {
    return AssetCacheFiles::IsValidName(key) && AssetCacheFiles::IsValidName(languageISOCode);
}

}  // namespace

// A record stored without a manifest hash reads as -1, which Load then compares like any other
// hash.
const StoredFields<DownloadedAssetLanguage>& DownloadedAssetLanguage::Fields() {
    static const StoredFields<DownloadedAssetLanguage> fields{
        Stored(NameKey, &DownloadedAssetLanguage::Key, std::string()),
        Stored(ManifestHashKey, &DownloadedAssetLanguage::_manifestHash, -1),
        Stored(ImageHashesKey, &DownloadedAssetLanguage::_imageHashes),
        Stored(LanguageISOCodeKey, &DownloadedAssetLanguage::LanguageISOCode, std::string()),
    };
    return fields;
}

DownloadedAssetLanguage::DownloadedAssetLanguage(StorageDictionary storage) : _storage(std::move(storage)) {
    Fields().Read(*this, _storage);
}

DownloadedAssetLanguage::DownloadedAssetLanguage(std::string key, std::string languageISOCode,
                                                 std::int32_t manifestHash,
                                                 OrderedMap<std::string, std::int32_t> imageHashes)
    : Key(std::move(key)),
      LanguageISOCode(std::move(languageISOCode)),
      _manifestHash(manifestHash),
      _imageHashes(std::move(imageHashes)) {}

// Only joins the parts, language folder inside key folder, and checks nothing; callers that go on
// to use the files check the names first.
std::string DownloadedAssetLanguage::GetAssetPath(std::string_view key, std::string_view languageISOCode) {
    return FileSystem::Join(FileSystem::Join(RequestableAssets::StorageFolder(), key), languageISOCode);
}

// Failures are logged and not thrown, so TryExtractZip can still return its own error and a loop
// over several languages goes on.
void DownloadedAssetLanguage::Delete(std::string_view key, std::string_view languageISOCode) {
    if (!ValidNames(key, languageISOCode)) {
        Log::Warning(Fmt("{0}Refusing to delete the folder of asset '{1}' in language '{2}': not a cache folder name",
                         RequestableAssets::LogPrefix, key, languageISOCode));
        return;
    }
    try {
        if (!AssetCacheFiles::DeleteBelow(RequestableAssets::StorageFolder(), {key, languageISOCode}))
            Log::Warning(Fmt("{0}Not deleting '{1}': the asset's folder is not a real folder of the cache",
                             RequestableAssets::LogPrefix, GetAssetPath(key, languageISOCode)));
    } catch (const std::exception& e) {
        Log::Warning(std::string(RequestableAssets::LogPrefix) + e.what());
    }
}

bool DownloadedAssetLanguage::TryExtractZip(std::string_view data, const std::string& key,
                                            const std::string& languageISOCode,
                                            std::shared_ptr<DownloadedAssetLanguage>& result, std::string& error) {
    result = nullptr;
    error.clear();
    // Returns without the cleanup at the end, because nothing has been written yet.
    if (!ValidNames(key, languageISOCode)) {
        error = Fmt("InvalidDataError: '{0}' in language '{1}' cannot name a cache folder", key, languageISOCode);
        return false;
    }
    const std::string folder = GetAssetPath(key, languageISOCode);
    try {
        AssetArchive archive(data);
        AssetCacheFiles::CreateFolders(RequestableAssets::StorageFolder(), {key, languageISOCode});

        if (!archive.Contains(ManifestFileName))
            throw InvalidDataError("No 'manifest.json' was found for '" + key + "'");
        AssetCacheFiles::WriteFile(folder, ManifestFileName, archive.Read(ManifestFileName));
        // Read back from disk so that the text parsed and hashed is what the file really holds,
        // which is what Load will see.
        const std::string manifestText = FileSystem::ReadFile(FileSystem::Join(folder, ManifestFileName));
        const AssetManifest manifest = AssetManifest::ParseFromJson(manifestText);

        OrderedMap<std::string, std::int32_t> imageHashes;
        // Hashes are kept by image key, not by path, so two keys naming the same file each get an
        // entry.
        for (const auto& [imageKey, image] : manifest.Images.Images) {
            const std::string& path = image.ImagePath();
            // The throw leads to the catch below, so one bad image rejects the whole archive.
            if (IsRootedOrClimbing(path) || !archive.Contains(path))
                throw InvalidDataError("Cannot find image '" + path + "'");
            AssetCacheFiles::WriteFile(folder, path, archive.Read(path));
            const std::string written = FileSystem::ReadFile(FileSystem::Join(folder, path));
            imageHashes.Set(imageKey, HashOfBytes(written));
        }
        // Set only after every file is written and hashed; until then result stays null.
        result = std::make_shared<DownloadedAssetLanguage>(key, languageISOCode, HashOfText(manifestText),
                                                           std::move(imageHashes));
        return true;
    } catch (const std::exception& e) {
        error = Describe(e);
    }
    // Reached only after an exception. It removes the folder of this key and language as a whole,
    // including files left there by an earlier unpack.
    Delete(key, languageISOCode);
    return false;
}

// All or nothing: any missing, changed or unreadable part gives null, and DownloadedAsset::Load
// then moves on to another language.
std::shared_ptr<LoadedAsset> DownloadedAssetLanguage::Load() const {
    if (!ValidNames(Key, LanguageISOCode)) {
        Log::Warning(Fmt("Manifest path does not exist: asset '{0}' in language '{1}'", Key, LanguageISOCode));
        Log::Warning("Failed to load manifest for LoadedAsset");
        return nullptr;
    }
    const std::string folder = GetAssetPath(Key, LanguageISOCode);

    // Stays empty when the file is missing, unreadable, changed or unparsable, so the single check
    // further down covers all these cases.
    std::optional<AssetManifest> manifest;
    const std::string manifestPath = FileSystem::Join(folder, ManifestFileName);
    if (!FileSystem::IsFile(manifestPath)) {
        Log::Warning("Manifest path does not exist: " + manifestPath);
    } else {
        try {
            const std::string text = FileSystem::ReadFile(manifestPath);
            const std::int32_t hash = HashOfText(text);
            // Compared before parsing, so a text that no longer matches never reaches the parser.
            if (hash != _manifestHash) {
                Log::Warning(Fmt("Manifest manifest hashcode does not match: {0} != {1}", hash, _manifestHash));
            } else {
                // The inner try keeps a parse failure apart from a read failure in the log.
                try {
                    manifest = AssetManifest::ParseFromJson(text);
                } catch (const std::exception& e) {
                    Log::Warning(std::string("Failed to parse manifest from json: ") + e.what());
                }
            }
        } catch (const std::exception& e) {
            Log::Warning("Manifest path does not exist: " + manifestPath + " (" + e.what() + ")");
        }
    }
    if (!manifest) {
        Log::Warning("Failed to load manifest for LoadedAsset");
        return nullptr;
    }

    LoadedAsset::ImageMap images;
    // A break leaves only the loop, so this flag carries the failure to the common exit below.
    bool failed = false;
    try {
        for (const auto& [imageKey, image] : manifest->Images.Images) {
            const std::int32_t* storedHash = _imageHashes.Find(imageKey);
            if (!storedHash) {
                Log::Warning("Could not find cached image hash for image: " + imageKey);
                failed = true;
                break;
            }
            // Joined ahead of the checks so the warning can name it; the file is read only once
            // they have passed.
            const std::string path = FileSystem::Join(folder, image.ImagePath());
            if (IsRootedOrClimbing(image.ImagePath()) || !AssetCacheFiles::IsInside(folder, path) ||
                !FileSystem::IsFile(path)) {
                Log::Warning("Image path does not exist: " + path);
                failed = true;
                break;
            }
            // Read once and used for both the hash and the pictures, so the bytes checked are the
            // bytes decoded.
            const std::string bytes = FileSystem::ReadFile(path);
            const std::int32_t hash = HashOfBytes(bytes);
            if (hash != *storedHash) {
                Log::Warning(Fmt("Image hashcode does not match: {0} != {1}", hash, *storedHash));
                failed = true;
                break;
            }
            images.Set(imageKey, image.LoadImages(bytes, imageKey));
        }
    } catch (const std::exception& e) {
        Log::Warning(std::string("An exception was thrown while loading images: ") + e.what());
        failed = true;
    }
    if (failed) {
        // Every picture cut so far goes with its sprites.
        images.clear();
        Log::Warning("Failed to load images for LoadedAsset");
        return nullptr;
    }
    return std::make_shared<LoadedAsset>(*manifest, std::move(images));
}

// Brings the kept dictionary up to date with the members, hashes included, before handing it out.
StorageDictionary DownloadedAssetLanguage::Serialize() const {
    Fields().Write(*this, _storage);
    return _storage;
}

}  // namespace Korv
