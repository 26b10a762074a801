#pragma once
// A request to switch to one of the game's scenes: the target, the loader
// scene that covers the switch, the work done while only the loader scene is
// loaded and the share of the progress bar that work fills.
#include <memory>
#include <string>

#include "engine/Routine.h"

namespace Korv {

class Component;

class SceneRequest {
public:
    static constexpr const char* DefaultLoaderSceneName = "Loading";

    virtual ~SceneRequest() = default;

    virtual std::string SceneName() const = 0;
    virtual std::string LoaderSceneName() const { return DefaultLoaderSceneName; }
    // Runs while only the loader scene is loaded; sets HasCompleted when done.
    virtual Routine LoadDuringSceneSwitch() = 0;
    virtual float LoadingWeight() const = 0;

    float Progress() const { return _progress; }
    void SetProgress(float progress) { _progress = progress; }
    bool HasCompleted() const { return _hasCompleted; }
    void SetHasCompleted(bool completed) { _hasCompleted = completed; }
    // A request whose work cannot go on says so here (what failed, for the
    // player); the loader then shows it and waits for a retry or a quit.
    virtual bool HasFailed() const { return false; }
    // Asked by the player: run the work again. Answers once whether a
    // retry is waiting, for the loader to start the work anew.
    void RequestRetry() { _retry = true; }
    bool TakeRetry() {
        const bool retry = _retry;
        _retry = false;
        return retry;
    }

    // The loader component that runs the request's routine; the routine may
    // start routines of its own there.
    Component* Host() const { return _host; }
    void SetHost(Component* host) { _host = host; }

private:
    float _progress = 0;
    bool _hasCompleted = false;
    bool _retry = false;
    Component* _host = nullptr;
};

using SceneRequestPtr = std::shared_ptr<SceneRequest>;

}  // namespace Korv
