#pragma once
// Saves through the storage controller every interval of real time, and at
// once when the application is paused or quits. The scene bootstrappers own
// one each and forward the application's pause, resume and quit to it.
#include "engine/Component.h"
#include "engine/Routine.h"

namespace Korv {

class AutoSaver : public Component {
public:
    static constexpr float DefaultSaveInterval = 60.0f;

    // Starts the save loop.
    void Initialize();
    // Stops a running loop, then starts a new one: the first save comes one
    // full interval later.
    void StartAutoSaveRoutine();
    // Paused: saves and stops; resumed: starts the loop again.
    void ApplicationPaused(bool paused);
    void ApplicationQuit();
    // Stops and forgets the loop, then saves at once.
    void PrepareLeavingGame();

    float SaveInterval() const { return _saveInterval; }
    void SetSaveInterval(float seconds) { _saveInterval = seconds; }
    bool IsLooping() const { return _autoSaveRoutine.IsRunning(); }

    // One save; an error thrown while the models serialize is logged and
    // reported as a failed save instead of ending the caller.
    static bool SaveSafely();

private:
    Routine AutoSaveRoutine();
    void StopAutoSaveRoutine();

    float _saveInterval = DefaultSaveInterval;
    RoutineHandle _autoSaveRoutine;
};

}  // namespace Korv
