/*
 * Runs two routines that end in the same guarded save: a loop that waits one interval before each
 * save, and a single save for the next frame. Leaving the game cancels both and saves at once, and
 * resuming starts only the loop again.
 */
#include "core/services/Autosaver.h"

#include <exception>

#include "core/Log.h"
#include "core/services/StorageController.h"

namespace Korv {

void AutoSaver::Initialize() { StartAutoSaveRoutine(); }

void AutoSaver::StartAutoSaveRoutine() {
    // Without this, a resume or a repeated Initialize would leave two loops saving side by side.
    StopAutoSaveRoutine();
    _autoSaveRoutine = StartRoutine(AutoSaveRoutine());
}

void AutoSaver::ApplicationPaused(bool paused) {
    if (paused)
        PrepareLeavingGame();
    else
        StartAutoSaveRoutine();
}

void AutoSaver::ApplicationQuit() { PrepareLeavingGame(); }

void AutoSaver::PrepareLeavingGame() {
    StopAutoSaveRoutine();
    // The save below covers whatever the pending one was asked for.
    if (_saveSoonRoutine) StopRoutine(_saveSoonRoutine);
    _saveSoonRoutine = RoutineHandle();
    SaveSafely();
}

void AutoSaver::SaveAtNextFrame() {
    if (_saveSoonRoutine.IsRunning()) return;
    _saveSoonRoutine = StartRoutine(SaveSoonRoutine());
}

Routine AutoSaver::SaveSoonRoutine() {
    co_yield NextFrame{};
    SaveSafely();
}

void AutoSaver::StopAutoSaveRoutine() {
    if (_autoSaveRoutine) StopRoutine(_autoSaveRoutine);
    _autoSaveRoutine = RoutineHandle();
}

bool AutoSaver::SaveSafely() {
    try {
        StorageController::Save();
        return true;
    } catch (const std::exception& error) {
        // A model that throws from Serialize must not end the save loop for
        // the rest of the session; the controller has already reported the
        // failed save.
        Log::Error(std::string("[AutoSaver] Saving failed: ") + error.what());
    } catch (...) {
        Log::Error("[AutoSaver] Saving failed: unknown error");
    }
    return false;
}

Routine AutoSaver::AutoSaveRoutine() {
    while (true) {
        // The interval is read again on each pass, so a changed value applies from the next wait
        // and does not shorten the current one.
        co_yield WaitForSecondsRealtime{_saveInterval};
        SaveSafely();
    }
}

}  // namespace Korv
