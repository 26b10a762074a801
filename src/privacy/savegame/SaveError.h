#pragma once
// Outcome of a save-object file's last load or save.
#include <cstdint>

namespace SaveGame {

enum class SaveError : std::int32_t {
    None = 0,
    // The failure, or an error inside it, says the disk is full.
    DiskFull = 1,
    // The failure, or an error inside it, is a denied file-system access.
    CreateDirectoryUnauthorizedException = 2,
    Unknown = 3,
};

}  // namespace SaveGame
