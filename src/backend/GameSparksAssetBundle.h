#pragma once
// Downloadable asset bundles of the backend: a zip of pictures the backend
// serves by short code (the bundle name), cached in the persistent data
// folder and downloaded again only when the backend's copy is newer. The
// cached copy is shown at once at start; the first availability or sign-in
// of a run checks the backend once.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/assets/AssetArchive.h"
#include "core/DateTime.h"
#include "core/Event.h"
#include "core/LifeToken.h"
#include "core/storage/StorageDictionary.h"
#include "engine/Routine.h"
#include "engine/render/Sprite.h"

namespace Korv {

class GameSparksAuthenticator;
class KorvGameSparksInstance;
class RoutineRunner;

class GameSparksAssetBundle {
public:
    static constexpr const char* PlatformName = "Android";
    static constexpr const char* CacheFolderName = "GameSparksAssetBundles";
    static constexpr const char* LastModifiedKey = "LastModified";
    static constexpr const char* RequestType = "GetDownloadableRequest";
    // A bundle may hold many pictures, more than an answer's usual limit.
    static constexpr std::uint64_t MaxBundleBytes = AssetArchive::MaxTotalBytes;
    using Bundle = std::shared_ptr<AssetArchive>;

    GameSparksAssetBundle(const StorageDictionary& storage, KorvGameSparksInstance& instance, RoutineRunner& runner,
                          const std::string& baseName);
    virtual ~GameSparksAssetBundle();
    GameSparksAssetBundle(const GameSparksAssetBundle&) = delete;
    GameSparksAssetBundle& operator=(const GameSparksAssetBundle&) = delete;

    // Nothing while a sync runs, after one succeeded in this run, or while
    // the backend has no signed-in session.
    void SyncWithServer();
    void Release();

    const Bundle& AssetBundle() const { return _bundle; }
    DateTime LastModified() const { return _lastModified; }
    bool IsSynced() const { return _synced; }
    bool IsSyncing() const { return _syncing; }
    const std::string& BundleName() const { return _bundleName; }
    std::string BundlePath() const;
    Event<> AssetBundleChangedEvent;

    virtual StorageDictionary Serialize() const;

protected:
    virtual void OnAssetBundleChanged(const Bundle& bundle) = 0;
    // The constructor's loading of the cached copy, run by the derived
    // class's constructor so that its OnAssetBundleChanged sees it.
    void LoadCachedBundle();

private:
    void SetAssetBundle(Bundle bundle);
    Routine Download(std::string url, std::optional<DateTime> remote);

    KorvGameSparksInstance& _instance;
    RoutineRunner& _runner;
    std::string _bundleName;
    Bundle _bundle;
    DateTime _lastModified;
    bool _synced = false;
    bool _syncing = false;
    std::optional<Routine> _download;
    // Answers that come after the bundle went find it ended.
    LifeToken _life;
};

// The avatar pictures: every PNG of the bundle, its identifier the file
// name without ".png".
class AvatarsAssetBundle final : public GameSparksAssetBundle {
public:
    static constexpr const char* BaseName = "avatars";

    AvatarsAssetBundle(const StorageDictionary& storage, KorvGameSparksInstance& instance, RoutineRunner& runner);

    bool HasSprites() const { return _loaded; }
    // A new list, in the bundle's order; none without a bundle.
    std::optional<std::vector<std::string>> AvatarIdentifiers() const;
    SpritePtr GetAvatar(const std::string& identifier) const;
    // The same seed gives the same avatar on every device with the bundle.
    SpritePtr GetRandomAvatar(const std::string& seed) const;

protected:
    void OnAssetBundleChanged(const Bundle& bundle) override;

private:
    bool _loaded = false;
    std::map<std::string, SpritePtr> _sprites;
    std::vector<std::string> _identifiers;
};

// The backend connection's bundles; it checks them when the backend becomes
// available and when a sign-in succeeds.
class GameSparksAssetBundles {
public:
    static constexpr const char* AvatarsKey = "Avatars";

    GameSparksAssetBundles(const StorageDictionary& storage, KorvGameSparksInstance& instance,
                           GameSparksAuthenticator& authenticator, RoutineRunner& runner);
    ~GameSparksAssetBundles();
    GameSparksAssetBundles(const GameSparksAssetBundles&) = delete;
    GameSparksAssetBundles& operator=(const GameSparksAssetBundles&) = delete;

    Korv::AvatarsAssetBundle& AvatarsAssetBundle() { return _avatars; }
    void SyncWithServer() { _avatars.SyncWithServer(); }
    void Release() { _avatars.Release(); }
    StorageDictionary Serialize() const;

private:
    KorvGameSparksInstance& _instance;
    GameSparksAuthenticator& _authenticator;
    Korv::AvatarsAssetBundle _avatars;
    EventToken _availableToken{};
    EventToken _changedToken{};
};

}  // namespace Korv
