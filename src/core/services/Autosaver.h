#pragma once
// Saves through the storage controller every interval of real time, and at
// once when the application is paused or quits. The scene bootstrappers own
// one each and forward the application's pause, resume and quit to it.
// What the player paid for (a spend, a placement, a level-up) is saved at
// the next frame too, so a kill loses no purchase: SaveAtNextFrame.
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
    // One save at the start of the next frame, however often this is asked
    // in the frame; the interval of the loop is unchanged.
    void SaveAtNextFrame();
    bool IsSavePending() const { return _saveSoonRoutine.IsRunning(); }

    float SaveInterval() const { return _saveInterval; }
    void SetSaveInterval(float seconds) { _saveInterval = seconds; }
    bool IsLooping() const { return _autoSaveRoutine.IsRunning(); }

    // One save; an error thrown while the models serialize is logged and
    // reported as a failed save instead of ending the caller.
    static bool SaveSafely();

private:
    Routine AutoSaveRoutine();
    Routine SaveSoonRoutine();
    void StopAutoSaveRoutine();

    float _saveInterval = DefaultSaveInterval;
    RoutineHandle _autoSaveRoutine;
    RoutineHandle _saveSoonRoutine;
};

}  // namespace Korv
