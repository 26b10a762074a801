#pragma once
// A stored value of the wrong kind costs only itself: the read that failed
// on it is run again with the key absent, so the member takes its default,
// and the original stays in the same map under key + "_Unreadable" + n, for
// a later build (or a support request) to recover. Only storage type errors
// are caught; any other error of the read is a fault and passes through.
//
// Every value kept aside is counted for the session, so the game tells the
// player once that part of the save was reset.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "core/storage/StorageDictionary.h"
#include "core/storage/StorageErrors.h"

namespace Korv::KeptAside {

inline constexpr const char* Suffix = "_Unreadable";

// Moves the value under key to the first free key + Suffix + n of the same
// map and logs why; false (nothing moved) when the key is absent.
bool KeepAside(const StorageDictionary& storage, std::string_view key, std::string_view reason);

// Values kept aside since the start (or the last reset of the count).
std::size_t Count();
void ResetCount();

// read(), and once more after keeping the value under key aside when it
// raised a storage type error for it.
template <typename Read>
decltype(auto) ReadOrKeepAside(const StorageDictionary& storage, std::string_view key, Read&& read) {
    try {
        return read();
    } catch (const InvalidOperationError& e) {
        if (!KeepAside(storage, key, e.what())) throw;
    } catch (const InvalidCastError& e) {
        if (!KeepAside(storage, key, e.what())) throw;
    }
    return read();
}

}  // namespace Korv::KeptAside
