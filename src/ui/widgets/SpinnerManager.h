#pragma once
// Counts who needs the loading spinner (loading an island, visiting another
// player, a cinematic, a form being sent): the first request shows it, the
// same requester asking again is ignored, and the spinner goes away when the
// last requester has withdrawn.
#include <vector>

namespace Korv {

class SpinnerManager {
public:
    static void PushSpinnerRequest(const void* requester);
    static void PopSpinnerRequest(const void* requester);

    static bool IsSpinning() { return !_spinRequesters.empty(); }
    // Forgets every requester without touching the spinner (a new run of the
    // application, tests).
    static void Reset() { _spinRequesters.clear(); }

private:
    static inline std::vector<const void*> _spinRequesters;
};

}  // namespace Korv
