#pragma once
// A scene's own door to the loader: takes one request in its life (its
// scene is unloaded by that switch), waits while another switch runs, then
// lets its scene switch its input off and hands the request to the Loader.
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "game/SceneRequest.h"

namespace Korv {

class SceneLoader : public Component {
public:
    void LoadScene(const SceneRequestPtr& data);

    // The request this component took, or null.
    const SceneRequestPtr& PendingRequest() const { return _dataToLoad; }
    bool IsLoadWaiting() const { return _dataToLoad != nullptr; }

protected:
    // Called just before the request goes to the Loader.
    virtual void OnStartLoading() {}

private:
    static Routine WaitRoutine(SceneLoader* self);

    RoutineHandle _waitRoutine;
    SceneRequestPtr _dataToLoad;
};

}  // namespace Korv
