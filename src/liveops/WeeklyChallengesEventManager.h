#pragma once
// The weekly-challenges event. So far only the score grant other features
// call, and no event ever runs; the model the game root stores under
// "WeeklyChallengesEventManager" is the entry as saved. The event itself
// comes with the live-ops feature.
#include <cstdint>

#include "core/storage/StorageDictionary.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class WeeklyChallengesEventManager : public UntouchedEntry, public IStorable {
public:
    using UntouchedEntry::UntouchedEntry;
    virtual ~WeeklyChallengesEventManager() = default;
    // Adds score to the running event; nothing when none runs.
    virtual void EarnScore(std::int64_t) {}
    bool HasCurrentWeeklyChallengesEvent() const { return false; }

    StorageDictionary Serialize() const override { return _storage; }
};

}  // namespace Korv
