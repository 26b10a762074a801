#pragma once
// Base of views that count down once per second of scaled time while shown
// and time is left; at the end they show zero and stay shown. Hiding the
// view, or switching its object off, stops the countdown; switching the
// object back on while shown starts it again.
#include "engine/Routine.h"
#include "ui/widgets/ActivatableComponent.h"

class TimerView : public Korv::ActivatableComponent {
public:
    bool HasTimeRemaining() const { return TimeLeftSeconds() > 0; }
    // Hides the view, which stops the countdown.
    void StopTimer() { Hide(); }
    bool IsCountingDown() const { return _timerRoutine.IsRunning(); }

protected:
    bool CanShow() const override { return TimeLeftSeconds() > 0; }
    void ShowInternal() override;
    void HideInternal() override;
    virtual float TimeLeftSeconds() const = 0;
    // Shows the time.
    virtual void UpdateTime(float seconds) = 0;

    // Shows the view (the countdown starts only while the object is active
    // and time is left), then shows the time at once.
    void StartTimer();

private:
    Korv::Routine TimerRoutine();
    void StopTimerRoutine();

    Korv::RoutineHandle _timerRoutine;
};
