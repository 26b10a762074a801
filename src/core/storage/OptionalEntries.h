#pragma once
// The optional entries of a model's dictionary: the ones it writes while it
// has the value and removes otherwise. Removing an absent key costs a full
// look-up on every save, so this remembers which entries the dictionary may
// still hold and skips removing one known to be gone. At first every entry
// may be there (a loaded dictionary can hold any of them). Only for entries
// that nothing but the model writes.
#include <cstdint>
#include <string_view>

#include "core/storage/StorageDictionary.h"

namespace Korv {

class OptionalEntries {
public:
    // Entry `position` (0 to 31) was just written.
    void Written(unsigned position) noexcept { _mayHold |= Bit(position); }
    // Removes the entry unless it is known to be absent.
    void Remove(const StorageDictionary& storage, unsigned position, std::string_view key) noexcept {
        if ((_mayHold & Bit(position)) == 0) return;
        storage.Remove(key);
        _mayHold &= ~Bit(position);
    }
    bool MayHold(unsigned position) const noexcept { return (_mayHold & Bit(position)) != 0; }

private:
    static constexpr std::uint32_t Bit(unsigned position) noexcept { return std::uint32_t{1} << position; }
    std::uint32_t _mayHold = ~std::uint32_t{0};
};

}  // namespace Korv
