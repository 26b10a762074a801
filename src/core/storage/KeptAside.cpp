/*
 * Moves an unreadable stored value to a numbered key of the same map and counts it, until
 * ResetCount or the registered global reset.
 */
#include "core/storage/KeptAside.h"

#include "core/GlobalState.h"
#include "core/Log.h"

namespace Korv::KeptAside {
namespace {

std::size_t count = 0;
const bool registeredReset = GlobalState::Register("KeptAside", [] { count = 0; });

}  // namespace

bool KeepAside(const StorageDictionary& storage, std::string_view key, std::string_view reason) {
    const StoredValue* value = storage.Find(key);
    if (!value) return false;
    std::string asideKey;
    // Takes the first free number, so earlier kept values survive: with 1 taken, it uses 2.
    for (int n = 1;; ++n) {
        asideKey = std::string(key) + Suffix + std::to_string(n);
        if (!storage.Contains(asideKey)) break;
    }
    // Copied before Remove, which may destroy what the pointer refers to.
    StoredValue kept = *value;
    storage.Remove(key);
    storage.SetValue(asideKey, std::move(kept));
    ++count;
    Log::Warning("[Korv] The saved value \"" + std::string(key) + "\" could not be read (" + std::string(reason) +
                 "); it is kept as \"" + asideKey + "\" and reads as its default.");
    return true;
}

std::size_t Count() { return count; }
void ResetCount() { count = 0; }

}  // namespace Korv::KeptAside
