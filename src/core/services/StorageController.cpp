/*
 * Loads the save store, keeps facades onto parts of its tree, and runs saves, migrations and the
 * cloud replacement on them. LoadStorage must come first: it fills the static store and facades
 * that the root getters and Migrate depend on. The facades refer to maps inside the store's tree,
 * so whenever a root map is exchanged they have to be built again before anyone uses them.
 */
#include "core/services/StorageController.h"

#include "core/FileSystem.h"
#include "core/GlobalState.h"
#include "core/Paths.h"
#include "migration/Migrator.h"

namespace Korv {

std::string StorageController::StoragePath() { return FileSystem::Join(Paths::PersistentDataDir(), RootFolder); }

void StorageController::LoadStorage() {
    _storage = std::make_unique<OBRIX::Storage::Storage>(StoragePath());
    LoadStorageDictionaries();
}

// Also called on its own after the cloud root is replaced. The game root is looked up through the
// cloud root, so the cloud facade has to be built before it.
void StorageController::LoadStorageDictionaries() {
    if (!_storage) throw InvalidOperationError("The storage is not loaded.");
    _cloudStorageRoot = std::make_unique<StorageDictionary>(_storage->GetDictionary(CloudStorageRootKey));
    _gameRoot = std::make_unique<StorageDictionary>(_cloudStorageRoot->GetStorageDict(GameRootKey));
    _foreverRoot = std::make_unique<StorageDictionary>(_storage->GetDictionary(ForeverRootKey));
    _deviceRoot = std::make_unique<StorageDictionary>(_storage->GetDictionary(DeviceRootKey));
    _purchaseRoot = std::make_unique<StorageDictionary>(_storage->GetDictionary(PurchaseRootKey));
}

// The chains run one after another, so an exception in one keeps the later ones from running; the
// game chain comes last.
void StorageController::Migrate() {
    KorvMigrator::Migrator::CreateForeverMigrator(ForeverRoot().InternalDictionary()).Migrate();
    KorvMigrator::Migrator::CreateDeviceMigrator(DeviceRoot().InternalDictionary()).Migrate();
    KorvMigrator::Migrator::CreateGameMigrator(GameRoot().InternalDictionary()).Migrate();
}

void StorageController::Save() {
    if (!_storage) return;
    try {
        SerializeEvent.Fire();
    } catch (...) {
        // A model that throws while writing its keys leaves a half-written
        // tree: nothing is written, and the player is told as for a failed
        // write. The error goes on to the caller.
        _storage->ReportSaveFailure(OBRIX::Storage::StorageWarning::Unknown);
        SaveFailedEvent.Fire();
        SerializedEvent.Fire();
        throw;
    }
    // Reached only when every SerializeEvent handler returned normally, so a tree left incomplete
    // by an exception is not written.
    if (!_storage->Save()) SaveFailedEvent.Fire();
    SerializedEvent.Fire();
}

OBRIX::Storage::StorageWarning StorageController::StorageWarning() {
    return _storage ? _storage->StorageWarning() : OBRIX::Storage::StorageWarning::None;
}

std::string StorageController::StorageToString(const StorageDictionary& storage) {
    return OBRIX::Storage::Storage::DictToString(storage.InternalDictionary());
}

std::string StorageController::StorageToString(const MapPtr& storage) {
    return OBRIX::Storage::Storage::DictToString(storage);
}

// The caller's dictionary is replaced on both paths, so nothing it held before can be mistaken for
// decoded data. A null map and a decoding exception end in the same fallback.
bool StorageController::StringToStorage(std::string_view text, StorageDictionary& storage) {
    try {
        // Other players' data: an encoded null or any other non-map is refused.
        if (MapPtr map = OBRIX::Storage::Storage::StringToDict(text)) {
            storage = StorageDictionary(std::move(map));
            return true;
        }
    } catch (const std::exception&) {
    }
    storage = StorageDictionary();
    return false;
}

void StorageController::ReplaceGameRootFromString(std::string_view text) {
    if (!_storage) throw InvalidOperationError("The storage is not loaded.");
    // Decoded into a local first: an exception up to this map's hand-over leaves the stored tree
    // as it was.
    MapPtr map;
    if (text.empty()) {
        map = MakeMap();
    } else {
        map = OBRIX::Storage::Storage::StringToDict(text);
        if (!map) throw InvalidOperationError("The cloud save text holds no map.");
    }
    _storage->Root()->Set(CloudStorageRootKey, StoredValue(std::move(map)));
    // The old facades still refer to the map just replaced; without this rebuild the migration
    // below would work on the discarded game root. Only the game chain follows, since the other
    // migrated roots lie outside the cloud root.
    LoadStorageDictionaries();
    KorvMigrator::Migrator::CreateGameMigrator(GameRoot().InternalDictionary()).Migrate();
}

// Shared check of the getters: asking before the load raises an error instead of dereferencing a
// null pointer.
StorageDictionary StorageController::Root(const std::unique_ptr<StorageDictionary>& root) {
    if (!root) throw InvalidOperationError("The storage is not loaded.");
    return *root;
}

StorageDictionary StorageController::CloudStorageRoot() { return Root(_cloudStorageRoot); }
StorageDictionary StorageController::GameRoot() { return Root(_gameRoot); }
StorageDictionary StorageController::ForeverRoot() { return Root(_foreverRoot); }
StorageDictionary StorageController::DeviceRoot() { return Root(_deviceRoot); }
StorageDictionary StorageController::PurchaseRoot() { return Root(_purchaseRoot); }

namespace {
// The constant exists for its initialiser, which registers the reset during static initialisation.
const bool registered = GlobalState::Register("StorageController", [] { StorageController::ResetForTesting(); });
// The save events lose their listeners too (a session's autosaver and
// warning handler); a test that resets the storage itself keeps them.
const bool registeredEvents = GlobalState::Register("StorageControllerEvents", [] {
    StorageController::SerializeEvent.Clear();
    StorageController::SerializedEvent.Clear();
    StorageController::SaveFailedEvent.Clear();
});
}  // namespace

// Afterwards IsLoaded() is false, Save() does nothing and the root getters throw until
// LoadStorage() runs again.
void StorageController::ResetForTesting() {
    _storage.reset();
    _cloudStorageRoot.reset();
    _gameRoot.reset();
    _foreverRoot.reset();
    _deviceRoot.reset();
    _purchaseRoot.reset();
}

}  // namespace Korv
