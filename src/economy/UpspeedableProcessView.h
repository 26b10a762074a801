#pragma once
// Shows a running timed process and offers its paid speed-up: calls its
// owner back at once, every second of the process's clock while it runs,
// once more when it ends, and after a paid speed-up.
#include <functional>
#include <memory>

#include "economy/UpspeedableProcessBase.h"
#include "engine/Component.h"

namespace Korv {

class Timing;

class UpspeedableProcessView : public Component {
public:
    using UpdateCallback = std::function<void(const UpspeedableProcessPtr&)>;

    void Initialize(const Timing& timing, UpspeedableProcessPtr upspeedableProcess, UpdateCallback updateCallback);
    void Deinitialize();
    // The speed-up button.
    void OnSpeedupClicked();

private:
    static Routine TimerRoutine(UpspeedableProcessView* view);
    void StopTimer();

    const Timing* _timing = nullptr;
    UpspeedableProcessPtr _upspeedableProcess;
    bool _useVIPGameTime = false;
    UpdateCallback _callback;
    RoutineHandle _timerRoutine;
};

}  // namespace Korv
