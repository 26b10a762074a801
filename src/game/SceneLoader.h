#pragma once
// Takes scene requests one at a time: a request is remembered until the
// loader has loaded it; another request meanwhile is refused with an error.
#include "core/Event.h"
#include "core/Log.h"
#include "game/SceneRequest.h"

namespace Korv {

// Kept in the header: views of other modules (the language selection) ask
// it for loads.
class SceneLoader {
public:
    void LoadScene(const SceneRequestPtr& request) {
        if (!request) return;
        if (_pendingRequest) {
            Log::Error("[SceneLoader] Cannot load scene " + request->SceneName() + " while scene " +
                       _pendingRequest->SceneName() + " is waiting to load.");
            return;
        }
        _pendingRequest = request;
        LoadRequestedEvent.Fire(request);
    }

    // The request waiting to be loaded, or null.
    const SceneRequestPtr& PendingRequest() const { return _pendingRequest; }
    bool IsLoadWaiting() const { return _pendingRequest != nullptr; }
    // Raised with each accepted request; the loader loads it and then calls
    // LoadCompleted.
    Event<SceneRequestPtr> LoadRequestedEvent;
    void LoadCompleted() { _pendingRequest = nullptr; }

private:
    SceneRequestPtr _pendingRequest;
};

}  // namespace Korv
