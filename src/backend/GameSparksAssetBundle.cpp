/*
 * Keeps a downloadable asset bundle in memory and in a cache file, and replaces it when the
 * backend reports a newer one. A sync asks the backend for the bundle's date and url, then a
 * routine downloads, checks, publishes and caches it. Each change of bundle passes through
 * SetAssetBundle, which lets the subclass rebuild its data before listeners hear of it. The avatar
 * bundle turns its PNG entries into sprites, and the owning group starts syncs when the backend
 * becomes available or the player is authenticated.
 */
#include "backend/GameSparksAssetBundle.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "backend/GameSparksAuthentication.h"
#include "backend/GameSparksAuthenticator.h"
#include "backend/GameSparksException.h"
#include "backend/GameSparksUtils.h"
#include "backend/KorvGameSparksInstance.h"
#include "content/assets/AssetManifestImageMetadata.h"
#include "core/Compression.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/services/KorvUtilities.h"
#include "core/services/RoutineRunner.h"
#include "engine/http/WebRequest.h"

namespace Korv {

namespace fs = std::filesystem;

// _bundleName serves both as the cache file's name and as the short code sent to the backend. With
// no stored date, MinValue makes any real remote date count as newer.
GameSparksAssetBundle::GameSparksAssetBundle(const StorageDictionary& storage, KorvGameSparksInstance& instance,
                                             RoutineRunner& runner, const std::string& baseName)
    : _instance(instance),
      _runner(runner),
      _bundleName(baseName + PlatformName),
      _lastModified(storage.GetDateTime(LastModifiedKey, DateTime::MinValue)) {}

GameSparksAssetBundle::~GameSparksAssetBundle() {
    // Ending the life first makes a late backend reply return before it touches this object; the
    // download routine, which uses members directly, has to be stopped as well.
    _life.End();
    if (_download) _runner.StopRoutine(*_download);
}

std::string GameSparksAssetBundle::BundlePath() const {
    return (fs::path(Paths::PersistentDataDir()) / CacheFolderName / _bundleName).string();
}

// Called from the subclass constructor, not the base one: it ends in OnAssetBundleChanged, which
// needs the subclass's members to exist.
void GameSparksAssetBundle::LoadCachedBundle() {
    std::error_code error;
    if (!fs::is_regular_file(BundlePath(), error)) return;
    std::ifstream in(BundlePath(), std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    try {
        SetAssetBundle(std::make_shared<AssetArchive>(bytes));
    } catch (const InvalidDataError& e) {
        // A damaged cache is as good as none: the next sync replaces it.
        Log::Warning("Cached asset bundle " + _bundleName + " is unreadable: " + e.what());
        _lastModified = DateTime::MinValue;
    }
}

// The hook runs before the event, so listeners already see the rebuilt data. A null bundle means
// the old one is gone.
void GameSparksAssetBundle::SetAssetBundle(Bundle bundle) {
    _bundle = std::move(bundle);
    OnAssetBundleChanged(_bundle);
    AssetBundleChangedEvent.Fire();
}

// Only the date is saved here; the bundle's bytes live in the cache file.
StorageDictionary GameSparksAssetBundle::Serialize() const {
    StorageDictionary storage;
    storage.Set(LastModifiedKey, _lastModified);
    return storage;
}

void GameSparksAssetBundle::SyncWithServer() {
    // One sync runs at a time, and none after a success. _syncing stays set from the request until
    // the download has finished or failed.
    if (_syncing || _synced || !_instance.HasSession()) return;
    _syncing = true;
    GSData request = _instance.StandardRequest(RequestType);
    request.Set("shortCode", _bundleName);
    LifeWatch alive = _life.Watch();
    _instance.Send(
        std::move(request),
        [this, alive](const GSResponse& reply) {
            if (!alive.Alive()) return;
            std::optional<DateTime> remote;
            if (reply.json.Find("lastModified")) remote = GameSparksUtils::GetDateTime("lastModified", reply.json);
            // An equal date counts as current: with 10:00 stored, a reply of 10:00 ends the sync
            // and 10:01 starts a download. A reply without a date is always downloaded.
            if (remote && *remote <= _lastModified) {
                _synced = true;
                _syncing = false;
                return;
            }
            const JsonValue* url = reply.json.Find("url");
            const auto* text = url ? url->Get<std::string>() : nullptr;
            // The routine is kept in a member so that Release and the destructor can stop it
            // midway.
            _download = Download(text ? *text : std::string(), remote);
            _runner.StartRoutine(*_download);
        },
        [this, alive](const GSResponse& reply) {
            if (!alive.Alive()) return;
            // _synced stays false, so a later trigger may ask again.
            _syncing = false;
            GameSparksException error("DownloadAssetBundle", reply);
            GameSparksUtils::LogGameSparksError(&error);
        });
}

Routine GameSparksAssetBundle::Download(std::string url, std::optional<DateTime> remote) {
    auto request = Http::WebRequest::Get(std::move(url));
    request->SetMaxResponseBytes(MaxBundleBytes);
    request->Send();
    co_yield request;
    _download.reset();
    // Cleared ahead of every exit below, so a failed or unreadable download can be tried again.
    _syncing = false;
    // An HTTP error status need not come with an error text; the message then falls back to the
    // code, such as "HTTP 404".
    if (request->IsError() || request->ResponseCode() >= 400) {
        Log::Warning("Failed to download downloadable: " +
                     (request->Error().empty() ? "HTTP " + std::to_string(request->ResponseCode()) : request->Error()));
        request->Dispose();
        co_return;
    }
    std::string bytes = request->Text();
    request->Dispose();
    Bundle bundle;
    try {
        bundle = std::make_shared<AssetArchive>(bytes);
    } catch (const InvalidDataError& e) {
        // Not a bundle: kept out of the cache, as a failed download is.
        Log::Warning("Failed to download downloadable: " + std::string(e.what()));
        co_return;
    }
    // Publishing null first drops everything built from the old bundle before the new one arrives.
    // Listeners therefore get two events per download and must cope with having no bundle in
    // between.
    SetAssetBundle(nullptr);
    SetAssetBundle(std::move(bundle));
    // An undated bundle is stored as MinValue, so it does not pass for current against a dated
    // reply later.
    _lastModified = remote.value_or(DateTime::MinValue);
    std::error_code error;
    fs::create_directories(fs::path(BundlePath()).parent_path(), error);
    {
        // Written beside the cache and then renamed over it, so an interrupted write leaves the
        // previous file whole. Closing before the test lets a failed final flush show in the
        // stream's state.
        const std::string partial = BundlePath() + ".part";
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (out) fs::rename(partial, BundlePath(), error);
    }
    _synced = true;
}

void GameSparksAssetBundle::Release() {
    if (_download) {
        Routine running = std::move(*_download);
        _download.reset();
        _runner.StopRoutine(running);
        _syncing = false;
    }
    // Skipped when nothing is loaded, so listeners get no empty change event.
    if (_bundle) SetAssetBundle(nullptr);
}

AvatarsAssetBundle::AvatarsAssetBundle(const StorageDictionary& storage, KorvGameSparksInstance& instance,
                                       RoutineRunner& runner)
    : GameSparksAssetBundle(storage, instance, runner, BaseName) {
    LoadCachedBundle();
}

// Rebuilds the avatar list from scratch. Each listed identifier has a sprite, which
// GetRandomAvatar relies on.
void AvatarsAssetBundle::OnAssetBundleChanged(const Bundle& bundle) {
    _sprites.clear();
    _identifiers.clear();
    _loaded = bundle != nullptr;
    if (!bundle) return;
    constexpr std::string_view extension = ".png";
    for (const std::string& name : bundle->Names()) {
        if (name.size() <= extension.size() || name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
            continue;
        // Folders and extension are dropped, so "a/fox.png" and "b/fox.png" are both "fox": it is
        // listed once, with the later picture.
        const std::string identifier = fs::path(name).stem().string();
        try {
            std::vector<SpritePtr> sprites =
                AssetManifestImageMetadata(name, std::nullopt, std::nullopt).LoadImages(bundle->Read(name), identifier);
            if (sprites.empty()) continue;
            if (!_sprites.count(identifier)) _identifiers.push_back(identifier);
            _sprites[identifier] = sprites.front();
        } catch (const std::exception& e) {
            // One unreadable picture is skipped and the rest still load.
            Log::Warning("Avatar picture " + name + " is unreadable: " + e.what());
        }
    }
}

// No value means no bundle is loaded; an empty list means a bundle without usable pictures.
std::optional<std::vector<std::string>> AvatarsAssetBundle::AvatarIdentifiers() const {
    if (!_loaded) return std::nullopt;
    return _identifiers;
}

SpritePtr AvatarsAssetBundle::GetAvatar(const std::string& identifier) const {
    if (identifier.empty()) return nullptr;
    if (auto it = _sprites.find(identifier); it != _sprites.end()) return it->second;
    if (!IsSynced()) Log::Error("Cannot find avatar sprite with identifier: " + identifier);
    return nullptr;
}

SpritePtr AvatarsAssetBundle::GetRandomAvatar(const std::string& seed) const {
    if (_identifiers.empty()) return nullptr;
    // The same seed gives the same avatar while the list is unchanged. Widening to 64 bits before
    // taking the absolute value keeps the lowest 32-bit hash in range. A hash of -7 with five
    // avatars gives 7 % 5 = 2, the third one; an empty seed gives the first.
    const std::int64_t hash = seed.empty() ? 0 : std::llabs(std::int64_t{KorvUtilities::GetDeterministicHashCode(seed)});
    return _sprites.at(_identifiers[static_cast<std::size_t>(hash % static_cast<std::int64_t>(_identifiers.size()))]);
}

GameSparksAssetBundles::GameSparksAssetBundles(const StorageDictionary& storage, KorvGameSparksInstance& instance,
                                               GameSparksAuthenticator& authenticator, RoutineRunner& runner)
    : _instance(instance),
      _authenticator(authenticator),
      _avatars(storage.GetStorageDict(AvatarsKey), instance, runner) {
    // Either event may come first or repeat; the checks at the start of the bundle's sync turn
    // surplus calls away.
    _availableToken = _instance.GameSparksAvailable.Add([this](bool available) {
        if (available) SyncWithServer();
    });
    _changedToken = _authenticator.AuthenticationChangedEvent.Add(
        [this](const GameSparksAuthenticator::Authentication& current, const GameSparksAuthenticator::Authentication&) {
            if (current && current->IsAuthenticated()) SyncWithServer();
        });
}

GameSparksAssetBundles::~GameSparksAssetBundles() {
    // Both handlers capture this object, so they must be removed before it goes.
    _instance.GameSparksAvailable.Remove(_availableToken);
    _authenticator.AuthenticationChangedEvent.Remove(_changedToken);
}

StorageDictionary GameSparksAssetBundles::Serialize() const {
    StorageDictionary storage;
    storage.Set(AvatarsKey, _avatars.Serialize());
    return storage;
}

}  // namespace Korv
