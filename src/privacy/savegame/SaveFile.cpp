#include "privacy/savegame/SaveFile.h"

#include <cerrno>
#include <stdexcept>

#include "core/FileSystem.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "core/storage/StorageErrors.h"
#include "privacy/savegame/SaveGameSerialization.h"

namespace SaveGame {
namespace {

namespace FS = Korv::FileSystem;

// The wrapping error of a failed file operation; the cause stays nested.
class SaveFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <typename F>
void Wrapped(const std::string& message, F&& operation) {
    try {
        operation();
    } catch (...) {
        std::throw_with_nested(SaveFileError(message));
    }
}

std::string ReadForLoad(const std::string& path) {
    std::string bytes;
    Wrapped("Failed to open '" + path + "' to read.", [&] { bytes = FS::ReadFile(path); });
    return bytes;
}

void OpenForWrite(const std::string& path) {
    Wrapped("Failed to open '" + path + "' to write.", [&] { FS::WriteFile(path, {}, false); });
}

// Refuses to replace an existing target, so a backup is never overwritten
// by accident.
void RenameFile(const std::string& from, const std::string& to) {
    Wrapped("Failed to rename '" + from + "' to '" + to + "'.", [&] {
        if (FS::Exists(to)) throw Korv::FileError(EEXIST, "Unable to rename '" + from + "': target exists");
        FS::Rename(from, to);
    });
}

void DeleteIfPresent(const std::string& path) {
    Wrapped("Failed to deleted '" + path + "'.", [&] { FS::DeleteFile(path); });
}

// The error and every error nested in it, as one line.
std::string ChainText(const std::exception& error) {
    std::string text = error.what();
    if (auto* nested = dynamic_cast<const std::nested_exception*>(&error); nested && nested->nested_ptr()) {
        try {
            nested->rethrow_nested();
        } catch (const std::exception& inner) {
            text += " ---> " + ChainText(inner);
        } catch (...) {
        }
    }
    return text;
}

}  // namespace

std::unique_ptr<SaveFile> SaveFile::New(std::string filePath) {
    std::unique_ptr<SaveFile> file(new SaveFile(std::move(filePath)));
    file->_root.emplace();
    return file;
}

SaveError SaveFile::TryLoad(std::string filePath, std::unique_ptr<SaveFile>& saveFile) {
    saveFile.reset(new SaveFile(std::move(filePath)));
    return saveFile->Load();
}

SaveError SaveFile::Load() {
    try {
        if (_filePath.empty()) throw Korv::ArgumentError("Value cannot be null.", "filePath");
        const std::string backup = _filePath + BackupFileSuffix;
        if (!FS::Exists(_filePath) && FS::Exists(backup)) RenameFile(backup, _filePath);
        Korv::MapPtr data = FS::Exists(_filePath) ? SaveGameSerialization::Deserialize(ReadForLoad(_filePath))
                                                  : Korv::MakeMap();
        _root.emplace(std::move(data));
        _error = SaveError::None;
    } catch (const std::exception& e) {
        Korv::Log::Warning(Korv::Fmt("Unable to load {0}: {1}", _filePath, ChainText(e)));
        _error = GetStorageWarning(e);
    }
    return _error;
}

SaveError SaveFile::Save() {
    try {
        if (!_root) throw Korv::ArgumentError("Value cannot be null.", "dictionary");
        if (_filePath.empty()) throw Korv::ArgumentError("Value cannot be null.", "filePath");
        const std::string folder = FS::ParentOf(_filePath);
        if (!folder.empty() && !FS::IsDirectory(folder)) FS::CreateDirectories(folder);

        const std::string temp = _filePath + TempFileSuffix;
        const std::string backup = _filePath + BackupFileSuffix;
        OpenForWrite(temp);
        try {
            std::string bytes;
            SaveGameSerialization::Serialize(bytes, _root->Data());
            FS::WriteFile(temp, bytes, true);  // flushed before any rename
        } catch (...) {
            std::throw_with_nested(SaveFileError("Failed while writing to file stream."));
        }
        if (FS::Exists(_filePath)) {
            DeleteIfPresent(backup);
            RenameFile(_filePath, backup);
        }
        RenameFile(temp, _filePath);
        // The new name must be durable before the backup goes; a folder that
        // refuses the flush still holds the file.
        try {
            FS::SyncDirectory(folder.empty() ? std::string(".") : folder);
        } catch (const std::exception&) {
        }
        DeleteIfPresent(backup);
        _error = SaveError::None;
    } catch (const std::exception& e) {
        Korv::Log::Warning(Korv::Fmt("Unable to save {0}: {1}", _filePath, ChainText(e)));
        _error = GetStorageWarning(e);
    }
    return _error;
}

SaveError SaveFile::GetStorageWarning(const std::exception& error) {
    // The file layer's classification walks the nested chain by errno and by
    // the "disk full" text; its values are this library's.
    return static_cast<SaveError>(FS::ClassifyCreateDirectoryFailure(error));
}

}  // namespace SaveGame
