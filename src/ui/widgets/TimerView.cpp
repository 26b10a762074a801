#include "ui/widgets/TimerView.h"

#include "engine/GameObject.h"

void TimerView::ShowInternal() {
    // One countdown at a time.
    StopTimerRoutine();
    Korv::RoutineHandle handle = StartRoutine(TimerRoutine());
    if (handle.IsRunning()) _timerRoutine = handle;
}

void TimerView::HideInternal() { StopTimerRoutine(); }

void TimerView::StartTimer() {
    if (IsShowing()) {
        // A view that is already shown keeps its countdown; one whose
        // countdown ran out (or never started) counts again to a new end.
        Korv::GameObject* object = GetGameObject();
        if (!IsCountingDown() && object && object->ActiveInHierarchy() && CanShow())
            ShowInternal();
    } else {
        Show();
    }
    UpdateTime(TimeLeftSeconds());
}

Korv::Routine TimerView::TimerRoutine() {
    while (TimeLeftSeconds() > 0) {
        UpdateTime(TimeLeftSeconds());
        co_yield Korv::WaitForSeconds{1.0};
    }
    UpdateTime(0);
    _timerRoutine = {};
}

void TimerView::StopTimerRoutine() {
    if (_timerRoutine.IsValid()) StopRoutine(_timerRoutine);
    _timerRoutine = {};
}
