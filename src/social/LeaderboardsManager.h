#pragma once
// The leaderboards. Until the backend exists there is none; the model the
// game root stores under "LeaderboardsManager" is the entry as saved.
#include "core/storage/StorageDictionary.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class LeaderboardsManager : public UntouchedEntry, public IStorable {
public:
    using UntouchedEntry::UntouchedEntry;
    // The entry as it was loaded.
    StorageDictionary Serialize() const override { return _storage; }
};

}  // namespace Korv
