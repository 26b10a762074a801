/*
 * Reports a process to its owner from a routine: at once, then after each second on the clock the
 * process runs on, and a last time when it is no longer running. Initialize replaces any earlier
 * routine, Deinitialize stops it and drops the references, and a paid speed-up reports straight
 * from the click.
 */
#include "economy/UpspeedableProcessView.h"

#include "core/services/Timing.h"
#include "core/services/WaitForGameTimeSeconds.h"
#include "core/services/WaitForVIPGameTimeSeconds.h"
#include "ui/audio/AudioManager.h"

namespace Korv {

void UpspeedableProcessView::Initialize(const Timing& timing, UpspeedableProcessPtr upspeedableProcess,
                                        UpdateCallback updateCallback) {
    // A view re-bound to another process must not keep updating the old one.
    StopTimer();
    _timing = &timing;
    _upspeedableProcess = std::move(upspeedableProcess);
    // The type tells which clock CurrentTime reads; the routine must wait on the same one to keep
    // in step with it.
    _useVIPGameTime = dynamic_cast<const VIPUpspeedableProcess*>(_upspeedableProcess.get()) != nullptr;
    _callback = std::move(updateCallback);
    _timerRoutine = StartRoutine(TimerRoutine(this));
}

void UpspeedableProcessView::Deinitialize() {
    StopTimer();
    _upspeedableProcess.reset();
    _callback = nullptr;
    _timing = nullptr;
}

void UpspeedableProcessView::StopTimer() {
    if (_timerRoutine) StopRoutine(_timerRoutine);
    _timerRoutine = RoutineHandle();
}

void UpspeedableProcessView::OnSpeedupClicked() {
    if (!_upspeedableProcess || !_upspeedableProcess->PaidSpeedup()) return;
    if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(Clip::Speedup, false, 1.0f, 0.0f);
    if (_callback) _callback(_upspeedableProcess);
}

Routine UpspeedableProcessView::TimerRoutine(UpspeedableProcessView* view) {
    while (true) {
        UpspeedableProcessPtr process = view->_upspeedableProcess;
        if (!process) co_return;
        if (!process->IsRunning()) {
            // After a paid speed-up the click has already reported, so an owner still bound hears
            // of the end again here.
            if (view->_callback) view->_callback(process);
            co_return;
        }
        if (view->_callback) view->_callback(process);
        if (view->_useVIPGameTime) {
            co_yield WaitForVIPGameTimeSeconds(*view->_timing, 1.0);
        } else {
            co_yield WaitForGameTimeSeconds(*view->_timing, 1.0);
        }
    }
}

}  // namespace Korv
