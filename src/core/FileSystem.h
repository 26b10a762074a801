#pragma once
// The file layer the save store, device preferences and downloads write
// through. Every failure is a FileError carrying the errno it came from, so
// callers classify by code instead of by (locale-dependent) message text.
// Tests install a failure hook to make a chosen operation fail with a chosen
// errno, e.g. ENOSPC on the write of a temporary file.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/storage/StorageWarning.h"

namespace Korv {

class FileError : public std::runtime_error {
public:
    FileError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    // The errno of the failing call; 0 when the failure has no system code.
    int Code() const { return code_; }

private:
    int code_;
};

enum class FileOp {
    Read,             // opening or reading a file
    Write,            // creating, truncating or writing a file
    Sync,             // fsync of a file or folder
    Rename,
    Delete,
    CreateDirectory,
    List,
};

namespace FileSystem {

// Returns the errno an operation on `path` should fail with, or 0 to let it
// run. A Write that is made to fail first writes half of its bytes, as a
// full disk does.
using FailureHook = std::function<int(FileOp op, const std::string& path)>;
void SetFailureHook(FailureHook hook);

// Installs a hook for the lifetime of the object and restores the previous one.
class ScopedFailureHook {
public:
    explicit ScopedFailureHook(FailureHook hook);
    ~ScopedFailureHook();
    ScopedFailureHook(const ScopedFailureHook&) = delete;
    ScopedFailureHook& operator=(const ScopedFailureHook&) = delete;

private:
    FailureHook previous_;
};

std::string Join(std::string_view folder, std::string_view name);
// The part before the last '/', or "" when there is none.
std::string ParentOf(std::string_view path);
// The part after the last '/'.
std::string NameOf(std::string_view path);

bool Exists(const std::string& path);
bool IsFile(const std::string& path);
bool IsDirectory(const std::string& path);

// Whole-file read. Throws FileError (ENOENT for a missing file).
std::string ReadFile(const std::string& path);

// Creates or truncates the file and writes every byte; with `sync` the data
// is flushed to the device before returning. Throws FileError.
void WriteFile(const std::string& path, std::string_view data, bool sync = true);

// Crash-safe replacement of `path`: writes `path` + the temporary name
// (in the same folder), fsyncs it, renames it over the target and fsyncs the
// folder. Until the rename the old file stays whole. Throws FileError.
// Appends every byte to the file, creating it when missing; no flush to the
// device. Throws FileError.
void AppendFile(const std::string& path, std::string_view data);
// The size of a regular file in bytes, or -1 when there is none.
std::int64_t FileSize(const std::string& path);
void WriteFileAtomic(const std::string& path, std::string_view data,
                     const std::string& tempName);

// rename(2): atomically replaces an existing target. Throws FileError.
void Rename(const std::string& from, const std::string& to);
// fsync of a folder so a rename inside it survives a power cut. Throws FileError.
void SyncDirectory(const std::string& folder);
// Removes a file; a missing file is not an error. Throws FileError.
void DeleteFile(const std::string& path);
// DeleteFile that never throws: false when the file could not be removed.
bool DeleteQuietly(const std::string& path) noexcept;
// Moves a file that must not be overwritten out of the way, to `prefix` +
// its name in the same folder (".2", ".3" ... appended while that name is
// taken). Returns the new name. Throws FileError.
std::string SetAside(const std::string& folder, const std::string& name, std::string_view prefix);
// Creates the folder and its parents; an existing folder is fine. Throws FileError.
void CreateDirectories(const std::string& path);
// Names (not paths) of the regular files directly inside the folder.
// Throws FileError (ENOENT when the folder does not exist).
std::vector<std::string> ListFiles(const std::string& folder);
// Names of the sub-folders directly inside the folder. Throws FileError.
std::vector<std::string> ListDirectories(const std::string& folder);
// Removes a folder and everything below it; a missing folder is fine.
void DeleteDirectory(const std::string& path);

// True for the errno values of a full disk or an exhausted quota.
bool IsDiskFullCode(int code);
// True for the errno values of a denied folder creation.
bool IsAccessDeniedCode(int code);
// A full disk by code; for errors without one, by the message text
// (lower-cased, containing "disk full"). Looks at nested errors too.
bool IsDiskFull(const std::exception& error);

// The save store's warning for a failure while creating its folder, and
// for a failure while writing a file.
OBRIX::Storage::StorageWarning ClassifyCreateDirectoryFailure(const std::exception& error);
OBRIX::Storage::StorageWarning ClassifyWriteFailure(const std::exception& error);

}  // namespace FileSystem
}  // namespace Korv
