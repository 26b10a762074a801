#pragma once
// The saved entry of a manager whose feature is not built yet: it is kept
// exactly as the save holds it, so a save written now loses nothing that a
// later version of the game stored there.
#include <utility>

#include "core/storage/StorageDictionary.h"

namespace Korv {

class UntouchedEntry {
public:
    UntouchedEntry() = default;
    explicit UntouchedEntry(StorageDictionary storage) : _storage(std::move(storage)) {}

    // Writes nothing: the entry stays as it was loaded.
    void Serialize() const {}
    void Release() {}

protected:
    StorageDictionary _storage;
};

}  // namespace Korv
