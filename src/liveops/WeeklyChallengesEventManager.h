#pragma once
// The weekly-challenges event. So far only the score grant other features
// call; the event itself comes with the live-ops feature.
#include <cstdint>

namespace Korv {

class WeeklyChallengesEventManager {
public:
    virtual ~WeeklyChallengesEventManager() = default;
    // Adds score to the running event; nothing when none runs.
    virtual void EarnScore(std::int64_t amount) = 0;
};

}  // namespace Korv
