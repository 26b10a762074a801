/*
 * Runs a persistent download queue for content archives and keeps the cache they land in.
 * Construction restores the saved state, drops entries with unusable names, sweeps the cache and
 * asks for the manifest; until that arrives, requests just queue up. From then on PullNextAsset is
 * the one place that starts a download, and it is called whenever something that blocked the queue
 * may have changed: a new request, the manifest, a finished download or the end of a cooldown.
 * Failures wait in timed routines, and callbacks that come back later check a life watch before
 * they touch the object.
 */
#include "content/assets/RequestableAssets.h"

#include "core/LoopbackUrl.h"

#include <algorithm>
#include <exception>

#include "content/assets/AssetCacheFiles.h"
#include "content/assets/LoadedAsset.h"
#include "content/assets/RequestableAssetManifest.h"
#include "content/localization/Localization.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/FileSystem.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/services/RoutineRunner.h"
#include "core/DeploymentSettings.h"
#include "core/StringFormat.h"
#include "core/services/WaitUntilUTCDateTime.h"
#include "core/storage/StoredFields.h"
#include "engine/http/WebRequest.h"

namespace Korv {

namespace {

std::string Prefixed(const std::string& text) { return std::string(RequestableAssets::LogPrefix) + text; }

std::string LanguageText(const std::optional<std::string>& code) { return code ? *code : std::string("(any)"); }

}  // namespace

RequestableAssets::RequestableAssets(StorageDictionary storage, RoutineRunner& routineRunner)
    : _storage(std::move(storage)), _routineRunner(routineRunner) {
    Fields().Read(*this, _storage);
    // Saved names become folder names and URL segments, so they pass the same check as a caller's.
    // A stored request must also carry a language, since Request resolves one before it queues
    // anything.
    std::erase_if(_assetRequests, [](const std::shared_ptr<AssetRequest>& request) {
        if (AssetCacheFiles::IsValidName(request->Key) && request->LanguageISOCode &&
            AssetCacheFiles::IsValidName(*request->LanguageISOCode))
            return false;
        Log::Warning(Prefixed(Fmt("Dropping the stored request for asset '{0}' in language '{1}': not a valid name.",
                                  request->Key, LanguageText(request->LanguageISOCode))));
        return true;
    });
    // The map is rebuilt rather than edited, so entries with a null asset or a bad key are gone
    // before CleanCache dereferences the assets.
    auto stored = std::move(_downloadedAssets);
    _downloadedAssets = {};
    for (auto& [key, asset] : stored) {
        if (!asset || !AssetCacheFiles::IsValidName(key)) {
            // Its folder, if any, is not a valid cache name either; the sweep
            // below removes it.
            Log::Warning(Prefixed(Fmt("Dropping the cache record of '{0}': not a valid asset key.", key)));
            continue;
        }
        _downloadedAssets.Set(key, std::move(asset));
    }
    // Needs the version read from the save, so it must run before the assignment below; otherwise
    // an outdated cache would look current.
    CleanCache(_cdnVersion);
    // The sweep leaves the cache at this version.
    _cdnVersion = CDNVersion;
    PullAssetManifest();
}

// One table serves both the constructor's Read and Serialize's Write, so the two use the same
// storage keys.
const StoredFields<RequestableAssets>& RequestableAssets::Fields() {
    static const StoredFields<RequestableAssets> fields{
        Stored(AssetRequestsKey, &RequestableAssets::_assetRequests),
        Stored(DownloadedAssetsKey, &RequestableAssets::_downloadedAssets),
        Stored(CDNVersionKey, &RequestableAssets::_cdnVersion, 0),
    };
    return fields;
}

// Ends the life that the watches observe, so a routine or web answer arriving later returns before
// it uses this object.
RequestableAssets::~RequestableAssets() { _life.End(); }

std::string RequestableAssets::StorageFolder() { return FileSystem::Join(Paths::PersistentDataDir(), StorageFolderKey); }

namespace {
std::string& LocalContentHost() {
    static std::string host;
    return host;
}
}  // namespace

// A refused address also clears one set earlier.
void RequestableAssets::SetLocalContentHost(const std::string& url) {
    LocalContentHost() = IsLoopbackHttp(url) ? url : std::string();
}

// Gives the versioned base address, or an empty string when no host is acceptable. A configured
// host takes precedence over the local one, and trailing slashes are stripped first so that the
// path is not joined with a double slash.
std::string RequestableAssets::URL() {
    std::string host = DeploymentSettings::Get(ContentHostSetting, "");
    while (!host.empty() && host.back() == '/') host.pop_back();
    // The game's own stand-in on this machine, opened by the game itself.
    if (host.empty() && !LocalContentHost().empty())
        return LocalContentHost() + "/requestableassets/korv5/v" + std::to_string(CDNVersion);
    // Archives and the manifest decide what the game shows: only a host whose
    // certificate is checked may serve them. Plain http is for loopback tests.
    const bool https = host.rfind("https://", 0) == 0;
    // The prefix tests are case-sensitive, and the setting must be exactly "true".
    const bool allowedHttp =
        host.rfind("http://", 0) == 0 && DeploymentSettings::Get(AllowInsecureSetting, "false") == "true";
    if (!https && !allowedHttp) {
        // Remembers the last refused host so that the manifest retry, which asks again every
        // minute, logs it once and not each time. It starts out empty, so a host that was simply
        // not configured matches it and is refused without a log line.
        static std::string warned;
        if (warned != host) {
            warned = host;
            Log::Error(Prefixed("The content host must be an https address; no assets are downloaded."));
        }
        return {};
    }
    return host + "/requestableassets/korv5/v" + std::to_string(CDNVersion);
}

// Empty (a request that fails without leaving the machine) when the host is refused.
std::string RequestableAssets::ManifestUrl() {
    const std::string base = URL();
    return base.empty() ? base : base + "/" + ManifestFileName;
}

std::string RequestableAssets::AssetUrl(const std::string& key, const std::string& languageISOCode) {
    const std::string base = URL();
    if (base.empty()) return base;
    // With version 3, key "castle" and language "en" the path ends in /v3/castle/en.zip.
    return base + "/" + Http::WebRequest::Escape(key) + "/" + Http::WebRequest::Escape(languageISOCode) + ".zip";
}

std::string RequestableAssets::CurrentLanguageISOCode() {
    auto culture = Translation::Localization::CurrentCulture();
    return culture ? culture->ISOCode() : std::string(Translation::Localization::FallbackLanguageISOIdentifier);
}

// Works in two passes: first it deletes recorded assets that have expired, or all of them when the
// version differs, then it removes folders that no record accounts for. A record whose folder is
// gone is not noticed here; it stays until Load fails on it.
void RequestableAssets::CleanCache(int storedVersion) {
    const bool versionChanged = storedVersion != CDNVersion;
    const DateTime now = AntiCheatDateTime::UtcNow();
    const auto cached = _downloadedAssets;  // deleting while walking a copy is safe
    for (const auto& [key, asset] : cached) {
        if (versionChanged || asset->ExpirationDateTime < now) DeleteDownloadedAsset(key);
    }

    const std::string folder = StorageFolder();
    std::vector<std::string> names;
    // If the listing fails, the names stay empty and the second pass does nothing, so construction
    // still completes.
    try {
        names = AssetCacheFiles::ListFolders(folder);
    } catch (const std::exception& e) {
        Log::Warning(Prefixed(e.what()));
    }
    for (const auto& name : names) {
        if (name.empty() || _downloadedAssets.Contains(name)) continue;
        Log::Warning(Prefixed("Key '" + name + "' was not found in the downloaded assets. Deleting the downloaded asset."));
        const std::string path = FileSystem::Join(folder, name);
        // The delete below is recursive, so the path must be confirmed to lie within the cache
        // folder first.
        if (!AssetCacheFiles::IsInside(folder, path)) continue;
        // Caught per folder, so one that cannot be deleted does not stop the sweep of the others.
        try {
            AssetCacheFiles::DeleteTree(path);
        } catch (const std::exception& e) {
            Log::Warning(Prefixed(e.what()));
        }
    }
}

// Ends in one of four ways: refused, answered at once from the cache, joined to a matching queued
// request, or queued as a new one. Joining means that several callers share one download.
void RequestableAssets::Request(const std::string& key, DateTime expirationDateTime, Handler onSuccess,
                                const std::optional<std::string>& languageISOCode) {
    if (!AssetCacheFiles::IsValidName(key) || (languageISOCode && !AssetCacheFiles::IsValidName(*languageISOCode))) {
        Log::Warning(Prefixed(Fmt("Refusing the request for asset '{0}' in language '{1}': not a valid name.", key,
                                  LanguageText(languageISOCode))));
        return;
    }
    if (HasRequestBeenFulfilled(key, languageISOCode)) {
        _downloadedAssets.At(key)->ExtendExpirationDate(expirationDateTime);
        // Runs before Request returns, so callers must be ready for the handler to be called
        // synchronously.
        if (onSuccess) onSuccess();
        return;
    }
    std::shared_ptr<AssetRequest> request = GetAssetRequest(key, languageISOCode);
    if (request) {
        request->ExtendExpirationDate(expirationDateTime);
    } else {
        const std::string code = languageISOCode ? *languageISOCode : CurrentLanguageISOCode();
        // This code may come from the current culture rather than the caller, so the check above
        // has not covered it.
        if (!AssetCacheFiles::IsValidName(code)) {
            Log::Warning(Prefixed(Fmt("Refusing the request for asset '{0}' in language '{1}': not a valid name.", key,
                                      code)));
            return;
        }
        request = std::make_shared<AssetRequest>(key, expirationDateTime, code);
        _assetRequests.push_back(request);
    }
    // Added before the queue is pulled, so the handler is in place by the time the download can
    // start.
    if (onSuccess) request->DownloadSuccessEvent.Add(std::move(onSuccess));
    PullNextAsset();
}

// If only "en" is cached, asking for no language gives true and asking for "de" gives false.
bool RequestableAssets::HasRequestBeenFulfilled(const std::string& key,
                                                const std::optional<std::string>& languageISOCode) const {
    const std::shared_ptr<DownloadedAsset>* asset = _downloadedAssets.Find(key);
    if (!asset) return false;
    return !languageISOCode || (*asset)->HasLanguage(*languageISOCode);
}

std::shared_ptr<LoadedAsset> RequestableAssets::Load(const std::string& key,
                                                     const std::optional<std::string>& languageISOCode) {
    const std::shared_ptr<DownloadedAsset>* found = _downloadedAssets.Find(key);
    if (!found) {
        Log::Warning(Prefixed("Key '" + key + "' could not be found in the downloaded assets."));
        return nullptr;
    }
    // Holds its own reference, because DeleteDownloadedAsset below removes the map entry that
    // found points into.
    const std::shared_ptr<DownloadedAsset> asset = *found;
    std::shared_ptr<LoadedAsset> loaded = asset->Load(languageISOCode ? *languageISOCode : CurrentLanguageISOCode());
    if (!loaded) {
        Log::Warning(Prefixed("Failed to load downloaded asset for '" + key + "'. Deleting the downloaded asset."));
        DeleteDownloadedAsset(key);
    }
    return loaded;
}

// Searches from the front of the queue, so without a language the earliest request for the key is
// returned, whatever its language.
std::shared_ptr<AssetRequest> RequestableAssets::GetAssetRequest(const std::string& key,
                                                                 const std::optional<std::string>& languageISOCode) const {
    for (const auto& request : _assetRequests) {
        if (request->Key == key && (!languageISOCode || request->LanguageISOCode == languageISOCode)) return request;
    }
    return nullptr;
}

// A key without a record is ignored. The record covers every cached language of the key, so all of
// them leave the map together.
void RequestableAssets::DeleteDownloadedAsset(const std::string& key) {
    const std::shared_ptr<DownloadedAsset>* found = _downloadedAssets.Find(key);
    if (!found) return;
    const std::shared_ptr<DownloadedAsset> asset = *found;
    asset->Delete();
    _downloadedAssets.Remove(key);
}

StorageDictionary RequestableAssets::Serialize() const {
    Fields().Write(*this, _storage);
    return _storage;
}

// ---- Host manifest ----

void RequestableAssets::PullAssetManifest() {
    auto request = Http::WebRequest::Get(ManifestUrl());
    request->SetStallTimeout(StallTimeoutInSeconds);
    // Captured by value along with this; the raw pointer may be used only after the watch says the
    // object still lives.
    LifeWatch alive = _life.Watch();
    _routineRunner.SendWebRequest(request, [this, alive](Http::WebRequest& answer) {
        if (!alive.Alive()) return;
        OnManifestPulled(answer);
    });
}

// Both kinds of failure schedule another pull and leave the set of available keys unset. After a
// success nothing here pulls again, so the list holds for the life of this object.
void RequestableAssets::OnManifestPulled(Http::WebRequest& request) {
    if (request.IsError()) {
        Log::Warning(Prefixed("Error pulling asset manifest: " + request.Error()));
        RetryPullManifest();
        return;
    }
    RequestableAssetManifest manifest;
    if (!RequestableAssetManifest::TryParse(request.Text(), manifest)) {
        Log::Warning(Prefixed("Invalid JSON received. Can't parse manifest."));
        RetryPullManifest();
        return;
    }
    std::unordered_set<std::string> keys;
    for (const auto& key : manifest._assets) {
        if (AssetCacheFiles::IsValidName(key)) {
            keys.insert(key);
        } else {
            Log::Warning(Prefixed("Ignoring the asset key '" + key + "' of the asset manifest: not a valid name."));
        }
    }
    // Assigned even when the set is empty. An empty manifest therefore counts as arrived, and
    // PullNextAsset then drops each queued request as not offered.
    _availableAssets = std::move(keys);
    ManifestPulledEvent.Fire();
    PullNextAsset();
}

void RequestableAssets::RetryPullManifest() {
    // Replaces a retry that is still waiting, so at most one is pending.
    StopIfRunning(_retryPullManifestRoutine);
    _retryPullManifestRoutine =
        RetryPullManifestRoutine(AntiCheatDateTime::UtcNow().AddMinutes(ManifestPullRetryTimeInMinutes), _life.Watch());
    _routineRunner.StartRoutine(_retryPullManifestRoutine);
}

Routine RequestableAssets::RetryPullManifestRoutine(DateTime until, LifeWatch alive) {
    co_yield WaitUntilUTCDateTime(until);
    if (!alive.Alive()) co_return;
    // Cleared before the new pull, so that a failure which schedules another retry does not find
    // this routine and stop it while it is running.
    _retryPullManifestRoutine = Routine();
    PullAssetManifest();
}

// ---- Queue ----

void RequestableAssets::PullNextAsset() {
    // Loops only to discard requests that cannot run; it ends at the first one it can start, or
    // when the queue is empty. The call does nothing while a download or cooldown is active or the
    // manifest is still awaited.
    while (!_downloadingAssetRequest && !_isCoolingDown && _availableAssets && !_assetRequests.empty()) {
        // Only the first request is looked at: the queue order is the schedule.
        const std::shared_ptr<AssetRequest> next = _assetRequests.front();
        if (next->ExpirationDateTime < AntiCheatDateTime::UtcNow() || !_availableAssets->count(next->Key)) {
            // Dropped unrun; its handlers are never called.
            _assetRequests.erase(_assetRequests.begin());
            continue;
        }
        StartDownload(next);
        return;
    }
}

void RequestableAssets::StartDownload(const std::shared_ptr<AssetRequest>& request) {
    // Marks the queue as busy; PullNextAsset starts nothing else until one of the two outcomes
    // clears it.
    _downloadingAssetRequest = request;
    LifeWatch alive = _life.Watch();
    // Weak, so the callbacks do not themselves keep the request alive.
    std::weak_ptr<AssetRequest> weakRequest = request;
    _downloadRoutine = request->DownloadRoutine(
        [this, alive, weakRequest](std::shared_ptr<DownloadedAssetLanguage> language, DateTime expiration) {
            if (!alive.Alive()) return;
            if (auto r = weakRequest.lock()) OnAssetDownloadSuccess(r, std::move(language), expiration);
        },
        [this, alive, weakRequest](const std::string& error) {
            if (!alive.Alive()) return;
            if (auto r = weakRequest.lock()) OnAssetDownloadFailed(r, error);
        });
    _routineRunner.StartRoutine(_downloadRoutine);
}

void RequestableAssets::OnAssetDownloadSuccess(const std::shared_ptr<AssetRequest>& request,
                                               std::shared_ptr<DownloadedAssetLanguage> language, DateTime expiration) {
    // Must leave the queue before PullNextAsset runs below, or the same request would be at the
    // front and download again.
    std::erase(_assetRequests, request);
    // Copied because language is moved from in either branch below.
    const std::string key = language->Key;
    if (const std::shared_ptr<DownloadedAsset>* cached = _downloadedAssets.Find(key)) {
        (*cached)->AddLanguage(std::move(language));
        (*cached)->ExtendExpirationDate(expiration);
    } else {
        _downloadedAssets.Set(key, std::make_shared<DownloadedAsset>(std::move(language), expiration));
    }
    // Cleared before the pull, which would otherwise see a download in progress and return.
    _downloadingAssetRequest = nullptr;
    _downloadRoutine = Routine();
    PullNextAsset();
}

void RequestableAssets::OnAssetDownloadFailed(const std::shared_ptr<AssetRequest>& request, const std::string& error) {
    Log::Warning(Prefixed("Error downloading asset: " + error));
    _downloadingAssetRequest = nullptr;
    _downloadRoutine = Routine();
    // The failed request (the first, which was running) goes to the back,
    // and the whole queue pauses.
    if (_assetRequests.size() > 1 && _assetRequests.front() == request) {
        // A queue of A, B, C becomes B, C, A when A fails, so one bad archive does not hold up the
        // rest. A lone request stays where it is and is tried again after the cooldown, until it
        // expires.
        _assetRequests.erase(_assetRequests.begin());
        _assetRequests.push_back(request);
    }
    StartCooldown();
}

void RequestableAssets::StartCooldown() {
    StopIfRunning(_assetPullCooldownRoutine);
    // A failure at 12:00 blocks the queue until 12:02, even for requests added in between.
    _isCoolingDown = true;
    _assetPullCooldownRoutine =
        CooldownRoutine(AntiCheatDateTime::UtcNow().AddMinutes(AssetPullCooldownInMinutes), _life.Watch());
    _routineRunner.StartRoutine(_assetPullCooldownRoutine);
}

Routine RequestableAssets::CooldownRoutine(DateTime until, LifeWatch alive) {
    co_yield WaitUntilUTCDateTime(until);
    if (!alive.Alive()) co_return;
    // The flag must drop before PullNextAsset, which tests it. The handle is emptied too, so a
    // later StartCooldown does not try to stop this routine.
    _isCoolingDown = false;
    _assetPullCooldownRoutine = Routine();
    PullNextAsset();
}

// Empties the caller's handle whether or not the routine was still running.
void RequestableAssets::StopIfRunning(Routine& routine) {
    if (routine && _routineRunner.IsRunning(routine)) _routineRunner.StopRoutine(routine);
    routine = Routine();
}

}  // namespace Korv
