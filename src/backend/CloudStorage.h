#pragma once
// The cloud copy of the save. Until the backend exists the player is never
// signed in, so nothing is pulled or pushed and there is never a conflict:
// the last decision stays "none" and there is no cloud save to load.
#include <cstdint>
#include <functional>

#include "backend/ConflictResolver.h"
#include "core/Event.h"
#include "engine/Routine.h"

namespace Korv {

class CloudStorage {
public:
    using ConflictSolution = ConflictResolver::ConflictSolution;

    // Ends at once: pulling needs a sign-in.
    Routine SyncWithServer() { co_return; }
    // Nothing is pushed without a sign-in.
    void TryPush(std::int64_t playerLevel) { _lastPushRequestLevel = playerLevel; ++_pushRequests; }
    void EnablePullOnAuthenticationChange() {}

    // The last conflict decision, announced when a pull reaches it.
    ConflictSolution LastResolutionResult() const { return _lastResolutionResult; }
    Event<ConflictSolution> ConflictResolutionCompleteEvent;
    // The decision a pull's conflict check reached (until pulls exist, tests
    // give it): kept as the last result and announced.
    void CompleteResolution(ConflictSolution result) {
        _lastResolutionResult = result;
        ConflictResolutionCompleteEvent.Fire(result);
    }
    // The decision was carried out.
    void ConflictResolved() { _lastResolutionResult = ConflictSolution::None; }
    // Without a sign-in there is no cloud save to load.
    void LoadLastCloudSaveGame(const std::function<void()>& /*onSuccess*/, const std::function<void()>& onError) {
        if (onError) onError();
    }

    // How often a push was asked for, and with which level last (tests).
    int PushRequests() const { return _pushRequests; }
    std::int64_t LastPushRequestLevel() const { return _lastPushRequestLevel; }

private:
    ConflictSolution _lastResolutionResult = ConflictSolution::None;
    int _pushRequests = 0;
    std::int64_t _lastPushRequestLevel = 0;
};

}  // namespace Korv
