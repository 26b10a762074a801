#pragma once
// The save-file store: one root map of the stored value tree, loaded at
// construction from the newest readable file of its folder and written back
// by Save(). Files are "Data" + version; a new version starts after 24 hours
// of device time and the 14 newest stay on disk, so a damaged file falls
// back to an older day. A write goes to "tmp_" + name, is flushed and then
// renamed over the target, so a crash or a full disk never damages a file
// that was already saved. Files carry a checksum trailer (FileChecksum).
//
// A save that replaces a file of the same version first moves that file to
// "previous_" + its name, so a damaged newest file falls back to the save
// before it even on a player's first day. A newest file that does not decode
// is set aside as "damaged_" + its name and its previous save, or else the
// day before, is loaded; a file that cannot even be read (permissions, I/O
// error) may hold good data, so it is never overwritten or deleted in this
// run: saves continue at a version above it. A new game started because no
// file could be loaded is never saved over an unreadable file (it would win
// once the file is readable again), and both that and a new game over a
// damaged file are reported through LoadProblem, never silently.
//
// The version in a file's name and its "~Version~" key may disagree (a
// restored backup, a renamed file): saves then continue above both, so the
// next start loads what this run saved.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DateTime.h"
#include "core/Event.h"
#include "core/storage/Serialization.h"
#include "core/storage/StorageWarning.h"
#include "core/storage/StoredValue.h"

namespace OBRIX::Storage {

enum class StorageLifecycle : std::int32_t {
    Forever = 0,
    Player = 1,
    Game = 2,
    Session = 3,
    Purchases = 4,
};

class Lifecycles {
public:
    static constexpr const char* RootFolder = "Storage";
    static constexpr const char* GameFolder = "Game";
    static constexpr const char* PurchasesFolder = "P";
    static constexpr const char* DefaultPlayer = "Player";

    // The folder of a lifecycle under the persistent data folder; none for
    // Session. The player name is percent-escaped into one folder name.
    static std::optional<std::string> GetPath(StorageLifecycle lifecycle, std::string_view player = DefaultPlayer);
};

class Storage {
public:
    static constexpr const char* DataFilename = "Data";
    static constexpr int OldVersionCount = 14;
    static constexpr std::int64_t TimestampGranularity = 864000000000;  // 24 hours of 100 ns ticks
    static constexpr int SerializationBufferLength = 20;
    static constexpr const char* CreationTimestampKey = "~Creation~";
    static constexpr const char* UpdateTimestampKey = "~Update~";
    static constexpr const char* VersionKey = "~Version~";
    static constexpr const char* TempPrefix = "tmp_";
    static constexpr const char* DamagedPrefix = "damaged_";
    static constexpr const char* PreviousPrefix = "previous_";


    // Loads the newest readable save file of the folder; without a folder
    // the store never touches files.
    explicit Storage(std::optional<std::string> path);
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    Korv::Event<> NewGameEvent;

    const Korv::MapPtr& Root() const noexcept { return _root; }
    const std::optional<std::string>& Path() const noexcept { return _path; }
    // The outcome of the last failed save; a later good save keeps it, so
    // the player is told and the cloud save stays held back until restart.
    OBRIX::Storage::StorageWarning StorageWarning() const noexcept { return _storageWarning; }
    // Records a save that failed outside the write (a model that threw while
    // writing its keys), as a failed write would.
    void ReportSaveFailure(OBRIX::Storage::StorageWarning warning) noexcept { _storageWarning = warning; }

    // The map under key in the root, added when absent. A null or empty key
    // gives a new map that is not stored.
    Korv::MapPtr GetDictionary(std::string_view key);

    // Writes the root to the current version file; false on failure, with
    // the warning set and the error logged. False without a folder.
    bool Save();

    // The Base64 text form of a map. Raises CaughtException.
    static std::string DictToString(const Korv::MapPtr& map);
    // Decodes the Base64 text form: the map, or null for an encoded null.
    // Every failure is raised (another kind of value included).
    static Korv::MapPtr StringToDict(std::string_view text);

    // The reserved root keys; an absent (or malformed) timestamp reads as
    // tick 0 and an absent version as 0.
    Korv::DateTime CreationTimestamp() const;
    void SetCreationTimestamp(Korv::DateTime value);
    Korv::DateTime UpdateTimestamp() const;
    void SetUpdateTimestamp(Korv::DateTime value);
    std::int64_t Version() const;
    void SetVersion(std::int64_t value);

    // Deletes every save file of the folder, then raises NewGameEvent.
    void NewGame();
    // Deletes every save file of the folder.
    void Delete();
    // True when the folder holds a save file.
    static bool HasStorageAt(const std::string& path);

    static Korv::MapPtr CloneDictionary(const Korv::MapPtr& map) { return Korv::CloneMap(map); }
    static Korv::ListPtr CloneList(const Korv::ListPtr& list) { return Korv::CloneList(list); }
    static Korv::ArrayPtr CloneArray(const Korv::ArrayPtr& array) { return Korv::CloneArray(array); }
    static Korv::StoredValue CloneObject(const Korv::StoredValue& value) { return Korv::CloneValue(value); }
    // Every value the tree can hold is of a storable kind; the closed set
    // of kinds makes anything else unrepresentable.
    static bool VerifyType(const Korv::StoredValue&, bool /*throwException*/ = false) { return true; }
    // The part of a qualified type name before its first comma.
    static std::string GetTypeFullName(std::string_view qualifiedName);

    // The file name of a version: "Data" + digits, bare "Data" for 0.
    static std::string FileName(std::int64_t version);

    // A save file of the folder with its version.
    struct SaveFile {
        std::string name;
        std::int64_t version = 0;
    };
    // The save files in ascending order of version (see the log lines of
    // unreadable names and folders in the .cpp).
    static std::vector<SaveFile> ListSaveFiles(const std::string& folder);
    // The save files among names, as ListSaveFiles gives them.
    static std::vector<SaveFile> ParseSaveFileNames(std::vector<std::string> names);

    // Save files that could not be read at load; none of them is written
    // over or deleted while this store lives.
    const std::vector<SaveFile>& UnreadableFiles() const noexcept { return _unreadable; }
    OBRIX::Storage::LoadProblem LoadProblem() const noexcept { return _loadProblem; }

private:
    enum class ReadOutcome { Map, NoData, DecodeFailed, Unreadable };

    void Load();
    std::vector<std::string> PreviousFileNames() const;
    void SweepTemporaryFiles();
    ReadOutcome ReadFile(const std::string& filePath, Korv::MapPtr& root);
    void SetAside(const SaveFile& file);
    bool IsUnreadable(const std::string& name) const;
    void DeleteOldVersions(const std::string& keep);
    void DeleteAllFiles();
    void DeletePreviousFilesBut(const std::string& keep);

    std::optional<std::string> _path;
    Korv::MapPtr _root;
    OBRIX::Storage::StorageWarning _storageWarning = OBRIX::Storage::StorageWarning::None;
    std::vector<SaveFile> _unreadable;
    OBRIX::Storage::LoadProblem _loadProblem = LoadProblem::None;
    // The version in the name of the file loaded (none for a new game), and
    // the highest version any file had at load.
    std::optional<std::int64_t> _fileVersion;
    std::optional<std::int64_t> _highestVersion;
};

}  // namespace OBRIX::Storage
