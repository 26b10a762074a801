#pragma once
// The host side of a RoutineRunner: the component its routines and delayed
// calls run on.
#include <thread>

#include "core/Action.h"
#include "engine/Routine.h"

namespace Korv {

class IRoutineRunner {
public:
    virtual ~IRoutineRunner() = default;
    virtual bool Destroyed() const = 0;
    virtual std::thread::id ThreadId() const = 0;
    virtual void Release() = 0;
    virtual void RunRoutine(Routine routine) = 0;
    virtual void CancelRoutine(const Routine& routine) = 0;
    virtual void RunInvoke(const Action& action, float time, bool realTime) = 0;
    virtual void RunInvokeRepeating(const Action& action, float time, float repeatRate, bool realTime) = 0;
    virtual void CancelInvoke(const Action& action) = 0;
};

}  // namespace Korv
