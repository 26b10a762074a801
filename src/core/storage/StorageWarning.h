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

}  // namespace OBRIX::Storage
