#pragma once
// The single owner of the game's save store. It loads the store at start-up
// and runs the save migrations, performs every save with its three events,
// and hands out the four roots of the tree as live facades:
//   "CloudStorageRoot" (holding "GameRoot"), "ForeverRoot", "DeviceRoot",
//   "PurchaseRoot".
// It also turns a map into the Base64 text form and back for the cloud save
// and island exchange. Main thread only; event handlers may be added and
// removed from any thread.
#include <memory>
#include <string>
#include <string_view>

#include "core/Event.h"
#include "core/storage/Storage.h"
#include "core/storage/StorageDictionary.h"

namespace Korv {

class StorageController {
public:
    static constexpr const char* RootFolder = "Storage";
    static constexpr const char* CloudStorageRootKey = "CloudStorageRoot";
    static constexpr const char* GameRootKey = "GameRoot";
    static constexpr const char* ForeverRootKey = "ForeverRoot";
    static constexpr const char* DeviceRootKey = "DeviceRoot";
    static constexpr const char* PurchaseRootKey = "PurchaseRoot";

    // Raised at the start of every save: models write their keys then.
    static inline Event<> SerializeEvent;
    // Raised after every save attempt.
    static inline Event<> SerializedEvent;
    // Raised when the write failed.
    static inline Event<> SaveFailedEvent;

    // The persistent data folder joined with "Storage".
    static std::string StoragePath();

    // Makes the store on StoragePath() (loading the newest readable save)
    // and builds the root facades.
    static void LoadStorage();
    static void LoadStorageDictionaries();
    // Runs the forever, device and game migration chains over their roots;
    // a failure is raised to the caller.
    static void Migrate();

    // Nothing without a store. Otherwise SerializeEvent, the write,
    // SaveFailedEvent when it failed, and SerializedEvent in every case. A
    // handler of SerializeEvent that throws skips the write, sets the
    // warning Unknown, raises the other two events and is raised on.
    static void Save();
    // The store's warning of the last save (None without a store).
    static OBRIX::Storage::StorageWarning StorageWarning();

    // Encoding errors are raised to the caller.
    static std::string StorageToString(const StorageDictionary& storage);
    static std::string StorageToString(const MapPtr& storage);
    // True with the decoded map wrapped; any failure, and text that holds no
    // map, gives false and a new empty dictionary. Never logs.
    static bool StringToStorage(std::string_view text, StorageDictionary& storage);
    // The cloud-load path: the decoded map (an empty text stands for an
    // empty map) replaces "CloudStorageRoot", the facades are rebuilt and
    // the game migration runs over the new game root. Decoding failures,
    // text that holds no map and a failed migration are raised; the first
    // two leave the tree unchanged.
    static void ReplaceGameRootFromString(std::string_view text);

    // The root facades; InvalidOperationError before LoadStorage().
    static StorageDictionary CloudStorageRoot();
    static StorageDictionary GameRoot();
    static StorageDictionary ForeverRoot();
    static StorageDictionary DeviceRoot();
    static StorageDictionary PurchaseRoot();

    static bool IsLoaded() { return _storage != nullptr; }
    // The store itself, null before LoadStorage().
    static OBRIX::Storage::Storage* Store() { return _storage.get(); }
    // Drops the store and the facades; for tests and tools that load more
    // than once in one process.
    static void ResetForTesting();

private:
    static StorageDictionary Root(const std::unique_ptr<StorageDictionary>& root);

    static inline std::unique_ptr<OBRIX::Storage::Storage> _storage;
    static inline std::unique_ptr<StorageDictionary> _cloudStorageRoot;
    static inline std::unique_ptr<StorageDictionary> _gameRoot;
    static inline std::unique_ptr<StorageDictionary> _foreverRoot;
    static inline std::unique_ptr<StorageDictionary> _deviceRoot;
    static inline std::unique_ptr<StorageDictionary> _purchaseRoot;
};

}  // namespace Korv
