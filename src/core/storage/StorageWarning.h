#pragma once
// Outcome of the last failed save; the storage warning popup reads it.
#include <cstdint>

namespace OBRIX::Storage {

enum class StorageWarning : std::int32_t {
    None = 0,
    DiskFull = 1,
    CreateDirectoryUnauthorizedException = 2,
    Unknown = 3,
};

// Why the store's root is not the newest save on disk.
enum class LoadProblem : std::int32_t {
    None = 0,
    // No save file could be read; this run starts a new game and saves
    // nothing over the unreadable files.
    Unreadable = 1,
    // Every save file was damaged (each is kept aside); this run starts a
    // new game.
    Damaged = 2,
};

}  // namespace OBRIX::Storage
