#pragma once
// One save-object file: loads its tree into a SaveObject, writes it back
// with a crash-safe replace (a "_temp" file first; the old file kept as
// "_back" until the new one is in place) and reports failures as a
// SaveError instead of throwing. A load that finds only "_back" (a crash in
// the middle of a save) restores it.
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "privacy/savegame/SaveError.h"
#include "privacy/savegame/SaveObject.h"

namespace SaveGame {

class SaveFile {
public:
    static constexpr const char* TempFileSuffix = "_temp";
    static constexpr const char* BackupFileSuffix = "_back";

    // A file object with a new, empty root; nothing is read.
    static std::unique_ptr<SaveFile> New(std::string filePath);
    // A file object without a root, loaded. On anything but None the caller
    // takes New(filePath) instead.
    static SaveError TryLoad(std::string filePath, std::unique_ptr<SaveFile>& saveFile);

    // Never throw: failures are logged as warnings and kept in Error().
    SaveError Load();
    SaveError Save();

    const std::string& FilePath() const { return _filePath; }
    // Null only while a load has failed.
    SaveObject* Root() { return _root ? &*_root : nullptr; }
    const SaveObject* Root() const { return _root ? &*_root : nullptr; }
    SaveError Error() const { return _error; }

    // DiskFull when any error in the chain says so (by its system code or its
    // text), else CreateDirectoryUnauthorizedException when any is a denied
    // access, else Unknown.
    static SaveError GetStorageWarning(const std::exception& error);

private:
    explicit SaveFile(std::string filePath) : _filePath(std::move(filePath)) {}

    std::string _filePath;
    std::optional<SaveObject> _root;
    SaveError _error = SaveError::None;
};

}  // namespace SaveGame
