#pragma once
// The owner of downloadable content on the device. It keeps a persistent
// queue of download requests, learns from the content host's manifest which
// asset keys exist, downloads one archive at a time, unpacks it into the
// cache folder "DownloadedAssets", keeps the cache records in the game save
// and loads a cached asset into memory on demand.
//
// Host paths: <content host>/requestableassets/korv5/v3/manifest.json and
// .../<asset key>/<language ISO code>.zip. The content host's address is
// the deployment setting "content.host".
//
// Asset keys and language codes become folder names and URL segments; only
// [A-Za-z0-9_-]{1,64} is accepted, from the host, the save and callers alike.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "content/assets/AssetRequest.h"
#include "content/assets/DownloadedAsset.h"
#include "core/DateTime.h"
#include "core/Event.h"
#include "core/LifeToken.h"
#include "core/OrderedMap.h"
#include "core/storage/StorageDictionary.h"
#include "engine/Routine.h"

namespace Korv {

class LoadedAsset;
class RoutineRunner;
namespace Http { class WebRequest; }

class RequestableAssets : public IStorable {
public:
    static constexpr int CDNVersion = 3;
    static constexpr int ManifestPullRetryTimeInMinutes = 1;
    static constexpr int AssetPullCooldownInMinutes = 2;
    // Seconds without progress after which a transfer counts as failed.
    static constexpr double StallTimeoutInSeconds = 30.0;
    static constexpr const char* StorageFolderKey = "DownloadedAssets";
    static constexpr const char* LogPrefix = "[RequestableAssets] ";
    static constexpr const char* AssetRequestsKey = "AssetRequests";
    static constexpr const char* DownloadedAssetsKey = "DownloadedAssets";
    static constexpr const char* CDNVersionKey = "CDNVersion";
    static constexpr const char* ContentHostSetting = "content.host";
    // Test-only: "true" lets a plain http content host (a loopback server)
    // serve; otherwise the host must be https.
    static constexpr const char* AllowInsecureSetting = "content.allow_insecure_http";
    static constexpr const char* ManifestFileName = "manifest.json";

    using Handler = std::function<void()>;

    RequestableAssets(StorageDictionary storage, RoutineRunner& routineRunner);
    ~RequestableAssets() override;
    RequestableAssets(const RequestableAssets&) = delete;
    RequestableAssets& operator=(const RequestableAssets&) = delete;

    // Asks for an asset; onSuccess runs once it is in the cache (at once
    // when it is there already). A language of none means any stored
    // language, else the current culture's. A key or code that cannot name a
    // cache folder is refused with a warning; a request that expires or that
    // the content host does not offer is dropped and its handlers never run.
    void Request(const std::string& key, DateTime expirationDateTime, Handler onSuccess,
                 const std::optional<std::string>& languageISOCode);
    bool HasRequestBeenFulfilled(const std::string& key, const std::optional<std::string>& languageISOCode) const;
    // A cached asset in memory (language none prefers the current culture's);
    // none when absent. An asset whose files do not load is deleted.
    std::shared_ptr<LoadedAsset> Load(const std::string& key, const std::optional<std::string>& languageISOCode);
    std::shared_ptr<AssetRequest> GetAssetRequest(const std::string& key,
                                                  const std::optional<std::string>& languageISOCode) const;
    void DeleteDownloadedAsset(const std::string& key);
    bool IsPullingAsset() const { return _downloadingAssetRequest != nullptr; }

    static std::string StorageFolder();
    // The game's own loopback stand-in, used while "content.host" is empty;
    // only a loopback http address is taken.
    static void SetLocalContentHost(const std::string& url);
    static std::string URL();
    static std::string ManifestUrl();
    static std::string AssetUrl(const std::string& key, const std::string& languageISOCode);

    StorageDictionary Serialize() const override;

    // State, for views and tests.
    const std::vector<std::shared_ptr<AssetRequest>>& AssetRequests() const { return _assetRequests; }
    const OrderedMap<std::string, std::shared_ptr<DownloadedAsset>>& DownloadedAssets() const {
        return _downloadedAssets;
    }
    bool HasAssetManifest() const { return _availableAssets.has_value(); }
    // The manifest is in and does not list the key: the host does not offer it.
    bool IsKnownMissing(const std::string& key) const { return _availableAssets && !_availableAssets->count(key); }
    bool IsCoolingDown() const { return _isCoolingDown; }
    // Raised when the host's list of offered keys has arrived.
    Event<> ManifestPulledEvent;

    // The current culture's code, the language downloads are made in.
    static std::string CurrentLanguageISOCode();

private:
    void CleanCache(int storedVersion);
    void PullAssetManifest();
    void OnManifestPulled(Http::WebRequest& request);
    void RetryPullManifest();
    void PullNextAsset();
    void StartDownload(const std::shared_ptr<AssetRequest>& request);
    void OnAssetDownloadSuccess(const std::shared_ptr<AssetRequest>& request,
                                std::shared_ptr<DownloadedAssetLanguage> language, DateTime expiration);
    void OnAssetDownloadFailed(const std::shared_ptr<AssetRequest>& request, const std::string& error);
    void StartCooldown();
    void StopIfRunning(Routine& routine);
    Routine RetryPullManifestRoutine(DateTime until, LifeWatch alive);
    Routine CooldownRoutine(DateTime until, LifeWatch alive);

    static const StoredFields<RequestableAssets>& Fields();

    StorageDictionary _storage;
    RoutineRunner& _routineRunner;
    std::optional<std::unordered_set<std::string>> _availableAssets;
    std::vector<std::shared_ptr<AssetRequest>> _assetRequests;
    OrderedMap<std::string, std::shared_ptr<DownloadedAsset>> _downloadedAssets;
    // The cache's version as stored; CDNVersion once the cache is swept.
    std::int32_t _cdnVersion = CDNVersion;
    std::shared_ptr<AssetRequest> _downloadingAssetRequest;
    Routine _downloadRoutine;
    Routine _assetPullCooldownRoutine;
    bool _isCoolingDown = false;
    Routine _retryPullManifestRoutine;
    // Callbacks of routines and web requests that outlive this object check it.
    LifeToken _life;
};

}  // namespace Korv
